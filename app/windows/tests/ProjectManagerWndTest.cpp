#include "app/windows/tests/HomeScreenParts.h"

#include "framework/core/Hints.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/win32/MessageBoxCodes.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullControls.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"
#include "testsupport/IsolatedRegistryTest.h"
#include "testsupport/RecordingScreen.h"
#include "testsupport/WindowPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const char* const kNoProjectSelected = "You must first select a project in the tree to delete!";
const char* const kDeleteQuestion = "Are you sure you want to delete the selected project?";

class ProjectManagerWndTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        parts = std::make_unique<THomeScreenParts>();
        parts->Create(CRect(0, 0, 1008, 661));
        user.RunUntilIdle();
    }
    void TearDown() override
    {
        parts.reset();
        IsolatedRegistryTest::TearDown();
    }

    CTreeViewEx& Tree() const { return parts->tree(); }
    std::vector<HTREEITEM> Rows() const { return ControlStateOf<TTreeState>(Tree().m_hWnd)->Shown(); }
    std::vector<CString> RowTexts() const
    {
        std::vector<CString> texts;
        for (HTREEITEM row : Rows())
            texts.push_back(Tree().GetItemText(row));
        return texts;
    }
    // A point of the tree's row in the frame (the screen), on its label.
    CPoint OnRow(int row) const
    {
        CRect tree;
        Tree().GetWindowRect(&tree);
        return CPoint(tree.left + 120, tree.top + row * kNullListRowHeight + 5);
    }
    void SelectAndPress(int row, UINT key)
    {
        Tree().SelectItem(Rows().at(static_cast<std::size_t>(row)));
        Tree().SetFocus();
        user.KeyPress(key);
        user.RunUntilIdle();
    }
    std::vector<CString> Shown() const
    {
        std::vector<CString> texts;
        for (const auto& message : ui.Messages())
            texts.push_back(message.text);
        return texts;
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    CRecordingScreen screen;
    std::unique_ptr<THomeScreenParts> parts;
};

TEST_F(ProjectManagerWndTest, LaysItsWindowsOutByInchesFromTheEdges)
{
    CProjectManagerWnd& page = parts->page();
    EXPECT_EQ(page.GetDlgCtrlID(), 76767);
    const struct {
        UINT id;
        CRect place;
    } windows[] = {
        {CProjectManagerWnd::kHeadingId, CRect(28, 24, 980, 108)},
        {CProjectManagerWnd::kLinkMenuId, CRect(28, 141, 412, 362)},
        {CProjectManagerWnd::kTreeId, CRect(441, 141, 980, 637)},
        {CProjectManagerWnd::kMenuCaptionId, CRect(28, 122, 412, 141)},
        {CProjectManagerWnd::kTreeCaptionId, CRect(441, 122, 980, 141)},
        {CProjectManagerWnd::kGridCaptionId, CRect(28, 376, 412, 396)},
        {CProjectManagerWnd::kGridId, CRect(28, 396, 412, 637)},
    };
    for (const auto& window : windows) {
        CWnd* child = page.GetDlgItem(static_cast<int>(window.id));
        ASSERT_NE(child, nullptr) << window.id;
        EXPECT_EQ(PlaceInParent(*child), window.place) << window.id;
    }
    // The link menu lists the types by the images of its strip.
    const std::vector<CSimpleMenuWnd::TMenuItem>& entries = page.GetLinkMenu().GetMenuItems();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].text, "Restrained Wall");
    EXPECT_EQ(entries[2].imageIndex, 2);
    EXPECT_EQ(page.GetLinkMenu().m_bitmapId, static_cast<int>(IDB_NEW_DESIGN_LINKS));
    EXPECT_EQ(page.GetLinkMenu().GetBackground().m_fillColor, page.m_treeBackgroundColour);
}

TEST_F(ProjectManagerWndTest, TheCommonCriteriaGridIsMadeOnceHoweverOftenTheManagerIsSet)
{
    CProjectManagerWnd& page = parts->page();
    CPropertyCtrlEx2* grid = page.GetCommonCriteriaGrid();
    ASSERT_NE(grid, nullptr);
    page.SetProjectManager(&parts->manager);
    page.SetProjectManager(nullptr);
    page.SetProjectManager(&parts->manager);
    EXPECT_EQ(page.GetCommonCriteriaGrid(), grid);
    int grids = 0;
    for (CWnd* child = page.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        grids += child->GetDlgCtrlID() == CProjectManagerWnd::kGridId ? 1 : 0;
    EXPECT_EQ(grids, 1);

    const CAutoPropertyCtrl2& lines = *grid->GetGrid();
    EXPECT_EQ(lines.GetProvider(), parts->manager.GetCommonCriteria());
    EXPECT_EQ(lines.GetColorScheme(), 3);
    EXPECT_DOUBLE_EQ(lines.m_valueColumnRatio, 0.45);
    EXPECT_EQ(lines.m_backgroundTop, RGB(232, 233, 234));
    EXPECT_EQ(lines.m_backgroundBottom, RGB(232, 233, 234));
    EXPECT_TRUE(lines.m_customBackground);
    EXPECT_FALSE(grid->GetSlider().IsWindowVisible());
}

TEST_F(ProjectManagerWndTest, ANewDocumentListsEachTypeWithNone)
{
    EXPECT_EQ(RowTexts(), (std::vector<CString>{"Cantilever Wall", "(none)", "Restrained Wall", "(none)", "Gravity Wall", "(none)"}));
    int image = 0;
    int selected = 0;
    Tree().GetItemImage(Rows()[1], image, selected);
    EXPECT_EQ(image, CProjectManagerWnd::kNoImage);
    Tree().GetItemImage(Rows()[2], image, selected);
    EXPECT_EQ(image, 1);

    // Double clicks and Delete on what is not a project change nothing.
    for (int row : {0, 1, 5}) {
        user.DoubleClick(OnRow(row));
        user.RunUntilIdle();
        SelectAndPress(row, VK_DELETE);
    }
    EXPECT_EQ(parts->manager.GetCurrentProject(), nullptr);
    EXPECT_TRUE(parts->heard.m_heard.empty());
    EXPECT_EQ(Shown(), (std::vector<CString>(3, kNoProjectSelected)));
    EXPECT_EQ(RowTexts().size(), 6u);
}

TEST_F(ProjectManagerWndTest, ProjectsAreListedUnderTheirTypeAndCopiedWithTabs)
{
    parts->AddProject(0, "Cantilever Wall 1");
    parts->AddProject(0, "Wall B");
    parts->AddProject(2, "Gravity Wall 1");
    Tree().RebuildTree();
    EXPECT_EQ(RowTexts(), (std::vector<CString>{"Cantilever Wall", "Cantilever Wall 1", "Wall B", "Restrained Wall", "(none)",
                              "Gravity Wall", "Gravity Wall 1"}));
    int image = 0;
    int selected = 0;
    Tree().GetItemImage(Rows()[6], image, selected);
    EXPECT_EQ(image, 3 + 2);

    user.KeyDown(VK_CONTROL);
    SelectAndPress(0, 'C');
    user.KeyUp(VK_CONTROL);
    EXPECT_EQ(backend.ClipboardText(), "Cantilever Wall\r\n\tCantilever Wall 1\r\n\tWall B\r\n");
    EXPECT_EQ(backend.Beeps(), 1);
}

TEST_F(ProjectManagerWndTest, DeletingRefillsTheTreeSoThatEachNodeOpensTheProjectItShows)
{
    for (const char* name : {"Wall A", "Wall B", "Wall C"})
        parts->AddProject(0, name);
    Tree().RebuildTree();

    ui.QueueAnswer(IDNO);
    SelectAndPress(1, VK_DELETE);
    EXPECT_EQ(parts->manager.GetProjectCount(0), 3);
    EXPECT_EQ(RowTexts().size(), 8u);

    ui.QueueAnswer(IDYES);
    SelectAndPress(1, VK_DELETE);
    EXPECT_EQ(Shown(), (std::vector<CString>(2, kDeleteQuestion)));
    EXPECT_EQ(parts->manager.GetProjectCount(0), 2);
    ASSERT_EQ(RowTexts(), (std::vector<CString>{"Cantilever Wall", "Wall B", "Wall C", "Restrained Wall", "(none)", "Gravity Wall", "(none)"}));

    for (int row : {1, 2}) {
        parts->heard.m_heard.clear();
        user.DoubleClick(OnRow(row));
        user.RunUntilIdle();
        EXPECT_EQ(parts->CurrentName(), Tree().GetItemText(Rows()[static_cast<std::size_t>(row)]));
        // The project recalculated, and the page asked for window set 0.
        EXPECT_TRUE(std::any_of(parts->heard.m_heard.begin(), parts->heard.m_heard.end(),
            [](const std::pair<int, int>& heard) { return heard.first == HINT_RESULTS_RECALCULATED; }));
        EXPECT_EQ(parts->heard.m_heard.back(), std::pair(static_cast<int>(HINT_SHOW_WINDOW_SET), 0));
        EXPECT_FALSE(parts->home.IsHomePageShown());
        parts->home.ShowHomeScreen();
    }

    // Through the popup's command as through the key; the last one brings back "(none)".
    for (int i = 0; i < 2; ++i) {
        ui.QueueAnswer(IDYES);
        Tree().SelectItem(Rows()[1]);
        parts->page().SendMessage(WM_COMMAND, ID_DELETE_PROJECT, 0);
    }
    EXPECT_EQ(parts->manager.GetProjectCount(0), 0);
    EXPECT_EQ(RowTexts().at(1), "(none)");
}

TEST_F(ProjectManagerWndTest, ShowingTheHomePageAgainRefillsTheTree)
{
    parts->home.ShowWindowSet(1);
    parts->AddProject(1, "Elsewhere");
    EXPECT_EQ(RowTexts().at(3), "(none)");
    parts->home.ShowHomeScreen();
    EXPECT_EQ(RowTexts().at(3), "Elsewhere");
}

TEST_F(ProjectManagerWndTest, WithoutAManagerTheTreeIsEmptyAndLinksDoNothing)
{
    parts->page().SetProjectManager(nullptr);
    EXPECT_EQ(Tree().GetCount(), 0u);
    parts->page().SendMessage(MenuLinkSelectedMessage(), 0, 0);
    EXPECT_EQ(parts->manager.GetProjectCount(0), 0);
    EXPECT_TRUE(parts->heard.m_heard.empty());
}

TEST_F(ProjectManagerWndTest, APageWithoutAProjectConfigurationIsNotMade)
{
    CProjectManagerWnd page;
    EXPECT_FALSE(page.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parts->frame, 5));
}

// Gives the home screen its project configuration when it asks, as the root window set does.
class CConfigurationOnRequest : public CObserver {
public:
    CConfigurationOnRequest(CMultiProjectSwitchedWnd& home, CProjectConfig& config) : m_home(home), m_config(config) {}
    void Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR) override
    {
        ++asked;
        if (hint == HINT_CREATING_PROJECT_TREE)
            m_home.m_projectConfig = &m_config;
    }
    int asked = 0;

private:
    CMultiProjectSwitchedWnd& m_home;
    CProjectConfig& m_config;
};

TEST_F(ProjectManagerWndTest, TheHomeScreenAsksForTheConfigurationBeforeItMakesThePage)
{
    CMultiProjectSwitchedWnd home;
    home.SetColours(RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3));
    home.SetBitmaps(IDB_NEW_DESIGN_LINKS, IDB_PROJECT_TREE_IMAGES);
    EXPECT_FALSE(home.Create(nullptr, "home", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &parts->frame, 2));

    CConfigurationOnRequest answer(home, parts->config);
    home.Attach(&answer);
    ASSERT_TRUE(home.Create(nullptr, "home", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &parts->frame, 2));
    EXPECT_EQ(answer.asked, 1);
    const CProjectManagerWnd* page = home.GetProjectTree();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDlgCtrlID(), static_cast<int>(CMultiProjectSwitchedWnd::kProjectTreeId));
    EXPECT_EQ(page->m_captionColour, RGB(2, 2, 2));
    EXPECT_EQ(page->m_linkColour, RGB(3, 3, 3));
    EXPECT_EQ(page->m_treeBitmapId, static_cast<int>(IDB_PROJECT_TREE_IMAGES));
    EXPECT_TRUE(home.IsHomePageShown());
}

} // namespace
