#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/results/DisplayRows.h"
#include "analysis/tests/results/HandRatios.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/EquationDisplayGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The default wall under CSA A23.3-04 by hand (f'c 3000 psi = 20.685 MPa, fy 60000 psi, φc 0.65,
// φs 0.85):
// - footing #5 at 12 (As 0.31/12 in²/in): α1 = 0.85 − 0.0015·20.685 = 0.81897; a = φs·fy·As/(φc·f'c·α1)
//   = 1317.5/1596.99 = 0.82499 in; toe d 8.6875: Mr = As·φs·fy·(d − a/2) = 10,902.3 lb·in/in, heel
//   d 9.6875: 12,219.8 (10.1, the bars yield). Not deep: a»b/h = 48/12 and 60/12, at least 2 (10.7);
// - toe and heel minimum steel waived by 10.5.1.3: 4/3·Mf at most 4/3 × 6480 = 8640 < Mr;
// - stem #7 at 12 (As 0.05 in²/in), d 7.5625: a = 2550/1596.99 = 1.59675 in, Mr = 2550·(7.5625 −
//   0.79837) = 17,248.5 lb·in/in, checked by the CSA A23.3-94 class the stem's group keeps.
const double kCsa04Alpha1 = 0.85 - 0.0015 * 3000.0 * 0.006895;
const double kCsa04A = 0.85 * 60000.0 * (0.31 / 12.0) / (0.65 * 3000.0 * kCsa04Alpha1);
const double kCsa04ToeMr = (0.31 / 12.0) * 0.85 * 60000.0 * (8.6875 - kCsa04A / 2.0);
const double kCsa04HeelMr = (0.31 / 12.0) * 0.85 * 60000.0 * (9.6875 - kCsa04A / 2.0);
const double kCsa04StemA = 0.85 * 60000.0 * 0.05 / (0.65 * 3000.0 * kCsa04Alpha1);
const double kCsa04StemMr = 0.05 * 0.85 * 60000.0 * (7.5625 - kCsa04StemA / 2.0);

struct TCsa04HandRatio {
    int checkId;
    THandRatioOfFactors ratio;
};

const TCsa04HandRatio kCsa04Ratios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return hand::Bearing(gD, gH).ToeMoment() / kCsa04ToeMr; }},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return std::min(13125.0 * gD, 4050.0 * gH) / kCsa04HeelMr; }},
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.0; }},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.0; }},
    {CHECK_STEM_MOMENT, [](double, double gH) { return 4050.0 * gH / kCsa04StemMr; }},
};

class Csa04DefaultWallByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterCSA94Equations();
        RegisterCSA04Equations();
        SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
    }
};

} // namespace

TEST_F(Csa04DefaultWallByHandTest, GoverningFlexureRatiosOfTheCodesFormulas)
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
}

TEST_F(Csa04DefaultWallByHandTest, TheToeShowsTheEditionsFlexureAndWaivedMinimumSteel)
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
    EXPECT_EQ(title, "Minimum Steel Check (CSA-04 10.5.1)");
    EXPECT_EQ(minimum.back(), "Check is waived per CSA-04 10.5.1.3");
    EXPECT_NEAR(results.GetGoverningChecks().FindGoverningCheck(CHECK_TOE_MIN_STEEL)->ratio, 0.0, 1e-12);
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
