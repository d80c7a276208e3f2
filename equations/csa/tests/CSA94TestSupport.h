#pragma once
// What the CSA A23.3-94 equation tests share: creation by identifier and the program's rounded
// factors written out.

#include "equations/common/ConcreteVariables.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/Equation.h"

#include <memory>
#include <vector>

namespace csa94test {

using TWrite = CRecordingProvider::TWrite;

class CSA94EquationTest : public EnglishUnitsTest {};

inline std::unique_ptr<CEquation> Create(int equationId)
{
    return CreateEquation(CreateCSA94Equation, equationId);
}

// The equation of that identifier, calculated against the values.
inline std::unique_ptr<CEquation> Calculated(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateCSA94Equation, equationId, values);
}

// The program's rounded factors, written out so that the tests do not borrow the code's.
inline constexpr double kMPaPerPsiByHand = 0.006895;
inline constexpr double kPoundsPerNewtonByHand = 1.0 / 4.448;
inline constexpr double kLbPerInPerNPerMmByHand = 1.0 / 0.1751;

// A millimetre length in inches.
constexpr double Inches(double mm)
{
    return mm / 25.4;
}

} // namespace csa94test
