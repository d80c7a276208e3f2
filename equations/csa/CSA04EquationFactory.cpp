#include "equations/csa/CSA04EquationFactory.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/csa/CSA04AxialCompressionEqns.h"
#include "equations/csa/CSA04DeepMemberEqns.h"
#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/CSA04FlexureEqns.h"
#include "equations/csa/CSA04PlainConcreteEqns.h"
#include "equations/csa/CSA04ResistanceFactorEqns.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstCSA04Id = 6000;
constexpr int kLastCSA04Id = 6094;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kCSA04Equations[] = {
    {6000, New<C10_1MomentCapacityMrAssumingYieldPerLengthEqn_CSA04>, "10_1 Moment Capacity Mr Assuming Yield Per Length"},
    {6001, New<C10_1_7NeutralAxisDepthcAssumingYieldEqn_CSA04>, "10_1_7 Neutral Axis Depth c Assuming Yield"},
    {6002, New<C10_1_7abStressBlockDepthaAssumingYieldEqn_CSA04>, "10_1_7ab Stress Block Depth a Assuming Yield"},
    {6003, New<C10_1_7cAlpha1Eqn_CSA04>, "10_1_7c Alpha1"},
    {6004, New<C10_1_7cBeta1Eqn_CSA04>, "10_1_7c Beta1"},
    {6005, New<C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA04>, "10_5_1_2 Min Reinf For Flexural Member Per Length"},
    {6006, New<C10_10_4aCompressionCapacitySpiralEqn_CSA04>, "10_10_4a Compression Capacity Spiral"},
    {6007, New<C10_10_4bCompressionCapacityTiedEqn_CSA04>, "10_10_4b Compression Capacity Tied"},
    {6023, New<C22_3_1PlainConcreteCompressiveStressEqn_CSA04>, "22_3_1 Plain Concrete Compressive Stress"},
    {6024, New<C22_3_1PlainConcreteTensileStressEqn_CSA04>, "22_3_1 Plain Concrete Tensile Stress"},
    {6025, New<C22_4_1_2PlainConcreteWallAllowableCompressiveStressEqn_CSA04>,
     "22_4_1_2 Plain Concrete Wall Allowable Compressive Stress"},
    {6026, New<C22_6_5PlainConcreteFootingAllowableCompressiveStressEqn_CSA04>,
     "22_6_5 Plain Concrete Footing Allowable Compressive Stress"},
    {6027, New<C22_4_1_222_6_5PlainConcreteWallFtgAllowableTensileStressEqn_CSA04>,
     "22_4_1_2 22_6_5 Plain Concrete Wall Ftg Allowable Tensile Stress"},
    {6028, New<C22_3_1PlainConcreteWallMrFromTensionPerLengthEqn_CSA04>, "22_3_1 Plain Concrete Wall Mr From Tension Per Length"},
    {6029, New<C22_3_1PlainConcreteWallMrFromCompressionPerLengthEqn_CSA04>,
     "22_3_1 Plain Concrete Wall Mr From Compression Per Length"},
    {6030, New<C22_6_6_1_2PlainConcreteFtgAllowableShearPerLengthEqn_CSA04>,
     "22_6_6_1_2 Plain Concrete Ftg Allowable Shear Per Length"},
    {6031, New<CCDH3_9_4_5DeepBeamMrViaParkPaulayEqn_CSA04>, "CDH3_9_4_5 Deep Beam Mr Via Park Paulay"},
    {6032, New<CCDH3_9_4_5DeepBeamMrViaParkPaulayPerLengthEqn_CSA04>, "CDH3_9_4_5 Deep Beam Mr Via Park Paulay Per Length"},
    {6033, New<CCDH3_9_4_5ReducedLeverArmEqn9_8aEqn_CSA04>, "CDH3_9_4_5 Reduced Lever Arm Eqn 9_8a"},
    {6034, New<CCDH3_9_4_5ReducedLeverArmEqn9_8aPerLengthEqn_CSA04>, "CDH3_9_4_5 Reduced Lever Arm Eqn 9_8a Per Length"},
    {6035, New<CCDH3_9_4_5ReducedLeverArmEqn9_8bEqn_CSA04>, "CDH3_9_4_5 Reduced Lever Arm Eqn 9_8b"},
    {6036, New<CCDH3_9_4_5ReducedLeverArmEqn9_8bPerLengthEqn_CSA04>, "CDH3_9_4_5 Reduced Lever Arm Eqn 9_8b Per Length"},
    {6037, New<CCDH3_9_4_5ReducedLeverArmConcoctedEqnEqn_CSA04>, "CDH3_9_4_5 Reduced Lever Arm Concocted Eqn"},
    {6038, New<CCDH3_9_4_5ReducedLeverArmConcoctedEqnPerLengthEqn_CSA04>,
     "CDH3_9_4_5 Reduced Lever Arm Concocted Eqn Per Length"},
    {6039, New<CCDH3_9_4_5ReducedLeverArmZeroMEqn_CSA04>, "CDH3_9_4_5 Reduced Lever Arm Zero M"},
    {6040, New<CMomentCapacityDummyValueEqn_CSA04>},
    {6041, New<C2_3dvCalculationEqn_CSA04>},
    {6042, New<C2_3dv_mmCalculationEqn_CSA04>},
    {6043, New<C8_4_2PhiCEqn_CSA04>},
    {6044, New<C8_4_3PhiSEqn_CSA04>},
    {6045, New<C8_6_5LambdaEqn_CSA04>},
    {6046, New<C10MomentCapacityFullCalcEqn_CSA04>},
    {6047, New<C10MomentCapacityFullCalcPerLengthReinforcedEqn_CSA04>},
    {6048, New<C10MomentCapacityFullCalcPerLengthEqn_CSA04>},
    {6049, New<C10MomentCheckPerLengthEqn_CSA04>},
    {6050, New<C10MomentCheckSimplePerLengthEqn_CSA04>},
    {6051, New<C10_1MomentCapacityFullCalc1DPerLengthEqn_CSA04>},
    {6052, New<C10_5MomentCapacityEqn_CSA04>},
    {6053, New<C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA04>},
    {6054, New<C10_5_2RebarYieldCheckEqn_CSA04>},
    {6055, New<C10_5_2RebarYieldTestEqn_CSA04>},
    {6056, New<C10_7_1DeepFlexuralMemberAnalysisEqn_CSA04>},
    {6057, New<C10_7_1DeepFlexuralMemberAnalysisPerLengthEqn_CSA04>},
    {6058, New<C10_10_4CompressionCapacityEqn_CSA04>},
    {6089, New<C22_4_1_1kFactorEqn_CSA04>},
    {6090, New<C22_4_1_2n22_6_5ControllingPlainConcreteAllowableCompressiveStressEqn_CSA04>},
    {6091, New<C22_4_1_2ControllingPlainWallMrPerLengthEqn_CSA04>},
    {6092, New<C22_6_6_1_2InternalSetVrPerLengthEqn_CSA04>},
    {6093, New<CCDH3_9_4_5ReducedLeverArmEqn_CSA04>},
    {6094, New<CCDH3_9_4_5ReducedLeverArmPerLengthEqn_CSA04>},
};

} // namespace

bool IsCSA04EquationId(int equationId)
{
    return equationId >= kFirstCSA04Id && equationId <= kLastCSA04Id;
}

CEquation* CreateCSA04Equation(int equationId)
{
    return CreateFromTable(kCSA04Equations, equationId);
}

void RegisterCSA04Equations()
{
    RegisterEquationLibrary(EEquationLibrary::CSA04, {IsCSA04EquationId, CreateCSA04Equation});
}

CString TCSA04Edition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kCSA04Equations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
