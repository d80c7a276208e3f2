/*
 * Runs whole setups through the wizard commands, with queued user actions in place of a person. A
 * test fills the dialog map with text forms, builds a setup from script statements and queues its
 * clicks before it calls the run, because nobody can act once the run has started. During the run
 * the replaced extraction hook turns the map into dialog files. Afterwards the tests compare the
 * exit value, the script variables, the log lines and the windows left over. The hooks and the
 * dialog engine are global, so they are reset after each test.
 */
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
#include "setup/wizard/SmallForms.h"
#include "setup/wizard/WizardCommands.h"
#include "testsupport/TestPaths.h"
#include "platform/wnd/ComboBox.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"

#include <gmock/gmock.h>

namespace {

// Adds dialogs, a null window backend and a simulated user to the setup run of the base fixture.
class WizardSetupTest : public SetupRunFixture {
protected:
    void SetUp() override
    {
        SetupRunFixture::SetUp();
        RegisterWizardCommands(commands);
        // The setup's archive holds the dialogs: its extraction writes them into the folder.
        TheArchiveHooks().extractSetupArchive = [this](const std::string&, const std::string& folder) {
            // The comma joins both writes into one loop body, so each dialog gets its .dfm file
            // and an empty action file beside it.
            for (const auto& [name, text] : dialogs)
                writeHostFile(hostPath(folder) / (name + ".dfm"), WriteDialogFile(ReadFormText(text))),
                    writeHostFile(hostPath(folder) / (name + ".dfm.zubf"), "");
            return std::string();
        };
    }

    void TearDown() override
    {
        // The extraction hook captures this fixture, so it must be gone before the fixture is
        // destroyed.
        TheArchiveHooks() = {};
        TheWizardHooks() = {};
        ResetDialogEngine();
        SetupRunFixture::TearDown();
    }

    // The host folder of a machine path on drive C.
    std::filesystem::path hostPath(const std::string& path) const
    {
        // Dropping three characters removes the drive prefix: C:\Temp\Setup becomes Temp/Setup
        // below the drive's host folder. The path must therefore begin with a drive, a colon and a
        // backslash.
        std::string rest = path.substr(3);
        std::replace(rest.begin(), rest.end(), '\\', '/');
        return drive() / rest;
    }

    // Clicks the named component of the dialog on screen.
    void clickOnScreen(const char* name)
    {
        // The component is looked up at the moment of the click, so this belongs inside a queued
        // action, while a dialog is on screen.
        CRect rect;
        TheDialogEngine().dialogOnScreen()->component(name)->window()->GetWindowRect(&rect);
        user.Click(rect.CenterPoint());
    }

    // Maps a dialog's name to its text form. The hook reads it only when the archive is extracted,
    // so a test can fill it after SetUp but must do so before the run.
    std::map<std::string, std::string> dialogs;
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    // Declared after the backend it is built on, so that it is also destroyed before it.
    CNullUserDriver user{backend};
};

// The button shared by the pages of these tests; clicking it leaves NEXT in the page's variable.
const std::string kNext = Child("Next1", "TButton", "    Tag = 1\n    Caption = '&Next >'\n    Left = 327\n    Top = 324\n    Width = 75\n    Height = 25\n");

} // namespace

// Follows a typed path from an edit field into the script: the field's Hint names TARGETDIR, and
// PROBE copies that variable after the last page.
TEST_F(WizardSetupTest, TheFolderTypedOnTheSecondPageIsTheTargetWhenTheScriptGoesOn)
{
    dialogs = {{"welcome", DialogText(Child("Title1", "TLabel", "    Caption = 'Welcome to $TITLE$'\n    Left = 16\n    Top = 12\n    Width = 300\n    Height = 16\n") + kNext)},
        {"folder", DialogText(Child("Edit1", "TEdit", "    Tag = 2\n    Hint = 'TARGETDIR'\n    Left = 16\n    Top = 140\n    Width = 361\n    Height = 21\n") + kNext)},
        {"ready", DialogText(kNext)}};
    // PROBE is set last, so it holds what a statement after the dialogs sees, D:\Apps\Brontile,
    // and not the default given in the second statement.
    const std::vector<TestStatement> script = {
        {"Set Variable", {"TITLE", "Brontile 4"}},
        {"Set Variable", {"TARGETDIR", "C:\\Program Files\\Brontile 4"}},
        {"Display Dialog", {"welcome", "PAGE1", "TRUE"}},
        {"Display Dialog", {"folder", "PAGE2", "TRUE"}},
        {"Display Dialog", {"ready", "PAGE3", "TRUE"}},
        {"Set Variable", {"PROBE", "$TARGETDIR$"}},
    };
    std::filesystem::path setup = makeSetup(ScriptText(script));
    // Appends the six-byte 7z signature behind the script. What follows is no real archive, which
    // is enough because the hook ignores its archive argument. The word is a separate string
    // because a d directly after \x1C would be read as another hex digit.
    std::ofstream(setup, std::ios::binary | std::ios::app) << std::string("7z\xBC\xAF\x27\x1C", 6) << "dialogs";

    // The actions are taken in the order queued, one for each of the three dialogs.
    backend.QueueUserAction([&] {
        EXPECT_EQ(TheDialogEngine().dialogOnScreen()->getComponentPropertyText("Title1", "Caption"), "Welcome to Brontile 4");
        clickOnScreen("Next1");
    });
    backend.QueueUserAction([&] {
        FormComponent* edit = TheDialogEngine().dialogOnScreen()->component("Edit1");
        // The field opens with the variable's current value, before the user changes anything.
        EXPECT_EQ(edit->property("Text"), "C:\\Program Files\\Brontile 4");
        // The focus sends the keystrokes to this field, and emptying it keeps the default path
        // from mixing with the typed one.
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

// No user action is queued here, so the page can only get its NEXT from the silent run itself.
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

namespace {

// Translation data of three languages behind the library beside the setup; each block's line
// 89 (the language form's caption) names its language, the other lines are the English ones.
void WriteTranslatedLibrary(const std::filesystem::path& setup)
{
    std::string translation;
    for (const char* language : {"", "English", "German", "French"}) {
        // The first block has no name line; the other three start with their language's name.
        if (*language != '\0')
            translation += std::string(language) + "\r\n";
        for (int line = 1; line <= 126; ++line)
            translation += (line == 89 ? "Caption " + std::string(*language != '\0' ? language : "none") : UiTextTable::englishDefaults()[line - 1]) + "\r\n";
    }
    // An ordinary system program serves as the body of the library. Overwriting starts from a
    // fresh copy, so the translation appended next is there only once.
    std::filesystem::copy_file("/usr/bin/true", setup.parent_path() / "zub.lib", std::filesystem::copy_options::overwrite_existing);
    std::ofstream(setup.parent_path() / "zub.lib", std::ios::binary | std::ios::app) << translation;
}

} // namespace

TEST_F(WizardSetupTest, TheLanguageChoiceSetsTheLanguageAndItsCancelEndsTheRun)
{
    // 1031 is the Windows identifier for German, which is why the form is expected to open in
    // German with that language selected.
    openMachine("Language.UserUI=1031\n");
    const std::filesystem::path setup = makeSetup(ScriptText({{"Set Variable", {"PROBE", "ran"}}},
        {{10, {"LANGUAGE_DIALOG", "TRUE", "LOCALIZATION_PRECEDENCE", "USER"}}}));
    WriteTranslatedLibrary(setup);
    // The form of the language the precedence leads to, with that language selected: the user
    // picks French (the form's OK and Cancel are its controls 104 and 105).
    const auto answer = [this](int button) {
        // The button is captured by value because the action runs during the setup, long after
        // this call has returned.
        backend.QueueUserAction([this, button] {
            CWnd* form = CWnd::GetActiveWindow();
            ASSERT_NE(form, nullptr);
            CString caption;
            form->GetWindowText(caption);
            EXPECT_EQ(caption.str(), "Caption German");
            auto* combo = dynamic_cast<CComboBox*>(form->GetDlgItem(103));
            ASSERT_NE(combo, nullptr);
            CString selected;
            combo->GetLBText(combo->GetCurSel(), selected);
            EXPECT_EQ(selected.str(), "German");
            // Four blocks were written but three languages are offered: the block without a name
            // is not among them.
            EXPECT_EQ(combo->GetCount(), 3);
            // Entries count from 0, so 2 is the last of the three, French.
            combo->SetCurSel(2);
            CRect rect;
            form->GetDlgItem(button)->GetWindowRect(&rect);
            user.Click(rect.CenterPoint());
        });
    };
    answer(104);
    ASSERT_EQ(run(setup, {"/l=C:\\setup.log"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("LANGUAGE"), "French");
    EXPECT_EQ(UiText(89), "Caption French");

    // French is picked again and only the button differs, so the different outcome is due to
    // Cancel.
    answer(105);
    EXPECT_EQ(run(setup, {"/l=C:\\setup.log"}), SetupExit::Stopped);
    EXPECT_EQ(errors, "Setup cancelled\n");
    EXPECT_TRUE(boxes().shown.empty());
    // The first run set PROBE, so its absence shows both that the script did not run and that
    // variables do not carry over from one run to the next.
    EXPECT_FALSE(VariableExists("PROBE"));
    const std::vector<std::string> log = setupLogLines();
    EXPECT_THAT(log, testing::Contains("  < Setup cancelled >"));
    EXPECT_THAT(log, testing::Not(testing::Contains("  <RunScript>")));
    // Even a cancelled run closes its log with the end tag.
    EXPECT_EQ(log.back(), "</Varnoset>");
}

TEST_F(WizardSetupTest, TheLanguageIsOfferedOnlyWhenAskedForAndAmongTwoLanguagesAndASilentRunTakesThePreselectedOne)
{
    // 1036 is the Windows identifier for French, the language the silent case must end with.
    openMachine("Language.UserUI=1036\n");
    // The cases are a dialog switched off despite translations, a dialog asked for without a
    // translated library, and a silent run with both. The first two leave LANGUAGE empty.
    struct Case {
        const char* languageDialog;
        bool translated;
        std::vector<std::string> arguments;
        const char* language;
    };
    // Nobody answers a window here: a language form shown would cancel the run.
    for (const Case& c : {Case{"FALSE", true, {}, ""}, Case{"TRUE", false, {}, ""}, Case{"TRUE", true, {"s"}, "French"}}) {
        // The names media-FALSEt, media-TRUE and media-TRUEt keep the cases apart, so the library
        // written for the first is not found by the second, which must have none.
        const std::filesystem::path setup = makeSetup(ScriptText({},
            {{10, {"LANGUAGE_DIALOG", c.languageDialog, "LOCALIZATION_PRECEDENCE", "USER"}}}), std::string("media-") + c.languageDialog + (c.translated ? "t" : ""));
        if (c.translated)
            WriteTranslatedLibrary(setup);
        ASSERT_EQ(run(setup, c.arguments), SetupExit::Completed) << errors << c.languageDialog;
        EXPECT_EQ(GetVariable("LANGUAGE"), c.language) << c.languageDialog << c.translated;
    }
}

// Checks the start-up windows from two sides: their tags in the log, and the logo size seen from
// inside the dialog loading hook.
TEST_F(WizardSetupTest, TheStartUpWindowsStandBetweenTheirTagsAndShowTheLogoOfTheExtractedArchive)
{
    // The archive brings a logo of 2 x 2 pixels of its own.
    const auto extractDialogs = TheArchiveHooks().extractSetupArchive;
    // Wraps the hook installed by SetUp. The earlier one is copied first and called by value;
    // calling through the global here would recurse without end.
    TheArchiveHooks().extractSetupArchive = [this, extractDialogs](const std::string& archive, const std::string& folder) {
        std::filesystem::copy_file(std::string(ZV_TEST_DATA_DIR) + "/two-by-two.png", hostPath(folder) / "varnoset.png",
            std::filesystem::copy_options::overwrite_existing);
        return extractDialogs(archive, folder);
    };
    // While the dialogs load, the preparing window shows the extracted logo.
    std::optional<CSize> logoWhileLoading;
    const auto loadDialogs = TheWizardHooks().loadDialogs;
    // Looks at the windows before passing the call on, at a point where the preparing window
    // should still be open.
    TheWizardHooks().loadDialogs = [&logoWhileLoading, loadDialogs](const std::string& supportFolder) {
        for (HWND window : WindowSystem().TopLevelWindows())
            if (auto* preparing = dynamic_cast<TSetupInit*>(CWnd::FromHandle(window)))
                logoWhileLoading = preparing->control("AeroPngImage1").bounds().Size();
        loadDialogs(supportFolder);
    };
    dialogs = {{"welcome", DialogText(kNext)}};
    struct Case {
        std::vector<std::string> arguments;
        const char* cloak;
        bool windows;
    };
    // Windows are expected only in the first case; the update argument or a TRUE cloak variable
    // suppresses them.
    for (const Case& c : {Case{{}, "FALSE", true}, Case{{"update"}, "FALSE", false}, Case{{}, "TRUE", false}}) {
        const std::filesystem::path setup = makeSetup(ScriptText({{"Display Dialog", {"welcome", "PAGE1", "TRUE"}}}, {{10, {"CLOAK_DIALOG_LOADER", c.cloak}}}));
        std::ofstream(setup, std::ios::binary | std::ios::app) << std::string("7z\xBC\xAF\x27\x1C", 6) << "dialogs";
        // The variable outlives the loop, so without this the size from the first case would still
        // be there when the later ones expect none.
        logoWhileLoading.reset();
        // Each case needs its own click, since the welcome dialog appears even when the start-up
        // windows do not.
        backend.QueueUserAction([&] { clickOnScreen("Next1"); });
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("/l=C:\\setup.log");
        ASSERT_EQ(run(setup, arguments), SetupExit::Completed) << errors;
        const std::vector<std::string> log = setupLogLines();
        const auto resourcePath = std::find(log.begin(), log.end(), "    </ResourcePath>");
        ASSERT_NE(resourcePath, log.end());
        // Takes the two lines that follow the resource path: the splash tags when windows are
        // shown, otherwise the extraction comes first.
        const std::vector<std::string> next(resourcePath + 1, resourcePath + 3);
        if (c.windows) {
            EXPECT_EQ(next, (std::vector<std::string>{"  <SetupSplash>", "  </SetupSplash>"}));
            EXPECT_EQ(logoWhileLoading, CSize(2, 2));
        } else {
            EXPECT_EQ(next.front(), "    <ExtractArchive>") << c.cloak;
            EXPECT_EQ(logoWhileLoading, std::nullopt) << c.cloak;
        }
        // The windows are gone once the dialogs are loaded.
        for (HWND window : WindowSystem().TopLevelWindows())
            EXPECT_EQ(dynamic_cast<TSetupInit*>(CWnd::FromHandle(window)), nullptr);
    }
}
