#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/results/Csa04Project.h"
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

// The default wall under CSA A23.3-04 by hand (f'c 3000 psi = 20.685 MPa, fy 60000 psi, φc 0.65,
// φs 0.85):
// - footing #5 at 12 (As 0.31/12 in²/in): α1 = 0.85 − 0.0015·20.685 = 0.81897; a = φs·fy·As/(φc·f'c·α1)
//   = 1317.5/1596.99 = 0.82499 in; toe d 8.6875: Mr = As·φs·fy·(d − a/2) = 10,902.3 lb·in/in, heel
//   d 9.6875: 12,219.8 (10.1, the bars yield). Not deep: a»b/h = 48/12 and 60/12, at least 2 (10.7);
// - toe and heel minimum steel 0.002·Ag of 7.8.1, which the waiver of 10.5.1.3 (4/3·Mf at most
//   4/3 × 6480 = 8640 < Mr) does not reach: 0.002 × 12 = 0.024 in²/in against 0.31/12 = 0.025833;
// - stem #7 at 12 (As 0.05 in²/in), d 7.5625: a = 2550/1596.99 = 1.59675 in, Mr = 2550·(7.5625 −
//   0.79837) = 17,248.5 lb·in/in, checked by the CSA A23.3-94 class the stem's group keeps;
// - Vr,pl = Vc,pl = φc·λ·β·√f'c·dv (11.3.4, Eqn 11-6), β = 230/(1000 + dv) (Eqn 11-9), dv the larger
//   of 0.9·d and 0.72·h in mm, back to lb/in by 0.1751: toe dv = 0.72 × 12 = 8.64 in, 698.82 lb/in,
//   its Vf read at dv from the stem face (11.3.2) by the station nearest there, 48 × 81/99 in from
//   the toe's end of the 100 over its 48 in;
//   heel 0.9 × 9.6875 = 8.71875 in, 704.03 lb/in; stem 0.72 × 10 = 7.2 in = 182.88 mm,
//   β 0.194441, 105.122 N/mm = 600.36 lb/in;
// - the toe's and heel's #5 bars, straight (12.2.2): k4 0.8, dcs = 3 + 0.3125 above 2.5·db, so
//   1.15·0.8/1.5625·(413.7/√20.685)·0.31 = 16.603 in, against 67 in (toe) and 56 in (heel);
// - the stem's horizontal #5 at 12: 0.31/12 = 0.025833 in²/in against 0.002·10 (14.1.8.6), 12 in
//   against min(3 × 10 in, 500 mm) = 19.685 in (14.1.8.4).
const double kCsa04Alpha1 = 0.85 - 0.0015 * 3000.0 * 0.006895;
const double kCsa04A = 0.85 * 60000.0 * (0.31 / 12.0) / (0.65 * 3000.0 * kCsa04Alpha1);
const double kCsa04ToeMr = (0.31 / 12.0) * 0.85 * 60000.0 * (8.6875 - kCsa04A / 2.0);
const double kCsa04HeelMr = (0.31 / 12.0) * 0.85 * 60000.0 * (9.6875 - kCsa04A / 2.0);
const double kCsa04StemA = 0.85 * 60000.0 * 0.05 / (0.65 * 3000.0 * kCsa04Alpha1);
const double kCsa04StemMr = 0.05 * 0.85 * 60000.0 * (7.5625 - kCsa04StemA / 2.0);
const double kCsa04StraightLd = 1.15 * 0.8 / (2.5 * 0.625) * (60000.0 * 0.006895 / std::sqrt(3000.0 * 0.006895)) * 0.31;

double Csa04VrPerLength(double d, double h)
{
    const double dvMM = std::max(0.9 * d, 0.72 * h) * 25.4;
    return 0.65 * 230.0 / (1000.0 + dvMM) * std::sqrt(3000.0 * 0.006895) * dvMM / 0.1751;
}

struct TCsa04HandRatio {
    int checkId;
    THandRatioOfFactors ratio;
};

const TCsa04HandRatio kCsa04Ratios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return hand::Bearing(gD, gH).ToeMoment() / kCsa04ToeMr; }},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return std::min(13125.0 * gD, 4050.0 * gH) / kCsa04HeelMr; }},
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.002 * 12.0 / (0.31 / 12.0); }},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.002 * 12.0 / (0.31 / 12.0); }},
    {CHECK_STEM_MOMENT, [](double, double gH) { return 4050.0 * gH / kCsa04StemMr; }},
    {CHECK_TOE_SHEAR,
     [](double gD, double gH) {
         return hand::Bearing(gD, gH).ToeShearAt(48.0 * 81.0 / 99.0) / Csa04VrPerLength(8.6875, 12.0);
     }},
    // The heel's own weight and backfill, 437.5 lb/in; Rankine's thrust on the stem, 112.5 lb/in.
    {CHECK_HEEL_SHEAR, [](double gD, double) { return 437.5 * gD / Csa04VrPerLength(9.6875, 12.0); }},
    {CHECK_STEM_SHEAR, [](double, double gH) { return 112.5 * gH / Csa04VrPerLength(7.5625, 10.0); }},
    {CHECK_TOE_DEVELOPMENT, [](double, double) { return kCsa04StraightLd / 67.0; }},
    {CHECK_HEEL_DEVELOPMENT, [](double, double) { return kCsa04StraightLd / 56.0; }},
    {CHECK_STEM_HORZ_MIN_STEEL, [](double, double) { return 0.002 * 10.0 / (0.31 / 12.0); }},
    {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / (500.0 / 25.4); }},
};

class Csa04DefaultWallByHandTest : public Csa04ProjectTest {};

} // namespace

TEST_F(Csa04DefaultWallByHandTest, GoverningRatiosOfTheCodesFormulas)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    for (const TCsa04HandRatio& hand : kCsa04Ratios) {
        SCOPED_TRACE(hand.checkId);
        const double largest = GoverningHandRatio(results, hand.ratio).ratio;
        const CExtremeCheck* check = governing.FindGoverningCheck(hand.checkId);
        ASSERT_NE(check, nullptr);
        EXPECT_NEAR(check->ratio, largest, 1e-4 * std::max(largest, 1e-3));
        EXPECT_TRUE(check->passed);
        EXPECT_NE(check->capacityDescription, "Can't calc");
    }
    const CSimpleVariableValueCollection& toe = results.GetStrengthResults(0)->GetToeResults().GetEqnMgr().GetGroup()->GetValues();
    EXPECT_NEAR(toe.GetValue(VAR_PHI_MN_PER_LENGTH), 10902.3, 0.05);
    EXPECT_NEAR(toe.GetValue(VAR_STRESS_BLOCK_A), 0.82499, 5e-6);
    EXPECT_EQ(toe.GetValue(VAR_PHI_CONCRETE), 0.65);
    const CSimpleVariableValueCollection& heel = results.GetStrengthResults(0)->GetHeelResults().GetEqnMgr().GetGroup()->GetValues();
    EXPECT_NEAR(heel.GetValue(VAR_PHI_MN_PER_LENGTH), 12219.8, 0.05);
    EXPECT_NEAR(governing.FindGoverningCheck(CHECK_STEM_MOMENT)->ratio, 6480.0 / 17248.5, 1e-5);
    EXPECT_NEAR(toe.GetValue(VAR_PHI_VN_PER_LENGTH), 698.82, 0.005);
    EXPECT_NEAR(heel.GetValue(VAR_PHI_VN_PER_LENGTH), 704.03, 0.005);
    EXPECT_NEAR(heel.GetValue(VAR_DV), 8.71875, 1e-12);
    EXPECT_NEAR(governing.FindGoverningCheck(CHECK_HEEL_SHEAR)->ratio, 612.5 / 704.03, 1e-5) << "at 1.4D";
    EXPECT_NEAR(governing.FindGoverningCheck(CHECK_STEM_SHEAR)->ratio, 180.0 / 600.36, 1e-5) << "at 1.6H";
    EXPECT_NEAR(governing.FindGoverningCheck(CHECK_STEM_HORZ_MIN_STEEL)->ratio, 0.77419, 1e-5);
    EXPECT_NEAR(governing.FindGoverningCheck(CHECK_STEM_HORZ_BAR_SPACING)->ratio, 0.60960, 1e-5);
}

TEST_F(Csa04DefaultWallByHandTest, EveryCheckCalculates)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectEveryCheckCalculatesAndPasses(results);
}

TEST_F(Csa04DefaultWallByHandTest, TheToesShearCheckShowsDvBetaAndVc)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    CString title;
    const std::vector<std::string> rows = ToeDisplayRows(results, 0, title);
    EXPECT_EQ(title, "Shear Check (CSA-04 Ch 11)");
    const std::vector<std::string> expected = {
        "0.9*d = 0.9*(8.69 in) = 7.82 in    <    0.72*h = 0.72*(12 in) = 8.64 in",
        "d\xBBv = 8.64 in",
        "\xA7" "b=230\xF7(1000+d\xBBv~m~m) = 230\xF7[1000+(219.4560 mm)] = 0.1886",
        "V\xBB" "c~k~N~_~m~p~l=\xA7" "f\xBB" "c*\xA7l*\xA7" "b*sqrt(f'\xBB" "c~M~P~a)*d\xBBv~m~m = "
        "(0.650)*(1.0)*(0.1886)*\xA5((20.6850 MPa))*(219.4560 mm) = 122.3630 kN/m",
        "V\xBBr~p~l=V\xBB" "c~p~l = (8.39 k/ft) = 8.39 k/ft",
    };
    ASSERT_EQ(rows.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.end() - 1), expected);
    EXPECT_EQ(rows.back().rfind("V\xBBr~p~l = 8.39 k/ft    \xA7\xB3    V\xBB" "f~p~l = ", 0), 0u) << rows.back();
}

TEST_F(Csa04DefaultWallByHandTest, TheToeShowsTheEditionsFlexureAndTheFootingsMinimumSteel)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    CString title;
    const std::vector<std::string> flexure = ToeDisplayRows(results, 1, title);
    EXPECT_EQ(title, "Flexure Check (CSA-04 Ch 10)");
    ASSERT_GE(flexure.size(), 8u);
    EXPECT_EQ(flexure[0], "a\xBB" "b/h = (48 in)/(12 in) = 4.0");
    EXPECT_EQ(flexure[1], "Per 10.7, deep beam theory is not necessary.");
    EXPECT_EQ(flexure[2].rfind("c/d = ", 0), 0u) << flexure[2];
    EXPECT_NE(flexure[2].find("    \xA7\xA3    "), std::string::npos) << "the bars yield";
    EXPECT_EQ(flexure[3], "Rebar yields");
    EXPECT_EQ(flexure.back().rfind("M\xBBr~p~l = 10.9 ft\xB7k/ft    \xA7\xB3    M\xBB" "f~p~l = ", 0), 0u) << flexure.back();

    const std::vector<std::string> minimum = ToeDisplayRows(results, 3, title);
    EXPECT_EQ(title, "Minimum Steel Check (CSA-04 7.8.1)");
    EXPECT_EQ(minimum.back(), "A\xBBs~p~l = 0.03 in\xB2/in    \xA7\xB3    A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = 0.02 in\xB2/in");
    EXPECT_NEAR(results.GetGoverningChecks().FindGoverningCheck(CHECK_TOE_MIN_STEEL)->ratio, 0.024 / (0.31 / 12.0), 1e-12);
}

TEST_F(Csa04DefaultWallByHandTest, TheStemsMomentIsCheckedByTheCSA94ClassItsGroupKeeps)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_MOMENT);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->passed);
    const CExtremeCheck* yield = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_C_D_LIMIT);
    ASSERT_NE(yield, nullptr);
    EXPECT_TRUE(yield->passed);
    EXPECT_NE(yield->capacityDescription, "Can't calc");
}


