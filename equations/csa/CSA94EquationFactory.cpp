/*
 * Builds the CSA A23.3-94 equations from their numbers and supplies their titles, both out of one
 * constant table that ties an identifier to a creator and, in some rows, a title. Registration
 * hands the equation library a range test and a creator, so that a number can first be recognised
 * and then turned into a new object. Titles take another path: the edition's TitleOf searches the
 * same table by the equation's number. The range test does not look at the table, so the two have
 * to be kept in step by hand.
 */
#include "equations/csa/CSA94EquationFactory.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/csa/BearingAndCompressionEqns.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "equations/csa/CompressionDevelopmentEqns.h"
#include "equations/csa/CutoffAndLapSpliceEqns.h"
#include "equations/csa/DevelopmentCheckEqns.h"
#include "equations/csa/DevelopmentFactorEqns.h"
#include "equations/csa/DowelEqns.h"
#include "equations/csa/HookDevelopmentEqns.h"
#include "equations/csa/MinimumReinforcementEqns.h"
#include "equations/csa/MomentResistanceEqns.h"
#include "equations/csa/PunchingShearEqns.h"
#include "equations/csa/ResistanceFactorEqns.h"
#include "equations/csa/SectionShearEqns.h"
#include "equations/csa/ShearPerLengthEqns.h"
#include "equations/csa/StressBlockEqns.h"
#include "equations/csa/WallHorizontalSteelEqns.h"
#include "framework/equations/FactoryTable.h"

namespace {

// The number in a row has to be the one the class passes to CCSA94Equation. C8_4_2PhiCEqn_CSA94,
// for instance, derives from CCSA94Equation<5063> and stands in row 5063. Were the two to differ,
// asking for one number would create an equation that carries another, and its title would be
// looked up in the wrong row. The block also has to stay apart from those of other editions; the
// CSA A23.3-04 classes use numbers from 6000 up.
constexpr int kFirstCSA94Id = 5000;
// This has to equal the number of the last row. A class added as 5133 needs both a row and this
// bound raised: with the row alone, IsCSA94EquationId would still deny the number, and with the
// bound alone it would accept a number that no row can create. The rows run without a gap from the
// first bound to this one, which is what lets a plain range comparison stand for a search.
constexpr int kLastCSA94Id = 5132;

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
    {5011, New<C10_8_1ConcreteBearingCapacityLimitedEqn_CSA94>, "10_8_1 Concrete Bearing Capacity Limited"},
    {5012, New<C10_8_1ConcreteBearingCapacityMultiplierEqn_CSA94>, "10_8_1 Concrete Bearing Capacity Multiplier"},
    {5013, New<C10_8_1ConcreteBearingCapacityRatioedEqn_CSA94>, "10_8_1 Concrete Bearing Capacity Ratioed"},
    {5014, New<C10_8_1ConcreteBearingCapacitySimpleEqn_CSA94>, "10_8_1 Concrete Bearing Capacity Simple"},
    {5015, New<C10_10_4CompressionCapacitySpiralEqn_CSA94>, "10_10_4 Compression Capacity Spiral"},
    {5016, New<C10_10_4CompressionCapacityTiedEqn_CSA94>, "10_10_4 Compression Capacity Tied"},
    {5017, New<CaCalculationEqn_CSA94>, "a Calculation"},
    {5018, New<CMomentCapacityWithYieldEqn_CSA94>, "Moment Capacity With Yield"},
    {5019, New<CRebarTensileCapacityEqn_CSA94>, "Rebar Tensile Capacity"},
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
    {5031, New<C12_2RequiredDowelLdRatioedTensionStraightEqn_CSA94>, "12_2 Required Dowel Ld Ratioed Tension Straight"},
    {5032, New<C12_2RequiredDowelLdUnratioedTensionStraightEqn_CSA94>, "12_2 Required Dowel Ld Unratioed Tension Straight"},
    {5033, New<C12_2_2StraightDevelopmentLengthLimitedEqn_CSA94>, "12_2_2 Straight Development Length Limited"},
    {5034, New<C12_2_2StraightDevelopmentLengthNormalEqn_CSA94>, "12_2_2 Straight Development Length Normal"},
    {5035, New<C12_2_4SixdbEqn_CSA94>, "12_2_4 Six db"},
    {5036, New<C12_2_4ThreedbEqn_CSA94>, "12_2_4 Three db"},
    {5037, New<C12_3CompressionDevelopmentLength1Eqn_CSA94>, "12_3 Compression Development Length 1"},
    {5038, New<C12_3CompressionDevelopmentLength2Eqn_CSA94>, "12_3 Compression Development Length 2"},
    {5039, New<C12_3RequiredDowelLdRatioedCompressionEqn_CSA94>, "12_3 Required Dowel Ld Ratioed Compression"},
    {5040, New<C12_3RequiredDowelLdUnratioedCompressionEqn_CSA94>, "12_3 Required Dowel Ld Unratioed Compression"},
    {5041, New<C12_5RequiredDowelLdRatioedTensionHookedEqn_CSA94>, "12_5 Required Dowel Ld Ratioed Tension Hooked"},
    {5042, New<C12_5RequiredDowelLdUnratioedTensionHookedEqn_CSA94>, "12_5 Required Dowel Ld Unratioed Tension Hooked"},
    {5043, New<C12_5_2HookedDevelopmentLengthBasicEqn_CSA94>, "12_5_2 Hooked Development Length Basic"},
    {5044, New<C12_15_1TensionLapSpliceLengthClassBEqn_CSA94>, "12_15_1 Tension Lap Splice Length Class B"},
    {5045, New<CDowelBearingRequiredRatioEqn_CSA94>, "Dowel Bearing Required Ratio"},
    {5046, New<CRequiredDowelCapacityCompressionCalculatedEqn_CSA94>, "Required Dowel Capacity Compression Calculated"},
    {5047, New<CRequiredDowelCapacityTensionEqn_CSA94>, "Required Dowel Capacity Tension"},
    {5048, New<C13_4_4aPunchingShearCapacityEqn1Eqn_CSA94>, "13_4_4a Punching Shear Capacity Eqn 1"},
    {5049, New<C13_4_4bPunchingShearCapacityEqn2Eqn_CSA94>, "13_4_4b Punching Shear Capacity Eqn 2"},
    {5050, New<C13_4_4cPunchingShearCapacityEqn3Eqn_CSA94>, "13_4_4c Punching Shear Capacity Eqn 3"},
    {5051, New<C13_4_5_3PunchingShearStressFactorXEqn_CSA94>, "13_4_5_3 Punching Shear Stress Factor X"},
    {5052, New<C13_4_5_3PunchingShearStressFactorZEqn_CSA94>, "13_4_5_3 Punching Shear Stress Factor Z"},
    {5053, New<C13_4_5_5PunchingShearAppliedStressEqn_CSA94>, "13_4_5_5 Punching Shear Applied Stress"},
    {5054, New<C14_3_3WallHorzReinfMinAreaPerLengthEqn_CSA94>, "14_3_3 Wall Horz Reinf Min Area Per Length"},
    {5055, New<C15_8_1_3TotalBearingCapacityEqn_CSA94>, "15_8_1_3 Total Bearing Capacity"},
    {5056, New<C15_8_2_2MinimumSteelAcrossFootingInterfaceEqn_CSA94>, "15_8_2_2 Minimum Steel Across Footing Interface"},
    {5057, New<CRebarBearingCapacityEqn_CSA94>, "Rebar Bearing Capacity"},
    {5058, New<CdEchoEqn_CSA94>},
    {5059, New<CJxEchoEqn_CSA94>},
    {5060, New<CJzEchoEqn_CSA94>},
    {5061, New<C7_8_1MinSTReinfSlabPerLengthEqn_CSA94>},
    {5062, New<C7_8_3MaxSTReinfSpacingEqn_CSA94>},
    {5063, New<C8_4_2PhiCEqn_CSA94>},
    {5064, New<C8_4_3PhiSEqn_CSA94>},
    {5065, New<C8_6_5LambdaEqn_CSA94>},
    {5066, New<C10MomentCapacityFullCalcPerLengthEqn_CSA94>},
    {5067, New<C10_0FootingAreaEchoEqn_CSA94>},
    {5068, New<C10_0ColumnAreaEchoEqn_CSA94>},
    {5069, New<C10_1MomentCheckPerLengthEqn_CSA94>},
    {5070, New<C10_1MomentCheckSimplePerLengthEqn_CSA94>},
    {5071, New<C10_1_3ConcreteFailureStrainEqn_CSA94>},
    {5072, New<C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA94>},
    {5073, New<C10_5_2MomentCapacityEqn_CSA94>},
    {5074, New<C10_5_2RebarYieldTestEqn_CSA94>},
    {5075, New<C10_8_1ConcreteBearingCapacityEqn_CSA94>},
    {5076, New<C10_10_4CompressionCapacityEqn_CSA94>},
    {5077, New<CMomentCapacityFromSCEqn_CSA94>},
    {5078, New<C11_3ShearCapacityFullCalcPerLengthEqn_CSA94>},
    {5079, New<C11_3ShearCheckPerLengthEqn_CSA94>},
    {5080, New<C11_3_3ShearCheckSimplePerLengthEqn_CSA94>},
    {5081, New<C11_3_4TotalShearCapacityEqn_CSA94>},
    {5082, New<C11_3_5ConcreteShearCapacityEqn_CSA94>},
    {5083, New<C11_3_5ConcreteShearCapacityVcPerLengthEqn_CSA94>},
    {5084, New<C11_3_5_2ConcreteShearCapacityEqn2ControllerEqn_CSA94>},
    {5085, New<C11_3_8_1FlexuralBarExtensionPastNeedEqn_CSA94>},
    {5086, New<C12DevelopmentCheckEqn_CSA94>},
    {5087, New<C12DevelopmentCheckPerLengthEqn_CSA94>},
    {5088, New<C12DevelopmentLengthEqn_CSA94>},
    {5089, New<C12StraightDevelopmentCheckEqn_CSA94>},
    {5090, New<C12StraightDevelopmentCheckPerLengthEqn_CSA94>},
    {5091, New<C12_0dcsCalculationEqn_CSA94>},
    {5092, New<C12_2_2KtrCalculationEqn_CSA94>},
    {5093, New<C12_2_2StraightDevelopmentLengthEqn_CSA94>},
    {5094, New<C12_2_2StraightDevelopmentLengthPerLengthEqn_CSA94>},
    {5095, New<C12_2_4k1Eqn_CSA94>},
    {5096, New<C12_2_4k2Eqn_CSA94>},
    {5097, New<C12_2_4k3Eqn_CSA94>},
    {5098, New<C12_2_4k4Eqn_CSA94>},
    {5099, New<C12_3CompressionDevelopmentLengthEqn_CSA94>},
    {5100, New<C12_5HookedDevelopmentCheckEqn_CSA94>},
    {5101, New<C12_5HookedDevelopmentCheckPerLengthEqn_CSA94>},
    {5102, New<C12_5_1HookDevelopmentLengthEqn_CSA94>},
    {5103, New<C12_5_1HookDevelopmentLengthPerLengthEqn_CSA94>},
    {5104, New<C12_10_3CutoffExtensionCheckEqn_CSA94>},
    {5105, New<C12_10_5CutoffTerminationCheckEqn_CSA94>},
    {5106, New<C12_14_2_3LapSpliceTransverseSpacingCheckEqn_CSA94>},
    {5107, New<C12_15_1TensionLapSpliceLengthCheckEqn_CSA94>},
    {5108, New<CRequiredDowelCapacityEqn_CSA94>},
    {5109, New<CRequiredDowelCapacityCompressionEqn_CSA94>},
    {5110, New<CRequiredDowelCapacityCompressionLimitedEqn_CSA94>},
    {5111, New<CRequiredDowelLdEqn_CSA94>},
    {5112, New<CRequiredDowelLdRatioedEqn_CSA94>},
    {5113, New<CRequiredDowelLdUnratioedEqn_CSA94>},
    {5114, New<C13_4_3_1PunchingShearPerimeterEchoEqn_CSA94>},
    {5115, New<C13_4_4aColumnWidthRatioEchoEqn_CSA94>},
    {5116, New<C13_4_4bPunchingInteriorColumnLocationValueEqn_CSA94>},
    {5117, New<C13_4_4bPunchingEdgeColumnLocationValueEqn_CSA94>},
    {5118, New<C13_4_4bPunchingCornerColumnLocationValueEqn_CSA94>},
    {5119, New<C13_4_4bPunchingColumnLocationValueEchoEqn_CSA94>},
    {5120, New<C13_4_4PunchingShearCapacityControllingValueEqn_CSA94>},
    {5121, New<C14_3_3WallHorzReinfMinAreaCheckEqn_CSA94>},
    {5122, New<C14_3_5MaxWallHorzReinfSpacingEqn_CSA94>},
    {5123, New<CFlexureCheckEqn_CSA94>},
    {5124, New<CShearCheckEqn_CSA94>},
    {5125, New<CShearStressCheckEqn_CSA94>},
    {5126, New<CBearingCheckEqn_CSA94>},
    {5127, New<CTensionCheckEqn_CSA94>},
    {5128, New<CCompressionCheckEqn_CSA94>},
    {5129, New<CMinSteelCheckEqn_CSA94>},
    {5130, New<CDevelopmentLengthCheckEqn_CSA94>},
    {5131, New<CDowelDevelopmentLengthCheckEqn_CSA94>},
    {5132, New<C7_8_1MinReinfCheckForFootingPerLengthEqn_CSA94>},
};

} // namespace

// Answers from the two bounds alone and creates nothing, so it is cheap enough to ask before
// CreateCSA94Equation. It vouches for a number only as long as each number in the range has a row.
bool IsCSA94EquationId(int equationId)
{
    // Both ends are included: 4999 fails the first comparison, 5000 and 5132 pass both, and 5133
    // fails the second.
    return equationId >= kFirstCSA94Id && equationId <= kLastCSA94Id;
}

// Each successful call makes a separate object, so two requests for 5063 give two equations that
// share no cells, and the caller has to delete both. The result is typed as the common base
// CEquation, since the class is known only from the number.
CEquation* CreateCSA94Equation(int equationId)
{
    // The row's New<...> entry is what names the concrete class. That is why the headers of all
    // the equation classes are included above: an object can be created only where its class is
    // fully defined. The number is not tested against the bounds first; a number without a row is
    // settled by the lookup itself.
    return CreateFromTable(kCSA94Equations, equationId);
}

// Has to run before the equation groups are asked for a number of this edition, because this call
// is what makes the library known to them. It creates no equation; objects come into being only
// when one is requested.
void RegisterCSA94Equations()
{
    // The order inside the braces matters: the test comes first, the creator second. Both work on
    // the same numbers, so a number the first accepts is one the second can build.
    RegisterEquationLibrary(EEquationLibrary::CSA94, {IsCSA94EquationId, CreateCSA94Equation});
}

// Defined here rather than beside its declaration in the edition's base header because the table
// is local to this source file. The base header thus needs to know none of the equation classes,
// although each of them is built on it.
CString TCSA94Edition::TitleOf(int equationId)
{
    // The search is by number only, so no equation object is needed to learn a title. Row 5000
    // gives "7_8 Minimum Steel". The rows from 5058 on name no title, which leaves that member of
    // the row null.
    const char* title = TitleFromTable(kCSA94Equations, equationId);
    // A null title can mean a row without one or a number without a row, and both end in the same
    // placeholder. The test has to come before the conversion to CString, so that the result is a
    // usable text in either case. A class that should show a name of its own needs the third entry
    // in its row.
    return title != nullptr ? title : kEqnNamePlaceholder;
}
