/*
 * Sends the print, About and help commands and a remote draw request to a command handler, and
 * checks what reaches the printing manager, the user interface and the drawing manager. The fakes
 * log their calls, and the headless user interface collects message texts and opened addresses. A
 * CHelpConfig is not handed to the handler: it takes effect by being constructed, so the place
 * where a test declares it decides which commands see it.
 */
#include "app/base/ModulePaths.h"
#include "app/base/ZvtAppConfig.h"
#include "app/commands/HelpFile.h"
#include "app/commands/ZvtCommandHandler.h"
#include "app/commands/ZvtPrintingManager.h"
#include "framework/drawing/ZvtDrawingManager.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/Wnd.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Logs its operations in order, so a test can see whether the document data came before the print
// call. Null data is logged as "no data".
class CFakePrintingManager : public CZvtPrintingManager {
public:
    void Print() override { calls.push_back("print"); }
    void PrintWithoutOptions() override { calls.push_back("print without options"); }
    void Preview() override { calls.push_back("preview"); }
    BOOL CanPrint() override { return canPrint; }
    void SetDocumentData(CZvtDocumentData* data) override { calls.push_back(data == nullptr ? "no data" : "data"); }

    std::vector<std::string> calls;
    BOOL canPrint = TRUE;
};

// A configuration that names a help file and makes no About dialog.
class CHelpConfig : public CZvtAppConfig {
public:
    CString GetProductTitle() const override { return "Test"; }
    CString GetCompanyName() const override { return "Test"; }
    CString GetRegistryKey() const override { return "SOFTWARE\\Test"; }
    CString GetProductId() const override { return "TEST"; }
    int GetDocTemplateResourceId() const override { return 1; }
    int GetMainFrameResourceId() const override { return 1; }
    CZvtDocumentData* CreateDocumentData() override { return nullptr; }
    // Follows helpFile, so one configuration can go from having no help to naming a file in the
    // middle of a test.
    bool HasHelpFile() const override { return !helpFile.IsEmpty(); }
    CString GetHelpFileName() const override { return helpFile; }

    CString helpFile;
};

class CCountingDrawingManager : public CZvtDrawingManager {
public:
    void Draw(CDC*, CRect rect, int itemId, INT_PTR) override { drawn.push_back({rect, itemId}); }
    std::vector<std::pair<CRect, int>> drawn;
};

// Makes the parent folders too, since the lookup test starts with an empty temporary folder.
void Touch(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "<html></html>\n";
}

// Asks by way of a CCmdUI, as a menu or toolbar would. With TRUE an id without a handler is
// disabled as well, so false means either that or a refusal by the enabler.
bool Enabled(CCmdTarget& target, UINT id)
{
    CCmdUI query(id);
    query.DoUpdate(&target, TRUE);
    return query.m_bEnabled != FALSE;
}

class FrameworkCommandsTest : public testing::Test {
protected:
    std::vector<CString> MessageTexts() const
    {
        std::vector<CString> texts;
        for (const auto& shown : ui.Messages())
            texts.push_back(shown.text);
        return texts;
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CZvtCommandHandler handler;
};

TEST_F(FrameworkCommandsTest, WithoutAPrintingManagerThePrintCommandsSayIt)
{
    // The commands count as handled and each shows its message, even though the query reports them
    // as disabled.
    for (const UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW}) {
        EXPECT_TRUE(handler.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
        EXPECT_FALSE(Enabled(handler, id)) << id;
    }
    EXPECT_EQ(MessageTexts(), std::vector<CString>(3, "This application is not configured for printing"));
}

TEST_F(FrameworkCommandsTest, EachPrintCommandReachesItsManagerOperationAfterTheDataWasHandedOver)
{
    auto manager = std::make_unique<CFakePrintingManager>();
    // The handler takes over the pointer, so this reference is the test's way to the fake and
    // holds only while the handler keeps the manager.
    CFakePrintingManager& printing = *manager;
    handler.SetPrintingManager(std::move(manager));
    // ID_FILE_PRINT goes to PrintWithoutOptions with no data passed first, while the other two
    // hand the document data over before they act. No document was set up, so that data is null.
    const std::vector<std::pair<UINT, std::vector<std::string>>> cases = {
        {ID_FILE_PRINT_DIRECT, {"no data", "print"}},
        {ID_FILE_PRINT, {"print without options"}},
        {ID_FILE_PRINT_PREVIEW, {"no data", "preview"}},
    };
    for (const auto& [id, calls] : cases) {
        printing.calls.clear();
        handler.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(printing.calls, calls) << id;
        EXPECT_TRUE(Enabled(handler, id));
        // Changed between two queries to show that the manager is asked each time and its earlier
        // answer is not kept.
        printing.canPrint = FALSE;
        EXPECT_FALSE(Enabled(handler, id));
        printing.canPrint = TRUE;
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FrameworkCommandsTest, AboutAndHelpSayWhatTheConfigurationLacks)
{
    handler.OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr);
    handler.OnCmdMsg(ID_HELP_FINDER, CN_COMMAND, nullptr, nullptr);
    // The commands above ran with no configuration at all; the same two now meet one that lacks
    // both things and must give the same messages.
    CHelpConfig config;
    handler.OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr);
    handler.OnCmdMsg(ID_HELP_FINDER, CN_COMMAND, nullptr, nullptr);
    // The .chm name is looked up as an .html page, and the message gives the path beside the
    // program, the first place searched.
    config.helpFile = "NoSuchHelp.chm";
    handler.OnCmdMsg(ID_HELP_FINDER, CN_COMMAND, nullptr, nullptr);

    EXPECT_EQ(MessageTexts(), (std::vector<CString>{"This application has not been configured with an About dialog.",
                                                    "This application has not been configured with a help file.",
                                                    "This application has not been configured with an About dialog.",
                                                    "This application has not been configured with a help file.",
                                                    "The help file " + GetModuleFolder() + "NoSuchHelp.html was not found."}));
    EXPECT_TRUE(ui.OpenedUrls().empty());
}

TEST_F(FrameworkCommandsTest, HelpIsLookedForBesideTheProgramThenInHelpThenInDocument)
{
    TemporaryFolder folder;
    const CString base = CString(folder.path().string()) + "/";
    // With nothing on disk the result is still a path, the one beside the program.
    EXPECT_EQ(FindHelpFile(base, "Zentrova.chm"), base + "Zentrova.html");
    // The pages are added from the last place searched to the first, so each new one has to win
    // over those already there.
    Touch(folder.path() / "Document" / "Zentrova.html");
    EXPECT_EQ(FindHelpFile(base, "Zentrova.chm"), base + "Document/Zentrova.html");
    Touch(folder.path() / "Help" / "Zentrova.html");
    EXPECT_EQ(FindHelpFile(base, "Zentrova.CHM"), base + "Help/Zentrova.html");
    Touch(folder.path() / "Zentrova.html");
    EXPECT_EQ(FindHelpFile(base, "Zentrova.chm"), base + "Zentrova.html");
    // The .chm ending was replaced in either case above, while .htm is kept as given.
    EXPECT_EQ(FindHelpFile(base, "Guide.htm"), base + "Guide.htm");

    EXPECT_EQ(FileUrl("/opt/Wall Tools/Help/Zentrova.html"), "file:///opt/Wall%20Tools/Help/Zentrova.html");
    // The byte E9 is turned into its UTF-8 form C3 A9 before it is escaped, and the # becomes %23,
    // since it would otherwise begin a fragment.
    EXPECT_EQ(FileUrl("/tmp/caf\xE9#1"), "file:///tmp/caf%C3%A9%231");
}

TEST_F(FrameworkCommandsTest, HelpFoundInTheProgramsHelpFolderOpensItsFileUrl)
{
    // The process id keeps test runs that go on at the same time from sharing one page in the
    // program's Help folder.
    const std::string name = "HelpTest-" + std::to_string(getpid());
    const std::filesystem::path page = std::filesystem::path(GetModuleFolder().str()) / "Help" / (name + ".html");
    Touch(page);
    CHelpConfig config;
    config.helpFile = CString(name + ".chm");
    handler.OnCmdMsg(ID_HELP_FINDER, CN_COMMAND, nullptr, nullptr);
    std::filesystem::remove(page);
    std::filesystem::remove(page.parent_path());  // only when the test made it

    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(ui.OpenedUrls(), std::vector<CString>{FileUrl(CString(page.string()))});
}

TEST_F(FrameworkCommandsTest, ARemoteWindowIsDrawnByTheDrawingManagerWhichKnowsTheWindow)
{
    CRecordingDC dc;
    CWnd window;
    const RECT rect{0, 0, 300, 200};
    // No drawing manager is set yet, so this call must pass without one and leave nothing in the
    // log checked below.
    handler.OnDrawRemoteWindow(&window, &dc, &rect, 7);

    CCountingDrawingManager drawing;
    handler.SetDrawingManager(&drawing);
    handler.OnDrawRemoteWindow(&window, &dc, &rect, 7);
    // This item id must not reach Draw, which is why only the call with 7 is counted.
    handler.OnDrawRemoteWindow(&window, &dc, &rect, CZvtDrawingManager::kNoDrawing);
    ASSERT_EQ(drawing.drawn.size(), 1U);
    EXPECT_EQ(drawing.drawn[0].first, CRect(0, 0, 300, 200));
    EXPECT_EQ(drawing.drawn[0].second, 7);
    EXPECT_EQ(drawing.m_window, &window);
}

} // namespace
