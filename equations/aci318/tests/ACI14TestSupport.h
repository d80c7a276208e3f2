#pragma once
// What the ACI 318 equation tests share: creation by identifier and the texts of a row list.

#include "equations/aci318/aci318_14/ACI14EquationFactory.h"
#include "equations/aci318/aci318_19/ACI19EquationFactory.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/Equation.h"

#include <cmath>
#include <memory>
#include <vector>

namespace aci318test {

// English units and, unless a test sets it, the ACI 318-14 rules (a new process starts in the
// ACI 318-19 mode).
class ACI318EquationTest : public EnglishUnitsTest {
private:
    CACI19ModeGuard m_mode{false};
};

inline std::unique_ptr<CEquation> Create(int equationId)
{
    return CreateEquation(CreateACI14Equation, equationId);
}

// The equation of that identifier, calculated against the values.
inline std::unique_ptr<CEquation> Calculated(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateACI14Equation, equationId, values);
}

inline std::unique_ptr<CEquation> CreateACI19(int equationId)
{
    return CreateEquation(CreateACI19Equation, equationId);
}

// The ACI 318-19 equation of that identifier, calculated against the values.
inline std::unique_ptr<CEquation> CalculatedACI19(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateACI19Equation, equationId, values);
}

// Gives the values of another store, less one identifier.
inline void GiveAllBut(CRecordingProvider& values, const CRecordingProvider& from, int leftOut)
{
    CArray<int, int> ids;
    from.GetVariableIds(ids);
    for (int id : ids) {
        if (id != leftOut)
            values.Give(id, from.GetValue(id));
    }
}

// The square root of the 4000 psi concrete most tests use.
inline const double kRootFc = std::sqrt(4000.0);

} // namespace aci318test
