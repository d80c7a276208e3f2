/*
 * Ties the identifiers 4000 to 4236 to the ACI 318-14 equation classes through one constant table,
 * from which both creation and titles are answered. Registration hands the equation groups a pair
 * of functions, one telling whether an identifier belongs to this edition and one creating its
 * equation. Titles go the other way: the edition's traits look them up here by the identifier. The
 * range test reads two constants instead of the table, so constants and rows have to change
 * together. Nothing here is modified at run time.
 */
#include "equations/aci318/aci318_14/ACI14EquationFactory.h"

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/AxialStrengthEqns.h"
#include "equations/aci318/aci318_14/BearingEqns.h"
#include "equations/aci318/aci318_14/BoundaryElementExtentEqns.h"
#include "equations/aci318/aci318_14/BoundaryElementNeedEqns.h"
#include "equations/aci318/aci318_14/BoundaryElementTransverseEqns.h"
#include "equations/aci318/aci318_14/BoundaryWebBarAndOrdinaryEqns.h"
#include "equations/aci318/aci318_14/CutoffAndCoverEqns.h"
#include "equations/aci318/aci318_14/DevelopmentFactorEqns.h"
#include "equations/aci318/aci318_14/DowelDevelopmentEqns.h"
#include "equations/aci318/aci318_14/FootingInterfaceEqns.h"
#include "equations/aci318/aci318_14/GeneralDevelopmentEqns.h"
#include "equations/aci318/aci318_14/HookDevelopmentEqns.h"
#include "equations/aci318/aci318_14/LapSpliceAndTieEqns.h"
#include "equations/aci318/aci318_14/MinimumSteelEqns.h"
#include "equations/aci318/aci318_14/MinimumStrainEqns.h"
#include "equations/aci318/aci318_14/MomentStrengthEqns.h"
#include "equations/aci318/aci318_14/OneWayShearEqns.h"
#include "equations/aci318/aci318_14/OrdinaryBoundaryEqns.h"
#include "equations/aci318/aci318_14/PlainConcreteEqns.h"
#include "equations/aci318/aci318_14/SectionShearEqns.h"
#include "equations/aci318/aci318_14/ShrinkageTemperatureEqns.h"
#include "equations/aci318/aci318_14/SpecialWallEqns.h"
#include "equations/aci318/aci318_14/SpecialWallShearEqns.h"
#include "equations/aci318/aci318_14/StraightDevelopmentEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_14/StressBlockEqns.h"
#include "equations/aci318/aci318_14/TwoWayShearEqns.h"
#include "equations/aci318/aci318_14/WallReinforcementRatioEqns.h"
#include "equations/aci318/aci318_14/WallReinforcementSpacingEqns.h"
#include "equations/aci318/aci318_14/WallShearEqns.h"
#include "equations/aci318/aci318_14/WallShearOverallEqn.h"
#include "equations/aci318/aci318_14/WebBarAnchorageEqns.h"
#include "equations/common/groups/EquationLibraries.h"
#include "framework/equations/FactoryTable.h"

namespace {

// Has to equal the identifier of the first row. The range test reads this constant while creation
// reads the table, so the two can disagree: with a row 3999 added and this left at 4000, the range
// test would deny an identifier that the table holds.
constexpr int kFirstId = 4000;
// Inclusive, and equal to the identifier of the last row. The rows run without a gap, 4236 − 4000
// + 1 = 237 of them, which is what lets a plain range stand for the table. A new class at 4237
// needs its header included above, its row, and this constant raised. A row taken out of the
// middle would leave a number that the range still accepts but the table no longer holds. For a
// class derived from CACI14Equation<Id>, the row's number must also equal that Id, as 4151 does
// for C19_2_4LightWeightConcreteLambdaEqn_ACI14.
constexpr int kLastId = 4236;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kEquations[] = {
    {4000, New<CBiaxialBending1Eqn_ACI14>, "Biaxial Bending 1"},
    {4001, New<CColumnRhoEqn_ACI14>, "Column Rho"},
    {4002, New<CxCalculationEqn_ACI14>, "x Calculation"},
    {4003, New<CWallHorzRhoWithinSpacingEqn_ACI14>, "Wall Horz Rho Within Spacing"},
    {4004, New<CWallHorzSteelRhoEqn_ACI14>, "Wall Horz Steel Rho"},
    {4005, New<CWallVertSteelRhoEqn_ACI14>, "Wall Vert Steel Rho"},
    {4006, New<C2_1RhoTDefinitionEqn_ACI14>, "2_1 Rho T Definition"},
    {4007, New<C7_6_1_1MinimumStrainForLowerFyEqn_ACI14>, "7_6_1_1 Minimum Strain For Lower Fy"},
    {4008, New<C7_6_1_1MinimumStrainForHigherFyUnlimitedEqn_ACI14>, "7_6_1_1 Minimum Strain For Higher Fy Unlimited"},
    {4009, New<C7_6_1_1MinimumStrainForHigherFyLimitedEqn_ACI14>, "7_6_1_1 Minimum Strain For Higher Fy Limited"},
    {4010, New<C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorXEqn_ACI14>, "8_4_4_2_2 and 8_4_2_3_2 Punching Shear Stress Factor X"},
    {4011, New<C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorZEqn_ACI14>, "8_4_4_2_2 and 8_4_2_3_2 Punching Shear Stress Factor Z"},
    {4012, New<CR8_4_4_2_3PunchingShearAppliedStressEqn_ACI14>, "R8_4_4_2_3 Punching Shear Applied Stress"},
    {4013, New<C9_6_1_2MinReinfForFlexuralMemberPerLengthEqn_ACI14>, "9_6_1_2 Min Reinf For Flexural Member Per Length"},
    {4014, New<C11_4_2_1MomentCapacityWithCompressionEqn_ACI14>, "11_4_2_1 Moment Capacity With Compression"},
    {4015, New<C11_5_4_2ShearWalldEqn_ACI14>, "11_5_4_2 Shear Wall d"},
    {4016, New<C11_5_4_3WallShearCapacityLimitValueEqn_ACI14>, "11_5_4_3 Wall Shear Capacity Limit Value"},
    {4017, New<C11_5_4_4TotalShearCapacityNoPhiEqn_ACI14>, "11_5_4_4 Total Shear Capacity No Phi"},
    {4018, New<C11_5_4_6dWallShearCapacityEqn_ACI14>, "11_5_4_6d Wall Shear Capacity"},
    {4019, New<C11_5_4_6eWallShearCapacityFullEqn_ACI14>, "11_5_4_6e Wall Shear Capacity Full"},
    {4020, New<C11_5_4_8WallSteelShearCapacityEqn_ACI14>, "11_5_4_8 Wall Steel Shear Capacity"},
    {4021, New<C14_5_2_1MnEqnaPerLengthEqn_ACI14>, "14_5_2_1 Mn Eqn a Per Length"},
    {4022, New<C14_5_2_1MnEqnbPerLengthEqn_ACI14>, "14_5_2_1 Mn Eqn b Per Length"},
    {4023, New<C14_5_2phiMnFromMnPerLengthEqn_ACI14>, "14_5_2 phiMn From Mn Per Length"},
    {4024, New<C14_5_5_1VnOneWayPerLengthEqn_ACI14>, "14_5_5_1 Vn One Way Per Length"},
    {4025, New<C14_5_5phiVnFromVnPerLengthEqn_ACI14>, "14_5_5 phiVn From Vn Per Length"},
    {4026, New<C16_3_1_2TotalBearingCapacityEqn_ACI14>, "16_3_1_2 Total Bearing Capacity"},
    {4027, New<C16_3_1_2RebarBearingCapacityEqn_ACI14>, "16_3_1_2 Rebar Bearing Capacity"},
    {4028, New<C16_3_3_4ConcreteAxialCapacityFromBearingEqn_ACI14>, "16_3_3_4 Concrete Axial Capacity From Bearing"},
    {4029, New<C16_3_4_1MinimumSteelAcrossFootingInterfaceEqn_ACI14>, "16_3_4_1 Minimum Steel Across Footing Interface"},
    {4030, New<C18_7_5_3soEqnEqn_ACI14>, "18_7_5_3 so Eqn"},
    {4031, New<C18_10_4_1WallMaxShearCapacityEqn_ACI14>, "18_10_4_1 Wall Max Shear Capacity"},
    {4032, New<C18_10_4_4WallMaxShearCapacityEqn_ACI14>, "18_10_4_4 Wall Max Shear Capacity"},
    {4033, New<CPhiVnFromVnEqn_ACI14>, "PhiVn From Vn"},
    {4034, New<C18_10_6_2acCheckEqnRegularEqn_ACI14>, "18_10_6_2a c Check Eqn Regular"},
    {4035, New<C18_10_6_2acCheckEqnLimitedEqn_ACI14>, "18_10_6_2a c Check Eqn Limited"},
    {4036, New<C18_10_6_4fEqn_ACI14>, "18_10_6_4f"},
    {4037, New<C18_10_6_5aWallBoundaryRhoEqn_ACI14>, "18_10_6_5a Wall Boundary Rho"},
    {4038, New<C18_10_6_5aWallBoundaryRhoLimitEqn_ACI14>, "18_10_6_5a Wall Boundary Rho Limit"},
    {4039, New<C22_2_2_4_1ConcreteFailureStressEqn_ACI14>, "22_2_2_4_1 Concrete Failure Stress"},
    {4040, New<C22_2_2_4_3Beta1MediumEqn_ACI14>, "22_2_2_4_3 Beta1 Medium"},
    {4041, New<C22_2_2_4StressBlockDepthaEqn_ACI14>, "22_2_2_4 Stress Block Depth a"},
    {4042, New<C22_2_2_4StressBlockDepthaPerLengthEqn_ACI14>, "22_2_2_4 Stress Block Depth a Per Length"},
    {4043, New<C22_2_2ExtremeTensileStrainEqn_ACI14>, "22_2_2 Extreme Tensile Strain"},
    {4044, New<C22_3MomentCapacityphiMnEqn_ACI14>, "22_3 Moment Capacity phiMn"},
    {4045, New<C22_3MomentCapacityphiMnPerLengthEqn_ACI14>, "22_3 Moment Capacity phiMn Per Length"},
    {4046, New<C22_4_2_1CompressionCapacityTiedEqn_ACI14>, "22_4_2_1 Compression Capacity Tied"},
    {4047, New<C22_4_2_1CompressionCapacitySpiralEqn_ACI14>, "22_4_2_1 Compression Capacity Spiral"},
    {4048, New<C22_4_2_2CompressionCapacityZeroEccEqn_ACI14>, "22_4_2_2 Compression Capacity Zero Ecc"},
    {4049, New<C22_4_3_1RebarTensileCapacityEqn_ACI14>, "22_4_3_1 Rebar Tensile Capacity"},
    {4050, New<C22_5_1_1TotalShearCapacityEqn_ACI14>, "22_5_1_1 Total Shear Capacity"},
    {4051, New<C22_5_1_1TotalShearCapacity2Eqn_ACI14>, "22_5_1_1 Total Shear Capacity 2"},
    {4052, New<C22_5_1_1phiVnfromVcPerLengthEqn_ACI14>, "22_5_1_1 phi Vn from Vc Per Length"},
    {4053, New<C22_5_1_1ShearCapacityphiVcFromVcEqn_ACI14>, "22_5_1_1 Shear Capacity phiVc From Vc"},
    {4054, New<C22_5_5_1ConcreteShearCapacityphiVcEqn_ACI14>, "22_5_5_1 Concrete Shear Capacity phiVc"},
    {4055, New<C22_5_5_1ConcreteShearCapacityVcPerLengthEqn_ACI14>, "22_5_5_1 Concrete Shear Capacity Vc Per Length"},
    {4056, New<C22_5_6_1ConcreteShearCapacityWithAxialEqn_ACI14>, "22_5_6_1 Concrete Shear Capacity With Axial"},
    {4057, New<C22_5_10_5_3SteelShearCapacityEqn_ACI14>, "22_5_10_5_3 Steel Shear Capacity"},
    {4058, New<C22_6_1_2ShearCapacityphivnFromvcEqn_ACI14>, "22_6_1_2 Shear Capacity phivn From vc"},
    {4059, New<C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14>, "22_6_5_2a Punching Shear Capacity Eqn 1"},
    {4060, New<C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14>, "22_6_5_2b Punching Shear Capacity Eqn 2"},
    {4061, New<C22_6_5_2cPunchingShearCapacityEqn3Eqn_ACI14>, "22_6_5_2c Punching Shear Capacity Eqn 3"},
    {4062, New<C22_8_3_2ConcreteBearingCapacitySimpleEqn_ACI14>, "22_8_3_2 Concrete Bearing Capacity Simple"},
    {4063, New<C24_4_3_2ProvidedRhoSTEqn_ACI14>, "24_4_3_2 Provided Rho ST"},
    {4064, New<C25_4_2_3StraightDevelopmentLengthNormalEqn_ACI14>, "25_4_2_3 Straight Development Length Normal"},
    {4065, New<C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14>, "25_4_2_3 Straight Development Length Limited"},
    {4066, New<C25_4_2_4ThreedbEqn_ACI14>, "25_4_2_4 Three db"},
    {4067, New<C25_4_2_4SixdbEqn_ACI14>, "25_4_2_4 Six db"},
    {4068, New<C25_4_3_1HookDevelopmentLengthEqnEqn_ACI14>, "25_4_3_1 Hook Development Length Eqn"},
    {4069, New<C25_4_9_2CompressionDevelopmentLength1Eqn_ACI14>, "25_4_9_2 Compression Development Length 1"},
    {4070, New<C25_4_9_2CompressionDevelopmentLength2Eqn_ACI14>, "25_4_9_2 Compression Development Length 2"},
    {4071, New<C25_5_2_1LapSpliceLengthClassBEqn_ACI14>, "25_5_2_1 Lap Splice Length Class B"},
    {4072, New<C15_8_1_2RequiredDowelCapacityCompressionCalculatedEqn_ACI14>, "15_8_1_2 Required Dowel Capacity Compression Calculated"},
    {4073, New<C15_8_1_2RequiredDowelCapacityTensionEqn_ACI14>, "15_8_1_2 Required Dowel Capacity Tension"},
    {4074, New<CDowelBearingRequiredRatioEqn_ACI14>, "Dowel Bearing Required Ratio"},
    {4075, New<C12_3RequiredDowelLdRatioedCompressionEqn_ACI14>, "12_3 Required Dowel Ld Ratioed Compression"},
    {4076, New<C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14>, "12_3 Required Dowel Ld Unratioed Compression"},
    {4077, New<C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14>, "12_2 Required Dowel Ld Ratioed Tension Straight"},
    {4078, New<C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14>, "12_2 Required Dowel Ld Unratioed Tension Straight"},
    {4079, New<C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14>, "12_5 Required Dowel Ld Ratioed Tension Hooked"},
    {4080, New<C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14>, "12_5 Required Dowel Ld Unratioed Tension Hooked"},
    {4081, New<CColumnGammaXEqn_ACI14>},
    {4082, New<CColumnGammaZEqn_ACI14>},
    {4083, New<CConcreteAppliedSeismicShearEchoEqn_ACI14>},
    {4084, New<CMaxSupportedLongitudinalBarSpacingEchoEqn_ACI14>},
    {4085, New<COrdinaryBoundaryElementDefinitionNEHRPEqn_ACI14>},
    {4086, New<C7_3_3_1MinimumStrainEqn_ACI14>},
    {4087, New<C7_3_3_1MinimumStrainCheckEqn_ACI14>},
    {4088, New<C7_3_3_1MinimumStrainCheckSimpleEqn_ACI14>},
    {4089, New<C7_6_1_1MinimumSteelEqn_ACI14>},
    {4090, New<C7_7_3_3CutoffExtensionCheckEqn_ACI14>},
    {4091, New<C7_7_3_5CutoffTerminationCheckPerLengthEqn_ACI14>},
    {4092, New<CR8_4_4_2_3JxEchoEqn_ACI14>},
    {4093, New<CR8_4_4_2_3JzEchoEqn_ACI14>},
    {4094, New<C8_5_1_1dShearStressCheckEqn_ACI14>},
    {4095, New<C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14>},
    {4096, New<C11_5_4_3WallShearCapacityLimitEqn_ACI14>},
    {4097, New<C11_5_4_6eWallShearCapacityEqn_ACI14>},
    {4098, New<C11_5_4_6eMuNoteEqn_ACI14>},
    {4099, New<C11_5_4_6WallConcreteShearCapacityEqn_ACI14>},
    {4100, New<C11_6WallMinRhoValuesEqn_ACI14>},
    {4101, New<C11_6_1WallMinRhoValuesEqn_ACI14>},
    {4102, New<C11_6_2WallMinRhoValuesEqn_ACI14>},
    {4103, New<C11_6_1WallMinHorzRhoEqn_ACI14>},
    {4104, New<C11_6_1MinWallHorzRhoCalcAndCheckEqn_ACI14>},
    {4105, New<C11_7_3MaxOopWallHorzReinfSpacingCheckEqn_ACI14>},
    {4106, New<C11_7_2_1WallVertReinfMaxSpacingEqn_ACI14>},
    {4107, New<C11_7_2_1WallVertReinfSpacingCheckSimpleEqn_ACI14>},
    {4108, New<C11_7_3_1WallHorzReinfMaxSpacingEqn_ACI14>},
    {4109, New<C11_7_3_1WallHorzReinfSpacingCheckSimpleEqn_ACI14>},
    {4110, New<C11_7_2and11_7_3WallVertHorzReinfMaxSpacingEqn_ACI14>},
    {4111, New<C11_7_2_1and11_7_3_1WallMaxSteelSpacingChecksBothDirectionsEqn_ACI14>},
    {4112, New<C11_7_2_3TwoCurtainCheckEqn_ACI14>},
    {4113, New<C14_5_1_7ReduceThicknessForCastOnSoilEqn_ACI14>},
    {4114, New<C14_5_2_1ControllingMnPerLengthEqn_ACI14>},
    {4115, New<C14_5_5_1VnPerLengthEqn_ACI14>},
    {4116, New<C16_3_4_1MinSteelCheckEqn_ACI14>},
    {4117, New<C18_7_5_2SubsetForBoundaryElementsEqn_ACI14>},
    {4118, New<C18_7_5_2avia18_10_6_4eSBETransverseReinforcementTypeCheckEqn_ACI14>},
    {4119, New<C18_7_5_2bvia18_10_6_4eSBETieBendEngagementCheckEqn_ACI14>},
    {4120, New<C18_7_5_2cvia18_10_6_4eSBEAlternatingCrosstieCheckEqn_ACI14>},
    {4121, New<C18_7_5_2dvia18_10_6_4eSBECommonTieChecksEqn_ACI14>},
    {4122, New<C18_7_5_2evia18_10_6_4eSBESupportedLongitudinalBarSpacingCheckEqn_ACI14>},
    {4123, New<C18_7_5_3SBEMaxTieSpacingCheckEqn_ACI14>},
    {4124, New<C18_10_2_2TwoCurtainCheckEqn_ACI14>},
    {4125, New<C18_10_2_3bDevelopmentLengthMultiplierEqn_ACI14>},
    {4126, New<C18_10_2_3bDevelopmentLengthMultiplier2Eqn_ACI14>},
    {4127, New<C18_10_4_1AlphacEqn_ACI14>},
    {4128, New<C18_10_4_1WallMaxShearCapacityLimitedEqn_ACI14>},
    {4129, New<C18_10_4_4WallMaxShearCapacityLimitedEqn_ACI14>},
    {4130, New<C18_10_4_3Rho_nvsrho_hcheckEqn_ACI14>},
    {4131, New<C18_10_6_2aEchocEqn_ACI14>},
    {4132, New<C18_10_6_2acCheckEqnEqn_ACI14>},
    {4133, New<C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14>},
    {4134, New<C18_10_6_2aSBECheckPerCEqn_ACI14>},
    {4135, New<C18_10_6_2NeedforSBEsEqn_ACI14>},
    {4136, New<C18_10_6_2bControllingVertExtentEqn_ACI14>},
    {4137, New<C18_10_6_2bMinVertExtentEqn_ACI14>},
    {4138, New<C18_10_6_4aMinHorzExtentEqn_ACI14>},
    {4139, New<C18_10_6_4bcComprZoneWidthEqn_ACI14>},
    {4140, New<C18_10_6_4dSBEFlangeExtensionCheckEqn_ACI14>},
    {4141, New<C18_10_6_4dSBEWebExtensionCheckEqn_ACI14>},
    {4142, New<C18_10_6_4eSBETransverseReinforcementChecksEqn_ACI14>},
    {4143, New<C18_10_6_4fSBETransverseReinforcementAreaCheckEqn_ACI14>},
    {4144, New<C18_10_6_4hSBEHorzWebBarDevelopmentCheckEqn_ACI14>},
    {4145, New<C18_10_6_4hSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI14>},
    {4146, New<C18_10_6_4hSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI14>},
    {4147, New<C18_10_6_4hSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI14>},
    {4148, New<C18_10_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI14>},
    {4149, New<C18_10_6_5aMaxTransverseSpacingEqn_ACI14>},
    {4150, New<C18_10_6_5bHorzReinfTerminationEqn_ACI14>},
    {4151, New<C19_2_4LightWeightConcreteLambdaEqn_ACI14>},
    {4152, New<C20_6_1_3_1InteriorWallCoverCheckEqn_ACI14>},
    {4153, New<C20_6_1_3_1InteriorColumnMinCoverCheckEqn_ACI14>},
    {4154, New<C21_1_1PhiFactorsSimpleEqn_ACI14>},
    {4155, New<C21_1_1PhiFactorAxialCompressionControlledEqn_ACI14>},
    {4156, New<C21_2_2PhiFactorsWithAxialCompressionEqn_ACI14>},
    {4157, New<C21_2_4PhiFactorsForSeismicStructuresEqn_ACI14>},
    {4158, New<C22_2_2_1ConcreteFailureStrainEqn_ACI14>},
    {4159, New<C22_2_2_4_3Beta1HighLimitEqn_ACI14>},
    {4160, New<C22_2_2_4_3Beta1LowLimitEqn_ACI14>},
    {4161, New<C22_2_2_4_3Beta1Eqn_ACI14>},
    {4162, New<C22_3MomentCapacityFullCalcPerLengthEqn_ACI14>},
    {4163, New<C22_3MomentCheckPerLengthEqn_ACI14>},
    {4164, New<C22_3MomentCheckSimplePerLengthEqn_ACI14>},
    {4165, New<C22_3MomentCheckSimpleEqn_ACI14>},
    {4166, New<C22_4_2CompressionCapacityEqn_ACI14>},
    {4167, New<C22_4CompressionCheckEqn_ACI14>},
    {4168, New<C22_4_3_1TensionCheckEqn_ACI14>},
    {4169, New<C22_5ShearCapacityFullCalcPerLengthEqn_ACI14>},
    {4170, New<C22_5ShearCheckPerLengthEqn_ACI14>},
    {4171, New<C22_5ShearCheckSimplePerLengthEqn_ACI14>},
    {4172, New<C22_5ShearCheckEqn_ACI14>},
    {4173, New<C22_6_5_2AllowablePunchingShearStressEqn_ACI14>},
    {4174, New<C22_6_5_3PunchingInteriorColumnLocationValueEqn_ACI14>},
    {4175, New<C22_6_5_3PunchingEdgeColumnLocationValueEqn_ACI14>},
    {4176, New<C22_6_5_3PunchingCornerColumnLocationValueEqn_ACI14>},
    {4177, New<C22_6_5_3PunchingColumnLocationValueEchoEqn_ACI14>},
    {4178, New<C22_6_5PunchingShearCapacityControllingValueEqn_ACI14>},
    {4179, New<C22_8_3_2FootingAreaEchoEqn_ACI14>},
    {4180, New<C22_8_3_2ColumnAreaEchoEqn_ACI14>},
    {4181, New<C22_8_3_2ConcreteBearingCapacityEqn_ACI14>},
    {4182, New<C22_8_3_1BearingCheckEqn_ACI14>},
    {4183, New<C24_4_3_2MinRhoSTEqn_ACI14>},
    {4184, New<C24_4_3_2MinRhoSTCheckEqn_ACI14>},
    {4185, New<C24_4_3_3MaxSTReinfSpacingEqn_ACI14>},
    {4186, New<C25_2_3CompressionBarClearSpacingCheckEqn_ACI14>},
    {4187, New<C25_4DevelopmentLengthEqn_ACI14>},
    {4188, New<C25_4DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14>},
    {4189, New<C25_4GeneralDevelopmentCheckEqn_ACI14>},
    {4190, New<C25_4_2_3cbCalculationEqn_ACI14>},
    {4191, New<C25_4_2_3KtrCalculationEqn_ACI14>},
    {4192, New<C25_4_2_4PsiEUncoatedEqn_ACI14>},
    {4193, New<C25_4_2_4PsiECoatedIsolatedEqn_ACI14>},
    {4194, New<C25_4_2_4PsiECoatedCrowdedEqn_ACI14>},
    {4195, New<C25_4_2_4PsiECoatedfromCoverEqn_ACI14>},
    {4196, New<C25_4_2_4PsiECoatedfromSpacingEqn_ACI14>},
    {4197, New<C25_4_2_4PsiECoatedEqn_ACI14>},
    {4198, New<C25_4_2_4PsiEForStraightBarsEqn_ACI14>},
    {4199, New<C25_4_2_4PsiSLargeBarsEqn_ACI14>},
    {4200, New<C25_4_2_4PsiSSmallBarsEqn_ACI14>},
    {4201, New<C25_4_2_4PsiSEqn_ACI14>},
    {4202, New<C25_4_2_4PsiTEqn_ACI14>},
    {4203, New<C25_4_2StraightDevelopmentLengthEqn_ACI14>},
    {4204, New<C25_4_2StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14>},
    {4205, New<C25_4_2StraightDevelopmentLengthModifiersEqn_ACI14>},
    {4206, New<C25_4_2StraightDevelopmentCalcAndCheckEqn_ACI14>},
    {4207, New<C25_4_2StraightDevelopmentLengthCheckEqn_ACI14>},
    {4208, New<C25_4_3_2PsiEForHookedBarsEqn_ACI14>},
    {4209, New<C25_4_3_2PsiCForHookedBarsEqn_ACI14>},
    {4210, New<C25_4_3_2PsiRForHookedBarsEqn_ACI14>},
    {4211, New<C25_4_3HookDevelopmentLengthEqn_ACI14>},
    {4212, New<C25_4_3HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14>},
    {4213, New<C25_4_3HookDevelopmentLengthModifiersEqn_ACI14>},
    {4214, New<C25_4_3HookDevelopmentCalcAndCheckEqn_ACI14>},
    {4215, New<C25_4_3HookDevelopmentLengthCheckEqn_ACI14>},
    {4216, New<C25_4_9_1CompressionDevelopmentLengthEqn_ACI14>},
    {4217, New<C25_4_10ExcessReinforcementRatioPerLengthEqn_ACI14>},
    {4218, New<C25_4_10DisableExcessReinforcementReductionEqn_ACI14>},
    {4219, New<C25_5_1_3LapSpliceTransverseSpacingCheckEqn_ACI14>},
    {4220, New<C25_5_2TensionLapSpliceLengthCheckEqn_ACI14>},
    {4221, New<C25_7_2_1aTieMaxClearSpacingCheckEqn_ACI14>},
    {4222, New<C25_7_2_1bTieMaxCtrToCtrSpacingCheckEqn_ACI14>},
    {4223, New<C25_7_2_2TieSizeCheckEqn_ACI14>},
    {4224, New<C25_7_2_3aLongitudinalBarSupportEqn_ACI14>},
    {4225, New<C25_7_2_3bLongitudinalBarSupportEqn_ACI14>},
    {4226, New<CWallShearCapacityOverallEqn_ACI14>},
    {4227, New<CWallMinRhoChecksWithGoverningProvisionsEqn_ACI14>},
    {4228, New<CMinWallHorzRhoCheckSimpleEqn_ACI14>},
    {4229, New<CMinWallVertRhoCheckSimpleEqn_ACI14>},
    {4230, New<C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI14>},
    {4231, New<C15_8_1_2RequiredDowelCapacityCompressionEqn_ACI14>},
    {4232, New<C15_8_1_2RequiredDowelCapacityEqn_ACI14>},
    {4233, New<CRequiredDowelLdRatioedEqn_ACI14>},
    {4234, New<CRequiredDowelLdUnratioedEqn_ACI14>},
    {4235, New<CRequiredDowelLdEqn_ACI14>},
    {4236, New<CDowelDevelopmentLengthCheckEqn_ACI14>},
};

} // namespace

// Decides from the number alone, without searching the table or creating an equation, and gives
// the same answer before and after registration. At the edges, 3999 is refused, 4000 and 4236 are
// accepted, and 4237 is refused.
bool IsACI14EquationId(int equationId)
{
    // Both comparisons include their bound. A strict one would shut out CBiaxialBending1Eqn_ACI14
    // at 4000 or CDowelDevelopmentLengthCheckEqn_ACI14 at 4236, although their rows exist.
    return equationId >= kFirstId && equationId <= kLastId;
}

// Finds the row with the identifier and lets its New entry make the object: 4166 gives a
// C22_4_2CompressionCapacityEqn_ACI14, for example. The identifier is not tested against the range
// first, so a caller that has not asked IsACI14EquationId must be ready for NULL. The result is a
// raw pointer, to be put into an owning one at once, as the tests of the ACI 318-11 library do
// with std::unique_ptr.
CEquation* CreateACI14Equation(int equationId)
{
    // There is no switch to extend, since the row alone makes a class creatable. The table names
    // New<Class> without calling it, so it holds ways to make equations and not the equations
    // themselves. New<Class> needs the full class definition, which is why the header of every
    // class in the table is included above.
    return CreateFromTable(kEquations, equationId);
}

// Has to run before an equation group can reach this edition through its registered libraries.
// Nothing in this file calls it, so the program or test that wants the groups must do so itself.
// Direct use of IsACI14EquationId and CreateACI14Equation works without it.
void RegisterACI14Equations()
{
    // The pair is the range test first, then the creator, filed under the edition's own key. The
    // two must agree on the identifiers they cover: a number that the first accepts and the second
    // has no row for would yield NULL from a library that claims it.
    RegisterEquationLibrary(EEquationLibrary::ACI14, {IsACI14EquationId, CreateACI14Equation});
}

// Defined here, and only declared in the base header, because the table is private to this file.
// That keeps the titles next to the identifiers, and a class does not have to carry its title
// itself. Identifier 4046 gives "22_4_2_1 Compression Capacity Tied", while 4166 has no title in
// its row and gives the placeholder. The lookup is made anew at each call and nothing is stored,
// so the answer depends only on the identifier and the table.
CString TACI14Edition::TitleOf(int equationId)
{
    // A null pointer is an ordinary result here, not an error: the rows 4000 to 4080 carry a
    // title, and those from 4081 to 4236 leave it out.
    const char* title = TitleFromTable(kEquations, equationId);
    // The test for null has to come before the conversion to CString, so that an untitled equation
    // shows the placeholder instead of a string built from a null pointer. Giving a class its own
    // title therefore takes only a third entry in its row.
    return title != nullptr ? title : kEqnNamePlaceholder;
}
