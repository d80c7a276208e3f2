#include "equations/msjc/MSJC02EquationFactory.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/msjc/DetailingEqns.h"
#include "equations/msjc/GeneralProvisionEqns.h"
#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/PassThroughEqns.h"
#include "equations/msjc/ReinforcedAllowableStressEqns.h"
#include "equations/msjc/ReinforcedShearEqns.h"
#include "equations/msjc/StrengthDevelopmentEqns.h"
#include "equations/msjc/StrengthMemberEqns.h"
#include "equations/msjc/StrengthShearEqns.h"
#include "equations/msjc/StrengthUnreinforcedEqns.h"
#include "equations/msjc/StrengthWallEqns.h"
#include "equations/msjc/UnreinforcedAllowableStressEqns.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstMSJC02Id = 7000;
constexpr int kLastMSJC02Id = 7147;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kMSJC02Equations[] = {
    {7000, New<CModularRatioEqn_MSJC02>, "Modular Ratio"},
    {7001, New<CIcrEqn_MSJC02>, "Icr"},
    {7002, New<CIgEqn_MSJC02>, "Ig"},
    {7003, New<CDeflectionCrackedEqn_MSJC02>, "Deflection Cracked"},
    {7004, New<CjEqn_MSJC02>, "j"},
    {7005, New<C2_1_10_2ldEqn_MSJC02>, "2_1_10_2 ld"},
    {7006, New<C2_1_10_6_1_1llapEqn_MSJC02>, "2_1_10_6_1_1 llap"},
    {7007, New<C2_1_10_5_1_2StirrupEffEmbStdHookEqn_MSJC02>, "2_1_10_5_1_2 Stirrup Eff Emb Std Hook"},
    {7008, New<C2_1_10_5_1_2StirrupEffEmb135HookEqn_MSJC02>, "2_1_10_5_1_2 Stirrup Eff Emb 135 Hook"},
    {7009, New<C2_2_3_1faEqnNotInCodeEqn_MSJC02>, "2_2_3_1 fa Eqn Not In Code"},
    {7010, New<C2_2_3_1fbEqnNotInCodeEqn_MSJC02>, "2_2_3_1 fb Eqn Not In Code"},
    {7011, New<C2_2_3_1FbEqn2_14Eqn_MSJC02>, "2_2_3_1 Fb Eqn 2_14"},
    {7012, New<C2_2_3_1PeEqn2_15Eqn_MSJC02>, "2_2_3_1 Pe Eqn 2_15"},
    {7013, New<C2_2_3_1aFaEqn2_12Eqn_MSJC02>, "2_2_3_1a Fa Eqn 2_12"},
    {7014, New<C2_2_3_1bFaEqn2_13Eqn_MSJC02>, "2_2_3_1b Fa Eqn 2_13"},
    {7015, New<C2_2_3_2ftEqnNotInCodeEqn_MSJC02>, "2_2_3_2 ft Eqn Not In Code"},
    {7016, New<C2_2_5_1fvEqn2_16Eqn_MSJC02>, "2_2_5_1 fv Eqn 2_16"},
    {7017, New<C2_3_3_2_1PaEqn2_17Eqn_MSJC02>, "2_3_3_2_1 Pa Eqn 2_17"},
    {7018, New<C2_3_3_2_1PaEqn2_17PerLengthEqn_MSJC02>, "2_3_3_2_1 Pa Eqn 2_17 Per Length"},
    {7019, New<C2_3_3_2_1PaEqn2_18Eqn_MSJC02>, "2_3_3_2_1 Pa Eqn 2_18"},
    {7020, New<C2_3_3_2_1PaEqn2_18PerLengthEqn_MSJC02>, "2_3_3_2_1 Pa Eqn 2_18 Per Length"},
    {7021, New<C2_3_4ftEqnNotInCodeEqn_MSJC02>, "2_3_4 ft Eqn Not In Code"},
    {7022, New<C2_3_4ftPerLengthEqnNotInCodeEqn_MSJC02>, "2_3_4 ft Per Length Eqn Not In Code"},
    {7023, New<C2_3_5_2_1fvEqn_MSJC02>, "2_3_5_2_1 fv"},
    {7024, New<C2_3_5_2_1fvPerLengthEqn_MSJC02>, "2_3_5_2_1 fv Per Length"},
    {7025, New<C2_3_5_2_2FvEqn2_20Eqn_MSJC02>, "2_3_5_2_2 Fv Eqn 2_20"},
    {7026, New<C2_3_5_2_2FvEqn2_21Eqn_MSJC02>, "2_3_5_2_2 Fv Eqn 2_21"},
    {7027, New<C2_3_5_2_2FvEqn2_22Eqn_MSJC02>, "2_3_5_2_2 Fv Eqn 2_22"},
    {7028, New<C2_3_5_2_3FvEqn2_23Eqn_MSJC02>, "2_3_5_2_3 Fv Eqn 2_23"},
    {7029, New<C2_3_5_2_3FvEqn2_24Eqn_MSJC02>, "2_3_5_2_3 Fv Eqn 2_24"},
    {7030, New<C2_3_5_2_3FvEqn2_25Eqn_MSJC02>, "2_3_5_2_3 Fv Eqn 2_25"},
    {7031, New<C2_3_5_3AvEqn2_26Eqn_MSJC02>, "2_3_5_3 Av Eqn 2_26"},
    {7032, New<C2_3_3_2_2FmEqn_MSJC02>, "2_3_3_2_2 Fm"},
    {7033, New<C2_3_3_2_2MomentCapacityCompressionPerLengthEqn_MSJC02>, "2_3_3_2_2 Moment Capacity Compression Per Length"},
    {7034, New<C2_3_2_1MomentCapacityTensionPerLengthEqn_MSJC02>, "2_3_2_1 Moment Capacity Tension Per Length"},
    {7035, New<C2_3_5VallowPerLengthEqn_MSJC02>, "2_3_5 Vallow Per Length"},
    {7036, New<C3_2_3_3ldeEqn_MSJC02>, "3_2_3_3 lde"},
    {7037, New<C3_2_3_3ldEqn_MSJC02>, "3_2_3_3 ld"},
    {7038, New<C3_2_3_3_1_1aStirrupEffEmbStdHookEqn_MSJC02>, "3_2_3_3_1_1a Stirrup Eff Emb Std Hook"},
    {7039, New<C3_2_3_3_1_1bStirrupEffEmb135HookEqn_MSJC02>, "3_2_3_3_1_1b Stirrup Eff Emb 135 Hook"},
    {7040, New<C3_2_3_5_1_aMinStrainEqn_MSJC02>, "3_2_3_5_1_a Min Strain"},
    {7041, New<C3_2_3_5_1_bMinStrainEqn_MSJC02>, "3_2_3_5_1_b Min Strain"},
    {7042, New<C3_2_3_5_2MinStrainEqn_MSJC02>, "3_2_3_5_2 Min Strain"},
    {7043, New<C3_2_4_1_1PnLowhrEqn_MSJC02>, "3_2_4_1_1 Pn Low hr"},
    {7044, New<C3_2_4_1_1PnHighhrEqn_MSJC02>, "3_2_4_1_1 Pn High hr"},
    {7045, New<C3_2_4_1_2_1VmEqn_MSJC02>, "3_2_4_1_2_1 Vm"},
    {7046, New<C3_2_4_1_2_1VmLimitedEqn_MSJC02>, "3_2_4_1_2_1 Vm Limited"},
    {7047, New<C3_2_4_1_2_2VsEqn_MSJC02>, "3_2_4_1_2_2 Vs"},
    {7048, New<C3_2_4_1_2VnEqn_MSJC02>, "3_2_4_1_2 Vn"},
    {7049, New<C3_2_4_2_2_2McrNotInCodeEqn_MSJC02>, "3_2_4_2_2_2 Mcr Not In Code"},
    {7050, New<C3_2_5_4McrPerLengthEqn_MSJC02>, "3_2_5_4 Mcr Per Length"},
    {7051, New<C3_2_5_4DeltauLinearEqn_MSJC02>, "3_2_5_4 Delta u Linear"},
    {7052, New<C3_2_5_4DeltauBilinearEqn_MSJC02>, "3_2_5_4 Delta u Bilinear"},
    {7053, New<C3_2_5_4MuMagnifiedEqn_MSJC02>, "3_2_5_4 Mu Magnified"},
    {7054, New<C3_2_5_6McrEqn_MSJC02>, "3_2_5_6 Mcr"},
    {7055, New<C3_2_5_6Deltas3_30Eqn_MSJC02>, "3_2_5_6 Delta s 3_30"},
    {7056, New<C3_2_5_6Deltas3_31Eqn_MSJC02>, "3_2_5_6 Delta s 3_31"},
    {7057, New<C3_2_5_6MserMagnifiedEqn_MSJC02>, "3_2_5_6 Mser Magnified"},
    {7058, New<C3_3_2faEqnNotInCodeEqn_MSJC02>, "3_3_2 fa Eqn Not In Code"},
    {7059, New<C3_3_2fbEqnNotInCodeEqn_MSJC02>, "3_3_2 fb Eqn Not In Code"},
    {7060, New<C3_3_2FmEqn_MSJC02>, "3_3_2 Fm"},
    {7061, New<C3_3_2fbtEqnNotInCodeEqn_MSJC02>, "3_3_2 fbt Eqn Not In Code"},
    {7062, New<C3_3_3aPnEqn3_33Eqn_MSJC02>, "3_3_3a Pn Eqn 3_33"},
    {7063, New<C3_3_3bPnEqn3_34Eqn_MSJC02>, "3_3_3b Pn Eqn 3_34"},
    {7064, New<CpiEqn_MSJC02>},
    {7065, New<CdvEqn_MSJC02>},
    {7066, New<CAvfromAvprovEqn_MSJC02>},
    {7067, New<CPufromPEqn_MSJC02>},
    {7068, New<CPufromPPerLengthEqn_MSJC02>},
    {7069, New<CMufromMEqn_MSJC02>},
    {7070, New<CMufromMPerLengthEqn_MSJC02>},
    {7071, New<CVufromVEqn_MSJC02>},
    {7072, New<CAllowableMFromIntrDiagEchoEqn_MSJC02>},
    {7073, New<CAllowableMPerLengthFromIntrDiagEchoEqn_MSJC02>},
    {7074, New<CFirstOrderMPerLengthFromAnalysisEqn_MSJC02>},
    {7075, New<CFirstOrderMserPerLengthFromAnalysisEqn_MSJC02>},
    {7076, New<C1_8_2_2_1EmEqn_MSJC02>},
    {7077, New<C1_10_1BeamDeflectionCheckEqn_MSJC02>},
    {7078, New<C1_12_3_1BarClearDistanceEqn_MSJC02>},
    {7079, New<C1_12_4_1BarCoverEqn_MSJC02>},
    {7080, New<C2_1_6_1ColumnMinSideDimEqn_MSJC02>},
    {7081, New<C2_1_6_2ColumnMinhwRatioEqn_MSJC02>},
    {7082, New<C2_1_6_4ColumnMinAsEqn_MSJC02>},
    {7083, New<C2_1_6_4ColumnMaxAsEqn_MSJC02>},
    {7084, New<C2_1_6_5aColumnMinTieDiamEqn_MSJC02>},
    {7085, New<C2_1_6_5bColumnMaxTieSpacingEqn_MSJC02>},
    {7086, New<C2_1_10_6_1_1TensionLapSpliceLengthCheckEqn_MSJC02>},
    {7087, New<C2_2_3_1BucklingCheckEqn2_11Eqn_MSJC02>},
    {7088, New<C2_2_3_1CombinedStressCheckEqn_MSJC02>},
    {7089, New<C2_2_3_2FlexuralTensionCheckEqn_MSJC02>},
    {7090, New<C2_2_3_2FlexuralTensionCheckForShearWallEqn_MSJC02>},
    {7091, New<C2_2_4AxialTensionCheckEqn_MSJC02>},
    {7092, New<C2_2_5InPlaneShearCheckEqn_MSJC02>},
    {7093, New<C2_2_5_2_cvEqn_MSJC02>},
    {7094, New<C2_3_2_1FsEqn_MSJC02>},
    {7095, New<C2_3_3_2_1ZeroAstEqn_MSJC02>},
    {7096, New<C2_3_3_2_1AxialCompressionCheckEqn_MSJC02>},
    {7097, New<C2_3_3_2_1AxialCompressionCheckPerLengthEqn_MSJC02>},
    {7098, New<C2_3_3_2_2and2_3_2_1FlexureCheckEqn_MSJC02>},
    {7099, New<C2_3_3_2_2and2_3_2_1AxialFlexureCheckEqn_MSJC02>},
    {7100, New<C2_3_3_2_2and2_3_2_1AxialFlexureCheckPerLengthEqn_MSJC02>},
    {7101, New<C2_3_3_3EffectiveCompressiveWidthEqn_MSJC02>},
    {7102, New<C2_3_4AxialTensionCheckEqn_MSJC02>},
    {7103, New<C2_3_4AxialTensionCheckPerLengthEqn_MSJC02>},
    {7104, New<C2_3_5_1_2ShearCheckEqn_MSJC02>},
    {7105, New<C2_3_5_1_2ShearCheckPerLengthEqn_MSJC02>},
    {7106, New<C2_3_5_3_1ShearReinfSpacingCheckEqn_MSJC02>},
    {7107, New<C2_3_5_3_2PerpShearReinfAreaCheckEqn_MSJC02>},
    {7108, New<C2_3_5_3_2PerpShearReinfSpacingCheckEqn_MSJC02>},
    {7109, New<C2_3_3MomentCapacityFullPerLengthEqn_MSJC02>},
    {7110, New<C2_3_3MomentCheckSimplePerLengthEqn_MSJC02>},
    {7111, New<C2_3_5ShearCapacityFullPerLengthEqn_MSJC02>},
    {7112, New<C2_3_5ShearCheckSimplePerLengthEqn_MSJC02>},
    {7113, New<C3_1_4_1phiAxPlusFlexReinfdEqn_MSJC02>},
    {7114, New<C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02>},
    {7115, New<C3_1_4_3phiShearEqn_MSJC02>},
    {7116, New<C3_1_4_5phiDevEqn_MSJC02>},
    {7117, New<CfrEchoOutOfPlaneEqn_MSJC02>},
    {7118, New<CfrEchoinPlaneEqn_MSJC02>},
    {7119, New<C3_2_3_3KEqn_MSJC02>},
    {7120, New<C3_2_3_3gammaEqn_MSJC02>},
    {7121, New<C3_2_3_5MinStrainLimitCalcEqn_MSJC02>},
    {7122, New<C3_2_3_5MinStrainCheckEqn_MSJC02>},
    {7123, New<C3_2_4_1_1and3_1_3FlexureCheckEqn_MSJC02>},
    {7124, New<C3_2_4_1_1and3_1_3FlexureCheckGivenPhiMnEqn_MSJC02>},
    {7125, New<C3_2_4_1_1and3_1_3AxialCheckEqn_MSJC02>},
    {7126, New<C3_2_4_1_2and3_1_3ShearCheckEqn_MSJC02>},
    {7127, New<C3_2_4_2_2_2FlexuralCrackingCheckEqn_MSJC02>},
    {7128, New<C3_2_4_2_3StirrupDetailsEqn_MSJC02>},
    {7129, New<C3_2_4_2_3cMinStirrupAreaEqn_MSJC02>},
    {7130, New<C3_2_4_2_3dFirstStirrupLocationEqn_MSJC02>},
    {7131, New<C3_2_4_2_3eStirrupMaxSpacingEqn_MSJC02>},
    {7132, New<C3_2_4_2_5bMinBeamDepthEqn_MSJC02>},
    {7133, New<C3_2_4_4_4cMaxColumnDepthWidthRatioEqn_MSJC02>},
    {7134, New<C3_2_5_4SetProperDeltauEqn_MSJC02>},
    {7135, New<C3_2_5_4MuCalcEqn_MSJC02>},
    {7136, New<C3_2_5_4FlexureCheckEqn_MSJC02>},
    {7137, New<C3_2_5_5WallAxialStressLimitEqn_MSJC02>},
    {7138, New<C3_2_5_5WallSlendernessLimitEqn_MSJC02>},
    {7139, New<C3_2_5_5WallThicknessLimitEqn_MSJC02>},
    {7140, New<C3_2_5_5ThreeChecksEqn_MSJC02>},
    {7141, New<C3_2_5_6SetProperDeltasEqn_MSJC02>},
    {7142, New<C3_2_5_6WallDeflectionCheckEqn_MSJC02>},
    {7143, New<C3_2_6_2aVertHorzShearReinfRatioEqn_MSJC02>},
    {7144, New<C3_3_2CombinedCompressionCheckEqn_MSJC02>},
    {7145, New<C3_3_2CombinedTensionCheckEqn_MSJC02>},
    {7146, New<C3_3_3CompressionCheckEqn_MSJC02>},
    {7147, New<C3_3_4ShearCheckEqn_MSJC02>},
};

} // namespace

bool IsMSJC02EquationId(int equationId)
{
    return equationId >= kFirstMSJC02Id && equationId <= kLastMSJC02Id;
}

CEquation* CreateMSJC02Equation(int equationId)
{
    return CreateFromTable(kMSJC02Equations, equationId);
}

void RegisterMSJC02Equations()
{
    RegisterEquationLibrary(EEquationLibrary::MSJC02, {IsMSJC02EquationId, CreateMSJC02Equation});
}

CString TMSJC02Edition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kMSJC02Equations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
