#include "equations/aci318/aci318_05/ACI05EquationFactory.h"

#include "equations/aci318/aci318_05/ACI05EquationsBase.h"
#include "equations/aci318/aci318_05/DevelopmentFactorEqns.h"
#include "equations/aci318/aci318_05/DevelopmentLengthEqns.h"
#include "equations/aci318/aci318_05/SeismicWallEqns.h"
#include "equations/aci318/aci318_05/ShearEqns.h"
#include "equations/common/groups/EquationLibraries.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstACI05Id = 1000;
constexpr int kLastACI05Id = 1033;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kACI05Equations[] = {
    {1000, New<C2_1RhoTDefinitionEqn_ACI05>, "2_1 Rho T Definition"},
    {1001, New<C11_5_7_2SteelShearCapacityEqn_ACI05>, "11_5_7_2 Steel Shear Capacity"},
    {1002, New<C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI05>, "11_12_2_1a Punching Shear Capacity Eqn 1"},
    {1003, New<C12_2_3StraightDevelopmentLengthNormalEqn_ACI05>, "12_2_3 Straight Development Length Normal"},
    {1004, New<C12_2_3StraightDevelopmentLengthLimitedEqn_ACI05>, "12_2_3 Straight Development Length Limited"},
    {1005, New<C12_5_2HookDevelopmentLengthEqnEqn_ACI05>, "12_5_2 Hook Development Length Eqn"},
    {1006, New<C21_5_4_2DevelopmentLengthCh21Eqn_ACI05>, "21_5_4_2 Development Length Ch 21"},
    {1007, New<C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI05>, "21_7_4_1 Wall Max Shear Capacity Ch 21"},
    {1008, New<C11_12_2_1PunchingShearCapacityControllingValueEqn_ACI05>},
    {1009, New<C12DevelopmentLengthEqn_ACI05>},
    {1010, New<C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI05>},
    {1011, New<C12GeneralDevelopmentCheckEqn_ACI05>},
    {1012, New<C12_2_4PsiEUncoatedEqn_ACI05>},
    {1013, New<C12_2_4PsiECoatedIsolatedEqn_ACI05>},
    {1014, New<C12_2_4PsiECoatedCrowdedEqn_ACI05>},
    {1015, New<C12_2_4PsiECoatedfromCoverEqn_ACI05>},
    {1016, New<C12_2_4PsiECoatedfromSpacingEqn_ACI05>},
    {1017, New<C12_2_4PsiECoatedEqn_ACI05>},
    {1018, New<C12_2_4PsiEForStraightBarsEqn_ACI05>},
    {1019, New<C12_5_2PsiEForHookedBarsEqn_ACI05>},
    {1020, New<C12_2_4PsiSLargeBarsEqn_ACI05>},
    {1021, New<C12_2_4PsiSSmallBarsEqn_ACI05>},
    {1022, New<C12_2_4PsiSEqn_ACI05>},
    {1023, New<C12_2_4PsiTEqn_ACI05>},
    {1024, New<C12_2_3StraightDevelopmentLengthEqn_ACI05>},
    {1025, New<C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI05>},
    {1026, New<C12_5HookDevelopmentCalcAndCheckEqn_ACI05>},
    {1027, New<C12_5_2HookDevelopmentLengthEqn_ACI05>},
    {1028, New<C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI05>},
    {1029, New<CStraightDevelopmentCalcAndCheckEqn_ACI05>},
    {1030, New<C12_15_2TensionLapSpliceLengthCheckEqn_ACI05>},
    {1031, New<C21_7_2_3cDevelopmentLengthMultiplierEqn_ACI05>},
    {1032, New<C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI05>},
    {1033, New<CWallShearCapacityOverallEqn_ACI05>},
};

} // namespace

bool IsACI05EquationId(int equationId)
{
    return equationId >= kFirstACI05Id && equationId <= kLastACI05Id;
}

CEquation* CreateACI05Equation(int equationId)
{
    return CreateFromTable(kACI05Equations, equationId);
}

void RegisterACI05Equations()
{
    RegisterEquationLibrary(EEquationLibrary::ACI05, {IsACI05EquationId, CreateACI05Equation});
}

CString TACI05Library::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kACI05Equations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
