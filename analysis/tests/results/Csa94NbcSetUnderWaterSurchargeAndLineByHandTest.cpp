#include "analysis/checks/CheckIds.h"
#include "analysis/results/ForceCalcs.h"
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
// under water 36 above the footing top (soil 80 pcf saturated below it), a 100 psf surcharge and
// a line load of 2000 plf on the backfill surface 60 behind the stem's back, the heel bearing.
// Unfactored, by hand, per inch of wall:
// - heel plane, 120 high, water 48: Ka g 72^2/2 = 50 at y = 72, Ka g 72 x 48 = 66.6667 at 24,
//   Ka (80 - 62.4)/1728 x 48^2/2 = 3.91111 at 16: 120.578 at y = 43.6447; water 0.5 x 62.4/1728
//   x 48^2 = 41.6 at 16; surcharge Ka q 120 = 27.7778 at 60 and q 60 = 41.6667 down at x = 88;
// - line load Q = 166.667 at H = 120 above the footing bottom, m = 60/120 = 0.5 > 0.4, so
//   (4Q/(pi H)) m^2 n / (m^2 + n^2)^2, whose integral over n = 0..1 is 2Q / (pi (1 + m^2)) =
//   84.8826 at y = 66.9638; over the stem's n = 0..0.9, 81.0789 at y = 69.8134. It spreads one to
//   two over the 108 above the footing top, 54 each side of x = 118: 64..172, of which 64..118 is
//   on the heel, Q/2 = 83.3333 at x = 91;
// - stem face, 108 above its base, water 36: 102.2 (3926.4 about the base), water 23.4 (280.8),
//   surcharge Ka q 108 = 25 (1350);
// - weights: footing 122.917 at x = 59, stem 135.417 at 53, soil 100 at 24 and 375 at 88.
// The set's D factors the weights and the soil, F the water, L the surcharge and the line load,
// H the backfill. The factored resultant P bears at r = (sum V x - sum H y) / P from the toe
// corner, inside the middle third: q = P/118 (1 +- 6 (59 - r)/118) at the toe and heel ends.
// Toe, from the stem face (x = 48): its bearing less D (150 x 12 + 100 x 36)/1728 per inch, the
// shear at the station nearest d, 81 x 48/99 = 39.2727 from the toe end. Heel, from the stem's
// back (x = 58): D 437.5 x 30 + L (41.6667 x 30 + 83.3333 x 33) down against its bearing.
// The program integrates the line load in 100 steps, within 5e-5 of the integrals.

namespace csa94nbc95 {

// CSA A23.3-94, f'c 3000 psi = 20.685 MPa, fy 60000 psi = 413.7 MPa, phi_c 0.60, phi_s 0.85:
// alpha1 = 0.85 - 0.0015 f'c = 0.81897; footing #5 at 12, a = 0.85 fy As / (0.6 alpha1 f'c) =
// 0.89374, Mr = 0.85 fy As (d - a/2) = 10857.03 (toe, d 8.6875) and 12174.53 (heel, d 9.6875);
// stem #7 at 12, Mr 17078.87 (d 7.5625). Vr = 0.2 phi_c sqrt(f'c) d, N/mm to lb/in by 0.1751
// (11.3.5.1): 687.783 (toe), 766.952 (heel), 598.718 (stem).
constexpr double kToeMr = 10857.0333;
constexpr double kHeelMr = 12174.5333;
constexpr double kStemMr = 17078.8675;
constexpr double kToeVr = 687.782936;
constexpr double kHeelVr = 766.952195;
constexpr double kStemVr = 598.717520;
// The footing's least steel when 4/3 Mf exceeds Mr (10.5.1.3): 0.002 x 12 (7.8.1) against 0.31/12.
constexpr double kFootingMinSteel = 0.024 / (0.31 / 12.0);
// #5 straight (12.2.2), dcs above 2.5 db: 1.15 x 0.8 / 1.5625 x (413.7 / sqrt 20.685) x 0.31 =
// 16.6030 in, by Mf/Mr (12.2.5), at least 300 mm; against 67 in (toe) and 56 in (heel).
constexpr double kStraightLd = 16.6030262;
double Development(double mf, double mr) { return std::max(300.0 / 25.4, kStraightLd * std::min(1.0, mf / mr)); }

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

class Csa94NbcSetUnderWaterSurchargeAndLineByHandTest : public Csa94ProjectTest {};

::testing::AssertionResult Close(double actual, double hand)
{
    if (std::fabs(actual - hand) <= 1e-4 * std::max(1.0, std::fabs(hand)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << hand << " by hand";
}

TEST_F(Csa94NbcSetUnderWaterSurchargeAndLineByHandTest, EveryCombinationOfTheSetOnStemToeAndHeel)
{
    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_LINE);
    Edit(LoadSet(), LoadSet().m_LineStripDepth, 0.0);
    Edit(LoadSet(), LoadSet().m_LineStripDistance, 60.0);
    Edit(LoadSet(), LoadSet().m_LineForce, 2000.0 / 12.0);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    Edit(Criteria(), Criteria().m_ConcreteLoadCombSet, 12);
    ASSERT_EQ(Criteria().m_ConcreteLoadCombinations.GetName(), "Canadian CBC-95");

    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    EXPECT_TRUE(Close(forces.areaSurcharge.fullHeight.resultant.forceX, -84.8826363));
    EXPECT_TRUE(Close(forces.areaSurcharge.fullHeight.resultant.location.y, 66.9638462));
    EXPECT_TRUE(Close(forces.areaSurcharge.stem.resultant.forceX, -81.0789333));
    EXPECT_TRUE(Close(forces.areaSurcharge.stem.resultant.location.y, 69.8133562));
    ExpectForce(forces.areaSurcharge.verticalResultant, 0.0, -83.3333333, 91.0, 12.0);

    // No wind and no earthquake in the load set: the set's six combinations lose W and E and stay
    // distinct, in order. Stem: V = H 102.2 + F 23.4 + L (25 + 81.0789), |M| = H 3926.4 + F 280.8
    // + L (1350 + 81.0789 x 57.8134).
    const TCombinationByHand hand[] = {
        // P = 0.85 x 733.333 + 1.5 x 125 = 810.833 at r = 48.4827: q = 10.5462 and 3.19677.
        {"0.85D + 1.5F + 1.5L + 1.5H", 347.518400, 15366.9679, 9159.87075, 255.459240, 7941.18164, 306.965906,
         261.827475},
        // P = 1104.17 at r = 53.6541: q = 11.9009 and 6.81379.
        {"1.25D + 1.5F + 1.5L + 1.5H", 347.518400, 15366.9679, 8589.42903, 247.947640, 8415.21257, 334.079194,
         280.725554},
        // P = 916.667 at r = 58.2482: q = 8.06532 and 7.47140.
        {"1.25D + 1.5F + 1.5H", 188.4, 6310.8, 2776.52942, 89.5310640, 4698.47688, 193.837123, 159.456558},
        // psi 0.7 on 1.5: P = 1047.92 at r = 57.4054: q = 9.60069 and 8.16061.
        {"1.25D + 1.05F + 1.05L + 1.05H", 243.262880, 10756.8775, 5477.81121, 166.521222, 6335.05281, 259.274143,
         214.224837},
        // P = 733.333 at r = 59.8650: q = 5.94135 and 6.48803, the heel end the higher.
        {"1.0D + 1.0F + 1.0H", 125.6, 4207.2, 1613.33557, 56.5575420, 3329.83081, 140.521952, 114.178572},
        // P = 795.833 at r = 57.6133: q = 7.21988 and 6.26882.
        {"1.0D + 1.0F + 0.5L + 1.0H", 178.639467, 7225.92262, 3550.96877, 109.363068, 4568.74271, 187.269309,
         154.601570},
    };
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_EQ(results.GetStrengthResultsCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const TCombinationByHand& h = hand[i];
        const CStrengthResults& r = *results.GetStrengthResults(i);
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

        // The heel's moment stays below the stem's in every combination, so it is its own.
        EXPECT_TRUE(Close(r.heel.GetDesignValue(VAR_MU_PER_LENGTH), h.heelMoment));
        EXPECT_TRUE(Close(r.toe.GetDesignValue(VAR_PHI_MN_PER_LENGTH), kToeMr));
        EXPECT_TRUE(Close(r.heel.GetDesignValue(VAR_PHI_MN_PER_LENGTH), kHeelMr));
        EXPECT_TRUE(Close(r.toe.GetCheckRatio(CHECK_TOE_MOMENT), h.toeMoment / kToeMr));
        EXPECT_TRUE(Close(r.toe.GetCheckRatio(CHECK_TOE_SHEAR), h.toeShear / kToeVr));
        EXPECT_TRUE(Close(r.heel.GetCheckRatio(CHECK_HEEL_MOMENT), h.heelMoment / kHeelMr));
        EXPECT_TRUE(Close(r.heel.GetCheckRatio(CHECK_HEEL_SHEAR), h.heelShear / kHeelVr));
        // The least steel is waived while Mr >= 4/3 Mf: the toe loses the waiver at 1.25D (4/3 x
        // 8415.21 = 11220.3 > 10857.0), the heel at 0.85D (4/3 x 9159.87 = 12213.2 > 12174.5).
        EXPECT_EQ(r.toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), kToeMr >= 4.0 / 3.0 * h.toeMoment ? 0.0 : kFootingMinSteel);
        EXPECT_EQ(r.heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL),
                  kHeelMr >= 4.0 / 3.0 * h.heelMoment ? 0.0 : kFootingMinSteel);
        EXPECT_TRUE(Close(r.toe.GetCheckRatio(CHECK_TOE_DEVELOPMENT), Development(h.toeMoment, kToeMr) / 67.0));
        EXPECT_TRUE(Close(r.heel.GetCheckRatio(CHECK_HEEL_DEVELOPMENT), Development(h.heelMoment, kHeelMr) / 56.0));
    }
    EXPECT_NE(results.GetStrengthResults(0)->heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL), 0.0);
    EXPECT_NE(results.GetStrengthResults(1)->toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), 0.0);

    // The stem governs at the two 1.5 combinations: Mf 15366.97 of Mr 17078.87 passes, and, as
    // 4/3 Mf > Mr, wants 0.002 x 10 of its 0.05 (7.8.1). Its #7 hooked into the footing (12.5):
    // lhb = 100 x 22.225 / sqrt 20.685 = 488.67 mm = 19.239 in, x 413.7/400 x 0.7 x Mf/Mr 0.89977
    // = 12.532 in against the 9 in the footing gives: it fails.
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    const struct {
        int checkId;
        double ratio;
        bool passes;
    } stemChecks[] = {
        {CHECK_STEM_MOMENT, 15366.9679 / kStemMr, true},
        {CHECK_STEM_SHEAR, 347.518400 / kStemVr, true},
        {CHECK_STEM_MIN_STEEL, 0.002 * 10.0 / 0.05, true},
        {CHECK_STEM_BASE_DEVELOPMENT, 100.0 * 22.225 / std::sqrt(20.685) / 25.4 * 413.7 / 400.0 * 0.7 * 15366.9679 / kStemMr / 9.0,
         false},
    };
    for (const auto& c : stemChecks) {
        SCOPED_TRACE(c.checkId);
        const CExtremeCheck* check = governing.FindGoverningCheck(c.checkId);
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(Close(check->ratio, c.ratio));
        EXPECT_EQ(check->combinationIndex, 0);
        EXPECT_EQ(check->passed, c.passes);
    }
}

} // namespace csa94nbc95
