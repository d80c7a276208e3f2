/*
 * Maps the integer identifiers of the ACI 318-02 equations to the classes that implement them, and
 * to their titles. One constant table serves both purposes: creation looks up the row's creator,
 * and the title lookup reads its optional text. RegisterACI02Equations() hands the identifier test
 * and the creation function to the shared equation library registry, under the ACI02 entry. The
 * title lookup is not part of that registration and is reached through TACI02Edition. The table
 * and its bounds are private to this file, so a new equation is added by a row, its header and a
 * new upper bound.
 */
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"

#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/AxialStrengthEqns.h"
#include "equations/aci318/aci318_02/BearingEqns.h"
#include "equations/aci318/aci318_02/BoundaryElementEqns.h"
#include "equations/aci318/aci318_02/CompressionDevelopmentEqns.h"
#include "equations/aci318/aci318_02/CoverAndTieEqns.h"
#include "equations/aci318/aci318_02/CutoffAndLapSpliceEqns.h"
#include "equations/aci318/aci318_02/DevelopmentFactorEqns.h"
#include "equations/aci318/aci318_02/FlexuralStrengthEqns.h"
#include "equations/aci318/aci318_02/FootingInterfaceEqns.h"
#include "equations/aci318/aci318_02/GeneralDevelopmentEqns.h"
#include "equations/aci318/aci318_02/HookDevelopmentEqns.h"
#include "equations/aci318/aci318_02/MinimumFlexuralSteelEqns.h"
#include "equations/aci318/aci318_02/MomentCapacityEqns.h"
#include "equations/aci318/aci318_02/OneWayShearEqns.h"
#include "equations/aci318/aci318_02/PlainConcreteEqns.h"
#include "equations/aci318/aci318_02/SeismicDevelopmentEqns.h"
#include "equations/aci318/aci318_02/SeismicWallEqns.h"
#include "equations/aci318/aci318_02/ShearPerLengthEqns.h"
#include "equations/aci318/aci318_02/ShrinkageTemperatureEqns.h"
#include "equations/aci318/aci318_02/StraightDevelopmentEqns.h"
#include "equations/aci318/aci318_02/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_02/TwoWayShearEqns.h"
#include "equations/aci318/aci318_02/WallOverallSteelEqns.h"
#include "equations/aci318/aci318_02/WallReinforcementEqns.h"
#include "equations/aci318/aci318_02/WallShearEqns.h"
#include "equations/aci318/aci318_02/WallShearReinforcementEqns.h"
#include "equations/aci318/aci318_02/WebBarDevelopmentEqns.h"
#include "equations/common/groups/EquationLibraries.h"
#include "framework/equations/FactoryTable.h"

namespace {

// Lower end of the identifier range, itself included. The rows below start at this number and rise
// by one without a gap or a repeat, which is what lets a plain range test stand in for a search of
// the table. The identifier is the sole link between a caller and a class here: renumbering a row,
// or exchanging two numbers, still compiles but makes the same identifier build another equation.
// New equations are therefore best appended at the end rather than inserted in the middle.
constexpr int kFirstACI02Id = 0;
// Upper end of the range, also included, so 0 to 254 covers 255 rows. It is written by hand and
// not derived from the table: a row 255 added without raising it would exist in the table, yet
// IsACI02EquationId(255) would still answer false. Raising it without adding a row has the
// opposite effect, and the test would accept a number that has no class. In the table, rows 0 to
// 93 carry a title and rows 94 to 254 leave it out. Each row names a creator without calling it,
// so filling the table builds no equation.
constexpr int kLastACI02Id = 254;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kACI02Equations[] = {
    {0, New<CBiaxialBending1Eqn_ACI02>, "Biaxial Bending 1"},
    {1, New<CColumnRhoEqn_ACI02>, "Column Rho"},
    {2, New<CRebarTensileCapacityEqn_ACI02>, "Rebar Tensile Capacity"},
    {3, New<CxCalculationEqn_ACI02>, "x Calculation"},
    {4, New<C7_12_2_1ShrinkTemp40or50Eqn_ACI02>, "7_12_2_1 Shrink Temp 40 or 50"},
    {5, New<C7_12_2_1ShrinkTemp60Eqn_ACI02>, "7_12_2_1 Shrink Temp 60"},
    {6, New<C7_12_2_1ShrinkTempOver60Eqn_ACI02>, "7_12_2_1 Shrink Temp Over 60"},
    {7, New<C7_12_2_1cMinRhoSTEqn_ACI02>, "7_12_2_1c Min Rho ST"},
    {8, New<C7_12_2_1ProvidedRhoSTEqn_ACI02>, "7_12_2_1 Provided Rho ST"},
    {9, New<C10_2MomentCapacityEqn_ACI02>, "10_2 Moment Capacity"},
    {10, New<C10_2MomentCapacityphiMnPerLengthEqn_ACI02>, "10_2 Moment Capacity phiMn Per Length"},
    {11, New<C10_2MomentCapacityphiMnNWPerLengthEqn_ACI02>, "10_2 Moment Capacity phiMn NW Per Length"},
    {12, New<CExtremeSteelStrainEqn_ACI02>, "Extreme Steel Strain"},
    {13, New<C10_2_7_1ConcreteFailureStressEqn_ACI02>, "10_2_7_1 Concrete Failure Stress"},
    {14, New<C10_2_7_3Beta1MediumEqn_ACI02>, "10_2_7_3 Beta1 Medium"},
    {15, New<C10_3_6_1CompressionCapacitySpiralEqn_ACI02>, "10_3_6_1 Compression Capacity Spiral"},
    {16, New<C10_3_6_2CompressionCapacityTiedEqn_ACI02>, "10_3_6_2 Compression Capacity Tied"},
    {17, New<C10_3_7MomentCapacityWithCompressionEqn_ACI02>, "10_3_7 Moment Capacity With Compression"},
    {18, New<C10_5_1MinimumSteelEqn_ACI02>, "10_5_1 Minimum Steel"},
    {19, New<C10_5_1MinReinfForFlexuralMemberPerLengthEqn_ACI02>, "10_5_1 Min Reinf For Flexural Member Per Length"},
    {20, New<C10_17_1ConcreteBearingCapacityMultiplierEqn_ACI02>, "10_17_1 Concrete Bearing Capacity Multiplier"},
    {21, New<C10_17_1ConcreteBearingCapacitySimpleEqn_ACI02>, "10_17_1 Concrete Bearing Capacity Simple"},
    {22, New<C10_17_1ConcreteBearingCapacityRatioedEqn_ACI02>, "10_17_1 Concrete Bearing Capacity Ratioed"},
    {23, New<C10_17_1ConcreteBearingCapacityLimitedEqn_ACI02>, "10_17_1 Concrete Bearing Capacity Limited"},
    {24, New<CExtremeTensileStrainEqn_ACI02>, "Extreme Tensile Strain"},
    {25, New<CStressBlockDepthaEqn_ACI02>, "Stress Block Depth a"},
    {26, New<CStressBlockDepthaPerLengthEqn_ACI02>, "Stress Block Depth a Per Length"},
    {27, New<C11_1_1ShearCapacityVnFromVcEqn_ACI02>, "11_1_1 Shear Capacity Vn From Vc"},
    {28, New<C11_1_1ShearCapacityphiVcFromVcEqn_ACI02>, "11_1_1 Shear Capacity phiVc From Vc"},
    {29, New<C11_1_1TotalShearCapacityNoPhiEqn_ACI02>, "11_1_1 Total Shear Capacity No Phi"},
    {30, New<C11_1_1TotalShearCapacityEqn_ACI02>, "11_1_1 Total Shear Capacity"},
    {31, New<C11_1_1TotalShearCapacity2Eqn_ACI02>, "11_1_1 Total Shear Capacity 2"},
    {32, New<C11_1_1phiVnfromVcPerLengthEqn_ACI02>, "11_1_1 phi Vn from Vc Per Length"},
    {33, New<C11_3_1ConcreteShearCapacityVcPerLengthEqn_ACI02>, "11_3_1 Concrete Shear Capacity Vc Per Length"},
    {34, New<C11_3_1_1ConcreteShearCapacityEqn_ACI02>, "11_3_1_1 Concrete Shear Capacity"},
    {35, New<C11_3_1_2ConcreteShearCapacityWithAxialEqn_ACI02>, "11_3_1_2 Concrete Shear Capacity With Axial"},
    {36, New<C11_5_6_2SteelShearCapacityEqn_ACI02>, "11_5_6_2 Steel Shear Capacity"},
    {37, New<C11_10_3WallShearCapacityLimitValueEqn_ACI02>, "11_10_3 Wall Shear Capacity Limit Value"},
    {38, New<C11_10_4WalldEqn_ACI02>, "11_10_4 Wall d"},
    {39, New<C11_10_6Eqn11_29Eqn_ACI02>, "11_10_6 Eqn 11_29"},
    {40, New<C11_10_6Eqn11_30FullEqn_ACI02>, "11_10_6 Eqn 11_30 Full"},
    {41, New<C11_10_6Eqn11_30DenomEqn_ACI02>, "11_10_6 Eqn 11_30 Denom"},
    {42, New<C11_10_8ShearLimit11_10_8Eqn_ACI02>, "11_10_8 Shear Limit 11_10_8"},
    {43, New<C11_10_9_1WallSteelShearCapacityEqn_ACI02>, "11_10_9_1 Wall Steel Shear Capacity"},
    {44, New<C11_10_9_2WallHorzSteelRhoEqn_ACI02>, "11_10_9_2 Wall Horz Steel Rho"},
    {45, New<C11_10_9_2WallHorzSteelRho2Eqn_ACI02>, "11_10_9_2 Wall Horz Steel Rho 2"},
    {46, New<C11_10_9_4WallVertSteelRhoEqn_ACI02>, "11_10_9_4 Wall Vert Steel Rho"},
    {47, New<C11_10_9_4WallVertSteelRho2Eqn_ACI02>, "11_10_9_4 Wall Vert Steel Rho 2"},
    {48, New<C11_10_9_4Eqn11_32Eqn_ACI02>, "11_10_9_4 Eqn 11_32"},
    {49, New<C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI02>, "11_12_2_1a Punching Shear Capacity Eqn 1"},
    {50, New<C11_12_2_1bPunchingShearCapacityEqn2Eqn_ACI02>, "11_12_2_1b Punching Shear Capacity Eqn 2"},
    {51, New<C11_12_2_1cPunchingShearCapacityEqn3Eqn_ACI02>, "11_12_2_1c Punching Shear Capacity Eqn 3"},
    {52, New<C11_12_6_2aShearStressCapacityEqn_ACI02>, "11_12_6_2a Shear Stress Capacity"},
    {53, New<C11_12_6_1PunchingShearStressFactorXEqn_ACI02>, "11_12_6_1 Punching Shear Stress Factor X"},
    {54, New<C11_12_6_1PunchingShearStressFactorZEqn_ACI02>, "11_12_6_1 Punching Shear Stress Factor Z"},
    {55, New<CR11_12_6_2PunchingShearAppliedStressEqn_ACI02>, "R11_12_6_2 Punching Shear Applied Stress"},
    {56, New<C12_2_3StraightDevelopmentLengthNormalEqn_ACI02>, "12_2_3 Straight Development Length Normal"},
    {57, New<C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02>, "12_2_3 Straight Development Length Limited"},
    {58, New<C12_2_4ThreedbEqn_ACI02>, "12_2_4 Three db"},
    {59, New<C12_2_4SixdbEqn_ACI02>, "12_2_4 Six db"},
    {60, New<C12_3CompressionDevelopmentLength1Eqn_ACI02>, "12_3 Compression Development Length 1"},
    {61, New<C12_3CompressionDevelopmentLength2Eqn_ACI02>, "12_3 Compression Development Length 2"},
    {62, New<C12_5_2HookDevelopmentLengthEqnEqn_ACI02>, "12_5_2 Hook Development Length Eqn"},
    {63, New<CDowelBearingRequiredRatioEqn_ACI02>, "Dowel Bearing Required Ratio"},
    {64, New<C12_3RequiredDowelLdRatioedCompressionEqn_ACI02>, "12_3 Required Dowel Ld Ratioed Compression"},
    {65, New<C12_3RequiredDowelLdUnratioedCompressionEqn_ACI02>, "12_3 Required Dowel Ld Unratioed Compression"},
    {66, New<C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI02>, "12_2 Required Dowel Ld Ratioed Tension Straight"},
    {67, New<C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI02>, "12_2 Required Dowel Ld Unratioed Tension Straight"},
    {68, New<C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI02>, "12_5 Required Dowel Ld Ratioed Tension Hooked"},
    {69, New<C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI02>, "12_5 Required Dowel Ld Unratioed Tension Hooked"},
    {70, New<C12_15_1LapSpliceLengthClassBEqn_ACI02>, "12_15_1 Lap Splice Length Class B"},
    {71, New<C14_3_3WallActualHorzRhoEqn_ACI02>, "14_3_3 Wall Actual Horz Rho"},
    {72, New<C15_8_1TotalBearingCapacityEqn_ACI02>, "15_8_1 Total Bearing Capacity"},
    {73, New<C15_8_1_2RebarBearingCapacityEqn_ACI02>, "15_8_1_2 Rebar Bearing Capacity"},
    {74, New<C15_8_1_2RequiredDowelCapacityCompressionCalculatedEqn_ACI02>, "15_8_1_2 Required Dowel Capacity Compression Calculated"},
    {75, New<C15_8_1_2RequiredDowelCapacityTensionEqn_ACI02>, "15_8_1_2 Required Dowel Capacity Tension"},
    {76, New<C15_8_2_1MinimumSteelAcrossFootingInterfaceEqn_ACI02>, "15_8_2_1 Minimum Steel Across Footing Interface"},
    {77, New<C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI02>, "21_7_4_1 Wall Max Shear Capacity Ch 21"},
    {78, New<C21_7_4_4WallMaxShearCapacity21_7_4_4Eqn_ACI02>, "21_7_4_4 Wall Max Shear Capacity 21_7_4_4"},
    {79, New<CPhiVnFromVnEqn_ACI02>, "PhiVn From Vn"},
    {80, New<C21_7_6_2Eqn21_8RegularEqn_ACI02>, "21_7_6_2 Eqn 21_8 Regular"},
    {81, New<C21_7_6_2Eqn21_8LimitedEqn_ACI02>, "21_7_6_2 Eqn 21_8 Limited"},
    {82, New<CMuover4VuEqn_ACI02>, "Mu over 4Vu"},
    {83, New<C21_7_6_4cSBEMinHoopSteelXSectionAreaEqn_ACI02>, "21_7_6_4c SBE Min Hoop Steel XSection Area"},
    {84, New<C21_7_6_4cSBEsxEqn_ACI02>, "21_7_6_4c SBE sx"},
    {85, New<C21_5_4_2DevelopmentLengthCh21Eqn_ACI02>, "21_5_4_2 Development Length Ch 21"},
    {86, New<C21_5_4_1HookDevelopmentLengthCh21UnlimitedEqn_ACI02>, "21_5_4_1 Hook Development Length Ch 21 Unlimited"},
    {87, New<C12_15_1LapSpliceLengthClassBForCh21Eqn_ACI02>, "12_15_1 Lap Splice Length Class B For Ch 21"},
    {88, New<C21_7_2_1ShearLimit21_7_2_1Eqn_ACI02>, "21_7_2_1 Shear Limit 21_7_2_1"},
    {89, New<C22_5_1MnEqn22_2PerLengthEqn_ACI02>, "22_5_1 Mn Eqn 22_2 Per Length"},
    {90, New<C22_5_1MnEqn22_3PerLengthEqn_ACI02>, "22_5_1 Mn Eqn 22_3 Per Length"},
    {91, New<C22_5_1phiMnFromMnPerLengthEqn_ACI02>, "22_5_1 phiMn From Mn Per Length"},
    {92, New<C22_5_4VnEqn22_9PerLengthEqn_ACI02>, "22_5_4 Vn Eqn 22_9 Per Length"},
    {93, New<C22_5_4phiVnFromVnPerLengthEqn_ACI02>, "22_5_4 phiVn From Vn Per Length"},
    {94, New<CConcreteAppliedSeismicShearEchoEqn_ACI02>},
    {95, New<CColumnGammaXEqn_ACI02>},
    {96, New<CColumnGammaZEqn_ACI02>},
    {97, New<C7_6_3CompressionMemberMinBarSpacingEqn_ACI02>},
    {98, New<C7_6_3CompressionBarClearSpacingCheckEqn_ACI02>},
    {99, New<C7_7_1WallMinCoverEqn_ACI02>},
    {100, New<C7_7_1ColumnMinCoverEqn_ACI02>},
    {101, New<C7_7_1WallCoverCheckEqn_ACI02>},
    {102, New<C7_7_1ColumnCoverCheckEqn_ACI02>},
    {103, New<C7_10_5_1MinTieSizeCheckEqn_ACI02>},
    {104, New<C7_10_5_2ColumnMaxTieSpacingEqn_ACI02>},
    {105, New<C7_10_5_2MaxTieSpacingCheckEqn_ACI02>},
    {106, New<C7_10_5_3TieAlternateBarCheckEqn_ACI02>},
    {107, New<C7_10_5_4TieLocationCheckEqn_ACI02>},
    {108, New<C7_12_2MinimumSteelSlabEqn_ACI02>},
    {109, New<C7_12_2_1aMinRhoSTEqn_ACI02>},
    {110, New<C7_12_2_1bMinRhoSTEqn_ACI02>},
    {111, New<C7_12_2_1MinRhoSTEqn_ACI02>},
    {112, New<C7_12_2_2MaxSTReinfSpacingEqn_ACI02>},
    {113, New<C9_3_2PhiMEqn_ACI02>},
    {114, New<C9_3_2PhiVconditionalEqn_ACI02>},
    {115, New<C9_3_2PhiBEqn_ACI02>},
    {116, New<C9_3_2PhiTEqn_ACI02>},
    {117, New<C9_3_2_2PhiCSpiralEqn_ACI02>},
    {118, New<C9_3_2_2PhiCTiedEqn_ACI02>},
    {119, New<C9_3_2_2PhiCEqn_ACI02>},
    {120, New<C9_3_5PhiPlainConcreteEqn_ACI02>},
    {121, New<C10FlexureCheckEqn_ACI02>},
    {122, New<C10_2_3ConcreteFailureStrainEqn_ACI02>},
    {123, New<C10_2_7_3Beta1HighLimitEqn_ACI02>},
    {124, New<C10_2_7_3Beta1LowLimitEqn_ACI02>},
    {125, New<C10_2_7_3Beta1Eqn_ACI02>},
    {126, New<C10_3_5MinimumStrainEqn_ACI02>},
    {127, New<C10_3_5MinimumStrainCheckEqn_ACI02>},
    {128, New<C10_3_6CompressionCapacityEqn_ACI02>},
    {129, New<C10_5_1MinReinfCheckForFlexuralMemberEqn_ACI02>},
    {130, New<C10_17_1FootingAreaEchoEqn_ACI02>},
    {131, New<C10_17_1ColumnAreaEchoEqn_ACI02>},
    {132, New<C10_17_1ConcreteBearingCapacityEqn_ACI02>},
    {133, New<C11_10_3WallShearCapacityLimitEqn_ACI02>},
    {134, New<C11_10_6Eqn11_30Eqn_ACI02>},
    {135, New<C11_10_6Eqn11_30MuNoteEqn_ACI02>},
    {136, New<C11_10_6WallConcreteShearCapacityEqn_ACI02>},
    {137, New<C11_10_9_2WallHorzSteelRhoLimitEqn_ACI02>},
    {138, New<C11_10_9_3WallHorzSteelSpacingLimitEqn_ACI02>},
    {139, New<C11_10_9_4WallVertSteelRho0025LimitEqn_ACI02>},
    {140, New<C11_10_9_4WallVertSteelRhoLimitEqn_ACI02>},
    {141, New<C11_10_9_5WallVertSteelSpacingLimitEqn_ACI02>},
    {142, New<C11_12_2_1bPunchingInteriorColumnLocationValueEqn_ACI02>},
    {143, New<C11_12_2_1bPunchingEdgeColumnLocationValueEqn_ACI02>},
    {144, New<C11_12_2_1bPunchingCornerColumnLocationValueEqn_ACI02>},
    {145, New<C11_12_2_1bPunchingColumnLocationValueEchoEqn_ACI02>},
    {146, New<C11_12_2_1PunchingShearCapacityControllingValueEqn_ACI02>},
    {147, New<CR11_12_6_2JxEchoEqn_ACI02>},
    {148, New<CR11_12_6_2JzEchoEqn_ACI02>},
    {149, New<CShearCheckEqn_ACI02>},
    {150, New<C11_10_9_2WallHorzSteelRhoCheckEqn_ACI02>},
    {151, New<C11_10_9_4WallVertSteelRhoCheckEqn_ACI02>},
    {152, New<C11_10_9_3WallHorzSteelSpacingCheckEqn_ACI02>},
    {153, New<C11_10_9_5WallVertSteelSpacingCheckEqn_ACI02>},
    {154, New<C12DisableExcessReinforcementReductionEqn_ACI02>},
    {155, New<C12DevelopmentLengthEqn_ACI02>},
    {156, New<C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02>},
    {157, New<C12GeneralDevelopmentCheckEqn_ACI02>},
    {158, New<C12_2_3StraightDevelopmentLengthEqn_ACI02>},
    {159, New<C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02>},
    {160, New<CStraightDevelopmentCalcAndCheckEqn_ACI02>},
    {161, New<C12_2StraightDevelopmentLengthModifiersEqn_ACI02>},
    {162, New<C12_2_4BetaUncoatedEqn_ACI02>},
    {163, New<C12_2_4BetaCoatedIsolatedEqn_ACI02>},
    {164, New<C12_2_4BetaCoatedCrowdedEqn_ACI02>},
    {165, New<C12_2_4BetaCoatedfromCoverEqn_ACI02>},
    {166, New<C12_2_4BetaCoatedfromSpacingEqn_ACI02>},
    {167, New<C12_2_4BetaCoatedEqn_ACI02>},
    {168, New<C12_2_4BetaForStraightBarsEqn_ACI02>},
    {169, New<C12_5_2BetaForHookedBarsEqn_ACI02>},
    {170, New<C12_2_4GammaLargeBarsEqn_ACI02>},
    {171, New<C12_2_4GammaSmallBarsEqn_ACI02>},
    {172, New<C12_2_4GammaEqn_ACI02>},
    {173, New<C12_2_4cCalculationEqn_ACI02>},
    {174, New<C12_2_4AlphaEqn_ACI02>},
    {175, New<C12_2_4LambdaEqn_ACI02>},
    {176, New<C12_2_4KtrCalculationEqn_ACI02>},
    {177, New<C12_2_5ExcessReinforcementRatioPerLengthAlso12_5_3dEqn_ACI02>},
    {178, New<C12_3CompressionDevelopmentLengthEqn_ACI02>},
    {179, New<C12_5HookDevelopmentLengthEqn_ACI02>},
    {180, New<C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02>},
    {181, New<C12_5HookDevelopmentLengthModifiersEqn_ACI02>},
    {182, New<C12_5HookDevelopmentCalcAndCheckEqn_ACI02>},
    {183, New<CRequiredDowelLdRatioedEqn_ACI02>},
    {184, New<CRequiredDowelLdUnratioedEqn_ACI02>},
    {185, New<CRequiredDowelLdEqn_ACI02>},
    {186, New<C12_10_3CutoffExtensionCheckEqn_ACI02>},
    {187, New<C12_10_5CutoffTerminationCheckEqn_ACI02>},
    {188, New<C12_10_5CutoffTerminationCheckPerLengthEqn_ACI02>},
    {189, New<C12_14_2_3LapSpliceTransverseSpacingCheckEqn_ACI02>},
    {190, New<C12_15_2TensionLapSpliceLengthCheckEqn_ACI02>},
    {191, New<C14_3_2WallMinVertRhoEqn_ACI02>},
    {192, New<C14_3_3WallMinHorzRhoEqn_ACI02>},
    {193, New<C14_3_3MinWallHorzRhoCalcAndCheckEqn_ACI02>},
    {194, New<C14_3_4TwoCurtainCheckEqn_ACI02>},
    {195, New<C14_3_5MaxWallReinfSpacingEqn_ACI02>},
    {196, New<C14_3_5MaxWallHorzReinfSpacingCalcAndCheckEqn_ACI02>},
    {197, New<C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI02>},
    {198, New<C15_8_1_2RequiredDowelCapacityCompressionEqn_ACI02>},
    {199, New<C15_8_1_2RequiredDowelCapacityEqn_ACI02>},
    {200, New<C21_7_2_1WallMinVertRhoSeismicEqn_ACI02>},
    {201, New<C21_7_2_1WallMinHorzRhoSeismicEqn_ACI02>},
    {202, New<C21_7_2_2TwoCurtainCheckEqn_ACI02>},
    {203, New<C21_7_4_1AlphacEqn_ACI02>},
    {204, New<C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI02>},
    {205, New<C21_7_4_4WallMaxShearCapacityLimitedBy21_7_4_4Eqn_ACI02>},
    {206, New<C21_7_4_3Rho_nvsrho_hcheckEqn_ACI02>},
    {207, New<C21_7_6_2EchocEqn_ACI02>},
    {208, New<C21_7_6_2climitEqn_ACI02>},
    {209, New<C21_7_6_2SBECheckEqn_ACI02>},
    {210, New<C21_7_6_2NeedforSBEsEqn_ACI02>},
    {211, New<C21_7_6_2bMinSBEHeightEqn_ACI02>},
    {212, New<C21_7_6_2bSBEHeightCheckEqn_ACI02>},
    {213, New<C21_7_6_4aMinSBELengthEqn_ACI02>},
    {214, New<C21_7_6_4aSBELengthCheckEqn_ACI02>},
    {215, New<CSBEFlangeExtensionEchoEqn_ACI02>},
    {216, New<CSBEWebExtensionEchoEqn_ACI02>},
    {217, New<C21_7_5_2WallEffectiveFlangeWidthEqn_ACI02>},
    {218, New<C21_7_6_4bSBEFlangeExtensionCheckEqn_ACI02>},
    {219, New<C21_7_6_4bSBEWebExtensionCheckEqn_ACI02>},
    {220, New<C21_7_6_4cSBEMinHoopSteelAreaCheckEqn_ACI02>},
    {221, New<C21_4_4_1cSBETransverseReinforcementTypeCheckEqn_ACI02>},
    {222, New<C21_4_4_1eSBEExcessCoverCheckEqn_ACI02>},
    {223, New<C21_7_6_4cSBEMaxTieSpacingEqn_ACI02>},
    {224, New<C21_7_6_4cSBEMaxTieSpacingCheckEqn_ACI02>},
    {225, New<C21_7_6_4cSBEHorzTieSpacingCheckEqn_ACI02>},
    {226, New<CSBEHorzWebBarHookMaxEmbedmentEchoEqn_ACI02>},
    {227, New<CSBEHorzWebBarMaxEmbedmentEchoEqn_ACI02>},
    {228, New<C21_7_6_4eSBEHorzWebBarDevelopmentCheckNoColumnsEqn_ACI02>},
    {229, New<C21_7_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI02>},
    {230, New<C21_5_4_1HookDevelopmentLengthCh218dbLimitEqn_ACI02>},
    {231, New<C21_5_4_1HookDevelopmentLengthCh21Eqn_ACI02>},
    {232, New<C21_7_4_3WallVertvsHorzRhoCheckEqn_ACI02>},
    {233, New<C22_4_8ReduceThicknessForCastOnSoilEqn_ACI02>},
    {234, New<C22_5_1ControllingMnPerLengthEqn_ACI02>},
    {235, New<C22_5_4VnPerLengthEqn_ACI02>},
    {236, New<CWallMinSteelOverallEqn_ACI02>},
    {237, New<CWallMaxSteelSpacingOverallEqn_ACI02>},
    {238, New<CWallShearCapacityOverallEqn_ACI02>},
    {239, New<CMomentCapacityFullCalcPerLengthEqn_ACI02>},
    {240, New<CMomentCheckPerLengthEqn_ACI02>},
    {241, New<CMomentCheckSimplePerLengthEqn_ACI02>},
    {242, New<CShearCapacityFullCalcPerLengthEqn_ACI02>},
    {243, New<CShearCheckPerLengthEqn_ACI02>},
    {244, New<CShearCheckSimplePerLengthEqn_ACI02>},
    {245, New<CShearStressCheckEqn_ACI02>},
    {246, New<CBearingCheckEqn_ACI02>},
    {247, New<CTensionCheckEqn_ACI02>},
    {248, New<CCompressionCheckEqn_ACI02>},
    {249, New<CMinSteelCheckEqn_ACI02>},
    {250, New<CEpsilonMinCheckEqn_ACI02>},
    {251, New<CDevelopmentLengthCheckEqn_ACI02>},
    {252, New<CDowelDevelopmentLengthCheckEqn_ACI02>},
    {253, New<CHookDevelopmentLengthCheckEqn_ACI02>},
    {254, New<C10_5_4MinReinfCheckForFootingPerLengthEqn_ACI02>},
};

} // namespace

// Tells whether an identifier belongs to this edition, and is the first of the two functions
// handed to the registry. It takes a plain integer, so any value may be passed, negative ones
// included, and it neither creates anything nor changes any state. A true result says that the
// number lies in the range; it does not say that the equation has a title, since identifier 94 is
// accepted here although its row has none.
bool IsACI02EquationId(int equationId)
{
    // Both comparisons include their bound: 0 and 254 are accepted, -1 and 255 are refused. Only
    // the two constants are consulted, not the table, so the answer stays right as long as the
    // rows fill the range completely. Removing a row from the middle would leave its number
    // accepted here with nothing behind it. The cost is the same for every identifier, however
    // long the table grows.
    return equationId >= kFirstACI02Id && equationId <= kLastACI02Id;
}

// Builds the equation for an identifier and returns it through the common CEquation base, so the
// caller does not need the header of the concrete class. This is the second function handed to the
// registry. It makes no range test of its own; IsACI02EquationId() is the test that goes with it,
// and a caller holding an identifier of uncertain origin should ask that first. For example,
// identifier 9 selects C10_2MomentCapacityEqn_ACI02 and 146 selects the controlling punching shear
// capacity.
CEquation* CreateACI02Equation(int equationId)
{
    // The lookup goes by the number stored in the row, and the row's creator names the concrete
    // class. That creator needs the complete class, which is why the header of every listed
    // equation has to be included above; a forward declaration would not do. The pointer is passed
    // straight on: this function keeps no copy, no list of created equations and no cache, so
    // nothing here can release the object later.
    return CreateFromTable(kACI02Equations, equationId);
}

// Makes this edition known to the equation library registry. Registration is an explicit step:
// nothing in this file runs it at program start, and linking the file in is not enough by itself.
// It therefore has to be called before anything looks for these equations through the ACI02 entry
// of the registry. Direct calls to CreateACI02Equation() and TACI02Edition::TitleOf() do not
// depend on it, because both read the constant table.
void RegisterACI02Equations()
{
    // The braces hold the two functions by position, the identifier test first and the creator
    // second. Function names are passed, not results, so no identifier is tested and no equation
    // is built at this point. The two belong together: the test decides which numbers are this
    // edition's, and the creator answers for exactly those numbers. If either is replaced, the
    // other must still cover the same range, or the registry would offer identifiers that cannot
    // be created, or miss some that can.
    RegisterEquationLibrary(EEquationLibrary::ACI02, {IsACI02EquationId, CreateACI02Equation});
}

// Gives the title of an equation from its identifier alone, without creating the equation. It
// reads the same rows as CreateACI02Equation(), so a title cannot drift away from the class it
// belongs to as long as both stand in one row. Some titles are spelled unlike the class name, such
// as "PhiVn From Vn" in row 79 for CPhiVnFromVnEqn_ACI02, so the text has to be kept by hand and
// cannot be rebuilt from the class.
CString TACI02Edition::TitleOf(int equationId)
{
    // Kept as a raw pointer first because a missing title is signalled by null, a state that would
    // be lost once the value became a CString. The text itself is a string literal in the table
    // and lives as long as the program, so there is nothing to free.
    const char* title = TitleFromTable(kACI02Equations, equationId);
    // The null case is an ordinary one, not an error: it applies to the rows from 94 on, which
    // give no title. Identifier 93 yields "22_5_4 phiVn From Vn Per Length", while 94 yields the
    // placeholder. Testing before the conversion keeps a null pointer out of the returned CString.
    // A caller that must tell a real title from a missing one has to compare with
    // kEqnNamePlaceholder, since nothing else in the result marks the difference.
    return title != nullptr ? title : kEqnNamePlaceholder;
}
