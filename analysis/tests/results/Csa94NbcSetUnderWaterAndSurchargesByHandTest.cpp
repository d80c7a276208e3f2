#include "analysis/checks/CheckIds.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "analysis/tests/results/Csa94Project.h"
#include "equations/common/ConcreteVariables.h"
#include "model/loads/LoadSetEnumerations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// The default wall (DefaultProject.h) under CSA A23.3-94 with the Canadian CBC-95 strength set,
// under water, a 100 psf surcharge and a line or strip load. Without wind and earthquake in the
// load set the set's eight combinations lose W and E and stay distinct, in order. Per inch of wall,
// by hand: the factored resultant P bears at r = (sum V x - sum H y) / P from the toe corner,
// inside the middle third: q = P/118 (1 +- 6 (59 - r)/118) at the toe and heel ends. Toe, from
// the stem face (x = 48): its bearing less its self weight 150 x 12/1728 and soil 100 x 36/1728
// per inch, the shear at the station nearest d, 81 x 48/99 = 39.2727 from the toe end. Heel,
// from the stem's back (x = 58). Stem loads on its face, 108 above its base.

namespace csa94nbc95 {

// CSA A23.3-94, fy 60000 psi = 413.7 MPa, phi_c 0.60, phi_s 0.85, alpha1 = 0.85 - 0.0015 f'c
// (10.1.7); footing #5 at 12 (As 0.31/12), stem #7 at 12 (As 0.05): a = 0.85 fy As / (0.6
// alpha1 f'c), Mr = 0.85 fy As (d - a/2), d 8.6875 (toe), 9.6875 (heel), 7.5625 (stem). Vr =
// 0.2 phi_c sqrt(f'c) d (11.3.5.1, d below 300 mm), N/mm to lb/in by 0.1751. The #5 straight
// (12.2.2), dcs above 2.5 db: ld = 1.15 x 0.8 / 1.5625 x (413.7 / sqrt f'c) x 0.31. The #7
// hooked into the footing (12.5.2, 12.5.3): 100 x 22.225 / sqrt f'c mm x 413.7/400 x 0.7.
struct TSections {
    double toeMr, heelMr, stemMr;
    double toeVr, heelVr, stemVr;
    double straightLd, stemHook;
};
// f'c 3000 psi = 20.685 MPa, alpha1 0.81897, a 0.89374 (footing) and 1.72981 (stem).
constexpr TSections kFc3000{10857.0333, 12174.5333, 17078.8675, 687.782936, 766.952195, 598.717520, 16.6030262, 13.9284843};
// f'c 4000 psi = 27.58 MPa, alpha1 0.80863, a 0.67887 (footing) and 1.31398 (stem).
constexpr TSections kFc4000{10998.5726, 12316.0726, 17609.0878, 794.183327, 885.600112, 691.339443, 14.3786425, 12.0624213};

// The footing's least steel, whatever Mr is against 4/3 Mf (the waiver of 10.5.1.3 reaches
// 10.5.1.2 only): 0.002 x 12 (7.8.1) against 0.31/12.
constexpr double kFootingMinSteel = 0.024 / (0.31 / 12.0);

// ld by Mf/Mr (12.2.5), at least 300 mm.
double Development(double ld, double mf, double mr) { return std::max(300.0 / 25.4, ld * std::min(1.0, mf / mr)); }

struct TCombinationByHand {
    const char* text;
    double stemShear;
    double stemMoment;
    double heelMoment; // signed, the heel bent the usual way
    double heelShear;
    double toeMoment;
    double toeSumFy;
    double toeShear;
};

::testing::AssertionResult Close(double actual, double hand)
{
    if (std::fabs(actual - hand) <= 1e-4 * std::max(1.0, std::fabs(hand)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << hand << " by hand";
}

class Csa94NbcSetUnderWaterAndSurchargesByHandTest : public Csa94ProjectTest {
protected:
    void SetUp() override
    {
        Csa94ProjectTest::SetUp();
        Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
        Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
        Edit(LoadSet(), LoadSet().m_LineStripDepth, 0.0);
        Edit(Criteria(), Criteria().m_ConcreteLoadCombSet, 12);
        ASSERT_EQ(Criteria().m_ConcreteLoadCombinations.GetName(), "Canadian CBC-95");
    }

    // Each combination's actions and the toe's and heel's checks; the heel is designed for the
    // lesser of its moment and the stem's.
    void ExpectCombinations(const TCombinationByHand (&hand)[8], const TSections& s)
    {
        m_results.Calculate(Inputs());
        ASSERT_EQ(m_results.GetStrengthResultsCount(), 8);
        for (int i = 0; i < 8; ++i) {
            const TCombinationByHand& h = hand[i];
            const CStrengthResults& r = *m_results.GetStrengthResults(i);
            SCOPED_TRACE(h.text);
            EXPECT_EQ(r.concreteCombination.GetText(), h.text);
            const CStemForces& stem = r.stem.GetConcreteForces();
            EXPECT_TRUE(Close(stem.baseShearReaction.forceX, h.stemShear)) << "stem shear";
            EXPECT_TRUE(Close(stem.baseMomentReaction.magnitude, -h.stemMoment)) << "stem moment";
            EXPECT_TRUE(Close(r.heel.GetForces().GetValue(CHeelForces::VALUE_SIGNED_MOMENT), h.heelMoment)) << "heel";
            EXPECT_TRUE(Close(r.heel.GetForces().GetValue(CHeelForces::VALUE_SHEAR), h.heelShear)) << "heel shear";
            EXPECT_TRUE(Close(r.toe.GetForces().GetValue(CToeForces::VALUE_MOMENT), h.toeMoment)) << "toe";
            EXPECT_TRUE(Close(r.toe.GetForces().GetValue(CToeForces::VALUE_SUM_FY), h.toeSumFy)) << "toe Fy";
            EXPECT_TRUE(Close(r.toe.GetForces().GetValue(CToeForces::VALUE_SHEAR), h.toeShear)) << "toe shear";

            const double heelMf = std::min(h.heelMoment, h.stemMoment);
            EXPECT_TRUE(Close(r.heel.GetDesignValue(VAR_MU_PER_LENGTH), heelMf));
            EXPECT_TRUE(Close(r.toe.GetDesignValue(VAR_PHI_MN_PER_LENGTH), s.toeMr));
            EXPECT_TRUE(Close(r.heel.GetDesignValue(VAR_PHI_MN_PER_LENGTH), s.heelMr));
            EXPECT_TRUE(Close(r.toe.GetCheckRatio(CHECK_TOE_MOMENT), h.toeMoment / s.toeMr));
            EXPECT_TRUE(Close(r.toe.GetCheckRatio(CHECK_TOE_SHEAR), h.toeShear / s.toeVr));
            EXPECT_TRUE(Close(r.heel.GetCheckRatio(CHECK_HEEL_MOMENT), heelMf / s.heelMr));
            EXPECT_TRUE(Close(r.heel.GetCheckRatio(CHECK_HEEL_SHEAR), h.heelShear / s.heelVr));
            EXPECT_EQ(r.toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), kFootingMinSteel);
            EXPECT_EQ(r.heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL), kFootingMinSteel);
            EXPECT_TRUE(Close(r.toe.GetCheckRatio(CHECK_TOE_DEVELOPMENT), Development(s.straightLd, h.toeMoment, s.toeMr) / 67.0));
            EXPECT_TRUE(Close(r.heel.GetCheckRatio(CHECK_HEEL_DEVELOPMENT), Development(s.straightLd, heelMf, s.heelMr) / 56.0));
        }
    }

    // The stem's governing checks, all in the first combination: its #7 bars' hook (at least 8
    // db = 7 in) by Mf/Mr against the 9 in the footing gives, and its least steel 0.002 x 10 of
    // 0.05 (7.8.1) as 4/3 Mf > Mr.
    void ExpectStemChecks(const TSections& s, double mf, double vf, bool developed)
    {
        const struct {
            int checkId;
            double ratio;
            bool passes;
        } checks[] = {
            {CHECK_STEM_MOMENT, mf / s.stemMr, true},
            {CHECK_STEM_SHEAR, vf / s.stemVr, true},
            {CHECK_STEM_MIN_STEEL, 0.002 * 10.0 / 0.05, true},
            {CHECK_STEM_BASE_DEVELOPMENT, std::max(7.0, s.stemHook * mf / s.stemMr) / 9.0, developed},
        };
        for (const auto& c : checks) {
            SCOPED_TRACE(c.checkId);
            const CExtremeCheck* check = m_results.GetGoverningChecks().FindGoverningCheck(c.checkId);
            ASSERT_NE(check, nullptr);
            EXPECT_TRUE(Close(check->ratio, c.ratio));
            EXPECT_EQ(check->combinationIndex, 0);
            EXPECT_EQ(check->passed, c.passes);
        }
    }

    const CStrengthResults& Strength(int i) const { return *m_results.GetStrengthResults(i); }

private:
    CResultsCIP m_results;
};

TEST_F(Csa94NbcSetUnderWaterAndSurchargesByHandTest, LineLoadBehindTheStemOnAHeelThatBears)
{
    // Water 36 above the footing top (soil 80 pcf saturated below it), and a line load of 2000
    // plf on the surface 60 behind the stem's back; the heel bears. Unfactored:
    // - heel plane, 120 high, water 48: Ka g 72^2/2 = 50 at y = 72, Ka g 72 x 48 = 66.6667 at 24,
    //   Ka (80 - 62.4)/1728 x 48^2/2 = 3.91111 at 16: 120.578 at y = 43.6447; water 0.5 x
    //   62.4/1728 x 48^2 = 41.6 at 16; surcharge Ka q 120 = 27.7778 at 60 and q 60 = 41.6667 down
    //   at x = 88;
    // - line load Q = 166.667 at H = 120 above the footing bottom, m = 60/120 = 0.5 > 0.4, so
    //   (4Q/(pi H)) m^2 n / (m^2 + n^2)^2, whose integral over n = 0..1 is 2Q / (pi (1 + m^2)) =
    //   84.8826 at y = 66.9638; over the stem's n = 0..0.9, 81.0789 at y = 69.8134 (the program's
    //   100 steps come within 5e-5). It spreads one to two over the 108 above the footing top,
    //   54 each side of x = 118: 64..172, of which 64..118 is on the heel, Q/2 at x = 91;
    // - stem: backfill 102.2 (3926.4 about the base), water 23.4 (280.8), surcharge 25 (1350);
    // - weights: footing 122.917 at x = 59, stem 135.417 at 53, soil 100 at 24 and 375 at 88.
    // D factors the weights and the soil, F the water, L the surcharge and the line load, H the
    // backfill. Heel: D 437.5 x 30 + L (41.6667 x 30 + 83.3333 x 33) down against its bearing.
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_LINE);
    Edit(LoadSet(), LoadSet().m_LineStripDistance, 60.0);
    Edit(LoadSet(), LoadSet().m_LineForce, 2000.0 / 12.0);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);

    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    EXPECT_TRUE(Close(forces.areaSurcharge.fullHeight.resultant.forceX, -84.8826363));
    EXPECT_TRUE(Close(forces.areaSurcharge.fullHeight.resultant.location.y, 66.9638462));
    EXPECT_TRUE(Close(forces.areaSurcharge.stem.resultant.forceX, -81.0789333));
    EXPECT_TRUE(Close(forces.areaSurcharge.stem.resultant.location.y, 69.8133562));
    ExpectForce(forces.areaSurcharge.verticalResultant, 0.0, -83.3333333, 91.0, 12.0);

    // Stem: V = H 102.2 + F 23.4 + L (25 + 81.0789), |M| = H 3926.4 + F 280.8 + L (1350 +
    // 81.0789 x 57.8134). The heel's moment stays below the stem's, so it is its own.
    const TCombinationByHand hand[] = {
        // P = 0.85 x 733.333 + 1.5 x 125 = 810.833 at r = 48.4827: q = 10.5462 and 3.19677.
        {"0.85D + 1.5F + 1.5L + 1.5H", 347.518400, 15366.9679, 9159.87075, 255.459240, 7941.18164, 306.965906,
         261.827475},
        // P = 1104.17 at r = 53.6541: q = 11.9009 and 6.81379.
        {"1.25D + 1.5F + 1.5L + 1.5H", 347.518400, 15366.9679, 8589.42903, 247.947640, 8415.21257, 334.079194,
         280.725554},
        // P = 0.85 x 733.333 = 623.333 at r = 53.6832: q = 6.71058 and 3.85439.
        {"0.85D + 1.5F + 1.5H", 188.4, 6310.8, 3346.97114, 97.0426643, 4224.44594, 166.723835, 140.558479},
        // P = 916.667 at r = 58.2482: q = 8.06532 and 7.47140.
        {"1.25D + 1.5F + 1.5H", 188.4, 6310.8, 2776.52942, 89.5310640, 4698.47688, 193.837123, 159.456558},
        // psi 0.7 on 1.5: P = 1047.92 at r = 57.4054: q = 9.60069 and 8.16061.
        // P = 0.85 x 733.333 + 1.05 x 125 = 754.583 at r = 53.3068: q = 8.24596 and 4.54359.
        {"0.85D + 1.05F + 1.05L + 1.05H", 243.262880, 10756.8775, 6048.25293, 174.032823, 5861.02187, 232.160855,
         195.326758},
        {"1.25D + 1.05F + 1.05L + 1.05H", 243.262880, 10756.8775, 5477.81121, 166.521222, 6335.05281, 259.274143,
         214.224837},
        // P = 733.333 at r = 59.8650: q = 5.94135 and 6.48803, the heel end the higher.
        {"1.0D + 1.0F + 1.0H", 125.6, 4207.2, 1613.33557, 56.5575420, 3329.83081, 140.521952, 114.178572},
        // P = 795.833 at r = 57.6133: q = 7.21988 and 6.26882.
        {"1.0D + 1.0F + 0.5L + 1.0H", 178.639467, 7225.92262, 3550.96877, 109.363068, 4568.74271, 187.269309,
         154.601570},
    };
    ExpectCombinations(hand, kFc3000);
    // The hook: 13.928 x Mf/Mr 0.89977 = 12.532 in against 9: it fails.
    ExpectStemChecks(kFc3000, 15366.9679, 347.518400, false);
}

TEST_F(Csa94NbcSetUnderWaterAndSurchargesByHandTest, StripNearTheStemHighWaterAndSoilFactoredAsEarth)
{
    // Water 72 above the footing top, a strip of 300 psf, 24 wide, 12 behind the stem's back on
    // the surface; the soil weighs as Earth, not Dead; the heel's bearing neglected; f'c 4000 psi
    // for the footing, and so for the stem, whose concrete is not set apart. Unfactored:
    // - heel plane, 120 high, water 84: Ka g 36^2/2 = 12.5 at y = 96, Ka g 36 x 84 = 58.3333 at
    //   42, Ka (80 - 62.4)/1728 x 84^2/2 = 11.9778 at 28: 82.8111 at y = 48.1261; water 0.5 x
    //   62.4/1728 x 84^2 = 127.4 at 28; surcharge 27.7778 at 60 and 41.6667 down at x = 88;
    // - the strip (2q/pi)(beta - sin beta cos(a1 + a2)), a1 = atan((12 + 24)/z), a2 = atan(12/z),
    //   steep near z = 0: in the program's 100 equal steps at their middles, 30.5329 at y =
    //   91.1585 over z = 0..120 (the exact integral 30.5240) and 30.2441 at y = 91.9627 over the
    //   stem's 0..108. Spread one to two over 108, 54 each side of 70..94, held at the stem's
    //   back: 58..148, so 300 psf x 24 / 90 = 0.555556 psi over the heel's 60, 33.3333 at x = 88;
    // - stem: backfill 12.5 + 50 + Ka (80 - 62.4)/1728 x 72^2/2 = 71.3 at 42.9341 above its base,
    //   water 93.6 at 24, surcharge 25 at 54;
    // - weights: footing and stem 258.333 (D), soil 100 at 24 and 375 at 88 (H).
    // Heel: D 62.5 x 30 + H 375 x 30 + L 75 x 30 down, its shear at the face D 62.5 + H 375 + L 75.
    Edit(LoadSet(), LoadSet().m_WaterTableDepth, 72.0);
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_STRIP);
    Edit(LoadSet(), LoadSet().m_LineStripDistance, 12.0);
    Edit(LoadSet(), LoadSet().m_StripWidth, 24.0);
    Edit(LoadSet(), LoadSet().m_StripPressure, 300.0 / 144.0);
    Edit(Criteria(), Criteria().m_FactorSoilWeightAsDead, FALSE);
    Edit(Wall(), Wall().m_FootingFc, 4000.0);

    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    EXPECT_TRUE(Close(forces.areaSurcharge.fullHeight.resultant.forceX, -30.5329166));
    EXPECT_TRUE(Close(forces.areaSurcharge.fullHeight.resultant.location.y, 91.1585448));
    EXPECT_TRUE(Close(forces.areaSurcharge.stem.resultant.forceX, -30.2440987));
    ExpectForce(forces.areaSurcharge.verticalResultant, 0.0, -33.3333333, 88.0, 12.0);

    // Stem: V = H 71.3 + F 93.6 + L (25 + 30.2441), |M| = H 3061.18 + F 2246.4 + L (1350 +
    // 30.2441 x 79.9627). The heel is designed for the stem's moment where that is the lesser.
    const TCombinationByHand hand[] = {
        // The soil at 1.5 with the backfill, the weights at 0.85: P = 0.85 x 258.333 + 1.5 x 475 +
        // 1.5 x 75 = 1044.58 at r = 54.8170: q = 10.7353 and 6.96954. The heel's 21843.75 against
        // the stem's 13614.0, which is 1.105 of Mr: it fails.
        {"0.85D + 1.5F + 1.5L + 1.5H", 330.216148, 13613.9981, 21843.75, 728.125, 7158.80462, 286.028964, 239.492676},
        // P = 1147.92 at r = 54.9104: q = 11.7510 and 7.70520.
        {"1.25D + 1.5F + 1.5L + 1.5H", 330.216148, 13613.9981, 22593.75, 753.125, 7805.19982, 312.050611, 261.189893},
        // P = 0.85 x 258.333 + 1.5 x 475 = 932.083 at r = 57.9733: q = 8.31139 and 7.48663.
        {"0.85D + 1.5F + 1.5H", 247.35, 7961.4, 18468.75, 615.625, 4825.89072, 198.394829, 163.520838},
        // P = 1035.42 at r = 57.7619: q = 9.32714 and 8.22229.
        {"1.25D + 1.5F + 1.5H", 247.35, 7961.4, 19218.75, 640.625, 5472.28591, 224.416476, 185.218056},
        // P = 900.417 at r = 55.0120: q = 9.17798 and 6.08332.
        // P = 0.85 x 258.333 + 1.05 x (475 + 75) = 797.083 at r = 54.9028: q = 8.16223 and 5.34766.
        {"0.85D + 1.05F + 1.05L + 1.05H", 231.151304, 9529.79867, 15768.75, 525.625, 5423.24018, 216.809075,
         181.476849},
        {"1.25D + 1.05F + 1.05L + 1.05H", 231.151304, 9529.79867, 16518.75, 550.625, 6069.63537, 242.830723, 203.174067},
        // P = 733.333 at r = 57.6499: q = 6.64132 and 5.78805.
        {"1.0D + 1.0F + 1.0H", 164.9, 5307.6, 13125.0, 437.5, 3917.52194, 160.453337, 132.519211},
        // P = 770.833 at r = 56.2399: q = 7.44928 and 5.61569.
        {"1.0D + 1.0F + 0.5L + 1.0H", 192.522049, 7191.79937, 14250.0, 475.0, 4695.15991, 189.664716, 157.843157},
    };
    ExpectCombinations(hand, kFc4000);
    EXPECT_FALSE(Strength(0).heel.GetChecks().IsCheckPassed(CHECK_HEEL_MOMENT));
    // The hook in the 4000 psi footing: 12.062 x Mf/Mr 0.77312 = 9.326 in against 9: it fails.
    ExpectStemChecks(kFc4000, 13613.9981, 330.216148, false);
}

} // namespace csa94nbc95
