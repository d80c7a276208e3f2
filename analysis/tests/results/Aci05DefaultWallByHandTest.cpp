#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/AciDefaultWallByHand.h"
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/aci318/aci318_05/ACI05EquationFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// IBC 2006 designs to ACI 318-05, whose changes (ψ for α, β, γ; ρt; fyt; 21.5.4.2) leave the
// default wall's numbers as ACI 318-02 has them.
class Aci05DefaultWallByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterACI02Equations();
        RegisterACI05Equations();
        SetBuildingCode(BUILDING_CODE_IBC_2006);
    }
};

} // namespace

TEST_F(Aci05DefaultWallByHandTest, GoverningRatiosOfTheCodesFormulas)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    ExpectAciDefaultWallRatios(results);
}

TEST_F(Aci05DefaultWallByHandTest, TheGroupsNameTheEdition)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const std::vector<std::string> toe = DisplayTitles(results.GetStrengthResults(0)->GetToeResults().GetDisplayCollection());
    for (const char* title : {"Shear Check (ACI 318-05 11.1.1, 11.3.1)", "Flexure Check (ACI 318-05 10.2)",
                              "Development Check (ACI 318-05 12.12, 12.2.3)"})
        EXPECT_NE(std::find(toe.begin(), toe.end(), title), toe.end()) << title;
    const std::vector<std::string> capacity =
        DisplayTitles(results.GetStrengthResults(0)->stem.GetMomentResults().GetCapacity().GetDisplayCollection());
    ASSERT_FALSE(capacity.empty());
    EXPECT_EQ(capacity.front().find("Capacity (ACI 318-05 10.2)"), 0u) << capacity.front();
}

TEST_F(Aci05DefaultWallByHandTest, TheStemBarsAreDevelopedByTheirHooksAtTheBase)
{
    // 12.5.2: ldh = 0.02·1.0·1.0·60000/√3000·0.875 = 19.170 in; × 0.34412 = 6.60 in (4.62 with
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
    EXPECT_EQ(display.GetTitle(), CString("Development Check (ACI 318-05 12.12, 12.2.3)"));
    const std::vector<std::string> rows = DisplayRows(display);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.front(), "{M\xBBu~p~l\xF7\xA7" "fM\xBBn~p~l} = {(6.48 ft\xB7k/ft)\xF7(18.83 ft\xB7k/ft)} = 0.3441");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "\xA7y\xBB" "e = 1.0"), rows.end()) << "the edition's symbol";
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "l\xBB" "d\xBBh=0.02*\xA7y\xBB" "e*\xA7l*{f\xBBy\xF7\xA5" "F'\xBB" "c}*d\xBB" "b = 0.02*(1.0)*(1.0)*{(60000 psi)\xF7\xA5(3000 psi)}*(0.88 in) = 19.17 in"),
              rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "8d\xBB" "b minimum controls"), rows.end());
    EXPECT_EQ(rows.back(), "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 9 in    \xA7\xB3    l\xBB" "d\xBBh = 7 in");
}
