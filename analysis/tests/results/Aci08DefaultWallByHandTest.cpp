#include "analysis/tests/results/AciDefaultWallByHand.h"
#include "analysis/tests/results/AciEditionProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

namespace {

// IBC 2009 designs to ACI 318-08 and IBC 2012 to ACI 318-11; with λ 1.0 (normal-weight
// concrete) the default wall's numbers are those of ACI 318-02.
class Aci08DefaultWallByHandTest : public AciEditionProjectTest {
protected:
    std::string Titled(const char* text) const { return std::string(text).replace(std::string(text).find("@"), 1, GetParam().name); }
};

} // namespace

TEST_P(Aci08DefaultWallByHandTest, GoverningRatiosOfTheCodesFormulas)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    ExpectAciDefaultWallRatios(results);
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    for (int i = 0; i < governing.GetGoverningCheckCount(); ++i) {
        const CExtremeCheck& check = *governing.GetGoverningCheck(i);
        EXPECT_NE(check.ratio, DBL_MAX) << check.checkId << " " << check.name.GetString();
        EXPECT_NE(check.capacityDescription, "Can't calc") << check.checkId;
    }
}

TEST_P(Aci08DefaultWallByHandTest, TheShearCheckShowsLambdaFirst)
{
    // 11.2.1 per length on the toe: φVn = 0.75·2·1.0·√3000·8.6875 = 713.75 lb/in = 8.57 k/ft.
    CResultsCIP results;
    results.Calculate(Inputs());
    const CDisplayGroupedEquationCollection& display = results.GetStrengthResults(0)->GetToeResults().GetDisplayCollection();
    const std::vector<std::string> titles = DisplayTitles(display);
    const std::string shearTitle = Titled("Shear Check (@ 11.1.1, 11.2.1)");
    const auto shear = std::find(titles.begin(), titles.end(), shearTitle);
    ASSERT_NE(shear, titles.end()) << shearTitle;
    EXPECT_NE(std::find(titles.begin(), titles.end(), Titled("Flexure Check (@ 10.2)")), titles.end());
    const std::vector<CString> rows = ReportRows(*display.GetGroup(static_cast<int>(shear - titles.begin()))->GetEquation(0));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "\xA7l = 1.0");
    EXPECT_EQ(rows[1].Find("V\xBB" "c~p~l=2*\xA7l*\xA5" "F'\xBB" "c*d = 2*(1.0)*\xA5(3000 psi)*(8.69 in) = "), 0);
    EXPECT_EQ(rows[3].Find("\xA7" "fV\xBBn~p~l = 8.57 k/ft    \xA7\xB3    V\xBBu~p~l = "), 0);

    const std::vector<std::string> capacity =
        DisplayTitles(results.GetStrengthResults(0)->stem.GetMomentResults().GetCapacity().GetDisplayCollection());
    ASSERT_FALSE(capacity.empty());
    EXPECT_EQ(capacity.front().find(Titled("Capacity (@ 10.2)")), 0u) << capacity.front();
}

TEST_P(Aci08DefaultWallByHandTest, TheToeOfUniformThicknessTakesTheShrinkageSteelThoughPhiMnExceedsFourThirdsMu)
{
    // 10.5.4: 0.0018·b·h = 0.0018 × 12 = 0.0216 in²/in (Grade 60, 7.12.2.1(b)) against #5 at 12,
    // 0.31/12 = 0.025833 in²/in; φMn 11695.1 is more than 4/3 Mu (at most 8640), which 10.5.3 lets
    // waive 10.5.1 only.
    CResultsCIP results;
    results.Calculate(Inputs());
    const CDisplayGroupedEquationCollection& display = results.GetStrengthResults(0)->GetToeResults().GetDisplayCollection();
    const std::vector<std::string> titles = DisplayTitles(display);
    const auto minimum = std::find(titles.begin(), titles.end(), Titled("Minimum Steel Check (@ 10.5.4, 7.12.2.1)"));
    ASSERT_NE(minimum, titles.end());
    EXPECT_EQ(DisplayRows(*display.GetGroup(static_cast<int>(minimum - titles.begin()))),
              (std::vector<std::string>{
                  "Footing of uniform thickness: A\xBBs\xBB_\xBBm\xBBi\xBBn of 7.12.2.1 (10.5.4), not waived by 10.5.3",
                  "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = 0.0018",
                  "A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l=\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn*h = (0.0018)*(12 in) = 0.02 in\xB2/in",
                  "A\xBBs~p~l = 0.03 in\xB2/in    \xA7\xB3    A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = 0.02 in\xB2/in"}));
    const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(CHECK_TOE_MIN_STEEL);
    ASSERT_NE(check, nullptr);
    EXPECT_NEAR(check->ratio, 0.0018 * 12.0 / (0.31 / 12.0), 1e-9);
}

TEST_P(Aci08DefaultWallByHandTest, TheStemBarsAreDevelopedByTheirHooksAtTheBase)
{
    // 12.5.2: ldh = 0.02·1.0·60000/(1.0·√3000)·0.875 = 19.170 in; × 0.34412 = 6.60 in (4.62 with
    // 0.7) is below 8·db = 7.0 in, which governs against 12 − 3 = 9 in available.
    CResultsCIP results;
    results.Calculate(Inputs());
    const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_BASE_DEVELOPMENT);
    ASSERT_NE(check, nullptr);
    EXPECT_NEAR(check->ratio, 7.0 / 9.0, 1e-4);
    const CStemDevelopmentCheckEqnMgr& manager =
        results.GetStrengthResults(check->combinationIndex)->stem.GetBaseDevelopmentCheck().GetManager();
    ASSERT_NE(manager.GetConcreteGroup(), nullptr);
    CEquationDisplayGroup display;
    ASSERT_TRUE(manager.GetConcreteGroup()->GetGroup()->FillDisplayGroup(13, &display));
    EXPECT_EQ(std::string(display.GetTitle().GetString()), Titled("Development Check (@ 12.12, 12.2.3)"));
    const std::vector<std::string> rows = DisplayRows(display);
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "l\xBB" "d\xBBh=0.02*\xA7y\xBB" "e*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*d\xBB" "b = 0.02*(1.0)*{(60000 psi)\xF7{(1.0)*\xA5(3000 psi)}}*(0.88 in) = 19.17 in"),
              rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "8d\xBB" "b minimum controls"), rows.end());
    EXPECT_EQ(rows.back(), "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 9 in    \xA7\xB3    l\xBB" "d\xBBh = 7 in");
}

INSTANTIATE_TEST_SUITE_P(Editions, Aci08DefaultWallByHandTest,
                         testing::Values(TAciEdition{BUILDING_CODE_IBC_2009, "ACI 318-08"}, TAciEdition{BUILDING_CODE_IBC_2012, "ACI 318-11"}),
                         [](const testing::TestParamInfo<TAciEdition>& info) {
                             return info.param.code == BUILDING_CODE_IBC_2009 ? std::string("Ibc2009") : std::string("Ibc2012");
                         });
