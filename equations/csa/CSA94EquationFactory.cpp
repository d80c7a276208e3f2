#include "equations/csa/CSA94EquationFactory.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "equations/csa/MinimumReinforcementEqns.h"
#include "equations/csa/MomentResistanceEqns.h"
#include "equations/csa/ResistanceFactorEqns.h"
#include "equations/csa/SectionShearEqns.h"
#include "equations/csa/ShearPerLengthEqns.h"
#include "equations/csa/StressBlockEqns.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstCSA94Id = 5000;
constexpr int kLastCSA94Id = 5131;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kCSA94Equations[] = {
    {5000, New<C7_8MinimumSteelEqn_CSA94>, "7_8 Minimum Steel"},
    {5001, New<C7_8_1MinReinfAreaForSlabFootingPerLengthEqn_CSA94>, "7_8_1 Min Reinf Area For Slab Footing Per Length"},
    {5002, New<C10_1MomentCapacityMrAssumingYieldPerLengthEqn_CSA94>, "10_1 Moment Capacity Mr Assuming Yield Per Length"},
    {5003, New<C10_1_7Alpha1CalculationEqn_CSA94>, "10_1_7 Alpha1 Calculation"},
    {5004, New<C10_1_7Beta1CalculationEqn_CSA94>, "10_1_7 Beta1 Calculation"},
    {5005, New<C10_1_7ConcreteFailureStressEqn_CSA94>, "10_1_7 Concrete Failure Stress"},
    {5006, New<C10_1_7cCalculationEqn_CSA94>, "10_1_7 c Calculation"},
    {5007, New<C10_1_7StressBlockDepthaAssumingYieldPerLengthEqn_CSA94>, "10_1_7 Stress Block Depth a Assuming Yield Per Length"},
    {5008, New<C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA94>, "10_5_1_2 Min Reinf For Flexural Member Per Length"},
    {5009, New<C10_5_2coverdEqn_CSA94>, "10_5_2 c over d"},
    {5010, New<C10_5_2coverdlimitEqn_CSA94>, "10_5_2 c over d limit"},
    {5017, New<CaCalculationEqn_CSA94>, "a Calculation"},
    {5018, New<CMomentCapacityWithYieldEqn_CSA94>, "Moment Capacity With Yield"},
    {5020, New<C11_3_4TotalShearCapacityLimitEqn_CSA94>, "11_3_4 Total Shear Capacity Limit"},
    {5021, New<C11_3_4TotalShearCapacityNormalEqn_CSA94>, "11_3_4 Total Shear Capacity Normal"},
    {5022, New<C11_3_4VrfromVcPerLengthEqn_CSA94>, "11_3_4 Vr from Vc Per Length"},
    {5023, New<C11_3_5_1ConcreteShearCapacityEqn1Eqn_CSA94>, "11_3_5_1 Concrete Shear Capacity Eqn 1"},
    {5024, New<C11_3_5_1ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA94>, "11_3_5_1 Concrete Shear Capacity Vc Per Length Eqn 11_6"},
    {5025, New<C11_3_5_2ConcreteShearCapacityEqn2Eqn_CSA94>, "11_3_5_2 Concrete Shear Capacity Eqn 2"},
    {5026, New<C11_3_5_2ConcreteShearCapacityEqn2LimitEqn_CSA94>, "11_3_5_2 Concrete Shear Capacity Eqn 2 Limit"},
    {5027, New<C11_3_5_2ConcreteShearCapacityVcPerLengthEqn11_7Eqn_CSA94>, "11_3_5_2 Concrete Shear Capacity Vc Per Length Eqn 11_7"},
    {5028, New<C11_3_7SteelShearCapacityEqn_CSA94>, "11_3_7 Steel Shear Capacity"},
    {5029, New<CConcreteShearCapacityFromFixedEqn_CSA94>, "Concrete Shear Capacity From Fixed"},
    {5030, New<CTotalShearCapacityLimitFromFixedEqn_CSA94>, "Total Shear Capacity Limit From Fixed"},
    {5061, New<C7_8_1MinSTReinfSlabPerLengthEqn_CSA94>},
    {5062, New<C7_8_3MaxSTReinfSpacingEqn_CSA94>},
    {5063, New<C8_4_2PhiCEqn_CSA94>},
    {5064, New<C8_4_3PhiSEqn_CSA94>},
    {5065, New<C8_6_5LambdaEqn_CSA94>},
    {5066, New<C10MomentCapacityFullCalcPerLengthEqn_CSA94>},
    {5069, New<C10_1MomentCheckPerLengthEqn_CSA94>},
    {5070, New<C10_1MomentCheckSimplePerLengthEqn_CSA94>},
    {5071, New<C10_1_3ConcreteFailureStrainEqn_CSA94>},
    {5072, New<C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA94>},
    {5073, New<C10_5_2MomentCapacityEqn_CSA94>},
    {5074, New<C10_5_2RebarYieldTestEqn_CSA94>},
    {5077, New<CMomentCapacityFromSCEqn_CSA94>},
    {5078, New<C11_3ShearCapacityFullCalcPerLengthEqn_CSA94>},
    {5079, New<C11_3ShearCheckPerLengthEqn_CSA94>},
    {5080, New<C11_3_3ShearCheckSimplePerLengthEqn_CSA94>},
    {5081, New<C11_3_4TotalShearCapacityEqn_CSA94>},
    {5082, New<C11_3_5ConcreteShearCapacityEqn_CSA94>},
    {5083, New<C11_3_5ConcreteShearCapacityVcPerLengthEqn_CSA94>},
    {5084, New<C11_3_5_2ConcreteShearCapacityEqn2ControllerEqn_CSA94>},
    {5123, New<CFlexureCheckEqn_CSA94>},
    {5124, New<CShearCheckEqn_CSA94>},
    {5125, New<CShearStressCheckEqn_CSA94>},
    {5129, New<CMinSteelCheckEqn_CSA94>},
};

} // namespace

bool IsCSA94EquationId(int equationId)
{
    return equationId >= kFirstCSA94Id && equationId <= kLastCSA94Id;
}

CEquation* CreateCSA94Equation(int equationId)
{
    return CreateFromTable(kCSA94Equations, equationId);
}

void RegisterCSA94Equations()
{
    RegisterEquationLibrary(EEquationLibrary::CSA94, {IsCSA94EquationId, CreateCSA94Equation});
}

CString TCSA94Edition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kCSA94Equations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
