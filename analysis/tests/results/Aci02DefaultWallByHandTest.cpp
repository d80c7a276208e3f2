/*
 * Calculates the default wall under ACI 318-02 and compares governing ratios and report text with
 * hand-worked values. Each test fills its own CResultsCIP from Inputs(), so Calculate has to run
 * before results are read, and no results pass between tests. From there a test goes either to the
 * governing checks or to one combination's strength results and the equation groups displayed for
 * its toe or stem. The text comparisons cover rounding, units and symbol bytes as well as the
 * numbers, so a formatting change fails them too.
 */
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/AciDefaultWallByHand.h"
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

namespace {

class Aci02DefaultWallByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterACI02Equations();
        // IBC 2003 is the code that selects ACI 318-02; it is set before a test body calls
        // Calculate.
        SetBuildingCode(BUILDING_CODE_IBC_2003);
    }
};

} // namespace

TEST_F(Aci02DefaultWallByHandTest, GoverningRatiosOfTheCodesFormulas)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    // With more than one combination, the governing ratios come from a real choice between
    // combinations.
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    ExpectAciDefaultWallRatios(results);
}

TEST_F(Aci02DefaultWallByHandTest, TheToeShowsTheEditionsFlexureGroups)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CDisplayGroupedEquationCollection& display = results.GetStrengthResults(0)->GetToeResults().GetDisplayCollection();
    const std::vector<std::string> titles = DisplayTitles(display);
    for (const char* title : {"Shear Check (ACI 318-02 11.1.1, 11.3.1)", "Flexure Check (ACI 318-02 10.2)",
                              "Minimum Strain Check (ACI 318-02 10.3.5)", "Minimum Steel Check (ACI 318-02 10.5.4, 7.12.2.1)"})
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;

    // A title's position serves as its group index, so DisplayTitles must list one title per
    // group, in group order.
    const CEquationDisplayGroup& shear = *display.GetGroup(static_cast<int>(
        std::find(titles.begin(), titles.end(), "Shear Check (ACI 318-02 11.1.1, 11.3.1)") - titles.begin()));
    const std::vector<CString> rows = ReportRows(*shear.GetEquation(0));
    ASSERT_EQ(rows.size(), 3u);
    // Find(...) == 0 matches the start of the row only. The literals are split after an escape
    // where the next letter is a hex digit, such as c or F, which would otherwise be read as part
    // of the escape.
    EXPECT_EQ(rows[0].Find("V\xBB" "c~p~l=2*\xA5" "F'\xBB" "c*d = 2*\xA5(3000 psi)*(8.69 in) = "), 0);
    EXPECT_EQ(rows[1].Find("\xA7" "fV\xBBn~p~l=\xA7" "f~v*V\xBB" "c~p~l = (0.750)*"), 0);
    // 0.75 x 2 x sqrt(3000) x 8.6875 = 713.75 lb/in, times 12 = 8.57 k/ft; the 8.69 in above is
    // the rounded depth.
    EXPECT_EQ(rows[2].Find("\xA7" "fV\xBBn~p~l = 8.57 k/ft    \xA7\xB3    V\xBBu~p~l = "), 0);

    const CDisplayGroupedEquationCollection& stemShear =
        results.GetStrengthResults(0)->stem.GetShearResults().GetCapacity().GetDisplayCollection();
    ASSERT_GT(stemShear.GetGroupCount(), 0);
    EXPECT_EQ(stemShear.GetGroup(0)->GetTitle(), CString("Shear Capacity (ACI 318-02 11.1.1, 11.3.1) @ 0 ft from base"));
}


TEST_F(Aci02DefaultWallByHandTest, TheStemBarsAreDevelopedByTheirHooksAtTheBase)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    // The governing check carries the index of its combination, which leads back to the equations
    // behind it.
    const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_BASE_DEVELOPMENT);
    ASSERT_NE(check, nullptr);
    const CStemDevelopmentCheckEqnMgr& manager =
        results.GetStrengthResults(check->combinationIndex)->stem.GetBaseDevelopmentCheck().GetManager();
    ASSERT_NE(manager.GetConcreteGroup(), nullptr);
    CEquationDisplayGroup display;
    ASSERT_TRUE(manager.GetConcreteGroup()->GetGroup()->FillDisplayGroup(13, &display));
    EXPECT_EQ(display.GetTitle(), CString("Development Check (ACI 318-02 12.12, 12.2.3)"));
    const std::vector<std::string> rows = DisplayRows(display);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.front(), "{M\xBBu~p~l\xF7\xA7" "fM\xBBn~p~l} = {(6.48 ft\xB7k/ft)\xF7(18.83 ft\xB7k/ft)} = 0.3441");
    // For a #7 bar, 1200 / sqrt(3000) x 0.875 x 0.7 x 0.3441 = 4.62 in, less than 8 x 0.875 = 7
    // in, so the bar-diameter minimum sets the length.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "8d\xBB" "b minimum controls"), rows.end());
    EXPECT_EQ(rows.back(), "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 9 in    \xA7\xB3    l\xBB" "d\xBBh = 7 in");
}

TEST_F(Aci02DefaultWallByHandTest, EveryCheckHasARatio)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(governing.GetGoverningCheckCount(), 20);
    for (int i = 0; i < governing.GetGoverningCheckCount(); ++i) {
        const CExtremeCheck& check = *governing.GetGoverningCheck(i);
        // DBL_MAX and "Can't calc" count as checks without a result. EXPECT lets the loop go on
        // and name every such check.
        EXPECT_NE(check.ratio, DBL_MAX) << check.checkId << " " << check.name.GetString();
        EXPECT_NE(check.requiredDescription, "Can't calc") << check.checkId;
        EXPECT_NE(check.capacityDescription, "Can't calc") << check.checkId;
    }
}

TEST_F(Aci02DefaultWallByHandTest, TheStemsHorizontalSteelAndTheFootingsShrinkageSteelAreShown)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CStemShrinkTempSteelChecks& horizontal = results.GetStrengthResults(0)->stem.GetHorizontalSteelChecks();
    ASSERT_EQ(horizontal.GetPointCount(), 1);
    const CStemShrinkTempSteelCheckEqnMgr& manager = horizontal.GetPoint(0).GetManager();
    ASSERT_NE(manager.GetConcreteGroup(), nullptr);
    CEquationDisplayGroup display;
    ASSERT_TRUE(manager.GetConcreteGroup()->GetGroup()->FillDisplayGroup(16, &display));
    EXPECT_EQ(display.GetTitle(), CString("Wall Horizontal Steel (ACI 318-02 14.3.3, 14.3.5)"));
    const std::vector<std::string> rows = DisplayRows(display);
    // The whole list is compared, so an added, missing or reordered row fails. The ratio is 0.31 /
    // (12 x 10) = 0.0026, and the spacing limit is the smaller of 30 in and 18 in.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "\xA7r\xBBh={{A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz~w~s/s\xBBh\xBBo\xBBr\xBBz}\xF7t} = {{(0.31 in\xB2)/(12 in)}\xF7(10 in)} = 0.0026",
                        "\xA7r\xBBh\xBB_\xBBm\xBBi\xBBn = 0.0020",
                        "\xA7r\xBBh = 0.0026    \xA7\xB3    \xA7r\xBBh\xBB_\xBBm\xBBi\xBBn = 0.0020",
                        "3*t\xBBw\xBB" "a\xBBl\xBBl = 3*(10 in) = 30 in",
                        "18 inch limit governs",
                        "s\xBBm\xBB" "a\xBBx = 18 in",
                        "s\xBBh\xBBo\xBBr\xBBz = 12 in    \xA7\xA3    s\xBBh\xBBo\xBBr\xBBz\xBB_\xBBm\xBB" "a\xBBx = 18 in",
                    }));

    const CDisplayGroupedEquationCollection& toe = results.GetStrengthResults(0)->GetToeResults().GetDisplayCollection();
    const CEquationDisplayGroup* shrinkage = nullptr;
    for (int g = 0; g < toe.GetGroupCount(); ++g) {
        if (toe.GetGroup(g)->GetTitle() == "Shrinkage and Temperature Steel (ACI 318-02 7.12.2)")
            shrinkage = toe.GetGroup(g);
    }
    ASSERT_NE(shrinkage, nullptr);
    ASSERT_EQ(shrinkage->GetEquationCount(), 2);
    // 0.0043 matches 2 x 0.31 / (12 x 12), two layers of #5 at 12 in; one layer would give 0.0022.
    EXPECT_EQ(ReportRows(*shrinkage->GetEquation(0)).back(),
              CString("\xA7r\xBBS\xBBT\xBB_\xBBp\xBBr\xBBo\xBBv = 0.0043    \xA7\xB3    \xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = 0.0018"));
    EXPECT_EQ(ReportRows(*shrinkage->GetEquation(1)).back(),
              CString("s\xBBS\xBBT = 12 in    \xA7\xA3    s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = 18 in"));
}
