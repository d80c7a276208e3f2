/*
 * Builds the detailed report from a calculated default project and checks which sections are
 * placed, in what order and with what content. The fixture fills the report's data from the
 * project, sets the content options, rebuilds, and then reads back the titles of the placed items.
 * The options are one shared object, so they are put back after each test. Other tests cover
 * drawings that select their load combination before drawing, results without combinations, the
 * full page drawing, and the storing of options in the registry and in an archive.
 */
#include "reports/items/DetailedReport.h"

#include "analysis/results/ResultsCIP.h"
#include "analysis/results/StrengthResults.h"
#include "analysis/tests/DefaultProject.h"
#include "framework/core/RegistryKey.h"
#include "framework/drawing/CombinationSelector.h"
#include "framework/preferences/UserPreferences.h"
#include "framework/project/ProjectInfo.h"
#include "framework/report/ReportItemContainer.h"
#include "framework/util/IntArray.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/File.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "reports/items/CalcSetReportItem.h"
#include "reports/items/DetailedReportContent.h"
#include "reports/items/DetailedReportData.h"
#include "reports/items/FullPageDrawingReport.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EOption = CDetailedReportContent::EOption;

class CSelectionLog : public CCombinationSelector {
public:
    // Calls are kept in order as short texts, so one comparison shows which combination was
    // selected, of which kind and how often.
    void SetStrengthResults(int index) override { selected.push_back("strength " + std::to_string(index)); }
    void SetCurrentStabilityResults(int index) override { selected.push_back("stability " + std::to_string(index)); }

    std::vector<std::string> selected;
};

class DetailedReportTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        // The factory has to be in place before Calculate, so that the results are the CResultsCIP
        // that Results() casts to.
        InstallAnalysisResultsFactory();
        Project().Calculate();
        m_info.m_Title = "North Wall";
    }
    void TearDown() override
    {
        // Build changes options in the shared content object; left as they are, they would drop
        // sections from the tests that follow.
        for (int option = 0; option < CDetailedReportContent::OPTION_COUNT; ++option)
            GetDetailedReportContent().Set(option, true);
        SetProjectResultsFactory(nullptr);
        DefaultProjectTest::TearDown();
    }

    // The cast is not checked, so this may be called only after the project has been calculated
    // with the factory installed.
    CResultsCIP& Results() { return *dynamic_cast<CResultsCIP*>(Project().GetResults()); }
    CDetailedReport::TData Data()
    {
        CDetailedReport::TData data;
        // EXPECT and not ASSERT, because an ASSERT returns from the function without a value and
        // so compiles only in void functions.
        EXPECT_TRUE(GetDetailedReportData(Project(), data));
        // Set after the project data is filled in, so the notes and the title come from the
        // fixture's own project information.
        data.notes = &m_info;
        return data;
    }
    void Build(const std::vector<std::pair<EOption, bool>>& options = {})
    {
        // Options go in before the rebuild because that is when the sections are chosen. One that
        // is not listed keeps its present value.
        for (const auto& [option, on] : options)
            GetDetailedReportContent().Set(option, on);
        m_report.SetPrintSettings(&m_preferences, &m_info, 1, nullptr, &m_selection);
        m_report.SetData(Data());
        m_report.Rebuild();
    }
    std::vector<std::string> PlacedTitles() const
    {
        std::vector<std::string> titles;
        // Only items at the top level are listed, in the order they are placed; the children of a
        // container are left to ChildTitles.
        for (int i = 0; i < m_report.GetItemCount(); ++i)
            titles.emplace_back(m_report.GetItem(i)->GetTitle(0));
        return titles;
    }
    int Count(const std::string& title) const
    {
        const std::vector<std::string> titles = PlacedTitles();
        return static_cast<int>(std::count(titles.begin(), titles.end(), title));
    }

    // Members are destroyed in reverse order, so the report at the end goes before the
    // preferences, project information and selection log whose addresses it was given. Keep it
    // last.
    CRecordingScreen m_screen;
    CScopedHeadlessUserInterface m_ui;
    CUserPreferences m_preferences;
    CProjectInfo m_info;
    CSelectionLog m_selection;
    CDetailedReport m_report;
};

// The titles of the children of a placed container.
std::vector<std::string> ChildTitles(CReportItem* item)
{
    std::vector<std::string> titles;
    auto* container = dynamic_cast<CReportItemContainer*>(item);
    // An item that is no container gives an empty list, so a wrong item shows up as a failed
    // comparison and not as a crash.
    for (int i = 0; container != nullptr && i < container->GetItemCount(); ++i)
        titles.emplace_back(container->GetItem(i)->GetTitle(0));
    return titles;
}

} // namespace

TEST_F(DetailedReportTest, AllOptionsOnBuildEverySectionOfTheDefaultProject)
{
    Build();
    const std::vector<std::string> titles = PlacedTitles();
    ASSERT_GE(titles.size(), 4u);
    EXPECT_EQ(titles[0], "Design Detail");
    // The recording screen's wide characters leave the criteria too narrow a room beside the
    // summary to stand on one page, so they follow it across the page.
    EXPECT_EQ(ChildTitles(m_report.GetItem(1)), (std::vector<std::string>{"Check Summary"}));
    EXPECT_EQ(titles[2], "Criteria");
    EXPECT_EQ(ChildTitles(m_report.GetItem(3)), (std::vector<std::string>{"Loads", "Load Combinations"}));
    EXPECT_EQ(Count("Notes"), 0) << "the default project has no notes";
    EXPECT_EQ(titles[4], "Strength Check Results Summary");
    EXPECT_EQ(titles[5], "Stability Check Results Summary");
    // Positions 6 to 9 hold the four force drawings whose loads the default project has; the loads
    // it lacks are checked as absent below.
    const std::vector<std::string> forces(titles.begin() + 6, titles.begin() + 10);
    EXPECT_EQ(forces,
              (std::vector<std::string>{"Backfill Pressure", "Passive Pressure", "Wall/Soil Weights", "Bearing Pressure"}));
    for (const char* absent : {"Backfill Pressure (Water Layer)", "Water Pressure", "Uniform Surcharge Pressure",
                               "Seismic Pressure", "Line/Strip Pressure", "Manually Specified Lateral Stem Pressure"})
        EXPECT_EQ(Count(absent), 0) << absent;

    // One stability section for each governing stability combination, ascending.
    CIntArray stability;
    Results().GetGoverningChecks().GetGoverningStabilityCombinations(stability);
    // The report places its sections by ascending index, so the list is sorted before the two are
    // compared one by one.
    stability.Sort();
    std::vector<std::string> stabilityTitles;
    for (const std::string& title : titles) {
        // Searching backwards from position 0 can match only at the start, which makes rfind a
        // test for a prefix.
        if (title.rfind("Stability Checks  [", 0) == 0)
            stabilityTitles.push_back(title);
    }
    ASSERT_EQ(stabilityTitles.size(), static_cast<std::size_t>(stability.GetSize()));
    for (INT_PTR i = 0; i < stability.GetSize(); ++i)
        EXPECT_EQ(stabilityTitles[i],
                  "Stability Checks  [" + std::string(Results().GetStabilityResults(stability[i])->name) + "]");

    // Each governing strength combination once, ascending, with its six sections on pages of
    // their own.
    CIntArray strength;
    Results().GetGoverningChecks().GetGoverningStrengthCombinations(strength);
    strength.Sort();
    ASSERT_GT(strength.GetSize(), 0);
    const std::string suffix = "  [" + std::string(Results().GetStrengthResults(strength[0])->name) + "]";
    // The six sections have to follow one another without a gap, so finding the toe section is
    // enough to take the rest from the list.
    const auto first = std::find(titles.begin(), titles.end(), "Toe Checks" + suffix);
    ASSERT_NE(first, titles.end());
    const std::vector<std::string> sections(first, first + 6);
    EXPECT_EQ(sections, (std::vector<std::string>{"Toe Checks" + suffix, "Heel Checks" + suffix,
                                                  "Stem Forces" + suffix, "Stem Moment Checks" + suffix,
                                                  "Stem Shear Checks" + suffix, "Stem Miscellaneous Checks" + suffix}));
    EXPECT_EQ(Count("Toe Checks" + suffix), 1);
    for (int i = 0; i < m_report.GetItemCount(); ++i) {
        const std::string title(m_report.GetItem(i)->GetTitle(0));
        // The rule goes by the start of the title, so "Stem Flexural Capacity", which names no
        // combination, also has to begin a page. A title such as "Criteria" must not.
        const bool ownPage = title.rfind("Stem ", 0) == 0 || title.rfind("Toe ", 0) == 0 || title.rfind("Heel ", 0) == 0;
        // Comparing with FALSE first turns the result into a bool that can be compared with
        // ownPage.
        EXPECT_EQ(m_report.GetItem(i)->StartsNewPage() != FALSE, ownPage) << title;
    }
}

TEST_F(DetailedReportTest, DrawingsBoundToACombinationSelectItBeforeTheyDraw)
{
    // With both options off, every combination gets its sections and not just those that govern,
    // so the last strength combination is certain to be there.
    Build({{CDetailedReportContent::GOVERNING_STRENGTH_ONLY, false}, {CDetailedReportContent::GOVERNING_STABILITY_ONLY, false}});
    EXPECT_EQ(Count("Stability Checks  [" + std::string(Results().GetStabilityResults(0)->name) + "]"), 1);
    int sections = 0;
    for (const std::string& title : PlacedTitles())
        sections += title.rfind("Stability Checks", 0) == 0 ? 1 : 0;
    EXPECT_EQ(sections, Results().GetStabilityResultsCount()) << "one a stability result";

    // The last strength combination's stem moment section: its drawings are bound to nothing,
    // and the toe drawing of that combination selects it.
    const int last = Results().GetStrengthResultsCount() - 1;
    const std::string suffix = "  [" + std::string(Results().GetStrengthResults(last)->name) + "]";
    CReportItem* toe = nullptr;
    CReportItem* moments = nullptr;
    for (int i = 0; i < m_report.GetItemCount(); ++i) {
        const std::string title(m_report.GetItem(i)->GetTitle(0));
        if (title == "Toe Checks" + suffix)
            toe = m_report.GetItem(i);
        if (title == "Stem Moment Checks" + suffix)
            moments = m_report.GetItem(i);
    }
    ASSERT_NE(toe, nullptr);
    ASSERT_NE(moments, nullptr);
    // A section's first child is the row of its drawings, so a drawing is reached through two
    // containers.
    auto& row = dynamic_cast<CReportItemContainer&>(*dynamic_cast<CReportItemContainer&>(*moments).GetItem(0));
    for (int i = 0; i < row.GetItemCount(); ++i) {
        auto& drawing = dynamic_cast<CRemoteDrawReportItem&>(*row.GetItem(i));
        // Unbound drawings carry the kNoParam marker and have no function to call before they
        // draw.
        EXPECT_EQ(drawing.GetParam(), CRemoteDrawReportItem::kNoParam) << drawing.GetItemId();
        EXPECT_FALSE(drawing.m_beforeDraw) << drawing.GetItemId();
    }
    auto& toeRow = dynamic_cast<CReportItemContainer&>(*dynamic_cast<CReportItemContainer&>(*toe).GetItem(0));
    auto& toeDrawing = dynamic_cast<CRemoteDrawReportItem&>(*toeRow.GetItem(0));
    EXPECT_EQ(toeDrawing.GetItemId(), 97);
    // The parameter carries the address of a record, which ties the drawing to a strength result
    // by index and by pointer. The stability index of -1 means that it is bound to no stability
    // result.
    const auto* record = reinterpret_cast<const CDetailedReport::TCustomRemoteDrawItemData*>(toeDrawing.GetParam());
    EXPECT_EQ(record->strengthIndex, last);
    EXPECT_EQ(record->strengthResults, Results().GetStrengthResults(last));
    EXPECT_EQ(record->stabilityIndex, -1);
    m_selection.selected.clear();
    CString title;
    CString ignored;
    // Asking for a section title also moves the report's data to that combination: the moment
    // checks are those of result 0 afterwards. This gives the drawing below something to switch
    // away from.
    ASSERT_TRUE(m_report.GetStrengthSectionTitle(0, title, ignored));
    EXPECT_EQ(m_report.GetData().stemMomentChecks,
              &Results().GetStrengthResults(0)->stem.GetMomentResults().GetDisplayCollection());
    ASSERT_TRUE(toeDrawing.m_beforeDraw);
    toeDrawing.m_beforeDraw(toeDrawing.GetParam());
    // The log was cleared before the title was asked for and holds one entry now, so only the
    // drawing's own call reached the selector.
    EXPECT_EQ(m_selection.selected, (std::vector<std::string>{"strength " + std::to_string(last)}));
    // The same call also moved the report's data, so the drawing and the calculations refer to one
    // combination.
    EXPECT_EQ(m_report.GetData().stemMomentChecks,
              &Results().GetStrengthResults(last)->stem.GetMomentResults().GetDisplayCollection());
}

TEST_F(DetailedReportTest, OptionsAndMissingDataLeaveSectionsOut)
{
    Build({{CDetailedReportContent::STABILITY_CHECKS, false}, {CDetailedReportContent::SUMMARY_PAGE, false}});
    for (const std::string& title : PlacedTitles()) {
        EXPECT_NE(title.rfind("Stability Checks", 0), 0u) << title;
        EXPECT_NE(title, "Design Detail");
    }
    // Clearing the data does not by itself show what is built without it; the rebuild that follows
    // does.
    m_report.ClearData();
    m_report.Rebuild();
    EXPECT_EQ(m_report.GetItemCount(), 0) << "a report without its data builds nothing";
}

TEST_F(DetailedReportTest, ALongCombinationNameAndResultsWithoutCombinationsStillBuildAndPaginate)
{
    // A strength combination named with 300 characters titles its sections in full.
    const std::string longName(300, 'x');
    CIntArray strength;
    Results().GetGoverningChecks().GetGoverningStrengthCombinations(strength);
    ASSERT_GT(strength.GetSize(), 0);
    // The name has to be changed before Build, since the titles are made during the rebuild. A
    // title cut short anywhere would not match the full text, and the count would be 0.
    Results().GetStrengthResults(strength[0])->name = longName.c_str();
    Build();
    EXPECT_EQ(Count("Toe Checks  [" + longName + "]"), 1);
    int pages = 0;
    EXPECT_TRUE(m_report.Paginate(pages));
    EXPECT_GT(pages, 1);
    m_report.ClearPages();

    // Results of a run without any combination: the summary page and the sections that need
    // no combination, none that do.
    CResultsCIP none;
    CDetailedReport::TData data = Data();
    // Results and governing checks are replaced together. If the checks still came from the
    // project, they would name combinations that these empty results do not have.
    data.results = &none;
    data.governingChecks = &none.GetGoverningChecks();
    m_report.SetData(data);
    m_report.Rebuild();
    EXPECT_GT(m_report.GetItemCount(), 0);
    for (const std::string& title : PlacedTitles()) {
        EXPECT_NE(title.rfind("Stability Checks  [", 0), 0u) << title;
        EXPECT_NE(title.rfind("Toe Checks  [", 0), 0u) << title;
    }
    EXPECT_EQ(Count("Design Detail"), 1);
    EXPECT_TRUE(m_report.Paginate(pages));
    m_report.ClearPages();
}

TEST_F(DetailedReportTest, CalculationSectionsHoldAnItemAGroupOrAPlaceholder)
{
    Build();
    // The expected number of items is taken from the project's own results, so the test holds no
    // fixed count.
    const CDisplayGroupedEquationCollection& capacity =
        Results().GetStrengthResults(0)->stem.GetMomentResults().GetCapacity().GetDisplayCollection();
    CReportItem* flexure = nullptr;
    for (int i = 0; i < m_report.GetItemCount(); ++i) {
        if (m_report.GetItem(i)->GetTitle(0) == "Stem Flexural Capacity")
            flexure = m_report.GetItem(i);
    }
    ASSERT_NE(flexure, nullptr);
    auto& section = dynamic_cast<CReportItemContainer&>(*flexure);
    ASSERT_GT(capacity.GetGroupCount(), 0);
    // Every group of equations gets a calculation item of its own, which is why the first of them
    // manages just one group.
    EXPECT_EQ(section.GetItemCount(), 1 + capacity.GetGroupCount()) << "the drawing and an item a group";
    auto& first = dynamic_cast<CCalcSetReportItem&>(*section.GetItem(1));
    EXPECT_TRUE(first.m_wrap);
    EXPECT_EQ(first.GetManager().GetGroupCount(), 1);

    CDisplayGroupedEquationCollection empty;
    CDetailedReport::TData data = Data();
    // An empty collection, not a null pointer: the section stays and a drawing of width 0 stands
    // where its calculations would be.
    data.stemShearCapacity = &empty;
    m_report.SetData(data);
    m_report.Rebuild();
    for (int i = 0; i < m_report.GetItemCount(); ++i) {
        if (m_report.GetItem(i)->GetTitle(0) != "Stem Shear Capacity")
            continue;
        auto& shear = dynamic_cast<CReportItemContainer&>(*m_report.GetItem(i));
        ASSERT_EQ(shear.GetItemCount(), 2) << "the drawing and a placeholder";
        auto& placeholder = dynamic_cast<CRemoteDrawReportItem&>(*shear.GetItem(1));
        EXPECT_EQ(placeholder.GetItemId(), 15151);
        EXPECT_EQ(placeholder.GetDefaultWidth(), 0.0);
    }
}

TEST(FullPageDrawingReport, OneDrawingWhileTheConditionsAreGiven)
{
    CScopedHeadlessUserInterface ui;
    CUserPreferences preferences;
    CProjectInfo info;
    CFullPageDrawingReport report;
    report.SetPrintSettings(&preferences, &info, 1);
    // A rebuild without conditions is allowed and leaves the report empty. Setting the conditions
    // is followed by another rebuild, which places the drawing.
    report.Rebuild();
    EXPECT_EQ(report.GetItemCount(), 0);
    CTzqConditions conditions;
    report.SetConditions(&conditions);
    report.Rebuild();
    ASSERT_EQ(report.GetItemCount(), 1);
    auto& drawing = dynamic_cast<CRemoteDrawReportItem&>(*report.GetItem(0));
    EXPECT_EQ(drawing.GetItemId(), 26);
    EXPECT_EQ(drawing.GetDefaultWidth(), 7.5);
    EXPECT_EQ(drawing.GetDefaultHeight(), 8.0);
    EXPECT_EQ(drawing.GetTitle(0), "Design Detail");
    EXPECT_FALSE(drawing.m_fill);
}

TEST_F(DetailedReportTest, OptionsKeepTheirValuesInTheRegistryAndTheArchive)
{
    using C = CDetailedReportContent;
    C options;
    ASSERT_EQ(options.GetProperties().GetItemCount(), 8);
    // Items 4 and 7 have the same label, so the label alone cannot tell their stored values apart.
    // The checks below rest on this.
    EXPECT_EQ(options.GetProperties().GetItem(4)->GetLabel(), "Only those that control (recommended)");
    EXPECT_EQ(options.GetProperties().GetItem(7)->GetLabel(), "Only those that control (recommended)");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(options.GetProperties().GetItem(i)->m_indented != 0, i == 4 || i == 7) << i;
    // Just one of the two options with the shared label is turned off, so a mix-up between them
    // would show after loading.
    options.Set(C::GOVERNING_STABILITY_ONLY, false);
    options.Set(C::CONCISE_RESULTS, false);
    options.SaveToRegistry(HKEY_CURRENT_USER, "Software\\Zentrova\\Report Content");
    C loaded;
    loaded.LoadFromRegistry(HKEY_CURRENT_USER, "Software\\Zentrova\\Report Content");
    for (int i = 0; i < C::OPTION_COUNT; ++i)
        EXPECT_EQ(loaded.Get(i), options.Get(i)) << "option " << i << ": the two of one label keep their own values";

    // A store with the shared name alone gives it to both.
    CRegistryKey key;
    ASSERT_EQ(key.Create("Software\\Zentrova\\Older Content", HKEY_CURRENT_USER), 0);
    key.SetBool("Only those that control (recommended)", false);
    key.Close();
    // A fresh object starts with its default values, so the summary page, which this key does not
    // hold, stays on.
    C older;
    older.LoadFromRegistry(HKEY_CURRENT_USER, "Software\\Zentrova\\Older Content");
    EXPECT_FALSE(older.Get(C::GOVERNING_STABILITY_ONLY));
    EXPECT_FALSE(older.Get(C::GOVERNING_STRENGTH_ONLY));
    EXPECT_TRUE(older.Get(C::SUMMARY_PAGE)) << "values not stored stay";

    // The archive: version 1, then a 16-bit 0 or 1 an option.
    CMemFile file;
    {
        // The archive writes out its buffer when it is closed, and the end of this block closes it
        // before the bytes are looked at.
        CArchive ar(&file, CArchive::store);
        options.Serialize(ar);
    }
    const std::vector<BYTE> bytes = file.GetData();
    // Twenty bytes, low byte first: four for the version and two for each of the eight options.
    // Options 1 and 4 are 0, the two that were turned off above.
    EXPECT_EQ(bytes, (std::vector<BYTE>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0}));
    std::vector<BYTE> newer = bytes;
    // The first byte is the low byte of the version, so this alone makes it 2. The reader has to
    // refuse a version it does not know and not take the options as they come.
    newer[0] = 2;
    CMemFile newerFile(newer);
    CArchive ar(&newerFile, CArchive::load);
    try {
        loaded.Serialize(ar);
        // Reached only if Serialize returns without throwing, so a version accepted by mistake
        // fails the test.
        ADD_FAILURE() << "version 2 read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
}
