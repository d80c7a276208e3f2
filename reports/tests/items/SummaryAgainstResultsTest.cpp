// The check summary, the checks view's groups and the stability sections of a calculated
// project against the checks its results hold, combination by combination.

#include "analysis/checks/CheckIds.h"
#include "analysis/checks/CheckSummaryReportItem.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "reports/equations/EquationCell.h"
#include "reports/items/StabilityCheckTables.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

// One check of one combination as its results object holds it.
struct THeld {
    double ratio = -1.0;
    bool passed = false;
    CString combination;
    int index = -1;
};

class SummaryAgainstResultsTest : public DefaultProjectTest {
protected:
    void Calculate()
    {
        m_results.Calculate(Inputs());
        m_summary.SetChecks(m_results.GetGoverningChecks());
    }

    // The largest ratio of that check over the combinations, the first of equals.
    THeld Largest(int checkId) const
    {
        THeld largest;
        const auto take = [&](const CDesignCheckManager& checks, const CString& combination, int index) {
            const CDesignCheck* check = checks.FindCheck(checkId);
            if (check != nullptr && check->ratio > largest.ratio)
                largest = {check->ratio, check->passed != FALSE, combination, index};
        };
        // Each check names its result's load set and combination.
        for (int i = 0; i < m_results.GetStabilityResultsCount(); ++i)
            take(m_results.GetStabilityResults(i)->checks, m_results.GetStabilityResults(i)->name, i);
        for (int i = 0; i < m_results.GetStrengthResultsCount(); ++i) {
            const CStrengthResults& strength = *m_results.GetStrengthResults(i);
            take(strength.toe.GetChecks(), strength.name, i);
            take(strength.heel.GetChecks(), strength.name, i);
            take(strength.stem.GetStemChecks(), strength.name, i);
        }
        return largest;
    }

    // The summary's row of that check within its group's rows; 0 when absent.
    int RowOf(const char* group, const char* name) const
    {
        int row = 1;
        while (row <= m_summary.GetRowCount() && m_summary.GetText(row, 1) != CString("----- ") + group + " -----")
            ++row;
        for (++row; row <= m_summary.GetRowCount() && m_summary.GetText(row, 1).IsEmpty(); ++row) {
            if (m_summary.GetText(row, 3) == name)
                return row;
        }
        return 0;
    }

    bool ShownAsPassed(int row) const
    {
        const auto* mark = static_cast<const CBitmapCell*>(m_summary.GetSlot(row, 1)->cell.get());
        return mark->GetBitmapId() == CCheckSummaryReportItem::kPassedBitmap;
    }

    // Each governing check shows in the summary once, under its group, with the largest ratio of
    // the combinations' checks, that combination's name, and a mark that agrees with the ratio.
    void ExpectSummaryShowsTheResults()
    {
        const CExtremeCheckManager& governing = m_results.GetGoverningChecks();
        ASSERT_GT(governing.GetGoverningCheckCount(), 4);
        int checkRows = 0;
        for (int row = 1; row <= m_summary.GetRowCount(); ++row)
            checkRows += m_summary.GetText(row, 1).IsEmpty() ? 1 : 0;
        EXPECT_EQ(checkRows, governing.GetGoverningCheckCount()) << "no check left out";
        for (int i = 0; i < governing.GetGoverningCheckCount(); ++i) {
            const CExtremeCheck& check = *governing.GetGoverningCheck(i);
            SCOPED_TRACE(std::to_string(check.checkId) + " " + check.name.GetString());
            const THeld held = Largest(check.checkId);
            ASSERT_GE(held.index, 0);
            const auto group = governing.groupNames.find(check.groupId);
            ASSERT_NE(group, governing.groupNames.end());
            const int row = RowOf(group->second.GetString(), check.name.GetString());
            ASSERT_GT(row, 0);
            CString ratio;
            ratio.Format("%0.3lf", held.ratio);
            CString shown = ratio;
            if (held.ratio == DBL_MAX)
                shown = "?????", ratio = "NO CALC";
            else if (!std::isfinite(held.ratio))
                shown = "Infinity", ratio = "INF";
            EXPECT_EQ(m_summary.GetText(row, 2), shown);
            EXPECT_EQ(m_summary.GetText(row, 6), held.combination);
            EXPECT_EQ(ShownAsPassed(row), held.ratio <= 1.0);
            EXPECT_EQ(held.passed, held.ratio <= 1.0);
            EXPECT_EQ(check.combinationIndex, held.index);
            ExpectChecksViewShows(check, ratio);
            if (check.checkId <= CHECK_BEARING_ECCENTRICITY)
                ExpectStabilityTablesAgree(check.checkId, *m_results.GetStabilityResults(held.index), held.passed);
        }
    }

    // The stability section of the governing combination gives the same verdict as the summary.
    static void ExpectStabilityTablesAgree(int checkId, const CStabilityResults& results, bool passed)
    {
        const auto fails = [](auto& table) {
            table.Build();
            bool any = false;
            for (int row = 1; row <= table.GetRowCount(); ++row) {
                const auto* slot = table.GetSlot(row, 1);
                auto* equation = slot != nullptr ? dynamic_cast<CEquationCell*>(slot->cell.get()) : nullptr;
                if (equation == nullptr)
                    continue;
                for (const CString& line : equation->GetEquation().GetLineTexts())
                    any = any || line.Find("(FAILS)") >= 0;
            }
            return any;
        };
        const CString bearing = CBearingCapacityReportItem(&results, false).GetText();
        const int newline = bearing.Find('\n');
        switch (checkId) {
        case CHECK_OVERTURNING: {
            COverturningReportItem table(&results, false);
            EXPECT_EQ(fails(table), !passed);
            break;
        }
        case CHECK_SLIDING: {
            CSlidingReportItem table(&results, false);
            EXPECT_EQ(fails(table), !passed);
            break;
        }
        case CHECK_BEARING_PRESSURE:
            EXPECT_EQ(bearing.Left(newline).Find("FAILS") >= 0, !passed) << bearing.GetString();
            break;
        case CHECK_BEARING_ECCENTRICITY:
            EXPECT_EQ(bearing.Mid(newline).Find("FAILS") >= 0, !passed) << bearing.GetString();
            break;
        }
    }

    // The checks view lists the governing check under its group with the same ratio and mark.
    void ExpectChecksViewShows(const CExtremeCheck& check, const CString& ratio) const
    {
        const CExtremeCheckManager& governing = m_results.GetGoverningChecks();
        const CString text = ratio + " - " + check.name;
        int found = 0;
        for (int g = 0; g < governing.GetCheckGroupCount(); ++g) {
            const CCheckGroup& group = *governing.GetCheckGroup(g);
            if (group.id != check.groupId)
                continue;
            for (int i = 0; i < group.GetCheckDescriptorCount(); ++i) {
                const CCheckDescriptor& descriptor = *group.GetCheckDescriptor(i);
                if (descriptor.text != text)
                    continue;
                ++found;
                EXPECT_EQ(descriptor.passed != FALSE, check.ratio <= 1.0);
                EXPECT_EQ(static_cast<int>(descriptor.key >> 16), check.combinationIndex);
                EXPECT_EQ(static_cast<int>((descriptor.key >> 8) & 0xFF), check.checkId & 0xFF);
            }
        }
        EXPECT_EQ(found, 1) << text.GetString();
    }

    CResultsCIP m_results;
    CCheckSummaryReportItem m_summary;
};

} // namespace

TEST_F(SummaryAgainstResultsTest, DefaultProjectUnderTheDefaultCode)
{
    ASSERT_EQ(Criteria().m_BuildingCode, BUILDING_CODE_IBC_2021);
    Calculate();
    ExpectSummaryShowsTheResults();
}

TEST_F(SummaryAgainstResultsTest, FailingWallUnderCsa04WithSurchargeAndSeismic)
{
    RegisterCSA94Equations();
    RegisterCSA04Equations();
    SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(LoadSet(), LoadSet().m_SurchargePressure, 600.0 / 144.0);
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Edit(LoadSet(), LoadSet().m_Kh, 0.3);
    Edit(Criteria(), Criteria().m_HasSeismicSafetyFactors, TRUE);
    Edit(Criteria(), Criteria().m_AllowableBearingPressure, 1500.0 / 144.0);
    Calculate();
    ExpectSummaryShowsTheResults();

    // By hand, per inch of wall. Surcharge q = 4.16667 psi (Live): Ka q 120 = 166.667 at y = 60,
    // q 60 = 250 down at x = 88. Mononobe-Okabe, kh 0.3, delta 25 deg: Kae 0.586693 less Ka
    // 0.295927, 0.5 (Kae - Ka) g 120^2 = 121.153, (109.801, 51.201) at (118, 72).
    // D + L + H: OTM 5555.56 + 10000 = 15555.56, RM 53029.17 + 22000 = 75029.17 (4.823);
    //   SF 305.556, RF 0.35 x 983.333 + 200 = 544.167, F.S. 1.7809: 1.5 / 1.7809; bearing moment
    //   about the toe 44273.6 (the default wall's, without its passive) + 22000 - 10000 = 56273.6.
    // D + L + H + 0.7E: OTM 15555.56 + 0.7 x 109.801 x 72 = 21089.7, 75029.17 / 21089.7 = 3.5576
    //   against 1.2; the friction takes the seismic force's downward part, 0.35 (1034.53 x
    //   0.98515), which only the seismic pair counts: the static pair is D + L + H's, 1.7809,
    //   the seismic one 1.456 against 1.2 governs less, and the summary names the first of the
    //   equal combinations, this one. Bearing: V 1019.17, M about the toe 56273.6 - 0.7 (109.801
    //   x 72 - 51.201 x 118) = 54968.9, e 5.0653 toward the toe (of 118 / 6), q = V / 118 (1 +
    //   6e / 118) = 10.8616 psi = 1564.07 psf of 1500.
    // 1.2D + 1.6L + 1.6H: stem base 1.6 (4050 + Ka q 108^2 / 2 = 8100) = 19440 of Mr 0.85 As fy
    //   (d - a/2) = 17248.5 (a 1.59675, As 0.05, d 7.5625); the heel moment limited to it, of
    //   12219.82; heel shear 1.2 x 437.5 + 1.6 x 250 = 925 of Vr 704.033.
    struct TRow {
        const char* group;
        const char* name;
        const char* ratio;
        bool passed;
        const char* combination;
    };
    const TRow rows[] = {
        {"Stability Checks", "Overturning", "0.337", true, "1.0D + 1.0L + 1.0H + 0.7E"},
        {"Stability Checks", "Sliding", "0.842", true, "1.0D + 1.0L + 1.0H + 0.7E"},
        {"Stability Checks", "Bearing Pressure", "1.043", false, "1.0D + 1.0L + 1.0H + 0.7E"},
        {"Stability Checks", "Bearing Eccentricity", "0.258", true, "1.0D + 1.0L + 1.0H + 0.7E"},
        {"Stem Checks", "Moment", "1.127", false, "1.2D + 1.6L + 1.6H"},
        {"Heel Checks", "Moment", "1.591", false, "1.2D + 1.6L + 1.6H"},
        {"Heel Checks", "Shear", "1.314", false, "1.2D + 1.6L + 1.6H"},
    };
    for (const TRow& expected : rows) {
        SCOPED_TRACE(std::string(expected.group) + " " + expected.name);
        const int row = RowOf(expected.group, expected.name);
        ASSERT_GT(row, 0);
        EXPECT_EQ(m_summary.GetText(row, 2), expected.ratio);
        EXPECT_EQ(ShownAsPassed(row), expected.passed);
        EXPECT_EQ(m_summary.GetText(row, 6), expected.combination);
    }
}

TEST_F(SummaryAgainstResultsTest, RestrainedWallAndSecondLoadSetUnderAci14)
{
    // No overturning check for a wall held at its top; a second load set with a surcharge, water
    // and a seismic load runs its combinations on after the first's and governs the stem.
    SetBuildingCode(BUILDING_CODE_IBC_2015);
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    CLoadSet& second = *Inputs().AddLoadSet("Second");
    Edit(second, second.m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(second, second.m_SurchargePressure, 900.0 / 144.0);
    Edit(second, second.m_HasWater, TRUE);
    Edit(second, second.m_HasSeismic, TRUE);
    Calculate();
    ExpectSummaryShowsTheResults();
    EXPECT_EQ(RowOf("Stability Checks", "Overturning"), 0);
    EXPECT_GT(RowOf("Stability Checks", "Sliding"), 0);
    const int shear = RowOf("Stem Checks", "Shear");
    ASSERT_GT(shear, 0);
    EXPECT_EQ(m_summary.GetText(shear, 6).Left(9), "Second:  ");
    // The heel's governing check comes from the second load set too, and its row says so.
    const int heel = m_results.GetGoverningChecks().FindGoverningCheck(CHECK_HEEL_SHEAR)->combinationIndex;
    EXPECT_EQ(m_results.GetStrengthResults(heel)->loadSetIndex, 1);
    const int heelRow = RowOf("Heel Checks", "Shear");
    ASSERT_GT(heelRow, 0);
    EXPECT_EQ(m_summary.GetText(heelRow, 6).Left(9), "Second:  ");
}
