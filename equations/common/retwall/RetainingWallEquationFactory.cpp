/*
 * Maps each retaining-wall identifier from 13000 to 13051 to a function that makes its equation
 * and, for most rows, to a title. One constant table serves both creation and titles, while a
 * separate range test answers whether an identifier belongs to the library. Registration hands the
 * range test and the creator to the equation groups as a pair, so it has to run before the groups
 * can reach these equations. Titles go another way: the edition struct shared by the equation
 * classes looks them up in the same table.
 */
#include "equations/common/retwall/RetainingWallEquationFactory.h"

#include "equations/common/retwall/AtRestAndFluidEqns.h"
#include "equations/common/retwall/CoulombEqns.h"
#include "equations/common/retwall/LateralEarthPressureEqns.h"
#include "equations/common/retwall/LateralEarthPressureFlexEqn.h"
#include "equations/common/retwall/LineAndStripSurchargeEqns.h"
#include "equations/common/retwall/MononobeOkabeEqns.h"
#include "equations/common/retwall/RankineEqns.h"
#include "equations/common/retwall/SurchargeEqns.h"
#include "equations/common/retwall/WaterFrictionAndMomentEqns.h"
#include "equations/common/groups/EquationLibraries.h"
#include "framework/equations/FactoryTable.h"

namespace {

// The two bounds repeat the first and last rows of the table by hand. If a row 13052 were added
// without raising the upper bound, the table would hold it but the range test would still answer
// false for it.
constexpr int kFirstId = 13000;
constexpr int kLastId = 13051;

// One row per class, by identifier; composites have no title of their own.
const TFactoryRow<CEquation> kEquations[] = {
    {13000, New<COverburdenPressureEqn_RW>, "Overburden Pressure"},
    {13001, New<CGamma_effEqn_RW>, "Gamma_eff"},
    {13002, New<CSurchargeqFromAddlDepthEqn_RW>, "Surcharge q From Addl Depth"},
    {13003, New<CAtRestKoNormallyConsolidatedSoilEqn_RW>, "At Rest Ko Normally Consolidated Soil"},
    {13004, New<CAtRestKoNormallyConsolidatedClayEqn_RW>, "At Rest Ko Normally Consolidated Clay"},
    {13005, New<CAtRestSigma_hEqn_RW>, "At Rest Sigma_h"},
    {13006, New<CAtRestSurchargePressureEqn_RW>, "At Rest Surcharge Pressure"},
    {13007, New<CRankineKaNoSlopeEqn_RW>, "Rankine Ka No Slope"},
    {13008, New<CRankineKaWithSlopeEqn_RW>, "Rankine Ka With Slope"},
    {13009, New<CRankineSigma_aEqn_RW>, "Rankine Sigma_a"},
    {13010, New<CRankinePaResultantAngleEqn_RW>, "Rankine Pa Resultant Angle"},
    {13011, New<CRankinezcEqn_RW>, "Rankine zc"},
    {13012, New<CRankineKpEqn_RW>, "Rankine Kp"},
    {13013, New<CRankineSigma_pEqn_RW>, "Rankine Sigma_p"},
    {13014, New<CRankineSurchargePressureEqn_RW>, "Rankine Surcharge Pressure"},
    {13015, New<CCoulombKaEqn_RW>, "Coulomb Ka"},
    {13016, New<CCoulombPaEqn_RW>, "Coulomb Pa"},
    {13017, New<CCoulombSigma_aEqn_RW>, "Coulomb Sigma_a"},
    {13018, New<CCoulombPaResultantAngleEqn_RW>, "Coulomb Pa Resultant Angle"},
    {13019, New<CCoulombKpEqn_RW>, "Coulomb Kp"},
    {13020, New<CCoulombPpEqn_RW>, "Coulomb Pp"},
    {13021, New<CCoulombSigma_pEqn_RW>, "Coulomb Sigma_p"},
    {13022, New<CCoulombPpResultantAngleEqn_RW>, "Coulomb Pp Resultant Angle"},
    {13023, New<CCoulombSurchargePressureEqn_RW>, "Coulomb Surcharge Pressure"},
    {13024, New<CEFPSigma_hEqn_RW>, "EFP Sigma_h"},
    {13025, New<CEFPSigma_hSaturatedEqn_RW>, "EFP Sigma_h Saturated"},
    {13026, New<CEFPBackCalculatedKEqn_RW>, "EFP Back Calculated K"},
    {13027, New<CEFPSurchargePressureEqn_RW>, "EFP Surcharge Pressure"},
    {13028, New<CSeismicThetaPrimeEqn_RW>, "Seismic Theta Prime"},
    {13029, New<CSeismicMononobeOkabeKaeSqrtOperandEqn_RW>, "Seismic Mononobe Okabe Kae Sqrt Operand"},
    {13030, New<CSeismicMononobeOkabeKaeEqn_RW>, "Seismic Mononobe Okabe Kae"},
    {13031, New<CSeismicMononobeOkabeKaeZeroSqrtOperandEqn_RW>, "Seismic Mononobe Okabe Kae Zero Sqrt Operand"},
    {13032, New<CSeismicMononobeOkabePaeEqn_RW>, "Seismic Mononobe Okabe Pae"},
    {13033, New<CSeismicMononobeOkabeNetDynamicForceEqn_RW>, "Seismic Mononobe Okabe Net Dynamic Force"},
    {13034, New<CSeismicMononobeOkabeTopPressureEqn_RW>, "Seismic Mononobe Okabe Top Pressure"},
    {13035, New<CSeismicMononobeOkabeBottomPressureEqn_RW>, "Seismic Mononobe Okabe Bottom Pressure"},
    {13036, New<CWaterPressureEqn_RW>, "Water Pressure"},
    {13037, New<CLineSurchargeaFactorEqn_RW>, "Line Surcharge a Factor"},
    {13038, New<CStripSurchargeAlphaFactorEqn_RW>, "Strip Surcharge Alpha Factor"},
    {13039, New<CStripSurchargeBetaFactorEqn_RW>, "Strip Surcharge Beta Factor"},
    {13040, New<CFrictionForceEqn_RW>, "Friction Force"},
    {13041, New<CGammaFromGamma_effEqn_RW>},
    {13042, New<CLateralEarthPressureEqn_RW>},
    {13043, New<CLateralEarthPressureAddlCalcEqn_RW>},
    {13044, New<CLateralEarthPressureFlexEqn_RW>},
    {13045, New<CLateralSurchargePressureEqn_RW>},
    {13046, New<CSeismicForceGoverningKaeEqn_RW>},
    {13047, New<CSeismicForceMononobeOkabeEqn_RW>},
    {13048, New<CLineSurchargeEqn_RW>},
    {13049, New<CStripSurchargeEqn_RW>},
    {13050, New<CHeelMomentLimitedToStemEqn_RW>},
    {13051, New<CToeMomentLimitedToStemEqn_RW>},
};

} // namespace

bool IsRetainingWallEquationId(int equationId)
{
    // Both ends count: 13000 and 13051 pass, 12999 and 13052 fail. The test can stand for
    // membership because the table has a row for every number in between.
    return equationId >= kFirstId && equationId <= kLastId;
}

CEquation* CreateRetainingWallEquation(int equationId)
{
    // The identifier in a row has to equal the template argument of the class beside it: row 13007
    // makes a CRankineKaNoSlopeEqn_RW, whose base is CRetainingWallEquation with 13007. With a
    // mismatch the new object would carry another identifier than the one asked for.
    return CreateFromTable(kEquations, equationId);
}

void RegisterRetainingWallEquations()
{
    // Only the addresses of the two functions are handed over; no equation is created at this
    // point.
    RegisterEquationLibrary(EEquationLibrary::RETAINING_WALL, {IsRetainingWallEquationId, CreateRetainingWallEquation});
}

// Static and keyed by identifier, so a title can be had without an equation object.
CString TRetainingWallEdition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kEquations, equationId);
    // Rows 13041 to 13051 carry no title, so a null result is caught before a CString is made from
    // it and the placeholder stands in.
    return title != nullptr ? title : kEqnNamePlaceholder;
}
