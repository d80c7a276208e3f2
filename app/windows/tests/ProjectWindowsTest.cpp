#include "app/windows/tests/WindowManagerFixture.h"

#include "app/windows/CheckSummaryWnd2.h"
#include "framework/core/Hints.h"
#include "framework/properties/DropListInfoProvider.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/FlatSplitterWnd.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "framework/ui/TextEntryWnd.h"
#include "framework/ui/WindowPositionManager.h"

namespace {

using W = CProjectWindowsCIP_;

TEST_F(WindowManagerTest, ASetFillsItsAreaWithTheViewsTheSideDrawingAndTheChecksSummary)
{
    CProjectWindowsCIP& set = Show();
    set.GetPositionManager()->MoveWindow(0, 0, 1008, 661);
    // The right-hand column is 1.75 in (168 px); the side drawing takes its top 2 in (192 px).
    EXPECT_EQ(PlaceInParent(*set.GetMainTabs()), CRect(0, 0, 840, 661));
    EXPECT_EQ(PlaceInParent(*set.GetSideDrawing()), CRect(840, 0, 1008, 192));
    EXPECT_EQ(PlaceInParent(*set.GetCheckSummary()), CRect(840, 192, 1008, 661));

    // The Criteria grid 3.25 in wide, the others at their 2.6 in.
    EXPECT_EQ(set.GetCriteriaGrid()->GetGridWidth(), 312);
    EXPECT_EQ(set.GetFootingGrid()->GetGridWidth(), 249);
    EXPECT_EQ(set.GetLoadsGrid()->GetGridWidth(), 249);

    // After building every view is on its first page.
    EXPECT_EQ(Tab(set.GetMainTabs()), W::viewInput);
    EXPECT_EQ(Tab(set.GetViewTabs(W::viewInput)), W::inputCriteria);
    EXPECT_EQ(Tab(set.GetViewTabs(W::viewForceCalcs)), 0);
    EXPECT_EQ(Tab(set.GetViewTabs(W::viewChecks)), W::checkSummary);
    EXPECT_EQ(set.GetMainTabs()->GetTabs()[2].title, "Checks View");
    EXPECT_EQ(set.GetViewTabs(W::viewChecks)->GetTabs()[8].title, "Stem\nOther");
}

TEST_F(WindowManagerTest, TheWindowsCarryTheirControlIdsInCreationOrder)
{
    const CProjectWindowsCIP& set = Set();
    const struct {
        const CWnd* window;
        int id;
    } cases[] = {
        {set.GetMainTabs(), 1},
        {set.GetSideDrawing(), 2},
        {set.GetCheckSummary(), 3},
        {set.GetCriteriaGrid(), 3},
        {set.GetLoadsSwitcher(), 4},
        {set.GetLoadsGrid(), 5},
        {set.GetFootingGrid(), 6},
        {set.GetStemGrid(), 7},
        {set.GetCrossSectionView(), 8},
        {set.GetElevationView(), 9},
        {set.GetProjectInfoSplitter(), 10},
        {set.GetProjectInfoGrid(), 59648},
        {set.GetNotes(), 59664},
        {set.GetViewTabs(W::viewForceCalcs), 59665},
        {set.GetForceSwitcher(0), 59666},
        {set.GetForceDrawing(0), 59667},
        {set.GetViewTabs(W::viewChecks), 59684},
        {set.GetCheckDrawing(W::checkSummary), 59685},
        {set.GetCheckSwitcher(W::checkStability), 59686},
        {set.GetCheckDrawing(W::checkStemDevelopment), 59698},
        {set.GetCheckDrawing(W::checkStemOther), 59700},
    };
    for (const auto& entry : cases) {
        ASSERT_NE(entry.window, nullptr) << entry.id;
        EXPECT_EQ(entry.window->GetDlgCtrlID(), entry.id);
    }
    // The root set's three sets, one per slot.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(Set(slot).GetMainWindow()->GetDlgCtrlID(), 100 + slot);
    EXPECT_EQ(home->GetWindowSets().size(), 3U);
}

TEST_F(WindowManagerTest, DrawingsScrollOverTheirSizesInInchesAndDrawTheirItems)
{
    const CProjectWindowsCIP& set = Set();
    const struct {
        const CRemoteDrawingWnd* drawing;
        int item;
        CSize total;
    } cases[] = {
        // Inches at 96 pixels: 7.5 x 14, 15 x 12, 7.25 x 5, 10 x 40, 7.5 wide.
        {set.GetForceDrawing(0), 8, CSize(720, 1344)},
        {set.GetForceDrawing(5), 13, CSize(1440, 1152)},
        {set.GetForceDrawing(8), 16, CSize(696, 480)},
        {set.GetCheckDrawing(W::checkStemOther), 25, CSize(960, 3840)},
        {set.GetCheckDrawing(W::checkSummary), 17, CSize(720, 0)},
        {set.GetSideDrawing(), 3, CSize(0, 0)},
        {set.GetCrossSectionView(), 6, CSize(0, 0)},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(entry.drawing->GetItemId(), entry.item);
        EXPECT_EQ(entry.drawing->GetTotalSize(), entry.total) << entry.item;
    }
    ASSERT_NE(set.GetFootingGrid()->GetDrawingWindow(), nullptr);
    EXPECT_EQ(set.GetFootingGrid()->GetDrawingWindow()->GetItemId(), 4);
    EXPECT_EQ(set.GetLoadsGrid()->GetDrawingWindow()->GetItemId(), 5);
    EXPECT_EQ(set.GetCriteriaGrid()->GetDrawingWindow(), nullptr);
}

TEST_F(WindowManagerTest, ALoadCaseChosenInOneSelectorMovesAllTenRebindsTheLoadsGridAndHandsOverOneContext)
{
    CTzqProjectCIP& project = AddWall({"Second", "Third"});
    CProjectWindowsCIP& set = Show();
    ASSERT_EQ(set.GetBoundProject(), &project);
    EXPECT_EQ(set.GetLoadsSwitcher()->GetComboBox().GetCount(), 3);
    CHintCounter heard;
    set.Attach(&heard);
    manager.contexts = 0;

    set.GetForceSwitcher(2)->SetCurSel(2, FALSE);  // "Water"
    EXPECT_EQ(Selections(set.GetLoadCaseSwitchers()), std::vector<int>(10, 2));
    EXPECT_FALSE(heard.hints.empty());
    EXPECT_EQ(heard.hints.front(), HINT_SELECTOR_CHANGED);
    EXPECT_EQ(set.GetLoadsGrid()->GetGrid()->GetProvider(), project.GetInputs().m_LoadSets.GetAt(2)->GetPropertyPage());
    EXPECT_EQ(manager.contexts, 1);
    EXPECT_EQ(GetWallDrawer().GetLoadSet(), project.GetInputs().m_LoadSets.GetAt(2));
}

TEST_F(WindowManagerTest, TheStrengthSelectorsMoveTogetherAndTheStabilitySelectorAlone)
{
    CProjectWindowsCIP& set = Show();
    CComboSwitchedWnd* stability = set.GetCheckSwitcher(W::checkStability);
    GiveEntries(set.GetStrengthSwitchers(), 4);
    GiveEntries({stability}, 4);

    stability->SetCurSel(3, FALSE);
    EXPECT_EQ(Selections(set.GetStrengthSwitchers()), std::vector<int>(6, 0));
    set.GetCheckSwitcher(W::checkHeel)->SetCurSel(2, FALSE);
    EXPECT_EQ(Selections(set.GetStrengthSwitchers()), std::vector<int>(6, 2));
    EXPECT_EQ(stability->GetCurSel(), 3);
}

// Name lists the test sets directly.
class CListedWindows : public CProjectWindowsCIP {
public:
    void SetLists(const CIndexedStringProvider* strength, const CIndexedStringProvider* stability,
                  const CIndexedStringProvider* loadCases)
    {
        m_strengthNames = strength;
        m_stabilityNames = stability;
        m_loadCaseNames = loadCases;
    }
};

class CNames : public CIndexedStringProvider {
public:
    explicit CNames(int count) : m_count(count) {}
    CString& GetStringAt(CString& out, int index) const override { return GetString(out, index); }
    int GetCount() const override { return m_count; }
    CString& GetString(CString& out, int index) const override
    {
        out.Format("N%d", index);
        return out;
    }

private:
    int m_count;
};

TEST_F(WindowManagerTest, RefillingKeepsAGroupsEntryWhileItsCountStaysAndSkipsEmptyListsButStopsAtAnAbsentOne)
{
    CListedWindows set;
    set.CreateWindows(&frame, 500, nullptr);
    CComboSwitchedWnd* stability = set.GetCheckSwitcher(W::checkStability);
    const CNames four(4);
    const CNames three(3);
    const CNames none(0);

    set.SetLists(&four, &four, &four);
    set.RefreshLists();
    set.GetCheckSwitcher(W::checkToe)->SetCurSel(2, FALSE);
    stability->SetCurSel(3, FALSE);
    set.GetLoadsSwitcher()->SetCurSel(1, FALSE);

    // Same counts: every index kept.
    set.RefreshLists();
    EXPECT_EQ(Selections(set.GetStrengthSwitchers()), std::vector<int>(6, 2));
    EXPECT_EQ(stability->GetCurSel(), 3);
    EXPECT_EQ(Selections(set.GetLoadCaseSwitchers()), std::vector<int>(10, 1));

    // The strength count changes: that group to 0, the others kept.
    set.SetLists(&three, &four, &four);
    set.RefreshLists();
    EXPECT_EQ(Selections(set.GetStrengthSwitchers()), std::vector<int>(6, 0));
    EXPECT_EQ(set.GetCheckSwitcher(W::checkStemOther)->GetComboBox().GetCount(), 3);
    EXPECT_EQ(stability->GetCurSel(), 3);

    // No strength combinations: those selectors stay as they were, the others are refilled.
    set.GetCheckSwitcher(W::checkToe)->SetCurSel(1, FALSE);
    set.SetLists(&none, &three, &three);
    set.RefreshLists();
    EXPECT_EQ(Selections(set.GetStrengthSwitchers()), std::vector<int>(6, 1));
    EXPECT_EQ(stability->GetComboBox().GetCount(), 3);
    EXPECT_EQ(set.GetForceSwitcher(8)->GetComboBox().GetCount(), 3);

    // Absent lists (a project without results): nothing refilled.
    set.SetLists(nullptr, nullptr, &four);
    set.RefreshLists();
    EXPECT_EQ(set.GetLoadsSwitcher()->GetComboBox().GetCount(), 3);
}

TEST_F(WindowManagerTest, ALoadCaseIndexOutsideTheLoadCasesLeavesTheLoadsGridWithoutAPage)
{
    AddWall();
    CProjectWindowsCIP& set = Show();
    ASSERT_NE(set.GetLoadsGrid()->GetGrid()->GetProvider(), nullptr);
    GiveEntries(set.GetLoadCaseSwitchers(), 3);
    set.GetLoadsSwitcher()->SetCurSel(2, FALSE);
    EXPECT_EQ(set.GetLoadsGrid()->GetGrid()->GetProvider(), nullptr);
}

TEST_F(WindowManagerTest, ASetThatStopsShowingHoldsNothingOfItsProject)
{
    CTzqProjectCIP& project = AddWall();
    CProjectWindowsCIP& set = Show();
    ASSERT_EQ(set.GetCriteriaGrid()->GetGrid()->GetProvider(), project.GetInputs().m_Criteria.GetPropertyPage());
    CString notes;
    set.GetNotes()->GetText(notes);

    home->ShowHomeScreen();  // the HOME button
    EXPECT_EQ(set.GetBoundProject(), nullptr);
    EXPECT_EQ(set.GetData(), nullptr);
    for (CPropertyCtrlEx2* grid : {set.GetCriteriaGrid(), set.GetLoadsGrid(), set.GetFootingGrid(), set.GetStemGrid()})
        EXPECT_EQ(grid->GetGrid()->GetProvider(), nullptr);
    EXPECT_EQ(set.GetProjectInfoGrid()->GetProvider(), nullptr);

    // Typing into the notes of a released set changes no project.
    set.GetNotes()->SetText("typed later");
    EXPECT_EQ(project.GetInputs().m_ProjectInfo.m_ExtraText, notes);
}

} // namespace
