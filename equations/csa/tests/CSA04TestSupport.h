#pragma once
// What the CSA A23.3-04 equation tests share: creation by identifier, and the rounded factors
// of the CSA A23.3-94 tests.

#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/tests/CSA94TestSupport.h"

namespace csa04test {

using TWrite = CRecordingProvider::TWrite;
using csa94test::Inches;
using csa94test::kLbPerInPerNPerMmByHand;
using csa94test::kMPaPerPsiByHand;

class CSA04EquationTest : public EnglishUnitsTest {};

inline std::unique_ptr<CEquation> CreateCSA04(int equationId)
{
    return CreateEquation(CreateCSA04Equation, equationId);
}

// The equation of that identifier, calculated against the values.
inline std::unique_ptr<CEquation> CalculateCSA04(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateCSA04Equation, equationId, values);
}

} // namespace csa04test
