#pragma once
// What the ACI 318-02 equation tests share: creation by identifier and the texts of a row list.

#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/Equation.h"

#include <cmath>
#include <memory>
#include <vector>

namespace aci02test {

using TWrite = CRecordingProvider::TWrite;

class ACI02EquationTest : public EnglishUnitsTest {};

inline std::unique_ptr<CEquation> Create(int equationId)
{
    return CreateEquation(CreateACI02Equation, equationId);
}

// The equation of that identifier, calculated against the values.
inline std::unique_ptr<CEquation> Calculated(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateACI02Equation, equationId, values);
}

// The Grade 60 steel most tests use.
inline constexpr double kFy = 60000.0;

// The square root of the 4000 psi concrete most tests use.
inline const double kRootFc = std::sqrt(4000.0);

} // namespace aci02test
