/*
 * Drives the menu commands through the main frame and checks what each one leaves behind: enabled
 * states, messages, files, registry values, repaints and recalculations. The fixture starts the
 * application, takes the command handler from the frame and gives it a page window manager that
 * the test can read; tests that need real windows swap in the program's own with
 * ShowProjectScreens. A command does not return until its dialog is closed, so dialog answers are
 * set up first, either as a replaced dialog runner or as actions queued in the backend.
 * Recalculations are counted from hints, and for that the project has to come from OpenProject.
 */
#include "PageWindowManager.h"
#include "ProgramFixture.h"

#include "analysis/results/AnalysisStartup.h"
#include "app/windows/ProjectWindowsCIP.h"
#include "app/windows/TzqWindowManager.h"
#include "framework/core/RegistryKey.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/DrawnButtons.h"
#include "framework/ui/HomeScreenSwitchedWnd.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/PropertyListDlg.h"
#include "framework/ui/PropertyListWnd.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "framework/ui/SimpleStringDlg.h"
#include "graphics/wall/WallDrawer.h"
#include "app/base/ZvtShellDocument.h"
#include "app/commands/TzqCommandHandler.h"
#include "app/commands/TzqCommandIds.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "framework/core/Hints.h"
#include "framework/project/SaveInfo.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "model/preferences/WallDesignPreferences.h"
#include "model/project/DesignCommands.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/TzqProjectManager.h"
#include "platform/mfc/StringResources.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/Document.h"
#include "platform/wnd/Menu.h"
#include "testsupport/HintLog.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The texts of a menu's items in order, "-" for a separator.
std::vector<CString> ItemTexts(CMenu& menu)
{
    std::vector<CString> texts;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(i, text, MF_BYPOSITION);
        // A separator has the command ID 0. An item that opens a submenu has -1 instead, so the
        // top-level entries of a menu bar keep their texts here.
        texts.push_back(menu.GetMenuItemID(i) == 0 ? CString("-") : text);
    }
    return texts;
}

// Each test gets a started application with no project open. Tests that need one call OpenProject,
// and those that look at pages set windows.homePage themselves.
class AppCommandsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // The base fixture provides the program used below, so it has to run first.
        ProgramTest::SetUp();
        // As the program does, so that projects calculate.
        InstallAnalysis();
        // The main window is taken from the application after InitInstance, and the handler from
        // that window, so these steps cannot be reordered. A fatal failure here makes googletest
        // skip the test body, which therefore never sees a null frame or handler.
        ASSERT_TRUE(program->app.InitInstance());
        frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        handler = dynamic_cast<CTzqCommandHandler*>(frame->GetCommandHandler());
        ASSERT_NE(handler, nullptr);
        // The handler gets the address of a fixture member, which stays valid through TearDown.
        handler->SetWindowManager(&windows);
    }
    void TearDown() override
    {
        // The factory is set through a free function and not on the program, so it is cleared here
        // to keep it from carrying over into tests that do not install the analysis.
        SetProjectResultsFactory(nullptr);
        ProgramTest::TearDown();
    }

    // Asks the way a menu does before it opens. The TRUE disables a command that nobody handles,
    // so false can mean either that the handler refused or that there was none.
    bool Enabled(UINT id)
    {
        CCmdUI query(id);
        query.DoUpdate(frame, TRUE);
        return query.m_bEnabled != FALSE;
    }
    // Adds a cantilever wall project, makes it current and calculates it, so that commands find
    // results to work on.
    CTzqProjectCIP& OpenProject()
    {
        CProjectManager* manager = GetCurrentProjectManager();
        auto* project = dynamic_cast<CTzqProjectCIP*>(manager->AddNewProject(CTzqProjectConfig::CANTILEVER_WALL, "Wall"));
        manager->SetCurrentProject(CTzqProjectConfig::CANTILEVER_WALL, project);
        project->Recalculate();
        // Attached after the first calculation, which therefore does not show up in
        // Recalculations().
        project->Attach(&hints);
        return *project;
    }
    // Counts the results hints since the log was last cleared. Tests clear the log just before the
    // step they measure.
    int Recalculations() const
    {
        return static_cast<int>(std::count_if(hints.m_heard.begin(), hints.m_heard.end(),
                                              [](const auto& heard) { return heard.first == HINT_RESULTS_RECALCULATED; }));
    }

    CZvtMFCMainFrame* frame = nullptr;
    CTzqCommandHandler* handler = nullptr;
    CPageWindowManager windows;
    // Hears only the projects that OpenProject attached it to.
    CHintLog hints;
};

TEST_F(AppCommandsTest, TheMenuBarHasTheProgramsMenusWithTheirItemsAndPrompts)
{
    CMenu loaded;
    // The same resource number that the configuration gives for the main frame.
    ASSERT_TRUE(loaded.LoadMenu(128));
    CMenu* menu = &loaded;
    EXPECT_EQ(ItemTexts(*menu), (std::vector<CString>{"&File", "&Project", "&Design", "&Options", "&Help"}));
    // In each text the part after the tab is the shortcut shown at the right, and the ampersand
    // marks the access key. Both are part of the comparison, so moving an access key fails the
    // test.
    EXPECT_EQ(ItemTexts(*menu->GetSubMenu(0)),
              (std::vector<CString>{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "-", "&Print Report...\tCtrl+P",
                                    "Print &Full Page Drawing...", "Pre&view Report...", "Preview Full Page &Drawing...",
                                    "P&rint Setup...", "-", "Create D&XF File...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(ItemTexts(*menu->GetSubMenu(2)).back(), "Design &Preferences...");
    EXPECT_EQ(ItemTexts(*menu->GetSubMenu(4)),
              (std::vector<CString>{"Help &Contents\tF1", "-", "&FAQ Answers...", "Technical Su&pport Information...",
                                    "&Email 'support@vantorell.example'...", "-", "&About Zentrova..."}));
    CString prompt;
    ASSERT_TRUE(prompt.LoadString(ID_FILE_PRINT_FULL_PAGE_DRAWING));
    // The prompt holds two texts: the status bar shows the part before the line break, the toolbar
    // tip the part after it.
    EXPECT_EQ(prompt, "Print a full page drawing of the wall\nPrint Full Page Drawing");
}

TEST_F(AppCommandsTest, ProjectAndDesignCommandsNeedAProjectPageDesignPreferencesNever)
{
    OpenProject();
    const UINT needsProject[] = {ID_FILE_CREATE_DXF, ID_PROJECT_ADD_LOAD_CASE, ID_PROJECT_REMOVE_LOAD_CASE,
                                 ID_DESIGN_CHOOSE_FOOTING_REINFORCEMENT, ID_DESIGN_SET_BAR_CUTOFF_LENGTHS};
    // The project stays open in both rounds, so the page alone makes the difference: with the home
    // page shown the five commands are off, without it they are on.
    for (const bool homePage : {true, false}) {
        windows.homePage = homePage;
        for (const UINT id : needsProject)
            EXPECT_EQ(Enabled(id), !homePage) << id;
        EXPECT_TRUE(Enabled(ID_DESIGN_PREFERENCES));
        EXPECT_FALSE(Enabled(ID_PROJECT_STORED_WALLS));
        // The printing manager here has no window manager, so it has no report.
        EXPECT_FALSE(Enabled(ID_FILE_PRINT_FULL_PAGE_DRAWING));
    }
}

TEST_F(AppCommandsTest, ADesignCommandThatChangesTheWallRecalculatesOnceAndRefreshes)
{
    OpenProject();
    windows.homePage = false;
    // Drops what was heard while the project was opened, so the count below belongs to the command
    // alone.
    hints.m_heard.clear();
    EXPECT_TRUE(frame->OnCmdMsg(ID_DESIGN_CHOOSE_FOOTING_REINFORCEMENT, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Recalculations(), 1);
    EXPECT_EQ(windows.refreshes, 1);
    // A depth of 0 together with a count above 0 means that waiting was shown at least once and
    // was ended as often as it was begun.
    EXPECT_EQ(ui.WaitDepth(), 0);
    EXPECT_GT(ui.WaitCount(), 0);
}

TEST_F(AppCommandsTest, TheSaveHistoryListingShowsOneLinePerSave)
{
    // A fixed clock makes the date in the listing predictable: 5 December 2026 has to come out as
    // 2026-12-05.
    SetSaveHistoryClock([] { return Noon(2026, 12, 5); });
    TemporaryFolder folder;
    // Listed once before the first save and once after it, so the first message covers the empty
    // history and the second a history of one entry.
    frame->OnCmdMsg(ID_SHOW_SAVE_HISTORY, CN_COMMAND, nullptr, nullptr);
    ASSERT_TRUE(GetCurrentDocument()->DoSave((folder.path() / "wall.vxl").string().c_str()));
    frame->OnCmdMsg(ID_SHOW_SAVE_HISTORY, CN_COMMAND, nullptr, nullptr);
    SetSaveHistoryClock(nullptr);

    ASSERT_EQ(ui.Messages().size(), 2U);
    EXPECT_EQ(ui.Messages()[0].text, "(none)");
    // After the date come the file version and then the product version. Every entry ends with its
    // own line break, the last one too.
    EXPECT_EQ(ui.Messages()[1].text, "2026-12-05 - 1.5.106.2269 - 5.0 - {none} ({none}) - {none}\r\n");
    EXPECT_EQ(ui.Messages()[1].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

TEST_F(AppCommandsTest, TheHelpLinksOpenTheConfiguredAddresses)
{
    for (const UINT id : {ID_HELP_FAQ, ID_HELP_TECH_SUPPORT, ID_HELP_EMAIL_SUPPORT})
        EXPECT_TRUE(frame->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
    // The addresses are kept in the order they were opened, which is the order of the IDs in the
    // loop.
    EXPECT_EQ(ui.OpenedUrls(), (std::vector<CString>{"https://vantorell.example/zentrova/faq", "https://vantorell.example/zentrova/support",
                                                     "mailto:support@vantorell.example"}));
}

TEST_F(AppCommandsTest, CreateDxfFileWritesTheWallToTheChosenName)
{
    OpenProject();
    TemporaryFolder folder;
    // Queued before the command, which asks for the name while it runs. The answer has no
    // extension, yet the file has to appear as wall.dxf.
    backend.QueueFileDialogAnswer((folder.path() / "wall").string());
    EXPECT_TRUE(frame->OnCmdMsg(ID_FILE_CREATE_DXF, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "wall.dxf"));
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text, "Successfully created DXF file.");
}

TEST_F(AppCommandsTest, DesignPreferencesAreStoredAfterTheDialogAndReadByTheNextHandler)
{
    std::vector<TPropertyDialogRequest> requests;
    // Plays the user: it keeps a copy of the request for the checks, edits the live preferences
    // and answers OK.
    const TPropertyDialogRunner previous = SetPropertyDialogRunner([&requests](const TPropertyDialogRequest& request) {
        requests.push_back(request);
        GetWallDesignPreferences().m_FootingLengthIncrement = 6.0;
        return IDOK;
    });
    EXPECT_TRUE(frame->OnCmdMsg(ID_DESIGN_PREFERENCES, CN_COMMAND, nullptr, nullptr));
    // The runner refers to the local requests, so the previous one has to be back before the test
    // ends. Doing it ahead of the ASSERT makes sure a failed check cannot skip it.
    SetPropertyDialogRunner(previous);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].title, "Set Design Preferences");
    EXPECT_EQ(requests[0].size, CSize(350, 300));
    EXPECT_EQ(requests[0].source, &GetWallDesignPreferences().GetPropertyPage());
    EXPECT_EQ(requests[0].headerColor1, RGB(204, 236, 255));
    EXPECT_TRUE(requests[0].drawHeaderLines);

    // Puts only the values in memory back to 3.0. The stored 6.0 stays, so finding 6.0 again after
    // the next handler is constructed proves that it was read from storage.
    ResetWallDesignPreferences();
    EXPECT_EQ(GetWallDesignPreferences().m_FootingLengthIncrement, 3.0);
    CTzqCommandHandler next(nullptr);
    EXPECT_EQ(GetWallDesignPreferences().m_FootingLengthIncrement, 6.0);
    // The preferences are shared by the whole process, so the 6.0 must not stay behind for other
    // tests.
    ResetWallDesignPreferences();
}

TEST_F(AppCommandsTest, OnlyADoubleClickOnAStemSectionOpensItsDialog)
{
    OpenProject();
    int shown = 0;
    const TPropertyDialogRunner previous = SetPropertyDialogRunner([&shown](const TPropertyDialogRequest&) {
        ++shown;
        return IDCANCEL;
    });
    // None of these calls may open the dialog. The first two differ in the first argument from the
    // call (1, 0) that opens it in the last test. The other two name sections that do not exist:
    // 99 is past the end, and -1 arrives as the largest WPARAM, so a check against the section
    // count has to catch it as well.
    handler->OnRemoteWindowMouseEvent(0, 0, -1);
    handler->OnRemoteWindowMouseEvent(2, 0, -1);
    handler->OnRemoteWindowMouseEvent(1, 99, -1);
    handler->OnRemoteWindowMouseEvent(1, static_cast<WPARAM>(-1), -1);
    SetPropertyDialogRunner(previous);
    EXPECT_EQ(shown, 0);
}

// The program's own window manager behind the commands, the wall's window set shown.
CTzqWindowManager& ShowProjectScreens(CZvtMFCMainFrame& frame, CTzqCommandHandler& handler)
{
    auto* screens = dynamic_cast<CTzqWindowManager*>(frame.GetWindowManager());
    // From here on the commands act on the real windows, and the counters in the fixture's own
    // window manager no longer move.
    handler.SetWindowManager(screens);
    // Both the window set and the project belong to the cantilever wall type, so the callers open
    // their project first and then take the set with GetProjectWindows(0).
    screens->GetHomeScreenWnd()->ShowWindowSet(CTzqProjectConfig::CANTILEVER_WALL);
    return *screens;
}

TEST_F(AppCommandsTest, AddLoadCaseAsksAgainForABlankNameAndShowsTheNewCaseInEverySelector)
{
    CTzqProjectCIP& project = OpenProject();
    CProjectWindowsCIP& set = *ShowProjectScreens(*frame, *handler).GetProjectWindows(0);
    hints.m_heard.clear();
    // The first dialog gets a blank name, the one after it a name.
    backend.QueueUserAction([this] {
        CWnd* dialog = CWnd::GetActiveWindow();
        // An ASSERT in a queued action leaves only that action. The command and the test carry on.
        ASSERT_NE(dialog, nullptr);
        CString caption;
        dialog->GetWindowText(caption);
        EXPECT_EQ(caption, "Add Load Case");
        // Spaces alone have to count as blank.
        dialog->GetDlgItem(IDC_SIMPLE_STRING_TEXT)->SetWindowText("   ");
        // Queued before OK is sent, because that OK leads to the second dialog, which needs its
        // action waiting.
        backend.QueueUserAction([] {
            CWnd* again = CWnd::GetActiveWindow();
            ASSERT_NE(again, nullptr);
            again->GetDlgItem(IDC_SIMPLE_STRING_TEXT)->SetWindowText("Surcharge case");
            again->SendMessage(WM_COMMAND, IDOK, 0);
        });
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(frame->OnCmdMsg(ID_PROJECT_ADD_LOAD_CASE, CN_COMMAND, nullptr, nullptr));

    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text, "Please enter a non-blank name.");
    const CLoadSetCollection& loadSets = project.GetInputs().m_LoadSets;
    // A new project starts with one load case, so the added one is at index 1.
    ASSERT_EQ(loadSets.GetCount(), 2);
    EXPECT_EQ(loadSets.GetAt(1)->GetName(), "Surcharge case");
    // The refused blank name must not cost a calculation of its own.
    EXPECT_EQ(Recalculations(), 1);
    for (CComboSwitchedWnd* selector : set.GetLoadCaseSwitchers()) {
        EXPECT_EQ(selector->GetCurSel(), 1);
        CString entry;
        selector->GetComboBox().GetLBText(1, entry);
        EXPECT_EQ(entry, "Surcharge case");
    }
    // The loads grid has to follow the selectors, or the user would edit the first case while the
    // second one is shown as selected.
    EXPECT_EQ(set.GetLoadsGrid()->GetGrid()->GetProvider(), loadSets.GetAt(1)->GetPropertyPage());

    // Cancelled: nothing added.
    backend.QueueUserAction([] { CWnd::GetActiveWindow()->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    frame->OnCmdMsg(ID_PROJECT_ADD_LOAD_CASE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(loadSets.GetCount(), 2);
}

TEST_F(AppCommandsTest, RemoveLoadCaseKeepsTheLastAndLeavesNothingPointingAtTheRemovedOne)
{
    CTzqProjectCIP& project = OpenProject();
    CTzqWindowManager& screens = ShowProjectScreens(*frame, *handler);
    CProjectWindowsCIP& set = *screens.GetProjectWindows(0);
    // The project still has its single load case, so the command answers with a message and opens
    // no dialog.
    frame->OnCmdMsg(ID_PROJECT_REMOVE_LOAD_CASE, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text,
              "Only one load case exists and it cannot be removed. \nThere must always be at least one load case.");

    CLoadSetCollection& loadSets = project.GetInputs().m_LoadSets;
    // Added straight to the inputs and not through the command, so the recalculation has to be
    // asked for here.
    project.GetInputs().AddLoadSet("Second");
    project.Recalculate();
    // Selects the case that is about to be removed, so that the selectors, the grid and the drawer
    // have something to let go of.
    screens.SelectLoadCase(0);
    // Taken before the removal, which moves this case from index 1 to index 0. Comparing the
    // pointer later shows that the right one survived.
    CLoadSet* kept = loadSets.GetAt(1);
    backend.QueueUserAction([&] {
        auto* dialog = dynamic_cast<CPropertyListDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTitle(), "Choose Load Case to Delete");
        CPropertyListWnd& list = *dialog->GetListWnd();
        ASSERT_EQ(list.m_columns.size(), 1U);
        EXPECT_EQ(list.m_columns[0].propertyId, 0);
        EXPECT_TRUE(list.m_noDoubleClickEdit);
        // Both rows are read-only, since the list serves only for choosing.
        EXPECT_EQ(list.m_readOnlyRows.GetSize(), 2);
        list.SetSelection(loadSets.GetProvider(0));
        // This dialog is closed by its button message carrying resultOK, not by WM_COMMAND with
        // IDOK as the name dialog is.
        dialog->SendMessage(ButtonPressedMessage(), 0, CModalWnd::resultOK);
    });
    frame->OnCmdMsg(ID_PROJECT_REMOVE_LOAD_CASE, CN_COMMAND, nullptr, nullptr);

    ASSERT_EQ(loadSets.GetCount(), 1);
    EXPECT_EQ(loadSets.GetAt(0), kept);
    for (CComboSwitchedWnd* selector : set.GetLoadCaseSwitchers()) {
        EXPECT_EQ(selector->GetCurSel(), 0);
        EXPECT_EQ(selector->GetComboBox().GetCount(), 1);
    }
    EXPECT_EQ(set.GetLoadsGrid()->GetGrid()->GetProvider(), kept->GetPropertyPage());
    // The drawer is reached through a free function and not through the window set, so it needs
    // its own check for a pointer to the removed case.
    EXPECT_EQ(GetWallDrawer().GetLoadSet(), kept);
}

TEST_F(AppCommandsTest, CancelInDesignPreferencesPutsTheValuesBackBeforeTheyAreStored)
{
    const TPropertyDialogRunner previous = SetPropertyDialogRunner([](const TPropertyDialogRequest& request) {
        // As the dialog does: a snapshot when it opens, an edit, Cancel.
        auto* page = dynamic_cast<CPropertyCollection*>(request.source);
        std::unique_ptr<CPropertySnapshot> snapshot = page->m_stateKeeper->MakeSnapshot();
        GetWallDesignPreferences().m_FootingLengthIncrement = 6.0;
        // A value in a nested preferences object, so the snapshot has to reach further than the
        // page's own fields.
        GetWallDesignPreferences().m_RebarPreferences.m_MaximumSpacing = 24.0;
        // Restored before the runner returns, because the command may store the preferences as
        // soon as it has the answer.
        page->m_stateKeeper->Restore(*snapshot);
        return IDCANCEL;
    });
    EXPECT_TRUE(frame->OnCmdMsg(ID_DESIGN_PREFERENCES, CN_COMMAND, nullptr, nullptr));
    SetPropertyDialogRunner(previous);
    EXPECT_EQ(GetWallDesignPreferences().m_FootingLengthIncrement, 3.0);
    EXPECT_EQ(GetWallDesignPreferences().m_RebarPreferences.m_MaximumSpacing, 18.0);
    // The old 3 in, as the registry holds a double.
    CRegistryKey key;
    ASSERT_EQ(key.Open(CString(kProductKey) + "\\Preferences\\Design", HKEY_CURRENT_USER), ERROR_SUCCESS);
    std::vector<BYTE> stored;
    ASSERT_EQ(key.QueryBinary("Footing Length Increment", stored), ERROR_SUCCESS);
    EXPECT_EQ(stored, (std::vector<BYTE>{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x40}));
}

TEST_F(AppCommandsTest, OKInTheStemSectionDialogRepaintsTheShownWallDrawingAndRecalculatesOnce)
{
    CRetWall& wall = OpenProject().GetInputs().m_Wall;
    // A stem of sections, as the grid makes it.
    wall.m_StemType = STEM_MULTI_SECTION;
    // Assigning the field tells nobody, so the change is announced by hand. Without it the
    // observers of the wall would not learn of the new stem type.
    wall.GetPropertyPage()->Notify(HINT_PROPERTY_CHANGED, static_cast<DWORD_PTR>(CRetWall::ITEM_STEM_TYPE), 0);
    CProjectWindowsCIP& set = *ShowProjectScreens(*frame, *handler).GetProjectWindows(0);
    // The cross section has to be the active tab, since the test is about the drawing that is
    // shown.
    set.GetViewTabs(CProjectWindowsCIP_::viewInput)->SetActiveTab(CProjectWindowsCIP_::inputCrossSection);
    auto* view = backend.Peer(set.GetCrossSectionView()->m_hWnd);
    // Both logs are emptied after the setup, which itself paints and calculates, so what they hold
    // later comes from the dialog's OK.
    view->ClearLog();
    hints.m_heard.clear();
    const TPropertyDialogRunner previous = SetPropertyDialogRunner([](const TPropertyDialogRequest& request) {
        EXPECT_EQ(request.title, "Edit Stem Section Properties");
        EXPECT_EQ(request.groupBitmapId, 334U);
        return IDOK;
    });
    // The first argument 1 with section 0, the combination that opens the dialog. The runner
    // answers OK without an edit, and that alone has to repaint and recalculate.
    handler->OnRemoteWindowMouseEvent(1, 0, -1);
    SetPropertyDialogRunner(previous);
    EXPECT_FALSE(view->Invalidations().empty());
    EXPECT_TRUE(view->Invalidations().front().erase);
    EXPECT_EQ(Recalculations(), 1);
}

} // namespace
