#include "equations/aci318/aci318_11/ACI11EquationFactory.h"

#include "equations/aci318/aci318_11/WebBarAnchorageEqns.h"
#include "equations/common/groups/EquationLibraries.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstACI11Id = 0;
constexpr int kLastACI11Id = 3;

// One row per class, by identifier; none has a title of its own.
const TFactoryRow<CEquation> kACI11Equations[] = {
    {0, New<C21_9_6_4eSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI11>},
    {1, New<C21_9_6_4eSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI11>},
    {2, New<C21_9_6_4eSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI11>},
    {3, New<C21_9_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI11>},
};

} // namespace

bool IsACI11EquationId(int equationId)
{
    return equationId >= kFirstACI11Id && equationId <= kLastACI11Id;
}

CEquation* CreateACI11Equation(int equationId)
{
    return CreateFromTable(kACI11Equations, equationId);
}

void RegisterACI11Equations()
{
    RegisterEquationLibrary(EEquationLibrary::ACI11, {IsACI11EquationId, CreateACI11Equation});
}

CString TACI11Library::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kACI11Equations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
