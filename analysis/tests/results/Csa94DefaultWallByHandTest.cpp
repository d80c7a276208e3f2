#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/results/Csa94Project.h"
#include "analysis/tests/results/DisplayRows.h"
#include "analysis/tests/results/EveryCheckPasses.h"
#include "analysis/tests/results/HandRatios.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/EquationDisplayGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
namespace csa94wall {

// The default wall under CSA A23.3-94 by hand, in SI where the clauses are (f'c 3000 psi =
// 20.685 MPa, fy 60000 psi, φc 0.6, φs 0.85):
// - footing #5 at 12 (As 0.31/12 in²/in): α1 = 0.85 − 0.0015·20.685 = 0.81897; a = φs·fy·As/(φc·f'c·α1)
//   = 1317.5/1474.15 = 0.89374 in; toe d 8.6875: Mr = As·φs·fy·(d − a/2) = 10,857.0 lb·in/in, heel
//   d 9.6875: 12,174.5 (10.1, the bars yield);
// - Vr,pl = Vc,pl = 0.2·λ·φc·√f'c·d (11.3.5.1, d at most 300 mm), back to lb/in by 0.1751: toe
//   d 220.66 mm, 120.43 N/mm = 687.78 lb/in; heel 246.06 mm, 766.95 lb/in; stem d 7.5625 in =
//   192.09 mm, 598.72 lb/in;
// - toe and heel minimum steel 0.002·Ag of 7.8.1, which the waiver of 10.5.1.3 (4/3·Mf at most
//   4/3 × 6480 = 8640 < Mr) does not reach: 0.002 × 12 = 0.024 in²/in against 0.31/12 = 0.025833;
// - footing transverse steel 0.62/12 in²/in against 0.002·12 (7.8.1), at 12 in against
//   min(5 × 12 in, 500 mm) (7.8.3);
// - stem #7 at 12 (As 0.05 in²/in), d 7.5625: a = 2550/1474.15 = 1.72981 in, Mr = 2550·(7.5625 −
//   0.86490) = 17,078.9 lb·in/in (the bars yield, c/d 0.249 < 0.6285); the stem's minimum steel
//   waived (4/3 × 6480 = 8640 < Mr);
// - the toe's and heel's #5 bars, straight (12.2.2): k4 0.8, dcs = 3 + 0.3125 above 2.5·db, so
//   1.15·0.8/1.5625·(413.7/√20.685)·0.31 = 16.60 in, by Mf/Mr under 0.5 below 300 mm, which
//   governs: 11.811 in against 67 in (toe) and 56 in (heel);
// - the stem's #7 bars hooked into the footing (12.5): lhb = 100·22.225/√20.685 = 488.67 mm =
//   19.239 in, × 413.7/400 = 1.03425 × 0.7 × Mf/Mr 6480/17078.9 = 0.37942 gives 5.28 in, below
//   8·db = 7.0 in, which governs against 12 − 3 = 9 in available;
// - the stem's horizontal #5 at 12: 0.31/12 = 0.025833 in²/in against 0.002·10 (14.3.3), 12 in
//   against min(3 × 10 in, 500 mm) = 19.685 in (14.3.5).
const double kAlpha1 = 0.85 - 0.0015 * 3000.0 * 0.006895;
const double kA = 0.85 * 60000.0 * (0.31 / 12.0) / (0.6 * 3000.0 * kAlpha1);
const double kToeMr = (0.31 / 12.0) * 0.85 * 60000.0 * (8.6875 - kA / 2.0);
const double kHeelMr = (0.31 / 12.0) * 0.85 * 60000.0 * (9.6875 - kA / 2.0);
const double kStemA = 0.85 * 60000.0 * 0.05 / (0.6 * 3000.0 * kAlpha1);
const double kStemMr = 0.05 * 0.85 * 60000.0 * (7.5625 - kStemA / 2.0);
constexpr double kLeastStraightLength = 300.0 / 25.4;

double VrPerLength(double dInches)
{
    return 0.2 * 0.6 * std::sqrt(3000.0 * 0.006895) * dInches * 25.4 / 0.1751;
}

struct TCsa94HandRatio {
    int checkId;
    THandRatioOfFactors ratio;
    // Relative; the toe's shear is read at the station nearest d from the stem.
    double tolerance = 1e-4;
};

const TCsa94HandRatio kCsa94Ratios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return hand::Bearing(gD, gH).ToeMoment() / kToeMr; }},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return std::min(13125.0 * gD, 4050.0 * gH) / kHeelMr; }},
    {CHECK_TOE_SHEAR,
     [](double gD, double gH) { return hand::Bearing(gD, gH).ToeShearAt(hand::kToeShearSection) / VrPerLength(8.6875); },
     2e-3},
    // The heel's own weight and backfill, 437.5 lb/in, without the bearing under it.
    {CHECK_HEEL_SHEAR, [](double gD, double) { return 437.5 * gD / VrPerLength(9.6875); }},
    // Rankine's thrust on the stem over its 108 in of backfill: Ka·γ·108²/2 = 112.5 lb/in.
    {CHECK_STEM_SHEAR, [](double, double gH) { return 112.5 * gH / VrPerLength(7.5625); }},
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.002 * 12.0 / (0.31 / 12.0); }},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.002 * 12.0 / (0.31 / 12.0); }},
    {CHECK_TOE_ST_MIN_STEEL, [](double, double) { return 0.002 * 12.0 / (0.62 / 12.0); }},
    {CHECK_TOE_ST_MAX_SPACING, [](double, double) { return 12.0 / (500.0 / 25.4); }},
    {CHECK_STEM_MOMENT, [](double, double gH) { return 4050.0 * gH / kStemMr; }},
    {CHECK_STEM_MIN_STEEL, [](double, double) { return 0.0; }},
    {CHECK_TOE_DEVELOPMENT, [](double, double) { return kLeastStraightLength / 67.0; }},
    {CHECK_HEEL_DEVELOPMENT, [](double, double) { return kLeastStraightLength / 56.0; }},
    {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.0 / 9.0; }},
    {CHECK_STEM_HORZ_MIN_STEEL, [](double, double) { return 0.002 * 10.0 / (0.31 / 12.0); }},
    {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / (500.0 / 25.4); }},
};

} // namespace csa94wall

class Csa94DefaultWallByHandTest : public Csa94ProjectTest {};

} // namespace

TEST_F(Csa94DefaultWallByHandTest, GoverningRatiosOfTheCodesFormulas)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    for (const csa94wall::TCsa94HandRatio& hand : csa94wall::kCsa94Ratios) {
        SCOPED_TRACE(hand.checkId);
        const double largest = GoverningHandRatio(results, hand.ratio).ratio;
        const CExtremeCheck* check = governing.FindGoverningCheck(hand.checkId);
        ASSERT_NE(check, nullptr);
        EXPECT_NEAR(check->ratio, largest, hand.tolerance * std::max(largest, 1e-3));
        EXPECT_TRUE(check->passed);
    }
    const CSimpleVariableValueCollection& toe = results.GetStrengthResults(0)->GetToeResults().GetEqnMgr().GetGroup()->GetValues();
    EXPECT_NEAR(toe.GetValue(VAR_PHI_MN_PER_LENGTH), 10857.0, 0.05);
    EXPECT_NEAR(toe.GetValue(VAR_STRESS_BLOCK_A), 0.89374, 5e-6);
    EXPECT_NEAR(toe.GetValue(VAR_PHI_VN_PER_LENGTH), 687.78, 0.005);
    EXPECT_NEAR(governing.FindGoverningCheck(CHECK_HEEL_SHEAR)->ratio, 612.5 / 766.95, 1e-4) << "at 1.4D";
    EXPECT_NEAR(governing.FindGoverningCheck(CHECK_STEM_SHEAR)->ratio, 0.30064, 1e-5) << "at 1.6H";
    EXPECT_NEAR(governing.FindGoverningCheck(CHECK_STEM_MOMENT)->ratio, 6480.0 / 17078.9, 1e-5);
}

TEST_F(Csa94DefaultWallByHandTest, EveryCheckCalculates)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectEveryCheckCalculatesAndPasses(results);
}

TEST_F(Csa94DefaultWallByHandTest, TheStemBarsAreDevelopedByTheirHooksAtTheBase)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_BASE_DEVELOPMENT);
    ASSERT_NE(check, nullptr);
    const CStemResults& stem = results.GetStrengthResults(check->combinationIndex)->stem;
    const CStemDevelopmentCheckEqnMgr& manager = stem.GetBaseDevelopmentCheck().GetManager();
    ASSERT_NE(manager.GetConcreteGroup(), nullptr);
    CString title;
    const std::vector<std::string> rows = DisplayGroupRows(*manager.GetConcreteGroup()->GetGroup(), 13, title);
    EXPECT_EQ(title, CString("Development Check (CSA-94 Ch 12)"));
    const std::vector<std::string> expected = {
        "l\xBBh\xBB" "b~m~m={100*d\xBB" "b~m~m\xF7sqrt(f'\xBB" "c~M~P~a)} = {100*(22.2250 mm)\xF7\xA5((20.6850 MPa))} = 488.6681 mm",
        "{M\xBB" "f~p~l\xF7M\xBBr~p~l} = {(6.48 ft\xB7k/ft)\xF7(17.08 ft\xB7k/ft)} = 0.3794",
        "Modifiers applied:",
        "   1.034250 modifier applied per 12.5.3a (413.700000/400)",
        "   0.7 modifier applied per 12.5.3b",
        "   0.3794 modifier applied (excess reinforcement ratio) per 12.5.3(d)",
        "8d\xBB" "b minimum controls",
        "l\xBB" "d\xBBh = 7 in",
        "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 9 in    \xA7\xB3    l\xBB" "d\xBBh = 7 in",
    };
    EXPECT_EQ(rows, expected);

    CEquationDisplayGroup horizontal;
    ASSERT_GT(stem.GetHorizontalSteelChecks().GetPointCount(), 0);
    const CStemShrinkTempSteelCheckEqnMgr& steel = stem.GetHorizontalSteelChecks().GetPoint(0).GetManager();
    ASSERT_NE(steel.GetConcreteGroup(), nullptr);
    ASSERT_TRUE(steel.GetConcreteGroup()->GetGroup()->FillDisplayGroup(16, &horizontal));
    EXPECT_EQ(horizontal.GetTitle(), CString("Wall Horizontal Steel (CSA A23.3-94 14.3.3, 14.3.5)"));
}

TEST_F(Csa94DefaultWallByHandTest, TheToeShowsTheEditionsFlexureShearAndMinimumSteel)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    CString title;
    const std::vector<std::string> flexure = ToeDisplayRows(results, 1, title);
    EXPECT_EQ(title, "Flexure Check (CSA-94 Ch 10)");
    ASSERT_GE(flexure.size(), 3u);
    EXPECT_EQ(flexure[0].rfind("c/d = ", 0), 0u) << flexure[0];
    EXPECT_EQ(flexure[1], "Rebar yields");
    EXPECT_EQ(flexure.back().rfind("M\xBBr~p~l = 10.86 ft\xB7k/ft    \xA7\xB3    M\xBB" "f~p~l = ", 0), 0u) << flexure.back();

    const std::vector<std::string> shear = ToeDisplayRows(results, 0, title);
    EXPECT_EQ(title, "Shear Check (CSA-94 Ch 11)");
    ASSERT_FALSE(shear.empty());
    EXPECT_EQ(shear[0], "V\xBB" "c~p~l=0.2*\xA7l*\xA7" "f\xBB" "c*sqrt(f'\xBB" "c~M~P~a)*d~m~m = "
                        "0.2*(1.0)*(0.60)*\xA5((20.6850 MPa))*(220.6625 mm) = 8.25 k/ft");

    const std::vector<std::string> minimum = ToeDisplayRows(results, 3, title);
    EXPECT_EQ(title, "Minimum Steel Check (CSA-94 7.8.1)");
    EXPECT_EQ(minimum, (std::vector<std::string>{
                           "A\xBBs\xBB_\xBBm\xBBi\xBBn~s~l~a~b~p~l=0.002*A\xBBg~p~l = 0.002*(1 ft\xB2/ft) = 0.02 in\xB2/in",
                           "A\xBBs~p~l = 0.03 in\xB2/in    \xA7\xB3    A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = 0.02 in\xB2/in"}));
}
