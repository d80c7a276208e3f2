/*
 * Turns an equation identifier into an equation object or its title for the CSA A23.3-04 set. One
 * table pairs each identifier with a creator and, for some, a title, and both lookups read it.
 * RegisterCSA04Equations hands the registry a range test and a creator, so the registry can find
 * out whether an identifier belongs to this edition and then have the object made. Titles take a
 * separate path: TitleOf reads the table directly and does not depend on registration. Adding an
 * equation means adding a row and keeping the two range limits in step with the table.
 */
#include "equations/csa/CSA04EquationFactory.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/csa/CSA04AxialCompressionEqns.h"
#include "equations/csa/CSA04BarExtensionEqns.h"
#include "equations/csa/CSA04DeepMemberEqns.h"
#include "equations/csa/CSA04DevelopmentEqns.h"
#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/CSA04FlexureEqns.h"
#include "equations/csa/CSA04PlainConcreteEqns.h"
#include "equations/csa/CSA04PunchingShearEqns.h"
#include "equations/csa/CSA04ResistanceFactorEqns.h"
#include "equations/csa/CSA04ShearEqns.h"
#include "equations/csa/CSA04WallHorizontalSteelEqns.h"
#include "framework/equations/FactoryTable.h"

namespace {

// The table has a row for each number from this one to the last, 6094 - 6000 + 1 = 95 rows without
// a gap, which is what lets a plain range test stand in for a table search. Taking a row out of
// the middle would leave an identifier that IsCSA04EquationId still claims but that has no
// creator.
constexpr int kFirstCSA04Id = 6000;
// Raise this limit when a row is added at the end: a row 6095 would compile, yet IsCSA04EquationId
// would still answer false for it. The number in a row must also equal the Id template argument of
// its class, as 6031 does for CCDH3_9_4_5DeepBeamMrViaParkPaulayEqn_CSA04. Nothing in the row ties
// the two together, so a slip would create one equation under the number of another.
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
    {6008, New<C11_3_3TotalShearCapacityLimitEqn_CSA04>, "11_3_3 Total Shear Capacity Limit"},
    {6009, New<C11_3_3VrfromVcPerLengthEqn_CSA04>, "11_3_3 Vr from Vc Per Length"},
    {6010, New<C11_3_4ConcreteShearCapacityVcInternalEqn_CSA04>, "11_3_4 Concrete Shear Capacity Vc Internal"},
    {6011, New<C11_3_4ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA04>, "11_3_4 Concrete Shear Capacity Vc Per Length Eqn 11_6"},
    {6012, New<C11_3_5_1SteelShearCapacityVsEqn_CSA04>, "11_3_5_1 Steel Shear Capacity Vs"},
    {6013, New<C11_3_6_3BetaFromEqn11_9Eqn_CSA04>, "11_3_6_3 Beta From Eqn 11_9"},
    {6014, New<C12_2_2StraightDevelopmentLengthLimitedEqn_CSA04>, "12_2_2 Straight Development Length Limited"},
    {6015, New<C12_2_2StraightDevelopmentLengthNormalEqn_CSA04>, "12_2_2 Straight Development Length Normal"},
    {6016, New<C12_5_2HookedDevelopmentLengthBasicEqn_CSA04>, "12_5_2 Hooked Development Length Basic"},
    {6017, New<C12_15_1TensionLapSpliceLengthClassBEqn_CSA04>, "12_15_1 Tension Lap Splice Length Class B"},
    {6018, New<C13_3_4_1aPunchingShearCapacityEqn1Eqn_CSA04>, "13_3_4_1a Punching Shear Capacity Eqn 1"},
    {6019, New<C13_3_4_1bPunchingShearCapacityEqn2Eqn_CSA04>, "13_3_4_1b Punching Shear Capacity Eqn 2"},
    {6020, New<C13_3_4_1cPunchingShearCapacityEqn3Eqn_CSA04>, "13_3_4_1c Punching Shear Capacity Eqn 3"},
    {6021, New<C13_3_4_3PunchingShearCapacityModifierEqn_CSA04>, "13_3_4_3 Punching Shear Capacity Modifier"},
    {6022, New<C14_1_8_6WallHorzReinfMinAreaPerLengthEqn_CSA04>, "14_1_8_6 Wall Horz Reinf Min Area Per Length"},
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
    {6059, New<CShearCapacityFullCalcPerLengthEqn_CSA04>},
    {6060, New<C11_3ReinforcedShearCapacityFullCalcPerLengthEqn_CSA04>},
    {6061, New<C11_3ShearCheckPerLengthEqn_CSA04>},
    {6062, New<C11_3_1ShearCheckSimplePerLengthEqn_CSA04>},
    {6063, New<C11_3_3TotalShearCapacityVrEqn_CSA04>},
    {6064, New<C11_3_4ConcreteShearCapacityVcEqn_CSA04>},
    {6065, New<C11_3_4VcfromVc_kNPerLengthEqn_CSA04>},
    {6066, New<C11_3_6BetanThetaEqn_CSA04>},
    {6067, New<C11_3_6_2ThetaEqn_CSA04>},
    {6068, New<C11_3_9_1FlexuralBarExtensionPastNeedEqn_CSA04>},
    {6069, New<C12DevelopmentCheckEqn_CSA04>},
    {6070, New<C12DevelopmentCheckPerLengthEqn_CSA04>},
    {6071, New<C12DevelopmentLengthEqn_CSA04>},
    {6072, New<C12StraightDevelopmentCheckEqn_CSA04>},
    {6073, New<C12_0dcsCalculationEqn_CSA04>},
    {6074, New<C12_2_2KtrCalculationEqn_CSA04>},
    {6075, New<C12_2StraightDevelopmentLengthEqn_CSA04>},
    {6076, New<C12_2_4k1Eqn_CSA04>},
    {6077, New<C12_2_4k2Eqn_CSA04>},
    {6078, New<C12_2_4k3Eqn_CSA04>},
    {6079, New<C12_2_4k4Eqn_CSA04>},
    {6080, New<C12_5HookedDevelopmentCheckEqn_CSA04>},
    {6081, New<C12_5_1HookedDevelopmentLengthEqn_CSA04>},
    {6082, New<C12_10_3CutoffExtensionCheckEqn_CSA04>},
    {6083, New<C12_14_2_3LapSpliceTransverseSpacingCheckEqn_CSA04>},
    {6084, New<C12_15_1TensionLapSpliceLengthCheckEqn_CSA04>},
    {6085, New<C13_3_4_1PunchingShearCapacityControllingValueEqn_CSA04>},
    {6086, New<C13_3_4_3ModifiedPunchingShearCapacityEqn_CSA04>},
    {6087, New<C14_1_8_4MaxWallHorzReinfSpacingEqn_CSA04>},
    {6088, New<C14_1_8_6WallHorzReinfMinAreaCheckPerLengthEqn_CSA04>},
    {6089, New<C22_4_1_1kFactorEqn_CSA04>},
    {6090, New<C22_4_1_2n22_6_5ControllingPlainConcreteAllowableCompressiveStressEqn_CSA04>},
    {6091, New<C22_4_1_2ControllingPlainWallMrPerLengthEqn_CSA04>},
    {6092, New<C22_6_6_1_2InternalSetVrPerLengthEqn_CSA04>},
    {6093, New<CCDH3_9_4_5ReducedLeverArmEqn_CSA04>},
    {6094, New<CCDH3_9_4_5ReducedLeverArmPerLengthEqn_CSA04>},
};

} // namespace

// Decides from the two limits alone, without reading the table, so its answer is right only while
// the identifiers stay contiguous and the limits match the rows.
bool IsCSA04EquationId(int equationId)
{
    // Both ends belong to the range: 6000 and 6094 give true, 5999 and 6095 give false.
    return equationId >= kFirstCSA04Id && equationId <= kLastCSA04Id;
}

// Makes an equation through the creator stored in its row, so a caller needs the identifier and
// CEquation but not the header of the concrete class. Identifier 6093, for example, leads to
// CCDH3_9_4_5ReducedLeverArmEqn_CSA04, handed back as a CEquation pointer.
CEquation* CreateCSA04Equation(int equationId)
{
    // No range test is made at this point: an identifier outside the limits goes straight to
    // CreateFromTable, which decides what comes back when no row matches. Ask IsCSA04EquationId
    // first where the identifier may belong to another edition.
    return CreateFromTable(kCSA04Equations, equationId);
}

// Enters this edition in the registry under EEquationLibrary::CSA04. No static object here does so
// at start-up, so the function has to be called before equations of this edition are requested
// through the registry.
void RegisterCSA04Equations()
{
    // The registry receives two functions and no objects, so registering does not construct an
    // equation. Their order in the braces is fixed: the range test first, the creator second.
    RegisterEquationLibrary(EEquationLibrary::CSA04, {IsCSA04EquationId, CreateCSA04Equation});
}

// Looks the title up in the same rows that serve creation, so a title cannot drift away from its
// class. Identifier 6031 gives "CDH3_9_4_5 Deep Beam Mr Via Park Paulay", while 6041, whose row
// has no title text, gives the placeholder.
CString TCSA04Edition::TitleOf(int equationId)
{
    // Kept as a raw pointer because null is a possible answer and has to be told apart from a
    // title before a CString is made.
    const char* title = TitleFromTable(kCSA04Equations, equationId);
    // The placeholder replaces only a null pointer; a title that is present is returned unchanged,
    // underscores included.
    return title != nullptr ? title : kEqnNamePlaceholder;
}
