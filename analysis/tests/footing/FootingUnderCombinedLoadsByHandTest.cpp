#include "analysis/checks/CheckIds.h"
#include "analysis/tests/footing/FootingPair.h"
#include "analysis/tests/ForceExpectations.h"
#include "analysis/tests/results/Csa04Project.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "equations/common/ConcreteVariables.h"
#include "model/loads/LoadSetEnumerations.h"

#include <algorithm>
#include <cmath>
#include <memory>

// The default wall's toe and heel (see DefaultProject.h) under several loads at once, each
// figure by hand per inch of wall. Weights: stem 135.417 at x = 53, footing 122.917 at 59,
// soil over the toe 48 x 36 x 100/1728 = 100 at 24, backfill over the heel 60 x 108 x
// 100/1728 = 375 at 88; a 2:1 slope adds its wedge 0.5 x 60 x 30 x 100/1728 = 52.0833 at 98
// and raises the heel plane to 150.
// The factored resultant of a combination bears at r = (sum fV V x - sum fH H y) / sum fV V
// from the toe corner, e = r - 59: inside the middle third q = P/118 (1 -+ 6e/118) at the toe
// and the heel end, below it a triangle 2P/(3r) over 3r. Toe, a cantilever from the stem face
// (x = 48) under its bearing, its self weight 150/1728 x 12 and its soil 100/1728 x 36 per inch;
// heel, from the stem's back (x = 58) under its weights, surcharges and bearing. The toe's shear
// is read at the analysis station nearest d = 8.6875 from the face: 81 x 48/99 = 39.2727 from
// the toe end. The heel's shear is taken at the face.

namespace combinedloads {

using footingpair::Calculate;
using footingpair::Close;
using footingpair::TPair;

// The design actions of one combination by hand.
struct TFootingByHand {
    double toeMoment;
    double toeSumFy;
    double toeShear;
    double signedHeelMoment; // positive when the heel bends the usual way
    double heelShear;        // down less up
    double stemBaseMoment;   // the backfill face in tension
};

void ExpectFooting(const TPair& pair, const TFootingByHand& hand, double relative)
{
    const CToeForces& toe = pair.toe.GetForces();
    const CHeelForces& heel = pair.heel.GetForces();
    EXPECT_TRUE(Close(toe.GetValue(CToeForces::VALUE_MOMENT), hand.toeMoment, relative)) << "toe moment";
    EXPECT_TRUE(Close(toe.GetValue(CToeForces::VALUE_SUM_FY), hand.toeSumFy, relative)) << "toe sum Fy";
    EXPECT_TRUE(Close(toe.GetValue(CToeForces::VALUE_SHEAR), hand.toeShear, relative)) << "toe shear";
    EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_SIGNED_MOMENT), hand.signedHeelMoment, relative)) << "heel";
    EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_MOMENT), std::fabs(hand.signedHeelMoment), relative));
    EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_SHEAR), std::fabs(hand.heelShear), relative)) << "heel shear";
    EXPECT_TRUE(Close(pair.heel.GetMiscCalcs().GetValue(CHeelToeMiscCalcs::VALUE_STEM_BASE_MOMENT),
                      hand.stemBaseMoment, relative))
        << "stem base";
    // The heel's design moment need not exceed the stem's; the toe's is its own.
    EXPECT_TRUE(Close(pair.heel.GetDesignValue(VAR_MU_PER_LENGTH),
                      std::min(hand.signedHeelMoment, hand.stemBaseMoment), relative));
    EXPECT_TRUE(Close(pair.toe.GetDesignValue(VAR_MU_PER_LENGTH), hand.toeMoment, relative));
}

// The default footing's #5 at 12 (As 0.31/12 in^2/in), f'c 3000 psi, fy 60000 psi; d 8.6875
// (toe, 3 in cover) and 9.6875 (heel, 2 in).
constexpr double kAs = 0.31 / 12.0;
constexpr double kToeD = 8.6875;
constexpr double kHeelD = 9.6875;

// ACI 318-14: phi Mn = 0.9 As fy (d - a/2), a = As fy / (0.85 f'c) = 0.60784 (22.2, 22.3);
// phi Vc = 0.75 x 2 sqrt(f'c) d (22.5.5.1): 11695.09 and 713.751 (toe), 13090.09 and 795.909
// (heel).
double AciPhiMn(double d) { return 0.9 * kAs * 60000.0 * (d - kAs * 60000.0 / (0.85 * 3000.0) / 2.0); }
double AciPhiVc(double d) { return 0.75 * 2.0 * std::sqrt(3000.0) * d; }

// The straight #5 bar's development by 25.4.2.3 with (cb + Ktr)/db limited to 2.5 and psi_s
// 0.8: (3/40)(60000 / sqrt 3000)(0.8 / 2.5) 0.625 = 16.4317 in, reduced by Mu / phi Mn when
// that is below 1 (25.4.10), and at least 12 in.
double AciDevelopment(double mu, double phiMn)
{
    const double ld = 0.075 * 60000.0 / std::sqrt(3000.0) * 0.8 / 2.5 * 0.625;
    return std::max(12.0, ld * std::min(1.0, mu / phiMn));
}

class AciFootingUnderCombinedLoadsByHandTest : public StemWallTest {
protected:
    // Rankine under the 2:1 slope b = atan 0.5: Ka = cos b (cos b - sqrt(cos^2 b - cos^2 30)) /
    // (cos b + sqrt(...)) = 0.536656, along the slope. The water 48 above the footing top (y =
    // 60), soil of 125 pcf below it.
    void AddSlopeAndWater()
    {
        Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(0.5));
        Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
        Edit(LoadSet(), LoadSet().m_WaterTableDepth, 48.0);
        Edit(LoadSet(), LoadSet().m_SaturatedUnitWeight, 125.0 / 1728.0);
    }
};
class CsaFootingUnderCombinedLoadsByHandTest : public Csa04ProjectTest {};

TEST_F(AciFootingUnderCombinedLoadsByHandTest, SlopedBackfillWithWaterAndAStripPartlyOverTheHeelThatBears)
{
    // The slope and the water, and a strip of 300 psf, 36 wide, 72 behind the stem's back and 24
    // below the backfill at the stem (load level H = 96).
    AddSlopeAndWater();
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_STRIP);
    Edit(LoadSet(), LoadSet().m_LineStripDepth, 24.0);
    Edit(LoadSet(), LoadSet().m_LineStripDistance, 72.0);
    Edit(LoadSet(), LoadSet().m_StripWidth, 36.0);
    Edit(LoadSet(), LoadSet().m_StripPressure, 300.0 / 144.0);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    const auto pair = Calculate(Inputs(), Combination({{LS_DEAD, 1.2}, {LS_FLUID, 1.2}, {LS_LIVE, 1.6}, {LS_EARTH, 1.6}}));

    // Heel plane, 150 high: dry 90, Ka g 90^2/2 at y = 90; submerged 60, Ka g 90 x 60 at 30 and
    // Ka (125 - 62.4)/1728 x 60^2/2 at 20: 328.478 at y = 51.9095, (293.8, 146.9) down the
    // slope at x = 118. Water 0.5 x 62.4/1728 x 60^2 = 65 at y = 20.
    ExpectForce(pair->forces.backfill.heelPlane.resultant, -293.8, -146.9, 118.0, 51.9094622);
    // The strip (2q/pi)(beta - sin beta cos(a1 + a2)), a1 = atan(108/z), a2 = atan(72/z), over
    // z = 0..96: 25.5479 at y = 42.4852. Spread one to two over the 84 above the footing top,
    // 42 each side of x = 130..166: 88..208, of which 88..118 is on the heel: 300 psf x 36 / 120
    // = 0.625 psi over 30, 18.75 at x = 103.
    EXPECT_TRUE(Close(pair->forces.areaSurcharge.fullHeight.resultant.forceX, -25.5479, 3e-4));
    EXPECT_TRUE(Close(pair->forces.areaSurcharge.fullHeight.resultant.location.y, 42.4852, 3e-4));
    ExpectForce(pair->forces.areaSurcharge.verticalResultant, 0.0, -18.75, 103.0, 12.0);

    // 1.2 x 785.417 + 1.6 (146.9 + 18.75) = 1207.54 bears at r = (1.2 x 54933.33 + 1.6 x
    // (146.9 x 118 + 18.75 x 103 - 293.8 x 51.9095 - 25.5479 x 42.4852) - 1.2 x 65 x 20) /
    // 1207.54 = 57.1794: q = 11.1807 at the toe end, 9.28608 at the heel end.
    // Toe: 11.1807 x 48^2/2 - 0.016056 x 48^3/6 - 1.2 (150 x 12 + 100 x 36)/1728 x 48^2/2.
    // Heel, from 10.2494 at x = 58: 1.2 (62.5 x 30 + 375 x 30 + 52.0833 x 40) + 1.6 x 18.75 x
    // 45 = 19600.0 and the backfill's vertical part, 1.6 x 146.9 x 60 = 14102.4 at its end down
    // against 10.2494 x 60^2/2 - 0.016056 x 60^3/3 = 17292.96 up: 16409.44, shear 31.4343 +
    // 1.6 x 146.9 = 266.4743.
    // Stem, 108 above its base: dry 60 and submerged 48 at Ka cos b, the water 41.6 at 16 and the
    // strip over z = 0..84, 22.4072 at 35.5803: 1.6 x 5640.51 + 1.2 x 665.6 + 1.6 x 797.256.
    ExpectFooting(*pair, {8264.22, 338.177, 279.4419, 16409.44, 266.4743, 11099.15}, 1e-4);

    // Checks: the heel's 16409 is above the stem's, which it is designed for.
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MOMENT), 8264.22 / AciPhiMn(kToeD), 1e-4));
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_SHEAR), 279.4419 / AciPhiVc(kToeD), 1e-4));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MOMENT), 11099.15 / AciPhiMn(kHeelD), 1e-4));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_SHEAR), 266.4743 / AciPhiVc(kHeelD), 1e-4));
    // phi Mn >= 4/3 Mu waives the least steel (9.6.1.3) on the toe; on the heel 4/3 x 11099.15
    // = 14798.9 is above 13090.09, so 200/60000 x d applies, 0.032292 against 0.025833. The
    // toe's bars develop in 12 in.
    EXPECT_EQ(pair->toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), 0.0);
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL), 200.0 / 60000.0 * kHeelD / kAs, 1e-9));
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_DEVELOPMENT), 12.0 / 67.0, 1e-9));
}

TEST_F(AciFootingUnderCombinedLoadsByHandTest, SoilFactoredAsEarthUnderASurchargeLeftOutOfTheBearing)
{
    // The slope and the water as above under a 100 psf surcharge, which presses the heel but
    // not the soil under it; the soil weighs as Earth, not Dead; the heel's bearing neglected.
    AddSlopeAndWater();
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(Criteria(), Criteria().m_FactorSoilWeightAsDead, FALSE);
    Edit(Criteria(), Criteria().m_UseSurchargeForBearing, FALSE);
    const auto pair = Calculate(Inputs(), Combination({{LS_DEAD, 0.9}, {LS_FLUID, 0.9}, {LS_LIVE, 1.6}, {LS_EARTH, 1.6}}));

    // The surcharge's lateral pressure Ka q = 0.536656 x 100/144, level over the heel plane's
    // 150: 55.9017 at y = 75.
    ExpectForce(pair->forces.surcharge.heelPlane.resultant, -55.9016994, 0.0, 118.0, 75.0);

    // Bears: 0.9 x 258.333 (stem, footing) + 1.6 (527.083 + 146.9) soil and backfill = 1310.87
    // at r = (0.9 x 14429.17 + 1.6 x (40504.17 + 146.9 x 118 - 293.8 x 51.9095 - 55.9017 x 75)
    // - 0.9 x 65 x 20) / 1310.87 = 55.8771: q = 12.8731 at the toe end, 9.34508 at the heel end.
    // Toe: 12.8731 x 48^2/2 - 0.029899 x 48^3/6 - (0.9 x 12 x 150 + 1.6 x 36 x 100)/1728 x 48^2/2.
    // Heel: 0.9 x 62.5 x 30 + 1.6 (375 x 30 + 52.0833 x 40) + 1.6 x 100/144 x 60^2/2 + 1.6 x
    // 146.9 x 60 (the backfill's vertical part at its end, which still bears) = 39123.2333; its
    // shear 0.9 x 62.5 + 1.6 (375 + 52.0833) + 1.6 x 41.6667 + 1.6 x 146.9 = 1041.29.
    // Stem: the backfill at Ka cos b as above, the water, and the surcharge's Ka q over 108:
    // 1.6 x 5640.51 + 0.9 x 665.6 + 1.6 x 2173.46.
    ExpectFooting(*pair, {9358.7348, 378.46623, 314.77796, 39123.2333, 1041.29, 13101.3921}, 1e-6);

    // The heel is designed for the stem's 13101.39, just past its phi Mn; its shear too fails.
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MOMENT), 13101.3921 / AciPhiMn(kHeelD), 1e-6));
    EXPECT_FALSE(pair->heel.GetChecks().IsCheckPassed(CHECK_HEEL_MOMENT));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_SHEAR), 1041.29 / AciPhiVc(kHeelD), 1e-6));
    EXPECT_FALSE(pair->heel.GetChecks().IsCheckPassed(CHECK_HEEL_SHEAR));
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MOMENT), 9358.7348 / AciPhiMn(kToeD), 1e-6));
    // 4/3 Mu above phi Mn: the least steel max(3 sqrt(f'c), 200) / fy x d = 200/60000 x d
    // (9.6.1.2) applies, 0.028958 (toe) and 0.032292 (heel) against 0.025833.
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), 200.0 / 60000.0 * kToeD / kAs, 1e-9));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL), 200.0 / 60000.0 * kHeelD / kAs, 1e-9));
    // Development: 16.4317 x 9358.73 / 11695.09 = 13.149 of the toe's 67 in; the heel's full
    // 16.4317 of 56.
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_DEVELOPMENT),
                      AciDevelopment(9358.7348, AciPhiMn(kToeD)) / 67.0, 1e-6));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_DEVELOPMENT),
                      AciDevelopment(13101.3921, AciPhiMn(kHeelD)) / 56.0, 1e-6));
}

TEST_F(AciFootingUnderCombinedLoadsByHandTest, LineLoadCloseBehindTheStemOnAHeelThatBears)
{
    // A line load of 3000 plf 20 behind the stem's back and 60 below the backfill surface: H =
    // 60 above the footing bottom, m = 20/60 <= 0.4, so (Q/H) 0.203 n / (0.16 + n^2)^2, whose
    // integrals over n = 0..1 give Q x 0.203 (1/0.32 - 1/2.32) = 136.719 at z = 23.5377 below
    // the load level (y = 36.4623); over the stem's n = 0..0.8, 126.875 at y = 38.7855.
    // Spread one to two over the 48 above the footing top, 24 each side of x = 78, held at the
    // stem's back (58..102): the heel carries all of Q, 250 at x = 80.
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_LINE);
    Edit(LoadSet(), LoadSet().m_LineStripDepth, 60.0);
    Edit(LoadSet(), LoadSet().m_LineStripDistance, 20.0);
    Edit(LoadSet(), LoadSet().m_LineForce, 3000.0 / 12.0);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    const auto pair = Calculate(Inputs(), Combination({{LS_DEAD, 1.2}, {LS_LIVE, 1.6}, {LS_EARTH, 1.6}}));
    ExpectForce(pair->forces.areaSurcharge.verticalResultant, 0.0, -250.0, 80.0, 12.0);
    EXPECT_TRUE(Close(pair->forces.areaSurcharge.fullHeight.resultant.forceX, -136.71875, 1e-4));
    EXPECT_TRUE(Close(pair->forces.areaSurcharge.fullHeight.resultant.location.y, 36.4623, 1e-4));

    // 1.2 x 733.333 + 1.6 x 250 = 1280 bears at r = (1.2 x 49829.17 + 1.6 (250 x 80 - 136.719 x
    // 36.4623 - 138.889 x 40)) / 1280 = 58.5390: q = 11.1017 at the toe end, 10.5932 at the heel
    // end. Toe: 11.1017 x 48^2/2 - 0.0043093 x 48^3/6 - 1.2 x 150 x 24. Heel: 1.2 x 437.5 x 30 +
    // 1.6 x 250 x 22 = 24550 down against 10.8518 x 60^2/2 - 0.0043093 x 60^3/3 = 19222.91 up.
    // Stem: 1.6 (Ka g 108^3/6 + 126.875 x 26.7855).
    ExpectFooting(*pair, {8389.7354, 347.91755, 285.39830, 5327.0874, 281.65068, 11917.4643}, 1e-4);
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MOMENT), 5327.0874 / AciPhiMn(kHeelD), 1e-4));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_SHEAR), 281.65068 / AciPhiVc(kHeelD), 1e-4));
}

TEST_F(AciFootingUnderCombinedLoadsByHandTest, SeismicUnderASlopeSteeperThanPhiLessTheSeismicAngle)
{
    // Mononobe-Okabe with kh 0.2 (theta = atan 0.2 = 11.31 deg) under the 2:1 slope i = 26.57
    // deg: phi - theta - i < 0, so the root term is taken as 0: Kae = cos^2(phi - theta) /
    // (cos theta cos(delta + theta)) = 1.135584 with delta 25 deg; Coulomb's Ka under the slope
    // cos^2 phi / (cos delta (1 + sqrt(sin(phi + delta) sin(phi - i) / (cos delta cos i)))^2) =
    // 0.532976. The increment 0.5 (Kae - Ka) g 150^2 = 392.323 at delta, (355.565, 165.803), at
    // 0.6 x 150 = 90 on the heel plane; Rankine's backfill 0.5 x 0.536656 g 150^2 = 349.386
    // along the slope, (312.5, 156.25) at y = 50. Both vertical parts bear and weigh on the
    // heel's end: 60 (1.6 x 156.25 + 165.803) = 24948.17 about its face, 415.803 down.
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(0.5));
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);

    struct TCase {
        double gammaD;
        TFootingByHand hand;
    };
    const TCase cases[] = {
        // 1358.30 at r = 42.6885, inside the middle third: q = 21.0583 at the toe end and
        // 1.96378 at the heel end.
        {1.2, {16956.5356, 644.38420, 554.95450, 33837.9199, 594.203694, 21275.4644}},
        // 1122.68 at r = 36.9686 < 118/3: a triangle of 2P/(3r) = 20.2455 over 0..110.906,
        // which ends under the heel, bearing 255.478 on it.
        {0.9, {16718.2117, 626.49389, 543.86943, 34130.2381, 600.949651, 21275.4644}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.gammaD);
        const auto pair = Calculate(Inputs(), Combination({{LS_DEAD, c.gammaD}, {LS_EARTH, 1.6}, {LS_SEISMIC, 1.0}}));
        ExpectForce(pair->forces.seismic.heelPlane.resultant, -355.565331, -165.802837, 118.0, 90.0);
        // Stem: 1.6 Ka cos b g 108^3/6 + 0.5 (Kae - Ka) g 108^2 cos delta x 0.6 x 108.
        ExpectFooting(*pair, c.hand, 1e-6);
        EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MOMENT), c.hand.toeMoment / AciPhiMn(kToeD), 1e-6));
        EXPECT_FALSE(pair->toe.GetChecks().IsCheckPassed(CHECK_TOE_MOMENT));
        EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_SHEAR), c.hand.toeShear / AciPhiVc(kToeD), 1e-6));
        // The heel is designed for the stem's smaller moment.
        EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MOMENT), c.hand.stemBaseMoment / AciPhiMn(kHeelD), 1e-6));
    }
}

TEST_F(CsaFootingUnderCombinedLoadsByHandTest, SeismicWithAnAddedDepthSurchargeAndNoSoilOverTheToe)
{
    // 24 in of added backfill depth, q = 24 x 100/1728 = 1.38889 psi (Live): Ka q 120 = 55.5556
    // at y = 60 and q 60 = 83.3333 down on the heel at x = 88. Mononobe-Okabe, kh 0.2, level:
    // Kae 0.460266 less Coulomb's Ka 0.295927 (delta 25 deg), 0.5 (Kae - Ka) g 120^2 = 68.4746,
    // (62.0591, 28.9386) at (118, 72). Rankine's 138.889 at y = 40. The soil over the toe bears
    // but does not load the toe; the heel bears.
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_ADDED_DEPTH);
    Edit(LoadSet(), LoadSet().m_SurchargeExtraDepth, 24.0);
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Edit(Criteria(), Criteria().m_NeglectSoilOverToe, TRUE);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);

    // CSA A23.3-04: alpha1 = 0.85 - 0.0015 x 20.685 MPa = 0.81897, phi_c 0.65, phi_s 0.85:
    // a = 0.85 As fy / (alpha1 0.65 f'c) = 0.82499, Mr = 0.85 As fy (d - a/2) = 10902.32 (toe) and
    // 12219.82 (heel); Vr = 0.65 beta sqrt(f'c) dv with beta = 230 / (1000 + dv) and dv the
    // larger of 0.9 d and 0.72 h in mm, per mm and back by 0.1751: toe dv 219.456 mm, 698.818;
    // heel 221.456 mm, 704.033 lb/in.
    const double toeMr = 10902.3216;
    const double heelMr = 12219.8216;
    const double toeVr = 698.81808;
    const double heelVr = 704.03271;
    struct TCase {
        double gammaD;
        double gammaL;
        double gammaE;
        TFootingByHand hand;
    };
    const TCase cases[] = {
        // 1.0D + 0.5L + 1.5H + 1.0E: 733.333 + 0.5 x 83.3333 + 28.9386 = 803.939 at r = (49829.17
        // + 0.5 (83.3333 x 88 - 55.5556 x 60) - 1.5 x 5555.56 + 28.9386 x 118 - 62.0591 x 72) /
        // 803.939 = 52.7930: q = 8.96330 at the toe end, 4.66278 at the heel end. Toe less only
        // its self weight 150/1728 x 12; heel 1.0 (62.5 + 375) 30 + 0.5 x 83.3333 x 30 and the
        // increment's vertical part, 28.93862 x 60 = 1736.317, at its end against its bearing. Stem: 1.5 Ka g 108^3/6 + 0.5 Ka q 108^2/2 + 50.2679 x 64.8.
        {1.0, 0.5, 1.0, {8453.96654, 338.253680, 282.998680, 6406.29418, 162.737445, 10682.3568}},
        // 1.25D + 1.5L + 1.5H: 1041.67 at r = 57.555: q = 9.47629 and 8.17907.
        {1.25, 1.5, 0.0, {9214.06035, 379.697717, 312.545728, 5038.15583, 161.342491, 10125.0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.gammaD);
        const auto pair = Calculate(Inputs(), Combination({{LS_DEAD, c.gammaD},
                                                           {LS_LIVE, c.gammaL},
                                                           {LS_EARTH, 1.5},
                                                           {LS_SEISMIC, c.gammaE}}));
        ExpectFooting(*pair, c.hand, 1e-6);
        EXPECT_TRUE(Close(pair->toe.GetDesignValue(VAR_PHI_MN_PER_LENGTH), toeMr, 1e-8));
        EXPECT_TRUE(Close(pair->heel.GetDesignValue(VAR_PHI_MN_PER_LENGTH), heelMr, 1e-8));
        EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MOMENT), c.hand.toeMoment / toeMr, 1e-6));
        EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_SHEAR), c.hand.toeShear / toeVr, 1e-6));
        EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MOMENT), c.hand.signedHeelMoment / heelMr, 1e-6));
        EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_SHEAR), c.hand.heelShear / heelVr, 1e-6));
        // The footing's least steel 0.002 x 12 = 0.024 (7.8.1) against 0.025833, on the heel too,
        // where Mr >= 4/3 Mf: the waiver of 10.5.1.3 reaches 10.5.1.2 only.
        EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), 0.024 / kAs, 1e-9));
        EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL), 0.024 / kAs, 1e-9));
    }
}

TEST_F(AciFootingUnderCombinedLoadsByHandTest, AashtoFormFactorsTheSoilAndSurchargeByTheirOwnKinds)
{
    // The 2:1 slope under a 100 psf surcharge, the heel bearing, the soil not weighed as Dead:
    // in the AASHTO form the weights take DC (1.25), the soil and the backfill's vertical part EV
    // (1.35), its thrust EH (1.5), the surcharge ES (1.5). Rankine's 0.5 Ka g 150^2 = 349.386
    // along the slope, (312.5, 156.25) at y = 50; the surcharge Ka q 150 = 55.9017 level at y =
    // 75 and q 60 = 41.6667 down at x = 88.
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(0.5));
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(Criteria(), Criteria().m_FactorSoilWeightAsDead, FALSE);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    CAppliedLoadCombination combination = Combination(
        {{LS_DEAD, 1.25}, {LS_EARTH_VERTICAL, 1.35}, {LS_EARTH_HORIZONTAL, 1.5}, {LS_EARTH_SURCHARGE, 1.5}});
    combination.SetForm(LCF_AASHTO);
    const auto pair = Calculate(Inputs(), combination);

    // 1.25 x 258.333 + 1.35 (527.083 + 156.25) + 1.5 x 41.6667 = 1307.92 bears at r = (1.25 x
    // 14429.17 + 1.35 (40504.17 + 156.25 x 118) - 1.5 x 312.5 x 50 + 1.5 (41.6667 x 88 - 55.9017
    // x 75)) / 1307.92 = 56.1055: q = 12.7154 at the toe end, 9.45269 at the heel end.
    // Toe: 12.7154 x 48^2/2 - 0.02765 x 48^3/6 - (1.25 x 12 x 150 + 1.35 x 36 x 100)/1728 x
    // 48^2/2. Heel: 1.25 x 62.5 x 30 + 1.35 (375 x 30 + 52.0833 x 40) + 1.5 x 41.6667 x 30 =
    // 22218.75 and the backfill's vertical part at its end, EV as it bears, 1.35 x 156.25 x 60 =
    // 12656.25, down against 11.1117 x 60^2/2 - 0.02765 x 60^3/3 = 18010.24 up: 16864.757; its
    // shear 717.19 + 210.94 - 616.93. Stem: 1.5 Ka cos b g 108^3/6 + 1.5 Ka q 108^2/2, which
    // the heel is designed for.
    ExpectFooting(*pair, {9398.48274, 380.985857, 316.454130, 16864.7571, 311.193584, 12008.1871}, 1e-6);
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MOMENT), 9398.48274 / AciPhiMn(kToeD), 1e-6));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MOMENT), 12008.1871 / AciPhiMn(kHeelD), 1e-6));
}

} // namespace combinedloads
