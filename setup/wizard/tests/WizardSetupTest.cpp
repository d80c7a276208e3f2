#include "setup/wizard/tests/DialogText.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/WindowSystem.h"
#include "setup/engine/ArchiveHooks.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/engine/tests/SetupRunFixture.h"
#include "setup/engine/WizardHooks.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/FormStreamWriter.h"
#include "setup/wizard/FormTextReader.h"
#include "setup/wizard/WizardCommands.h"

#include <gmock/gmock.h>

namespace {

class WizardSetupTest : public SetupRunFixture {
protected:
    void SetUp() override
    {
        SetupRunFixture::SetUp();
        RegisterWizardCommands(commands);
        // The setup's archive holds the dialogs: its extraction writes them into the folder.
        TheArchiveHooks().extractSetupArchive = [this](const std::string&, const std::string& folder) {
            for (const auto& [name, text] : dialogs)
                writeHostFile(hostPath(folder) / (name + ".dfm"), WriteDialogFile(ReadFormText(text))),
                    writeHostFile(hostPath(folder) / (name + ".dfm.zubf"), "");
            return std::string();
        };
    }

    void TearDown() override
    {
        TheArchiveHooks() = {};
        TheWizardHooks() = {};
        ResetDialogEngine();
        SetupRunFixture::TearDown();
    }

    // The host folder of a machine path on drive C.
    std::filesystem::path hostPath(const std::string& path) const
    {
        std::string rest = path.substr(3);
        std::replace(rest.begin(), rest.end(), '\\', '/');
        return drive() / rest;
    }

    // Clicks the named component of the dialog on screen.
    void clickOnScreen(const char* name)
    {
        CRect rect;
        TheDialogEngine().dialogOnScreen()->component(name)->window()->GetWindowRect(&rect);
        user.Click(rect.CenterPoint());
    }

    std::map<std::string, std::string> dialogs;
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
};

const std::string kNext = Child("Next1", "TButton", "    Tag = 1\n    Caption = '&Next >'\n    Left = 327\n    Top = 324\n    Width = 75\n    Height = 25\n");

} // namespace

TEST_F(WizardSetupTest, TheFolderTypedOnTheSecondPageIsTheTargetWhenTheScriptGoesOn)
{
    dialogs = {{"welcome", DialogText(Child("Title1", "TLabel", "    Caption = 'Welcome to $TITLE$'\n    Left = 16\n    Top = 12\n    Width = 300\n    Height = 16\n") + kNext)},
        {"folder", DialogText(Child("Edit1", "TEdit", "    Tag = 2\n    Hint = 'TARGETDIR'\n    Left = 16\n    Top = 140\n    Width = 361\n    Height = 21\n") + kNext)},
        {"ready", DialogText(kNext)}};
    const std::vector<TestStatement> script = {
        {"Set Variable", {"TITLE", "Brontile 4"}},
        {"Set Variable", {"TARGETDIR", "C:\\Program Files\\Brontile 4"}},
        {"Display Dialog", {"welcome", "PAGE1", "TRUE"}},
        {"Display Dialog", {"folder", "PAGE2", "TRUE"}},
        {"Display Dialog", {"ready", "PAGE3", "TRUE"}},
        {"Set Variable", {"PROBE", "$TARGETDIR$"}},
    };
    std::filesystem::path setup = makeSetup(ScriptText(script));
    std::ofstream(setup, std::ios::binary | std::ios::app) << std::string("7z\xBC\xAF\x27\x1C", 6) << "dialogs";

    backend.QueueUserAction([&] {
        EXPECT_EQ(TheDialogEngine().dialogOnScreen()->getComponentPropertyText("Title1", "Caption"), "Welcome to Brontile 4");
        clickOnScreen("Next1");
    });
    backend.QueueUserAction([&] {
        FormComponent* edit = TheDialogEngine().dialogOnScreen()->component("Edit1");
        EXPECT_EQ(edit->property("Text"), "C:\\Program Files\\Brontile 4");
        edit->window()->SetFocus();
        edit->window()->SetWindowText("");
        user.Type("D:\\Apps\\Brontile");
        clickOnScreen("Next1");
    });
    backend.QueueUserAction([&] { clickOnScreen("Next1"); });

    ASSERT_EQ(run(setup, {"/l=C:\\setup.log"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("PAGE1"), "NEXT");
    EXPECT_EQ(GetVariable("PAGE3"), "NEXT");
    EXPECT_EQ(GetVariable("PROBE"), "D:\\Apps\\Brontile");
    EXPECT_EQ(GetVariable("WINDOWHANDLE"), "0");
    const std::vector<std::string> log = setupLogLines();
    EXPECT_THAT(log, testing::Contains("    <Dialogs>"));
}

TEST_F(WizardSetupTest, ASilentRunStoresNextWithoutAWindow)
{
    dialogs = {{"welcome", DialogText(kNext)}};
    const std::vector<TestStatement> script = {{"Display Dialog", {"welcome", "PAGE1", "TRUE"}}};
    std::filesystem::path setup = makeSetup(ScriptText(script));
    std::ofstream(setup, std::ios::binary | std::ios::app) << std::string("7z\xBC\xAF\x27\x1C", 6) << "dialogs";
    ASSERT_EQ(run(setup, {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("PAGE1"), "NEXT");
    EXPECT_TRUE(WindowSystem().TopLevelWindows().empty());
}
