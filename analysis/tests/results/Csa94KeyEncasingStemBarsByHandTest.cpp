#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/Csa94Project.h"
#include "analysis/tests/results/DisplayRows.h"
#include "equations/common/ConcreteVariables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace csa94keyencasingbars {

class Csa94KeyEncasingStemBarsByHandTest : public Csa94ProjectTest {};

TEST_F(Csa94KeyEncasingStemBarsByHandTest, StraightStemBarsRunIntoTheKeyThatSlidingLeansOn)
{
    // The default wall's #7 stem bars at 12 run straight 24 in down from the footing top, 12 in
    // into a 15 x 14 key placed to encase them: they stand at 118 - 60 - 2 - 0.4375 = 55.5625, so
    // the key runs from 55.5625 - 0.4375 - 3 = 52.125 to 66.125, 8.125 in of it under the heel. The
    // passive pressure to the key bottom (Rankine, Kp 3, 63 high: 344.531 at y = 6) bears; the
    // Canadian CBC-95 set keeps 0.85D + 1.5H, 1.25D + 1.5H, 0.85D + 1.05H, 1.25D + 1.05H and 1.0D +
    // 1.0H. Weights: stem 135.417 at 53, footing 122.917 at 59, key 18.2292 at 59.125, soil over
    // the toe 100 at 24, backfill over the heel 375 at 88: 751.563 with 50906.97 about the toe
    // corner; Rankine's backfill on the heel plane 138.889 at y = 40.
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyPosition, KEY_ENCASE_BARS);
    Edit(Wall(), Wall().m_VerticalBarEmbedment, STEM_BARS_STRAIGHT);
    Edit(Wall(), Wall().m_VerticalBarLd, 24.0);
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);
    Edit(Criteria(), Criteria().m_ConcreteLoadCombSet, 12);
    ASSERT_EQ(Criteria().m_ConcreteLoadCombinations.GetName(), "Canadian CBC-95");
    EXPECT_EQ(Wall().GetKeyLocation(), 52.125);
    CResultsCIP results;
    results.Calculate(Inputs());

    // Sliding under 1.0D + 1.0H: the backfill's 138.889 against the passive 344.531 and 0.35 x
    // 751.563 = 263.047 of friction. Overturning 138.889 x 40 against 50906.97 + 344.531 x 6;
    // the resultant at (52974.15 - 5555.56) / 751.563 = 63.0934, e 4.09335, q = 751.563/118
    // (1 + 6 e/118) = 7.69483.
    ASSERT_EQ(results.GetStabilityResultsCount(), 1);
    const CStabilityResults& stability = *results.GetStabilityResults(0);
    EXPECT_NEAR(stability.SF, 138.888889, 1e-6);
    EXPECT_NEAR(stability.RF, 344.53125 + 263.046875, 1e-6);
    EXPECT_NEAR(stability.OTM, 5555.55556, 1e-5);
    EXPECT_NEAR(stability.ResM, 52974.1536, 1e-4);
    EXPECT_NEAR(stability.bearingResultantEccentricity, 4.093353, 1e-6);
    EXPECT_NEAR(stability.maxBearingPressure, 7.694832, 1e-6);

    // Strength: P = gD 751.563 at r = (gD 50906.97 - gH 5555.56 + 0.9 x 344.531 x 6) / P. The
    // toe's moment q 48^2/2 + s 48^3/6 less gD 3.125 x 48^2/2, its shear at 81 x 48/99 =
    // 39.2727, nearest to 48 - 8.6875. The heel's bearing is neglected: it carries gD (12 x 150
    // + 108 x 100)/1728 x 60 and the key's 8.125 x 15 x 150/1728 = 10.5794, whose moment the
    // stem base's gH Ka g 108^3/6 bounds.
    // The stem bars: ld = 1.15 k1..k4 / (dcs + Ktr) x fy/sqrt(f'c) x Ab (12.2.2), dcs = 2 +
    // 0.4375 over 2.5 db = 2.1875, k4 1.0 for #7: 28.6919 in. The key holds them to 12 + 15 -
    // 3 of cover = 27 - 3 = 24 in, their whole length, and the 24 in develop 24 / 28.6919 of fy:
    // As 0.041823, a 1.44694, Mr = 14587.71 at the base. By Mf/Mr (12.2.5) at 1.5H, 6075 /
    // 14587.71 x 28.6919 = 11.9486; at 1.05H and 1.0H the 300 mm least length.
    struct {
        const char* text;
        double toeMoment;
        double toeShear;
        double heelShear;
        double heelMoment;
        double baseDevelopment;
    } const hand[] = {
        // P 638.828 at r = 57.6024: q 5.79852 at the toe end, 5.02908 at the heel end.
        {"0.85D + 1.5H", 3499.70172, 118.376800, 380.867513, 6075.0, 11.9486257},
        // 939.453 at r = 60.8448: q 7.21465 and 8.70828.
        {"1.25D + 1.5H", 4044.58934, 139.691399, 560.099284, 6075.0, 11.9486257},
        // 638.828 at r = 61.5159: q 4.72124 and 6.10636.
        {"0.85D + 1.05H", 2595.22755, 90.1500091, 380.867513, 4252.5, 300.0 / 25.4},
        // r = 63.5059: q 6.13738 and 9.78556.
        {"1.25D + 1.05H", 3140.11517, 111.464608, 560.099284, 4252.5, 300.0 / 25.4},
        // 751.563 at r = 62.8183: q 5.13259 and 7.60575.
        {"1.0D + 1.0H", 2699.06328, 95.006673, 448.079427, 4050.0, 300.0 / 25.4},
    };
    ASSERT_EQ(results.GetStrengthResultsCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const CStrengthResults& r = *results.GetStrengthResults(i);
        SCOPED_TRACE(hand[i].text);
        EXPECT_EQ(r.concreteCombination.GetText(), hand[i].text);
        EXPECT_NEAR(r.toe.GetDesignValue(VAR_MU_PER_LENGTH), hand[i].toeMoment, 1e-5);
        EXPECT_NEAR(r.toe.GetForces().GetValue(CToeForces::VALUE_SHEAR), hand[i].toeShear, 1e-6);
        EXPECT_NEAR(r.heel.GetForces().GetValue(CHeelForces::VALUE_SHEAR), hand[i].heelShear, 1e-6);
        EXPECT_NEAR(r.heel.GetDesignValue(VAR_MU_PER_LENGTH), hand[i].heelMoment, 1e-6);
        const CStemBaseDevelopmentCheck& base = r.stem.GetBaseDevelopmentCheck();
        EXPECT_EQ(base.GetValue(CStemBaseDevelopmentCheck::VALUE_AVAILABLE_LENGTH), 24.0);
        EXPECT_NEAR(base.GetValue(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH), hand[i].baseDevelopment, 1e-6);
    }

    // The governing ratios against the toe's Mr 10857.03, the heel's Vr 766.952 (0.2 phi_c
    // sqrt(f'c) d, d 246.06 mm) and the stem's partly developed base.
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    const auto ratio = [&governing](int check) { return governing.FindGoverningCheck(check)->ratio; };
    EXPECT_NEAR(ratio(CHECK_STEM_BASE_DEVELOPMENT), 11.9486257 / 24.0, 1e-8);
    EXPECT_NEAR(ratio(CHECK_STEM_MOMENT), 6075.0 / 14587.7097, 1e-8);
    EXPECT_NEAR(ratio(CHECK_TOE_MOMENT), 4044.58934 / 10857.0333, 1e-8);
    EXPECT_NEAR(ratio(CHECK_HEEL_SHEAR), 560.099284 / 766.952195, 1e-8);
}

TEST_F(Csa94KeyEncasingStemBarsByHandTest, WithoutTheKeyTheBarsStandOutOfTheFootingUndeveloped)
{
    // The same 24 in of straight #7 bars with no key: concrete holds them only to the footing's
    // 12 in less its 3 in bottom cover, 9 in, and the other 15 in stand in the soil. The 9 in
    // develop 9 / 28.6919 of fy: As 0.015684, a = 0.85 As fy / (alpha1 0.6 f'c) = 0.54260 with
    // alpha1 = 0.85 - 0.0015 x 20.685 = 0.81897, Mr = 0.85 As fy (d - a/2) = 5832.07 at the base,
    // short of the 6075 of 1.5H. Mf/Mr (12.2.5) then leaves ld whole, 28.6919, at 1.5H and asks
    // 4252.5 / 5832.07 x 28.6919 = 20.9209 at 1.05H and 4050 / 5832.07 x 28.6919 = 19.9247
    // at 1.0H, all above the 300 mm least length: every combination fails, 1.5H worst with
    // 28.6919 / 9.
    Edit(Wall(), Wall().m_VerticalBarEmbedment, STEM_BARS_STRAIGHT);
    Edit(Wall(), Wall().m_VerticalBarLd, 24.0);
    Edit(Criteria(), Criteria().m_ConcreteLoadCombSet, 12);
    CResultsCIP results;
    results.Calculate(Inputs());
    // 0.85D + 1.5H, 1.25D + 1.5H, 0.85D + 1.05H, 1.25D + 1.05H, 1.0D + 1.0H.
    const double hand[] = {28.6918656, 28.6918656, 20.9208960, 20.9208960, 19.9246629};
    ASSERT_EQ(results.GetStrengthResultsCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const CStemBaseDevelopmentCheck& base = results.GetStrengthResults(i)->stem.GetBaseDevelopmentCheck();
        EXPECT_EQ(base.GetValue(CStemBaseDevelopmentCheck::VALUE_AVAILABLE_LENGTH), 9.0) << i;
        EXPECT_NEAR(base.GetValue(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH), hand[i], 1e-6) << i;
    }
    const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_BASE_DEVELOPMENT);
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->passed);
    EXPECT_NEAR(check->ratio, 28.6918656 / 9.0, 1e-8);
    const CExtremeCheck* moment = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_MOMENT);
    ASSERT_NE(moment, nullptr);
    EXPECT_FALSE(moment->passed);
    EXPECT_NEAR(moment->ratio, 6075.0 / 5832.07135, 1e-8);

    // The check's last row shows the 9 in it credits.
    const CStemDevelopmentCheckEqnMgr& manager =
        results.GetStrengthResults(check->combinationIndex)->stem.GetBaseDevelopmentCheck().GetManager();
    ASSERT_NE(manager.GetConcreteGroup(), nullptr);
    CString title;
    const std::vector<std::string> rows = DisplayGroupRows(*manager.GetConcreteGroup()->GetGroup(), 13, title);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 9 in    <    l\xBB" "d = 28.69 in");
}

} // namespace csa94keyencasingbars
