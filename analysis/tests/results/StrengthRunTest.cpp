#include "analysis/checks/CheckIds.h"
#include "analysis/checks/CheckSummaryReportItem.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/results/HandRatios.h"
#include "model/units/TzqQuantityManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The default footing by hand under Dead (gD) and Earth (gH) factors: the toe under the pressure
// of the factored resultant (FootingHand.h; 1.2D + 1.6H: |sum M| about C 4638.0, shear at d
// 157.21), heel moment 13125 and shear 437.5 per gD, stem base moment 4050 and shear 112.5 per
// gH; the heel moment limited by the stem base moment.
// Capacities (#5 at 12 in, covers 3 and 2, f'c 3000, fy 60000): phi Mn 11695.1 (toe) and
// 13090.1 (heel), phi Vc 713.75 and 795.91, stem phi Vc 621.33 lb/in.
struct THandRatio {
    int checkId;
    THandRatioOfFactors ratio;
};

const THandRatio kHandRatios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return hand::Bearing(gD, gH).ToeMoment() / 11695.1; }},
    {CHECK_TOE_SHEAR,
     [](double gD, double gH) { return hand::Bearing(gD, gH).ToeShearAt(hand::kToeShearSection) / 713.75; }},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return std::min(13125.0 * gD, 4050.0 * gH) / 13090.1; }},
    {CHECK_HEEL_SHEAR, [](double gD, double) { return 437.5 * gD / 795.91; }},
    {CHECK_STEM_SHEAR, [](double, double gH) { return 112.5 * gH / 621.33; }},
};

class StrengthRunTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
    }
};

} // namespace

TEST_F(StrengthRunTest, GoverningRatiosAreTheLargestHandRatios)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    for (const THandRatio& hand : kHandRatios) {
        SCOPED_TRACE(hand.checkId);
        const TGoverningHandRatio largest = GoverningHandRatio(results, hand.ratio);
        const CExtremeCheck& check = *governing.FindGoverningCheck(hand.checkId);
        EXPECT_NEAR(check.ratio, largest.ratio, 2e-3 * largest.ratio);
        EXPECT_EQ(check.combinationIndex, largest.combinationIndex);
        EXPECT_EQ(check.checkMode, CExtremeCheck::MODE_STRENGTH);
    }

    ASSERT_EQ(governing.GetCheckGroupCount(), 4);
    const char* const groups[] = {"Stability Checks", "Toe Checks", "Heel Checks", "Stem Checks"};
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(governing.GetCheckGroup(g)->name, groups[g]);
    const CExtremeCheck& heelShear = *governing.FindGoverningCheck(CHECK_HEEL_SHEAR);
    CString descriptor;
    descriptor.Format("%0.3lf - %s", heelShear.ratio, heelShear.name.GetString());
    bool listed = false;
    for (int i = 0; i < governing.GetCheckGroup(2)->GetCheckDescriptorCount(); ++i)
        listed = listed || governing.GetCheckGroup(2)->GetCheckDescriptor(i)->text == descriptor;
    EXPECT_TRUE(listed) << descriptor.GetString();
}

TEST_F(StrengthRunTest, TheWorkedCombinationAndTheExtremes)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CStrengthResults* worked = nullptr;
    double largestDead = 0.0;
    double largestToe = 0.0;
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& strength = *results.GetStrengthResults(i);
        largestDead = std::max(largestDead, Factor(strength, LS_DEAD));
        const hand::TBearing bearing = hand::Bearing(Factor(strength, LS_DEAD), Factor(strength, LS_EARTH));
        largestToe = std::max(largestToe, bearing.ToeMoment());
        if (Factor(strength, LS_DEAD) == 1.2 && Factor(strength, LS_EARTH) == 1.6)
            worked = &strength;
    }
    ASSERT_NE(worked, nullptr) << "1.2D + 1.6H";
    const struct {
        int checkId;
        const char* ratio;
    } shown[] = {{CHECK_TOE_MOMENT, "0.397"}, {CHECK_TOE_SHEAR, "0.220"}, {CHECK_HEEL_MOMENT, "0.495"},
                 {CHECK_HEEL_SHEAR, "0.660"}};
    for (const auto& s : shown) {
        const double ratio = s.checkId < CHECK_GROUP_HEEL ? worked->GetToeResults().GetCheckRatio(s.checkId)
                                                          : worked->GetHeelResults().GetCheckRatio(s.checkId);
        EXPECT_EQ(CCheckSummaryReportItem::RatioText(ratio), s.ratio) << s.checkId;
    }
    EXPECT_NEAR(results.GetHeelExtreme(), 13125.0 * largestDead, 1.0);
    EXPECT_NEAR(largestToe, 4638.0, 0.01) << "at 1.2D + 1.6H";
    EXPECT_NEAR(results.GetToeExtreme(), largestToe, 1.0);
    EXPECT_EQ(results.GetStemExtreme(), 0.0);
}

TEST_F(StrengthRunTest, StrengthTableColumnsByStemAndSupport)
{
    struct TCase {
        const char* what;
        std::function<void(CRetWall&)> change;
        std::vector<std::string> firstColumns;
        std::size_t count;
    };
    const std::vector<std::string> reinforced = {"Stem\nM-applied", "Stem\nM-allow", "Stem\nV-applied",
                                                 "Stem\nV-allow", "Stem\nMin. ld", "Stem\nActual ld"};
    // Entries 1-18; a restrained wall drops the strain and steel entries 7-10, an unreinforced
    // stem all of 5-10.
    const TCase cases[] = {
        {"cantilever", [](CRetWall&) {}, reinforced, 18},
        {"restrained", [](CRetWall& wall) { Edit(wall, wall.m_HasLateralSupport, TRUE); }, reinforced, 14},
        {"unreinforced", [](CRetWall& wall) { Edit(wall, wall.m_ReinforcementLayout, LAYOUT_UNREINFORCED); },
         {"Stem\nM-applied", "Stem\nM-allow", "Stem\nV-applied", "Stem\nV-allow", "Heel\nM-applied", "Heel\nM-allow"},
         12},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(Wall());
        CResultsCIP results;
        results.Calculate(Inputs());
        const auto& columns = results.GetStrengthTable()->GetCombinationColumns();
        ASSERT_EQ(columns.size(), c.count);
        for (std::size_t i = 0; i < c.firstColumns.size(); ++i)
            EXPECT_EQ(columns[i].text, c.firstColumns[i].c_str());
        EXPECT_EQ(columns.back().text, "Toe\nV-allow");
        for (std::size_t i = 1; i < columns.size(); ++i)
            EXPECT_EQ(columns[i].id, columns[i - 1].id + 1);
    }
}

TEST_F(StrengthRunTest, StrengthTableRowsShowTheHandValues)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CGenericResultsContainer& table = *results.GetStrengthTable();
    ASSERT_EQ(table.GetRows().size(), static_cast<std::size_t>(results.GetStrengthResultsCount()));
    const auto column = [&](const char* text) {
        const auto& columns = table.GetCombinationColumns();
        return std::find_if(columns.begin(), columns.end(), [&](const TResultColumn& c) { return c.text == text; })->id;
    };
    const CQuantity* shear = GetTzqQuantityManager()->GetQuantity(TQ_CONCRETE_MASONRY_SHEAR_FORCE);
    for (std::size_t r = 0; r < table.GetRows().size(); ++r) {
        const CStrengthResults& strength = *results.GetStrengthResults(static_cast<int>(r));
        const ILoadCaseDisplayResultsProvider& row = *table.GetRows()[r];
        CString text;
        EXPECT_EQ(row.GetLoadCaseName(text), strength.name);
        const double heelShear = shear->ToDisplayUnits(437.5 * Factor(strength, LS_DEAD));
        EXPECT_NEAR(std::atof(row.GetDisplayValue(text, column("Heel\nV-applied"))), heelShear, 0.01 * heelShear);
        const double stemShear = shear->ToDisplayUnits(112.5 * Factor(strength, LS_EARTH));
        EXPECT_NEAR(std::atof(row.GetDisplayValue(text, column("Stem\nV-applied"))), stemShear, 0.01 * stemShear);
    }
}

TEST_F(StrengthRunTest, FootingFacesAndFreshFootingCalculations)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CStrengthResults* heelGoverning = nullptr;
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& s = *results.GetStrengthResults(i);
        if (heelGoverning == nullptr || s.GetHeelResults().GetCheckRatio(CHECK_HEEL_MOMENT) >
                                            heelGoverning->GetHeelResults().GetCheckRatio(CHECK_HEEL_MOMENT))
            heelGoverning = &s;
    }
    const auto heel = results.CalculateHeel(Inputs(), *heelGoverning);
    ASSERT_NE(heel, nullptr);
    EXPECT_DOUBLE_EQ(heel->GetCheckRatio(CHECK_HEEL_MOMENT), heelGoverning->GetHeelResults().GetCheckRatio(CHECK_HEEL_MOMENT))
        << "unchanged inputs, the same heel";
    const auto toe = results.CalculateToe(Inputs(), *heelGoverning);
    ASSERT_NE(toe, nullptr);
    EXPECT_NEAR(toe->GetDesignValue(35), 11695.1, 1.0) << "phi Mn of #5 at 12 in";

    // #5 at 6 in doubles the heel steel: As = 0.0517 in^2/in, so phi Mn grows.
    Edit(Wall(), Wall().m_HeelBarSpacing, 6.0);
    const auto denser = results.CalculateHeel(Inputs(), *heelGoverning);
    EXPECT_GT(denser->GetDesignValue(35), 1.8 * heel->GetDesignValue(35));
    EXPECT_LT(denser->GetCheckRatio(CHECK_HEEL_MOMENT), heel->GetCheckRatio(CHECK_HEEL_MOMENT));
}

TEST_F(StrengthRunTest, ChecksSummaryOfTheDefaultProject)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    CCheckSummaryReportItem summary;
    summary.SetChecks(results.GetGoverningChecks());
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    ASSERT_EQ(summary.GetRowCount(), 4 + governing.GetGoverningCheckCount());
    std::vector<std::string> titles;
    std::string shown;
    for (int row = 1; row <= summary.GetRowCount(); ++row) {
        const CString first = summary.GetText(row, 1);
        if (!first.IsEmpty())
            titles.emplace_back(static_cast<const char*>(first));
        shown += std::string(summary.GetText(row, 2)) + "  " + std::string(summary.GetText(row, 3)) + "  " +
                 std::string(first) + std::string(summary.GetText(row, 6)) + "\n";
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"----- Stability Checks -----", "----- Toe Checks -----",
                                                "----- Heel Checks -----", "----- Stem Checks -----"}));
    std::printf("%s", shown.c_str());

    // The rows whose ratio follows by hand. Stability: ResultsCIPTest. The heel's shear governs
    // at 1.4D (437.5 x 1.4 / 795.91), the toe's at 1.2D + 1.6H (157.21 / 713.75 under the
    // factored resultant's pressure), the toe moment too (4638.0 / 11695.1), the heel moment at
    // 1.2D + 1.6H (the stem base limits it, 6480 lb-in/in). Strains with a = As fy / (0.85 f'c),
    // c = a / 0.85 and
    // et = 0.003 (d - c) / c against 0.004: toe and heel #5 at 12 in (As 0.025833, c 0.7151,
    // d 8.6875 and 9.6875), stem #7 at 12 in (As 0.05, c 1.3841, d 7.5625). Stem moment
    // 6480 / (0.9 x 0.05 x 60000 x (7.5625 - 0.5882)). Transverse bars at 12 in of 18 allowed.
    struct TRow {
        const char* group;
        const char* name;
        const char* ratio;
        const char* combination;
    };
    const TRow rows[] = {
        {"Stability Checks", "Overturning", "0.157", "1.0D + 1.0H"},
        {"Stability Checks", "Sliding", "0.456", "1.0D + 1.0H"},
        {"Stability Checks", "Bearing Pressure", "0.319", "1.0D + 1.0H"},
        {"Stability Checks", "Bearing Eccentricity", "0.070", "1.0D + 1.0H"},
        {"Toe Checks", "Shear", "0.220", "1.2D + 1.6H"},
        {"Toe Checks", "Moment", "0.397", "1.2D + 1.6H"},
        {"Toe Checks", "Min Strain", "0.120", "1.2D + 1.6H"},
        {"Toe Checks", "S&T Max Spacing", "0.667", "1.2D + 1.6H"},
        {"Heel Checks", "Shear", "0.770", "1.4D"},
        {"Heel Checks", "Moment", "0.495", "1.2D + 1.6H"},
        {"Heel Checks", "Min Strain", "0.106", "1.2D + 1.6H"},
        {"Heel Checks", "S&T Max Spacing", "0.667", "1.2D + 1.6H"},
        {"Stem Checks", "Moment", "0.344", "1.2D + 1.6H"},
        {"Stem Checks", "Shear", "0.290", "1.2D + 1.6H"},
        {"Stem Checks", "Max Steel", "0.299", "1.2D + 1.6H"},
        {"Stem Checks", "Horz Bar Spacing", "0.667", "1.2D + 1.6H"},
    };
    for (const TRow& expected : rows) {
        SCOPED_TRACE(std::string(expected.group) + " " + expected.name);
        int row = 1;
        while (row <= summary.GetRowCount() && summary.GetText(row, 1) != CString("----- ") + expected.group + " -----")
            ++row;
        ++row;
        while (row <= summary.GetRowCount() && summary.GetText(row, 1).IsEmpty() &&
               summary.GetText(row, 3) != expected.name)
            ++row;
        ASSERT_LE(row, summary.GetRowCount());
        ASSERT_TRUE(summary.GetText(row, 1).IsEmpty()) << "within its group";
        EXPECT_EQ(summary.GetText(row, 2), expected.ratio);
        EXPECT_EQ(summary.GetText(row, 6), expected.combination);
    }
}

TEST_F(StrengthRunTest, GoverningChecksCarryTheirModesAndDescriptorKeys)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    ASSERT_GT(governing.GetGoverningCheckCount(), 4);
    std::vector<std::pair<DWORD, std::string>> expected[4];
    for (int i = 0; i < governing.GetGoverningCheckCount(); ++i) {
        const CExtremeCheck& check = *governing.GetGoverningCheck(i);
        SCOPED_TRACE(check.checkId);
        EXPECT_EQ(check.checkMode,
                  check.checkId <= CHECK_BEARING_ECCENTRICITY ? CExtremeCheck::MODE_STABILITY : CExtremeCheck::MODE_STRENGTH);
        const int group = check.groupId == 0 ? 0 : check.groupId == CHECK_GROUP_TOE ? 1 : check.groupId == CHECK_GROUP_HEEL ? 2 : 3;
        CString text;
        text.Format("%0.3lf - %s", check.ratio, check.name.GetString());
        const DWORD key = (static_cast<DWORD>(check.combinationIndex & 0xFFFF) << 16) |
                          static_cast<DWORD>((check.checkId & 0xFF) << 8) | static_cast<DWORD>(check.groupId & 0xFF);
        expected[group].emplace_back(key, static_cast<const char*>(text));
    }
    ASSERT_EQ(governing.GetCheckGroupCount(), 4);
    for (int g = 0; g < 4; ++g) {
        std::stable_sort(expected[g].begin(), expected[g].end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const CCheckGroup& group = *governing.GetCheckGroup(g);
        std::vector<std::pair<DWORD, std::string>> listed;
        for (int i = 0; i < group.GetCheckDescriptorCount(); ++i)
            listed.emplace_back(group.GetCheckDescriptor(i)->key, static_cast<const char*>(group.GetCheckDescriptor(i)->text));
        EXPECT_EQ(listed, expected[g]) << group.name.GetString();
    }
}

TEST_F(StrengthRunTest, TwoLoadSetsPrefixTheLabelsAndTheIndexRunsOn)
{
    CResultsCIP single;
    single.Calculate(Inputs());
    const int perLoadSet = single.GetStrengthResultsCount();
    Inputs().AddLoadSet("Second");
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_EQ(results.GetStrengthResultsCount(), 2 * perLoadSet);
    CStringArray names;
    results.GetStrengthCombinationNames(names);
    ASSERT_EQ(names.GetSize(), 2 * perLoadSet);
    const CGenericResultsContainer& table = *results.GetStrengthTable();
    ASSERT_EQ(table.GetRows().size(), static_cast<std::size_t>(2 * perLoadSet));
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& strength = *results.GetStrengthResults(i);
        const CString text = single.GetStrengthResults(i % perLoadSet)->name;
        EXPECT_EQ(strength.name, CString(i < perLoadSet ? "Load Case 1:  " : "Second:  ") + text);
        EXPECT_EQ(names[i], text) << "the combination's text alone";
        EXPECT_EQ(strength.loadSetIndex, i / perLoadSet);
        CString row;
        EXPECT_EQ(table.GetRows()[i]->GetLoadCaseName(row), strength.name);
        for (const int id : {CHECK_TOE_MOMENT, CHECK_HEEL_SHEAR, CHECK_STEM_SHEAR}) {
            const CDesignCheck* check = id < CHECK_GROUP_HEEL    ? strength.toe.GetChecks().FindCheck(id)
                                        : id < CHECK_GROUP_STEM ? strength.heel.GetChecks().FindCheck(id)
                                                                : strength.stem.GetStemChecks().FindCheck(id);
            ASSERT_NE(check, nullptr) << id;
            EXPECT_EQ(check->combinationIndex, i) << id;
            EXPECT_EQ(check->label, strength.name) << id;
        }
    }
    // Equal load sets: the first of equal ratios governs, from the first load set.
    for (const int id : {CHECK_HEEL_SHEAR, CHECK_STEM_SHEAR}) {
        const CExtremeCheck& both = *results.GetGoverningChecks().FindGoverningCheck(id);
        const CExtremeCheck& alone = *single.GetGoverningChecks().FindGoverningCheck(id);
        EXPECT_EQ(both.combinationIndex, alone.combinationIndex) << id;
        EXPECT_EQ(both.label, CString("Load Case 1:  ") + alone.label) << id;
    }
}

TEST_F(StrengthRunTest, DemandsACodeDoesNotWorkOutReadCantCalcAndFail)
{
    // No equations of this code are registered: its demands are unknown, never 0.
    SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 0);
    const CStrengthResults& strength = *results.GetStrengthResults(0);
    const struct {
        const CDesignCheckManager* checks;
        int checkId;
    } unknown[] = {
        {&strength.toe.GetChecks(), CHECK_TOE_MIN_STEEL},   {&strength.toe.GetChecks(), CHECK_TOE_DEVELOPMENT},
        {&strength.heel.GetChecks(), CHECK_HEEL_MIN_STEEL}, {&strength.heel.GetChecks(), CHECK_HEEL_DEVELOPMENT},
        {&strength.stem.GetStemChecks(), CHECK_STEM_C_D_LIMIT},
    };
    for (const auto& u : unknown) {
        SCOPED_TRACE(u.checkId);
        const CDesignCheck* check = u.checks->FindCheck(u.checkId);
        ASSERT_NE(check, nullptr);
        EXPECT_FALSE(check->passed);
        EXPECT_EQ(check->ratio, DBL_MAX);
        EXPECT_TRUE(check->requiredDescription == "Can't calc" || check->capacityDescription == "Can't calc");
    }
}
