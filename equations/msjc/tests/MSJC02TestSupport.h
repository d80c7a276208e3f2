#pragma once
// What the MSJC 2002 equation tests share: creation by identifier.

#include "equations/common/MasonryVariables.h"
#include "equations/msjc/MSJC02EquationFactory.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/Equation.h"

#include <memory>

namespace msjc02test {

using TWrite = CRecordingProvider::TWrite;

class MSJC02EquationTest : public EnglishUnitsTest {};

inline std::unique_ptr<CEquation> Create(int equationId)
{
    return CreateEquation(CreateMSJC02Equation, equationId);
}

// The equation of that identifier, calculated against the values.
inline std::unique_ptr<CEquation> Calculated(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateMSJC02Equation, equationId, values);
}

} // namespace msjc02test
