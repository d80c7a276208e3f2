#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/results/HandRatios.h"
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "framework/equations/EquationDisplayGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The default wall under ACI 318-02 by hand (f'c 3000 psi, beta1 0.85, fy 60000 psi):
// - footing #5 at 12 (As 0.31/12 in^2/in): a = As fy / (0.85 f'c) = 0.60784 in, c = a / beta1
//   = 0.71511 in; toe d 8.6875: phi Mn = 0.9 As fy (d - a/2) = 11695.1 lb in/in, eps_t =
//   0.003 (d/c - 1) = 0.033445; heel d 9.6875: 13090.1 and 0.037641 (10.2, 10.3.5);
// - stem #7 at 12 (As 0.05 in^2/in), d 7.5625: a = 1.17647, eps_t = 0.013392 (10.3.5);
// - toe and heel minimum steel waived by 10.5.3: 4/3 Mu at most 4/3 x 6480 = 8640 < phi Mn.
constexpr double kToePhiMn = 11695.1;
constexpr double kHeelPhiMn = 13090.1;

struct TAci02HandRatio {
    int checkId;
    THandRatioOfFactors ratio;
    bool passes;
};

const TAci02HandRatio kAci02Ratios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return hand::Bearing(gD, gH).ToeMoment() / kToePhiMn; }, true},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return std::min(13125.0 * gD, 4050.0 * gH) / kHeelPhiMn; }, true},
    {CHECK_TOE_MIN_STRAIN, [](double, double) { return 0.004 / 0.033445; }, true},
    {CHECK_HEEL_MIN_STRAIN, [](double, double) { return 0.004 / 0.037641; }, true},
    {CHECK_STEM_MAX_STEEL, [](double, double) { return 0.004 / 0.013392; }, true},
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.0; }, true},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.0; }, true},
};

class Aci02DefaultWallByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterACI02Equations();
        SetBuildingCode(BUILDING_CODE_IBC_2003);
    }
};

} // namespace

TEST_F(Aci02DefaultWallByHandTest, GoverningRatiosOfTheCodesFormulas)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    for (const TAci02HandRatio& hand : kAci02Ratios) {
        SCOPED_TRACE(hand.checkId);
        const double largest = GoverningHandRatio(results, hand.ratio).ratio;
        const CExtremeCheck* check = governing.FindGoverningCheck(hand.checkId);
        ASSERT_NE(check, nullptr);
        EXPECT_NEAR(check->ratio, largest, 1e-4 * std::max(largest, 1e-3));
        EXPECT_EQ(check->passed, hand.passes);
    }
}

TEST_F(Aci02DefaultWallByHandTest, TheToeShowsTheEditionsFlexureGroups)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CDisplayGroupedEquationCollection& display = results.GetStrengthResults(0)->GetToeResults().GetDisplayCollection();
    std::vector<std::string> titles;
    for (int g = 0; g < display.GetGroupCount(); ++g)
        titles.emplace_back(display.GetGroup(g)->GetTitle().GetString());
    for (const char* title : {"Flexure Check (ACI 318-02 10.2)", "Minimum Strain Check (ACI 318-02 10.3.5)",
                              "Minimum Steel Check (ACI 318-02 10.5.1)"})
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
}
