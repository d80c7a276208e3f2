/*
 * Exercises the file, options and project commands that the engineering command handler answers,
 * through the program's real main frame. The window manager behind the handler only counts calls
 * and reports the page and selection a test sets, and the scripted dialogs record each request and
 * return a chosen answer. A test sets this state, sends the command with Run and then reads the
 * counters, the recorded requests, the registry and the recalculation hints. The dialog state is
 * shared by all commands of a test, so an answer or callback stays in force until it is replaced.
 */
#include "ProgramFixture.h"

#include "app/base/EngineeringWindowManager.h"
#include "app/base/ZvtShellDocument.h"
#include "app/commands/EngineeringCommandHandler.h"
#include "app/commands/EngineeringCommandIds.h"
#include "app/commands/EngineeringSessionCommandHandler.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "framework/core/Hints.h"
#include "framework/ui/LoadCombinationsDialogRunner.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "model/criteria/CommonCriteria.h"
#include "model/preferences/TzqPreferencesManager.h"
#include "model/project/DefaultsToSetCIP.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/TzqProjectManager.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/Document.h"
#include "platform/wnd/CommandIds.h"
#include "testsupport/HintLog.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

// Shows no windows. The handler's questions are answered from the two flags, and its calls only
// raise counters.
class CFakeWindowManager : public CEngineeringWindowManager {
public:
    bool IsModeFlagSet() const override { return homePage; }
    void ShowHomeScreen() override { ++homeScreens; }
    void DeleteSelectedTreeItem() override { ++deletions; }
    bool HasSelectedTreeItem() const override { return selected; }
    void RefreshUnlessFlagged() override { ++refreshes; }

    // Starts on the home page, so tests of the project page have to turn this off first.
    bool homePage = true;
    bool selected = false;
    int homeScreens = 0;
    int deletions = 0;
    int refreshes = 0;
};

// Answers the dialogs with the queued answers and keeps the requests.
class CScriptedDialogs {
public:
    // Installs both runners and keeps the ones they replace. The lambdas hold this object's
    // address, so it must stay in place for as long as they are installed.
    CScriptedDialogs()
    {
        m_previousProperty = SetPropertyDialogRunner([this](const TPropertyDialogRequest& request) {
            requests.push_back(request);
            // Runs after the request is recorded and before the answer is returned, which is when
            // a user would be editing.
            if (whileShown)
                whileShown();
            return answer;
        });
        // The load combinations dialog has no request to record, so it is only counted. It gives
        // the same answer but does not call whileShown.
        m_previousLoadCombinations = SetLoadCombinationsDialogRunner([this](CAppLoadCombinationManager&) {
            ++loadCombinationDialogs;
            return answer;
        });
    }
    // Puts the previous runners back, as the installed ones would otherwise point to a destroyed
    // object.
    ~CScriptedDialogs()
    {
        SetPropertyDialogRunner(std::move(m_previousProperty));
        SetLoadCombinationsDialogRunner(std::move(m_previousLoadCombinations));
    }
    // A copy would put the previous runners back a second time, while the installed lambdas still
    // referred to the original.
    CScriptedDialogs(const CScriptedDialogs&) = delete;
    CScriptedDialogs& operator=(const CScriptedDialogs&) = delete;

    // Read each time a dialog is shown, so a test can change it between two commands.
    int answer = IDOK;
    std::function<void()> whileShown;
    std::vector<TPropertyDialogRequest> requests;
    int loadCombinationDialogs = 0;

private:
    TPropertyDialogRunner m_previousProperty;
    TLoadCombinationsDialogRunner m_previousLoadCombinations;
};

// Starts the application for each test and puts the counting window manager behind its handler. No
// project is open until OpenProject is called.
class CommandHandlerTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(program->app.InitInstance());
        frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        handler = dynamic_cast<CEngineeringCommandHandler*>(frame->GetCommandHandler());
        ASSERT_NE(handler, nullptr);
        handler->SetWindowManager(&windows);
    }

    // The result tells whether the command was handled, not whether it achieved anything: a failed
    // open gives TRUE as well.
    BOOL Run(UINT id) { return frame->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool Enabled(UINT id)
    {
        CCmdUI query(id);
        query.DoUpdate(frame, TRUE);
        return query.m_bEnabled != FALSE;
    }
    CString Title() const
    {
        CString title;
        frame->GetWindowText(title);
        return title;
    }
    // The manager is looked up on every call, because a new or opened document brings its own. A
    // reference kept across such a command could be stale.
    CTzqProjectManager& Projects() const { return *dynamic_cast<CTzqProjectManager*>(GetCurrentProjectManager()); }
    // A new project of the type, current, with its recalculations written down.
    CTzqProjectCIP& OpenProject(int typeId)
    {
        auto* project = dynamic_cast<CTzqProjectCIP*>(Projects().AddNewProject(typeId, "Wall"));
        Projects().SetCurrentProject(typeId, project);
        project->Attach(&projectHints);
        // Whatever was heard on attaching is dropped, so counting starts at zero for the project
        // just opened.
        projectHints.m_heard.clear();
        return *project;
    }
    int Recalculations() const
    {
        return static_cast<int>(std::count_if(projectHints.m_heard.begin(), projectHints.m_heard.end(),
                                              [](const auto& heard) { return heard.first == HINT_RESULTS_RECALCULATED; }));
    }
    // The live preferences that the dialog edits, reached through the session and not through a
    // copy.
    CMiscPreferences& Misc() const
    {
        auto* session = dynamic_cast<CTzqSessionManager*>(CZvtSessionInfo::GetInstance());
        return dynamic_cast<CTzqPreferencesManager*>(session->GetPreferencesManager())->m_MiscPreferences;
    }

    CZvtMFCMainFrame* frame = nullptr;
    CEngineeringCommandHandler* handler = nullptr;
    CFakeWindowManager windows;
    // As a member it is constructed before SetUp and destroyed after TearDown, so no dialog can
    // escape it while the program starts or closes.
    CScriptedDialogs dialogs;
    CHintLog projectHints;
    TemporaryFolder folder;
};

TEST_F(CommandHandlerTest, AFailedOpenDoesNotShowTheHomePageASucceededOrRecentOneRetitlesAndShowsIt)
{
    const std::string saved = (folder.path() / "wall.vxl").string();
    const std::string text = (folder.path() / "notes.vxl").string();
    // The extension is right but the content is not a project, so the file is found and the open
    // fails while reading it.
    std::ofstream(text) << "notes on the wall\n";
    // Saved through the document and not by a command. It still enters the recent list, which the
    // last part of the test relies on.
    ASSERT_TRUE(GetCurrentDocument()->DoSave(saved.c_str()));

    // The fresh document after a failed open titles the frame itself.
    backend.QueueFileDialogAnswer(text);
    EXPECT_TRUE(Run(ID_FILE_OPEN));
    EXPECT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(Title(), "Untitled - Zentrova");
    EXPECT_EQ(windows.homeScreens, 0);

    backend.QueueFileDialogAnswer(saved);
    EXPECT_TRUE(Run(ID_FILE_OPEN));
    EXPECT_EQ(Title(), "wall.vxl - Zentrova");
    EXPECT_EQ(windows.homeScreens, 1);

    // The recent list holds wall.vxl first; the file gone, the open fails and still retitles.
    std::filesystem::remove(saved);
    // A title that no document produces. If the command did not retitle the frame, it would still
    // be there.
    frame->SetWindowText("before");
    EXPECT_TRUE(Run(ID_FILE_MRU_FILE1));
    EXPECT_EQ(Title(), "Untitled - Zentrova");
    // The recent file command shows the home page although its open failed, unlike the failed File
    // Open above, which left the count at 0.
    EXPECT_EQ(windows.homeScreens, 2);
}

TEST_F(CommandHandlerTest, SaveRetitlesTheFrameWithTheDocumentsTitleAndShowsNoHomePage)
{
    backend.QueueFileDialogAnswer((folder.path() / "north.vxl").string());
    frame->SetWindowText("before");
    // The document has no file name yet, so a plain Save asks for one as Save As does.
    EXPECT_TRUE(Run(ID_FILE_SAVE));
    EXPECT_EQ(Title(), "north.vxl - Zentrova");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "north.vxl"));

    backend.QueueFileDialogAnswer((folder.path() / "south.vxl").string());
    EXPECT_TRUE(Run(ID_FILE_SAVE_AS));
    EXPECT_EQ(Title(), "south.vxl - Zentrova");
    // Both saves have to leave the user on the current page.
    EXPECT_EQ(windows.homeScreens, 0);
}

TEST_F(CommandHandlerTest, UnitsAreSavedAndAnnouncedWhateverTheDialogAnswers)
{
    CQuantityManager& quantities = *GetTzqQuantityManager();
    CQuantity& height = *quantities.GetQuantity(3);
    // The next unit, wrapping at the end: with three units, unit 2 gives (2 + 1) % 3 = 0. It
    // differs from the current unit whenever there are at least two.
    const int otherUnit = (height.GetUnit() + 1) % height.GetUnitCount();
    dialogs.answer = IDCANCEL;
    // The edit goes straight into the live quantity, so Cancel does not take it back.
    dialogs.whileShown = [&] { height.SetUnit(otherUnit); };

    EXPECT_TRUE(Run(ID_OPTIONS_UNITS));

    ASSERT_EQ(dialogs.requests.size(), 1U);
    const TPropertyDialogRequest& request = dialogs.requests[0];
    EXPECT_EQ(request.title, "Units");
    EXPECT_EQ(request.size, CSize(384, 528));
    EXPECT_EQ(request.source, &quantities.GetUnitsPage());
    EXPECT_TRUE(request.pages.empty());
    EXPECT_EQ(request.backgroundTop, RGB(255, 255, 235));
    EXPECT_EQ(request.backgroundBottom, RGB(255, 235, 235));
    EXPECT_FALSE(request.customBackground);
    EXPECT_FALSE(request.extended);
    EXPECT_EQ(request.drawingItemId, -1);
    EXPECT_EQ(request.gridWidthInches, -1.0);
    // The windows are refreshed although the dialog was cancelled.
    EXPECT_EQ(windows.refreshes, 1);

    // Moves the unit in memory away from the stored one, so that reading the settings has
    // something to bring back. Without this step the check would pass even if nothing had been
    // saved.
    height.SetUnit((otherUnit + 1) % height.GetUnitCount());
    quantities.ReadUnitSettings(TRUE);
    EXPECT_EQ(height.GetUnit(), otherUnit);
}

TEST_F(CommandHandlerTest, AcceptedLoadCombinationsAreStoredAndTheActiveProjectRecalculates)
{
    OpenProject(CTzqProjectConfig::CANTILEVER_WALL);
    const CString key = CString(kProductKey) + "\\Load Combinations";
    // Removes what an earlier run may have stored, so a missing key after Cancel shows that
    // nothing was written.
    RegDeleteKey(HKEY_CURRENT_USER, key);

    dialogs.answer = IDCANCEL;
    EXPECT_TRUE(Run(ID_OPTIONS_LOAD_COMBINATIONS));
    EXPECT_EQ(Recalculations(), 0);
    HKEY opened = nullptr;
    EXPECT_NE(RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened), ERROR_SUCCESS);

    dialogs.answer = IDOK;
    EXPECT_TRUE(Run(ID_OPTIONS_LOAD_COMBINATIONS));
    EXPECT_EQ(dialogs.loadCombinationDialogs, 2);
    // The cancelled run added nothing, so this one recalculation belongs to the accepted run.
    EXPECT_EQ(Recalculations(), 1);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened), ERROR_SUCCESS);
    // Only the successful open produced a handle that has to be closed.
    RegCloseKey(opened);
}

// A recalculation needs three things together: OK, a changed feet display and a current project.
// The first three rows each leave one of them out.
TEST_F(CommandHandlerTest, PreferencesRecalculateOnlyWhenTheFeetDisplayChangedAndAProjectIsActive)
{
    struct TCase {
        const char* name;
        int answer;
        bool changeFeet;
        bool withProject;
        int recalculations;
        int refreshes;
        bool feetAndInches;
    };
    const TCase cases[] = {
        {"unchanged", IDOK, false, true, 0, 0, false},
        {"cancelled", IDCANCEL, true, true, 0, 0, false},
        {"changed without a project", IDOK, true, false, 0, 0, true},
        {"changed with a project", IDOK, true, true, 1, 1, true},
    };
    for (const TCase& each : cases) {
        // The preference and the display option are separate values, and an earlier round may have
        // changed either, so both go back to false before each case.
        Misc().m_DisplayFeetAsFeetAndInches = FALSE;
        GetQuantityDisplayOptions().feetAndInches = false;
        windows.refreshes = 0;
        if (each.withProject)
            OpenProject(CTzqProjectConfig::CANTILEVER_WALL);
        else
            Projects().SetCurrentProject(CProjectManager::kNoCurrentType, nullptr);
        projectHints.m_heard.clear();
        dialogs.requests.clear();
        dialogs.answer = each.answer;
        // Set anew in every round, because it refers to that round's case and must not run after
        // it.
        dialogs.whileShown = [&] {
            if (each.changeFeet)
                Misc().m_DisplayFeetAsFeetAndInches = TRUE;
        };

        EXPECT_TRUE(Run(ID_OPTIONS_PREFERENCES)) << each.name;

        EXPECT_EQ(Recalculations(), each.recalculations) << each.name;
        EXPECT_EQ(windows.refreshes, each.refreshes) << each.name;
        // The option follows an accepted change even without a project, where there is nothing to
        // recalculate.
        EXPECT_EQ(GetQuantityDisplayOptions().feetAndInches, each.feetAndInches) << each.name;
    }

    // The requests were cleared in each round, so this is the one from the last case.
    const TPropertyDialogRequest& request = dialogs.requests.at(0);
    EXPECT_EQ(request.source, nullptr);
    std::vector<CString> captions;
    for (const TPropertyDialogPage& page : request.pages) {
        captions.push_back(page.caption);
        EXPECT_EQ(page.description, "???");
    }
    EXPECT_EQ(captions, (std::vector<CString>{"User", "Misc"}));
    EXPECT_EQ(request.title, "Preferences");
    EXPECT_EQ(request.size, CSize(384, 480));
    EXPECT_EQ(request.backgroundTop, RGB(235, 255, 235));
    EXPECT_EQ(request.backgroundBottom, RGB(255, 255, 235));
    EXPECT_EQ(request.tabBitmapId, 1037U);
    EXPECT_EQ(request.tabImageSize, 16);
}

TEST_F(CommandHandlerTest, SetDefaultsOnTheHomePageAsksAndStoresTheCommonCriteria)
{
    CCommonCriteria& common = Projects().GetCommonCriteriaObject();
    // Reads the defaults back into a new object, so the result is what was stored and not the
    // criteria being edited in memory.
    const auto storedBuildingCode = [] {
        CCommonCriteria stored;
        stored.SetDefaultsLocation(HKEY_CURRENT_USER, kProductKey);
        stored.LoadDefaults();
        return stored.m_BuildingCode;
    };
    const int before = storedBuildingCode();
    // Picks a building code that differs from the stored one: IBC 2009 if IBC 2006 is stored,
    // otherwise IBC 2006. Were they equal, the No and the Yes could not be told apart.
    common.m_BuildingCode = before == BUILDING_CODE_IBC_2006 ? BUILDING_CODE_IBC_2009 : BUILDING_CODE_IBC_2006;
    windows.homePage = true;
    ASSERT_TRUE(Enabled(ID_PROJECT_SET_DEFAULTS));

    ui.QueueAnswer(IDNO);
    EXPECT_TRUE(Run(ID_PROJECT_SET_DEFAULTS));
    EXPECT_EQ(storedBuildingCode(), before);
    ui.QueueAnswer(IDYES);
    EXPECT_TRUE(Run(ID_PROJECT_SET_DEFAULTS));
    EXPECT_EQ(storedBuildingCode(), common.m_BuildingCode);

    ASSERT_EQ(ui.Messages().size(), 2U);
    EXPECT_EQ(ui.Messages()[0].text,
              "Would you like to make the current common criteria settings the defaults for the next time the program is run?");
    // The mask keeps only the button bits, so the icon may change without failing the test.
    EXPECT_EQ(ui.Messages()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(CommandHandlerTest, SetDefaultsOnAProjectPageStoresTheChosenInputsOfItsType)
{
    windows.homePage = false;
    // No current project: nothing at all.
    EXPECT_FALSE(Enabled(ID_PROJECT_SET_DEFAULTS));
    // Handled, but without a project it neither asks nor shows a dialog.
    EXPECT_TRUE(Run(ID_PROJECT_SET_DEFAULTS));
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(ui.Messages().empty());

    CTzqProjectCIP& project = OpenProject(CTzqProjectConfig::RESTRAINED_WALL);
    ASSERT_TRUE(Enabled(ID_PROJECT_SET_DEFAULTS));
    // Six more than the project started with, so this length cannot be mistaken for the present
    // default.
    const double toe = project.GetInputs().m_Wall.m_ToeLength + 6.0;
    project.GetInputs().m_Wall.m_ToeLength = toe;
    auto* selection = dynamic_cast<CDefaultsToSetCIP*>(GetTzqProjectConfig().GetDefaultsToSet(CTzqProjectConfig::RESTRAINED_WALL));
    ASSERT_NE(selection, nullptr);
    // Ticks the wall in the live selection object, as the user would do in the dialog. Only ticked
    // inputs are meant to become defaults.
    dialogs.whileShown = [selection] { selection->m_Wall = TRUE; };
    // A newly created project of the type starts from the stored defaults, so its toe length tells
    // whether they changed.
    const auto newToe = [] { return dynamic_cast<CTzqProjectCIP&>(*GetTzqProjectConfig().CreateProject(CTzqProjectConfig::RESTRAINED_WALL)).GetInputs().m_Wall.m_ToeLength; };

    dialogs.answer = IDCANCEL;
    EXPECT_TRUE(Run(ID_PROJECT_SET_DEFAULTS));
    EXPECT_NE(newToe(), toe);
    dialogs.answer = IDOK;
    EXPECT_TRUE(Run(ID_PROJECT_SET_DEFAULTS));
    EXPECT_EQ(newToe(), toe);

    ASSERT_EQ(dialogs.requests.size(), 2U);
    // The second request, from the accepted run.
    const TPropertyDialogRequest& request = dialogs.requests[1];
    EXPECT_EQ(request.title, "Choose Which Inputs to Set as Restrained Wall Defaults");
    EXPECT_EQ(request.source, selection->GetPropertyPage());
    EXPECT_EQ(request.size, CSize(500, 350));
    EXPECT_EQ(request.gridWidthInches, 1.5);
    EXPECT_TRUE(request.extended);
    EXPECT_EQ(request.drawingOwner, 0);
    EXPECT_EQ(request.drawingItemId, 0);
    EXPECT_EQ(request.backgroundTop, RGB(235, 235, 255));
    EXPECT_EQ(request.backgroundBottom, RGB(255, 255, 255));
    EXPECT_TRUE(request.customBackground);
    EXPECT_TRUE(ui.Messages().empty());
}

// The rows follow three rules. Delete needs the home page and a selected item, setting defaults
// needs the home page or a project, and CanExecute needs a project page with a project.
TEST_F(CommandHandlerTest, TheEnablersFollowTheHomePageTheProjectAndTheTreesSelection)
{
    struct TCase {
        bool homePage;
        bool selected;
        bool withProject;
        bool deleteEnabled;
        bool setDefaultsEnabled;
        bool canExecute;
    };
    const TCase cases[] = {
        {true, false, false, false, true, false},
        {true, true, true, true, true, false},
        {false, true, false, false, false, false},
        {false, false, true, false, true, true},
    };
    for (const TCase& each : cases) {
        windows.homePage = each.homePage;
        windows.selected = each.selected;
        if (each.withProject)
            OpenProject(CTzqProjectConfig::GRAVITY_WALL);
        else
            Projects().SetCurrentProject(CProjectManager::kNoCurrentType, nullptr);
        EXPECT_EQ(Enabled(ID_PROJECT_DELETE_SELECTED), each.deleteEnabled);
        EXPECT_EQ(Enabled(ID_PROJECT_SET_DEFAULTS), each.setDefaultsEnabled);
        EXPECT_EQ(handler->CanExecute(), each.canExecute);
    }
    // Run does not ask the enabler first. The last row left nothing selected, yet the call reaches
    // the window manager.
    EXPECT_TRUE(Run(ID_PROJECT_DELETE_SELECTED));
    EXPECT_EQ(windows.deletions, 1);

    // Without a window manager the enablers have to answer false, and the delete command is still
    // handled but reaches nobody, so the count stays at 1.
    handler->SetWindowManager(nullptr);
    EXPECT_FALSE(Enabled(ID_PROJECT_DELETE_SELECTED));
    EXPECT_FALSE(Enabled(ID_PROJECT_SET_DEFAULTS));
    EXPECT_TRUE(Run(ID_PROJECT_DELETE_SELECTED));
    EXPECT_EQ(windows.deletions, 1);
}

TEST_F(CommandHandlerTest, TheHandlerFollowsTheDocumentsProjectManagerAcrossNewAndOpen)
{
    EXPECT_EQ(handler->GetProjectManager(), GetCurrentProjectManager());
    // A new document comes with a project manager of its own. A handler that kept the previous
    // pointer would fail the comparison below.
    program->app.OnFileNew();
    ASSERT_NE(GetCurrentProjectManager(), nullptr);
    EXPECT_EQ(handler->GetProjectManager(), GetCurrentProjectManager());

    // A new project of the new manager is observed: hint 38 recalculates it.
    OpenProject(CTzqProjectConfig::CANTILEVER_WALL);
    // The hint goes directly to the first sub-handler. A recalculation of the project shows that
    // this sub-handler has moved to the new manager too, and a count of 1 that it is not observing
    // twice.
    dynamic_cast<CEngineeringSessionCommandHandler*>(handler->GetSubHandler(0))->Notify(HINT_LOAD_COMBINATIONS_EDITED, 0, 0);
    EXPECT_EQ(Recalculations(), 1);
}

} // namespace
