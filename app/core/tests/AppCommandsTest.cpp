#include "PageWindowManager.h"
#include "ProgramFixture.h"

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
        texts.push_back(menu.GetMenuItemID(i) == 0 ? CString("-") : text);
    }
    return texts;
}

class AppCommandsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(program->app.InitInstance());
        frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        handler = dynamic_cast<CTzqCommandHandler*>(frame->GetCommandHandler());
        ASSERT_NE(handler, nullptr);
        handler->SetWindowManager(&windows);
    }

    bool Enabled(UINT id)
    {
        CCmdUI query(id);
        query.DoUpdate(frame, TRUE);
        return query.m_bEnabled != FALSE;
    }
    CTzqProjectCIP& OpenProject()
    {
        CProjectManager* manager = GetCurrentProjectManager();
        auto* project = dynamic_cast<CTzqProjectCIP*>(manager->AddNewProject(CTzqProjectConfig::CANTILEVER_WALL, "Wall"));
        manager->SetCurrentProject(CTzqProjectConfig::CANTILEVER_WALL, project);
        project->Recalculate();
        project->Attach(&hints);
        return *project;
    }
    int Recalculations() const
    {
        return static_cast<int>(std::count_if(hints.m_heard.begin(), hints.m_heard.end(),
                                              [](const auto& heard) { return heard.first == HINT_RESULTS_RECALCULATED; }));
    }

    CZvtMFCMainFrame* frame = nullptr;
    CTzqCommandHandler* handler = nullptr;
    CPageWindowManager windows;
    CHintLog hints;
};

TEST_F(AppCommandsTest, TheMenuBarHasTheProgramsMenusWithTheirItemsAndPrompts)
{
    CMenu loaded;
    ASSERT_TRUE(loaded.LoadMenu(128));
    CMenu* menu = &loaded;
    EXPECT_EQ(ItemTexts(*menu), (std::vector<CString>{"&File", "&Project", "&Design", "&Options", "&Help"}));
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
    EXPECT_EQ(prompt, "Print a full page drawing of the wall\nPrint Full Page Drawing");
}

TEST_F(AppCommandsTest, ProjectAndDesignCommandsNeedAProjectPageDesignPreferencesNever)
{
    OpenProject();
    const UINT needsProject[] = {ID_FILE_CREATE_DXF, ID_PROJECT_ADD_LOAD_CASE, ID_PROJECT_REMOVE_LOAD_CASE,
                                 ID_DESIGN_CHOOSE_FOOTING_REINFORCEMENT, ID_DESIGN_SET_BAR_CUTOFF_LENGTHS};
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
    hints.m_heard.clear();
    EXPECT_TRUE(frame->OnCmdMsg(ID_DESIGN_CHOOSE_FOOTING_REINFORCEMENT, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Recalculations(), 1);
    EXPECT_EQ(windows.refreshes, 1);
    EXPECT_EQ(ui.WaitDepth(), 0);
    EXPECT_GT(ui.WaitCount(), 0);
}

TEST_F(AppCommandsTest, TheSaveHistoryListingShowsOneLinePerSave)
{
    SetSaveHistoryClock([] { return Noon(2026, 12, 5); });
    TemporaryFolder folder;
    frame->OnCmdMsg(ID_SHOW_SAVE_HISTORY, CN_COMMAND, nullptr, nullptr);
    ASSERT_TRUE(GetCurrentDocument()->DoSave((folder.path() / "wall.vxl").string().c_str()));
    frame->OnCmdMsg(ID_SHOW_SAVE_HISTORY, CN_COMMAND, nullptr, nullptr);
    SetSaveHistoryClock(nullptr);

    ASSERT_EQ(ui.Messages().size(), 2U);
    EXPECT_EQ(ui.Messages()[0].text, "(none)");
    EXPECT_EQ(ui.Messages()[1].text, "2026-12-05 - 1.5.106.2269 - 5.0 - {none} ({none}) - {none}\r\n");
    EXPECT_EQ(ui.Messages()[1].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

TEST_F(AppCommandsTest, TheHelpLinksOpenTheConfiguredAddresses)
{
    for (const UINT id : {ID_HELP_FAQ, ID_HELP_TECH_SUPPORT, ID_HELP_EMAIL_SUPPORT})
        EXPECT_TRUE(frame->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(ui.OpenedUrls(), (std::vector<CString>{"https://vantorell.example/zentrova/faq", "https://vantorell.example/zentrova/support",
                                                     "mailto:support@vantorell.example"}));
}

TEST_F(AppCommandsTest, CreateDxfFileWritesTheWallToTheChosenName)
{
    OpenProject();
    TemporaryFolder folder;
    backend.QueueFileDialogAnswer((folder.path() / "wall").string());
    EXPECT_TRUE(frame->OnCmdMsg(ID_FILE_CREATE_DXF, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "wall.dxf"));
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text, "Successfully created DXF file.");
}

TEST_F(AppCommandsTest, DesignPreferencesAreStoredAfterTheDialogAndReadByTheNextHandler)
{
    std::vector<TPropertyDialogRequest> requests;
    const TPropertyDialogRunner previous = SetPropertyDialogRunner([&requests](const TPropertyDialogRequest& request) {
        requests.push_back(request);
        GetWallDesignPreferences().m_FootingLengthIncrement = 6.0;
        return IDOK;
    });
    EXPECT_TRUE(frame->OnCmdMsg(ID_DESIGN_PREFERENCES, CN_COMMAND, nullptr, nullptr));
    SetPropertyDialogRunner(previous);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].title, "Set Design Preferences");
    EXPECT_EQ(requests[0].size, CSize(350, 300));
    EXPECT_EQ(requests[0].source, &GetWallDesignPreferences().GetPropertyPage());
    EXPECT_EQ(requests[0].headerColor1, RGB(204, 236, 255));
    EXPECT_TRUE(requests[0].drawHeaderLines);

    ResetWallDesignPreferences();
    EXPECT_EQ(GetWallDesignPreferences().m_FootingLengthIncrement, 3.0);
    CTzqCommandHandler next(nullptr);
    EXPECT_EQ(GetWallDesignPreferences().m_FootingLengthIncrement, 6.0);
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
    handler->OnRemoteWindowMouseEvent(0, 0, -1);
    handler->OnRemoteWindowMouseEvent(2, 0, -1);
    handler->OnRemoteWindowMouseEvent(1, 99, -1);
    handler->OnRemoteWindowMouseEvent(1, static_cast<WPARAM>(-1), -1);
    SetPropertyDialogRunner(previous);
    EXPECT_EQ(shown, 0);
}

} // namespace
