#pragma once
// What the ACI 318-08 equation tests share: creation by identifier and the rows they show.

#include "equations/aci318/aci318_08/ACI08EquationFactory.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/Equation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace aci08test {

using TWrite = CRecordingProvider::TWrite;

class ACI08EquationTest : public EnglishUnitsTest {};

inline std::unique_ptr<CEquation> Create(int equationId)
{
    return CreateEquation(CreateACI08Equation, equationId);
}

// The equation of that identifier, calculated against the values.
inline std::unique_ptr<CEquation> Calculated(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateACI08Equation, equationId, values);
}

// The Grade 60 steel and the square root of the 4000 psi concrete most tests use.
inline constexpr double kFy = 60000.0;
inline const double kRootFc = std::sqrt(4000.0);

} // namespace aci08test
