#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/results/HandRatios.h"
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/EquationDisplayGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

namespace {

// The default wall under ACI 318-02 by hand (f'c 3000 psi, beta1 0.85, fy 60000 psi):
// - footing #5 at 12 (As 0.31/12 in^2/in): a = As fy / (0.85 f'c) = 0.60784 in, c = a / beta1
//   = 0.71511 in; toe d 8.6875: phi Mn = 0.9 As fy (d - a/2) = 11695.1 lb in/in, eps_t =
//   0.003 (d/c - 1) = 0.033445; heel d 9.6875: 13090.1 and 0.037641 (10.2, 10.3.5);
// - stem #7 at 12 (As 0.05 in^2/in), d 7.5625: a = 1.17647, eps_t = 0.013392 (10.3.5);
// - toe and heel minimum steel waived by 10.5.3: 4/3 Mu at most 4/3 x 6480 = 8640 < phi Mn;
// - stem #7 bars hooked into the footing (12.5): ldh = 0.02 fy / sqrt(f'c) db = 19.170 in, times
//   Mu/phi Mn = 6480 / 18830.5 = 0.34412 gives 6.60 in (4.62 with 0.7), so 8 db = 7.0 in governs
//   against 12 - 3 = 9 in available; the bars are developed at the base, where phi Mn = 0.9 x
//   0.05 x 60000 x (7.5625 - 1.17647/2) = 18830.5 lb in/in carries 4050 gH, and the stem's minimum
//   steel is waived (4/3 x 6480 = 8640);
// - one-way shear without stirrups (11.3.1.1 per inch): phi Vn = 0.75 x 2 sqrt(f'c) d = 621.32
//   (stem), 713.75 (toe) and 795.91 lb/in (heel), against the demands of FootingHand.h, 437.5 gD
//   on the heel and 112.5 gH on the stem;
// - shrinkage and temperature steel of the 12 in footing, #5 in two mats at 12 in (7.12.2):
//   0.62 / (12 x 12) = 0.0043056 against 0.0018 (Grade 60), spacing 12 in against 5 x 12 = 60
//   limited to 18 in;
// - the stem's horizontal #5 at 12 in in the 10 in stem (14.3.3, 14.3.5): (0.31 / 12) / 10 =
//   0.0025833 against 0.0020 (No. 5 bars of Grade 60), spacing 12 in against 3 x 10 = 30 limited
//   to 18 in.
constexpr double kToePhiMn = 11695.1;
constexpr double kHeelPhiMn = 13090.1;
constexpr double kStemPhiMn = 18830.5;
constexpr double kStemPhiVn = 621.32;
constexpr double kToePhiVn = 713.75;
constexpr double kHeelPhiVn = 795.91;

struct TAci02HandRatio {
    int checkId;
    THandRatioOfFactors ratio;
    bool passes;
    // Relative: the toe's shear is read at the analysis' stations, as StrengthRunTest allows.
    double tolerance = 1e-4;
};

const TAci02HandRatio kAci02Ratios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return hand::Bearing(gD, gH).ToeMoment() / kToePhiMn; }, true},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return std::min(13125.0 * gD, 4050.0 * gH) / kHeelPhiMn; }, true},
    {CHECK_TOE_MIN_STRAIN, [](double, double) { return 0.004 / 0.033445; }, true},
    {CHECK_HEEL_MIN_STRAIN, [](double, double) { return 0.004 / 0.037641; }, true},
    {CHECK_STEM_MAX_STEEL, [](double, double) { return 0.004 / 0.013392; }, true},
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.0; }, true},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.0; }, true},
    {CHECK_STEM_MOMENT, [](double, double gH) { return 4050.0 * gH / kStemPhiMn; }, true},
    {CHECK_STEM_MIN_STEEL, [](double, double) { return 0.0; }, true},
    {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.0 / 9.0; }, true},
    {CHECK_TOE_SHEAR, [](double gD, double gH) { return hand::Bearing(gD, gH).ToeShearAt(hand::kToeShearSection) / kToePhiVn; }, true,
     2e-3},
    {CHECK_HEEL_SHEAR, [](double gD, double) { return 437.5 * gD / kHeelPhiVn; }, true},
    {CHECK_STEM_SHEAR, [](double, double gH) { return 112.5 * gH / kStemPhiVn; }, true},
    {CHECK_TOE_ST_MIN_RHO, [](double, double) { return 0.0018 / (0.62 / 144.0); }, true},
    {CHECK_HEEL_ST_MIN_RHO, [](double, double) { return 0.0018 / (0.62 / 144.0); }, true},
    {CHECK_TOE_ST_MAX_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
    {CHECK_HEEL_ST_MAX_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
    {CHECK_STEM_HORZ_BAR_RHO, [](double, double) { return 0.0020 / (0.31 / 120.0); }, true},
    {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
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
        EXPECT_NEAR(check->ratio, largest, hand.tolerance * std::max(largest, 1e-3));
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
    for (const char* title : {"Shear Check (ACI 318-02 11.1.1, 11.3.1)", "Flexure Check (ACI 318-02 10.2)",
                              "Minimum Strain Check (ACI 318-02 10.3.5)", "Minimum Steel Check (ACI 318-02 10.5.1)"})
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;

    const CEquationDisplayGroup& shear = *display.GetGroup(static_cast<int>(
        std::find(titles.begin(), titles.end(), "Shear Check (ACI 318-02 11.1.1, 11.3.1)") - titles.begin()));
    const std::vector<CString> rows = ReportRows(*shear.GetEquation(0));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Find("V\xBB" "c~p~l=2*\xA5" "F'\xBB" "c*d = 2*\xA5(3000 psi)*(8.69 in) = "), 0);
    EXPECT_EQ(rows[1].Find("\xA7" "fV\xBBn~p~l=\xA7" "f~v*V\xBB" "c~p~l = (0.750)*"), 0);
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
    const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_BASE_DEVELOPMENT);
    ASSERT_NE(check, nullptr);
    const CStemDevelopmentCheckEqnMgr& manager =
        results.GetStrengthResults(check->combinationIndex)->stem.GetBaseDevelopmentCheck().GetManager();
    ASSERT_NE(manager.GetConcreteGroup(), nullptr);
    CEquationDisplayGroup display;
    ASSERT_TRUE(manager.GetConcreteGroup()->GetGroup()->FillDisplayGroup(13, &display));
    EXPECT_EQ(display.GetTitle(), CString("Development Check (ACI 318-02 12.12, 12.2.3)"));
    std::vector<std::string> rows;
    for (int e = 0; e < display.GetEquationCount(); ++e) {
        for (const CString& row : ReportRows(*display.GetEquation(e)))
            rows.emplace_back(row.GetString());
    }
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.front(), "{M\xBBu~p~l\xF7\xA7" "fM\xBBn~p~l} = {(6.48 ft\xB7k/ft)\xF7(18.83 ft\xB7k/ft)} = 0.3441");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "8d\xBB" "b minimum controls"), rows.end());
    EXPECT_EQ(rows.back(), "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 9 in    \xA7\xB3    l\xBB" "d\xBBh = 7 in");
}

TEST_F(Aci02DefaultWallByHandTest, EveryCheckHasARatio)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    ASSERT_GT(governing.GetGoverningCheckCount(), 20);
    for (int i = 0; i < governing.GetGoverningCheckCount(); ++i) {
        const CExtremeCheck& check = *governing.GetGoverningCheck(i);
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
    std::vector<std::string> rows;
    for (int e = 0; e < display.GetEquationCount(); ++e) {
        for (const CString& row : ReportRows(*display.GetEquation(e)))
            rows.emplace_back(row.GetString());
    }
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
    EXPECT_EQ(ReportRows(*shrinkage->GetEquation(0)).back(),
              CString("\xA7r\xBBS\xBBT\xBB_\xBBp\xBBr\xBBo\xBBv = 0.0043    \xA7\xB3    \xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = 0.0018"));
    EXPECT_EQ(ReportRows(*shrinkage->GetEquation(1)).back(),
              CString("s\xBBS\xBBT = 12 in    \xA7\xA3    s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = 18 in"));
}
