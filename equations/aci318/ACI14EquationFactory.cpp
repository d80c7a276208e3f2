#include "equations/aci318/ACI14EquationFactory.h"

#include "equations/aci318/ACI14EquationsBase.h"
#include "equations/aci318/aci14/StrengthReductionFactorEqns.h"
#include "equations/common/groups/EquationLibraries.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstId = 4000;
constexpr int kLastId = 4236;

template <class T>
constexpr auto New = NewOf<CEquation, T>;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kEquations[] = {
    {4151, New<C19_2_4LightWeightConcreteLambdaEqn_ACI14>},
    {4154, New<C21_1_1PhiFactorsSimpleEqn_ACI14>},
};

} // namespace

bool IsACI14EquationId(int equationId)
{
    return equationId >= kFirstId && equationId <= kLastId;
}

CEquation* CreateACI14Equation(int equationId)
{
    return CreateFromTable(kEquations, equationId);
}

void RegisterACI14Equations()
{
    RegisterEquationLibrary(EEquationLibrary::ACI14, {IsACI14EquationId, CreateACI14Equation});
}

CString TACI14Edition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kEquations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
