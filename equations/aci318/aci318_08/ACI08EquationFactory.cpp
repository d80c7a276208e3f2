#include "equations/aci318/aci318_08/ACI08EquationFactory.h"

#include "equations/aci318/aci318_08/DevelopmentEqns.h"
#include "equations/aci318/aci318_08/PerLengthEqns.h"
#include "equations/aci318/aci318_08/ShearEqns.h"
#include "equations/aci318/aci318_08/SpecialWallEqns.h"
#include "equations/aci318/aci318_08/WallReinforcementEqns.h"
#include "equations/aci318/aci318_08/WallShearEqns.h"
#include "equations/common/groups/EquationLibraries.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstACI08Id = 2000;
constexpr int kLastACI08Id = 2051;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kACI08Equations[] = {
    {2000, New<C11_2_1_1ConcreteShearCapacityEqn_ACI08>, "11_2_1_1 Concrete Shear Capacity"},
    {2001, New<C11_2_1_2ConcreteShearCapacityWithAxialEqn_ACI08>, "11_2_1_2 Concrete Shear Capacity With Axial"},
    {2002, New<C11_2_1ConcreteShearCapacityVcPerLengthEqn_ACI08>, "11_2_1 Concrete Shear Capacity Vc Per Length"},
    {2003, New<C11_11_2_1aPunchingShearCapacityEqn1Eqn_ACI08>, "11_11_2_1a Punching Shear Capacity Eqn 1"},
    {2004, New<C11_11_2_1bPunchingShearCapacityEqn2Eqn_ACI08>, "11_11_2_1b Punching Shear Capacity Eqn 2"},
    {2005, New<C11_11_2_1cPunchingShearCapacityEqn3Eqn_ACI08>, "11_11_2_1c Punching Shear Capacity Eqn 3"},
    {2006, New<C11_9_6Eqn11_27Eqn_ACI08>, "11_9_6 Eqn 11_27"},
    {2007, New<C11_9_6Eqn11_28FullEqn_ACI08>, "11_9_6 Eqn 11_28 Full"},
    {2008, New<C11_9_6Eqn11_28DenomEqn_ACI08>, "11_9_6 Eqn 11_28 Denom"},
    {2009, New<C12_2_3StraightDevelopmentLengthNormalEqn_ACI08>, "12_2_3 Straight Development Length Normal"},
    {2010, New<C12_2_3StraightDevelopmentLengthLimitedEqn_ACI08>, "12_2_3 Straight Development Length Limited"},
    {2011, New<C12_3_2CompressionDevelopmentLength1Eqn_ACI08>, "12_3_2 Compression Development Length 1"},
    {2012, New<C12_5_2HookDevelopmentLengthEqnEqn_ACI08>, "12_5_2 Hook Development Length Eqn"},
    {2013, New<C21_6_4_3cSBEsoEqn_ACI08>, "21_6_4_3c SBE so"},
    {2014, New<C21_9_6_5aWallBoundaryRhoEqn_ACI08>, "21_9_6_5a Wall Boundary Rho"},
    {2015, New<C21_9_6_5aWallBoundaryRhoLimitEqn_ACI08>, "21_9_6_5a Wall Boundary Rho Limit"},
    {2016, New<C21_9_4_1WallMaxShearCapacityCh21Eqn_ACI08>, "21_9_4_1 Wall Max Shear Capacity Ch 21"},
    {2017, New<C22_5_4VnEqn22_9PerLengthEqn_ACI08>, "22_5_4 Vn Eqn 22_9 Per Length"},
    {2018, New<COrdinaryBoundaryElementDefinitionNEHRPEqn_ACI08>},
    {2019, New<C8_6_1LightWeightConcreteLambdaEqn_ACI08>},
    {2020, New<C9_3_2_2aPhiCSpiralEqn_ACI08>},
    {2021, New<C9_3_5PhiPlainConcreteEqn_ACI08>},
    {2022, New<C11_11_2_1PunchingShearCapacityControllingValueEqn_ACI08>},
    {2023, New<C11_9_6Eqn11_28Eqn_ACI08>},
    {2024, New<C11_9_6Eqn11_28MuNoteEqn_ACI08>},
    {2025, New<C11_9_6WallConcreteShearCapacityEqn_ACI08>},
    {2026, New<C12DevelopmentLengthEqn_ACI08>},
    {2027, New<C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI08>},
    {2028, New<C12_2_3StraightDevelopmentLengthEqn_ACI08>},
    {2029, New<C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI08>},
    {2030, New<C12_3_2CompressionDevelopmentLengthEqn_ACI08>},
    {2031, New<C12_5_2HookDevelopmentLengthEqn_ACI08>},
    {2032, New<C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI08>},
    {2033, New<C12GeneralDevelopmentCheckEqn_ACI08>},
    {2034, New<CStraightDevelopmentCalcAndCheckEqn_ACI08>},
    {2035, New<C12_5HookDevelopmentCalcAndCheckEqn_ACI08>},
    {2036, New<C14_3_4TwoCurtainCheckEqn_ACI08>},
    {2037, New<C21_9_2_2TwoCurtainCheckEqn_ACI08>},
    {2038, New<C21_9_6_4cSBEMaxTieSpacingEqn_ACI08>},
    {2039, New<C21_9_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI08>},
    {2040, New<C21_9_6_5aMaxTransverseSpacingEqn_ACI08>},
    {2041, New<C21_9_6_5bHorzReinfTerminationEqn_ACI08>},
    {2042, New<C21_9_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI08>},
    {2043, New<C21_9_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI08>},
    {2044, New<C22_5_4VnPerLengthEqn_ACI08>},
    {2045, New<CWallMinSteelOverallEqn_ACI08>},
    {2046, New<CWallMaxSteelSpacingOverallEqn_ACI08>},
    {2047, New<CMomentCapacityFullCalcPerLengthEqn_ACI08>},
    {2048, New<CMomentCheckPerLengthEqn_ACI08>},
    {2049, New<CWallShearCapacityOverallEqn_ACI08>},
    {2050, New<CShearCheckPerLengthEqn_ACI08>},
    {2051, New<CShearCapacityFullCalcPerLengthEqn_ACI08>},
};

} // namespace

bool IsACI08EquationId(int equationId)
{
    return equationId >= kFirstACI08Id && equationId <= kLastACI08Id;
}

CEquation* CreateACI08Equation(int equationId)
{
    return CreateFromTable(kACI08Equations, equationId);
}

void RegisterACI08Equations()
{
    RegisterEquationLibrary(EEquationLibrary::ACI08, {IsACI08EquationId, CreateACI08Equation});
}

CString TACI08Library::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kACI08Equations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
