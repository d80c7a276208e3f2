#include "equations/msjc/MSJC13EquationFactory.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/msjc/MSJC13ShearEqns.h"
#include "equations/msjc/MSJC13UnavailableEqns.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstMSJC13Id = 11000;
constexpr int kLastMSJC13Id = 11016;

const TFactoryRow<CEquation> kMSJC13Equations[] = {
    {11000, New<CUnavailableEqn_MSJC13<11000>>}, {11001, New<CUnavailableEqn_MSJC13<11001>>},
    {11002, New<CUnavailableEqn_MSJC13<11002>>}, {11003, New<CUnavailableEqn_MSJC13<11003>>},
    {11004, New<CUnavailableEqn_MSJC13<11004>>}, {11005, New<CUnavailableEqn_MSJC13<11005>>},
    {11006, New<CUnavailableEqn_MSJC13<11006>>}, {11007, New<CUnavailableEqn_MSJC13<11007>>},
    {11008, New<CUnavailableEqn_MSJC13<11008>>}, {11009, New<C8_3_5VallowEqn_MSJC13>},
    {11010, New<CUnavailableEqn_MSJC13<11010>>}, {11011, New<CUnavailableEqn_MSJC13<11011>>},
    {11012, New<CUnavailableEqn_MSJC13<11012>>}, {11013, New<CUnavailableEqn_MSJC13<11013>>},
    {11014, New<CUnavailableEqn_MSJC13<11014>>}, {11015, New<CUnavailableEqn_MSJC13<11015>>},
    {11016, New<CUnavailableEqn_MSJC13<11016>>},
};

} // namespace

bool IsMSJC13EquationId(int equationId)
{
    return equationId >= kFirstMSJC13Id && equationId <= kLastMSJC13Id;
}

CEquation* CreateMSJC13Equation(int equationId)
{
    return CreateFromTable(kMSJC13Equations, equationId);
}

void RegisterMSJC13Equations()
{
    RegisterEquationLibrary(EEquationLibrary::MSJC13, {IsMSJC13EquationId, CreateMSJC13Equation});
}

CString TMSJC13Edition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kMSJC13Equations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
