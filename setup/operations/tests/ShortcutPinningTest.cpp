/*
 * Follows the pinning of shortcuts to the taskbar and the Start menu on several Windows versions.
 * Each test sets up a machine, writes a link file, pins or unpins it by flags and compares the
 * pins the machine has recorded. On Windows 7 both places go through the shell's verbs; on Windows
 * 10 the taskbar uses a request in the registry instead, and on Windows 8 the Start screen is a
 * property in the link file. The last tests cover links that do not exist yet when their statement
 * runs, and a full install and removal.
 */
#include "setup/engine/MainQueue.h"
#include "setup/engine/NewShortcuts.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/ShortcutFile.h"
#include "setup/operations/ShortcutPinning.h"
#include "setup/operations/ShortcutProperties.h"
#include "setup/operations/tests/NativeRunFixture.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/StatementRunner.h"
#include "setup/operations/tests/TestFiles.h"
#include "setup/wizard/HiddenMainForm.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* Windows7 = "Windows.Major=6\nWindows.Minor=1\nMachine.Architecture=X86\n";
constexpr const char* Link = "C:\\Links\\App.lnk";
constexpr const char* Program = "C:\\App\\app.exe";

class ShortcutPinningTest : public OperationsFixture {
protected:
    // Writes the program as well as the link, so both the link and its alternate can be pinned. It
    // has to run after openMachine, which starts a new machine.
    void makeShortcut()
    {
        ShellLink link;
        link.target = Program;
        WriteMachineFile(Link, ShortcutFileText(link));
        WriteMachineFile(Program, "MZ");
    }

    // Pins or unpins the link with `flags`; the verbs the loop tried, in order.
    std::vector<std::string> pin(const std::string& flags, bool pin, std::string& status, const std::string& alternate = {})
    {
        std::vector<std::string> tried;
        // "7" asks for the taskbar, "X" for the Start menu and "8" for the Start screen; flags can
        // be combined, as in "7X".
        const auto has = [&](char flag) { return flags.find(flag) != std::string::npos; };
        // The callback records each verb with its position and the total, such as "Pin to Tas&kbar
        // 1/2". A verb is reported even when it only shows that the link is pinned already.
        PinShortcut(Link, alternate, has('7'), status,
            [&](const std::string& verb, int index, int count) { tried.push_back(verb + " " + std::to_string(index) + "/" + std::to_string(count)); },
            pin, has('8'), has('X'));
        return tried;
    }
};

TEST_F(ShortcutPinningTest, VerbNamesMatchWithoutAmpersandsAndAnUnpinVerbMeansPinnedAlready)
{
    openMachine(Windows7);
    // The verbs are read from the shell's string files, one per language folder. With German alone
    // there is one taskbar verb; adding English gives two. 5387 (unpin) and 5381 (Start menu) are
    // left out because pinning to the taskbar is asked for.
    WriteMachineFile("C:\\Windows\\System32\\de-DE\\shell32.dll.mui", "5386=An Tas&kleiste anheften\r\n5387=Von Taskleiste l\xC3\xB6sen\r\n");
    EXPECT_THAT(CollectPinVerbs(true, true), ElementsAre("An Tas&kleiste anheften"));
    WriteMachineFile("C:\\Windows\\System32\\en-US\\shell32.dll.mui", "5386=Pin to Tas&kbar\r\n5381=Pin to Start Men&u\r\n");
    EXPECT_THAT(CollectPinVerbs(true, true), ElementsAre("An Tas&kleiste anheften", "Pin to Tas&kbar"));
    struct Case {
        std::string name;
        bool pin;
        bool taskbar;
        bool match;
        bool already;
    };
    // An unpin verb found while pinning counts as a match and also sets the last flag, since the
    // shell offers it only for an item that is pinned. The same verb found while unpinning is an
    // ordinary match.
    const std::vector<Case> cases = {
        {"Pin to taskbar", true, true, true, false},
        {"PIN TO TAS&KBAR", true, true, true, false},
        {"Von Taskleiste l\xC3\xB6sen", true, true, true, true},
        {"Von Taskleiste l\xC3\xB6sen", false, true, true, false},
        {"Pin to Start Menu", true, false, true, false},
        {"Pin to Start Menu", true, true, false, false},
        {"&Open", true, true, false, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of what is expected, so the check fails unless MatchPinVerb sets
        // it, even when there is no match.
        bool already = !c.already;
        EXPECT_EQ(MatchPinVerb(c.name, c.pin, c.taskbar, already), c.match) << c.name;
        EXPECT_EQ(already, c.already) << c.name;
    }
}

TEST_F(ShortcutPinningTest, OnWindows7TheVerbLoopPinsOnceAndUnpins)
{
    openMachine(Windows7);
    makeShortcut();
    // A value that is no status, to show that success clears it.
    std::string status = "x";
    EXPECT_THAT(pin("7X", true, status), ElementsAre("Pin to Tas&kbar 1/2", "Pin to Start Men&u 2/2"));
    EXPECT_EQ(status, "");
    EXPECT_THAT(MachinePinRows(), ElementsAre("TASKBAR c:\\links\\app.lnk", "STARTMENU c:\\links\\app.lnk"));
    // Pinned already: the unpin verb is offered, nothing is invoked; the Start menu was pinned
    // in this run and is not tried again.
    EXPECT_THAT(pin("7X", true, status), ElementsAre("Unpin from Tas&kbar 1/2"));
    EXPECT_THAT(MachinePinRows(), ElementsAre("TASKBAR c:\\links\\app.lnk", "STARTMENU c:\\links\\app.lnk"));
    // Only "X" is given, so the taskbar pin stays.
    pin("X", false, status);
    EXPECT_THAT(MachinePinRows(), ElementsAre("TASKBAR c:\\links\\app.lnk"));
    // The link itself exists, so the missing alternate does not matter and one verb is tried.
    EXPECT_EQ(pin("7", true, status, "C:\\Missing.exe").size(), 1u);
}

TEST_F(ShortcutPinningTest, AnItemWithoutVerbsPinsItsAlternateAndNoFileAtAllIsFile)
{
    openMachine(Windows7);
    makeShortcut();
    // With this property the shell offers no pin verbs for the link, which forces the use of the
    // alternate.
    SetShortcutPreventPinning(Link);
    std::string status;
    pin("7", true, status, Program);
    // The status is FAIL although the alternate was pinned: it tells about the link, and unpinning
    // below gives the same.
    EXPECT_EQ(status, "FAIL");
    EXPECT_THAT(MachinePinRows(), ElementsAre("TASKBAR c:\\app\\app.exe"));
    pin("7", false, status, Program);
    EXPECT_EQ(status, "FAIL");
    EXPECT_THAT(MachinePinRows(), IsEmpty());
    DeleteFile(Link);
    DeleteFile(Program);
    // With link and alternate both gone there is nothing to ask for verbs, hence no attempt and a
    // status of its own.
    EXPECT_THAT(pin("7", true, status, Program), IsEmpty());
    EXPECT_EQ(status, "FILE");
}

TEST_F(ShortcutPinningTest, OnWindows10TheTaskbarGoesThroughTheAppletRequestNeverTheVerbLoop)
{
    makeShortcut();
    // Occupies the first name, so the request has to move on to vesk1.cpl.
    WriteMachineFile("C:\\Windows\\System32\\vesk0.cpl", "taken");
    const std::string key = WritePinAppletRequest(Link, Program, {"Pin to Tas&kbar", "Pin to taskbar"});
    // The path uses "|" because a backslash would split it into nested registry keys.
    EXPECT_EQ(key, "C:|Windows|system32|vesk1.cpl");
    DWORD error = 0;
    std::string text;
    DWORD count = 0;
    // The unnamed value holds the link, "Auxiliary" the alternate, and the verbs are numbered from
    // 1 up to VerbCount.
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, key, "", error, text));
    EXPECT_EQ(text, Link);
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, key, "Auxiliary", error, text));
    EXPECT_EQ(text, Program);
    EXPECT_TRUE(RegReadDword(HKEY_CURRENT_USER, key, "VerbCount", error, count));
    EXPECT_EQ(count, 2u);
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, key, "Verb2", error, text));
    EXPECT_EQ(text, "Pin to taskbar");
    // Frees the first name again and drops the handmade request, so the pin below uses vesk0.cpl,
    // the key checked afterwards.
    DeleteFile("C:\\Windows\\System32\\vesk0.cpl");
    RegDeleteKeyView(HKEY_CURRENT_USER, key, error, "");

    std::string status;
    // No verb is reported, yet the pin is recorded, and the request key is gone once the call
    // returns.
    EXPECT_THAT(pin("7", true, status), IsEmpty());
    EXPECT_THAT(MachinePinRows(), ElementsAre("TASKBAR c:\\links\\app.lnk"));
    EXPECT_FALSE(RegKeyExistsEx(HKEY_CURRENT_USER, "C:|Windows|system32|vesk0.cpl", ""));
    // "X" still goes through the verb loop (on Windows 10 the shell's Start verb).
    EXPECT_THAT(pin("7X", true, status), ElementsAre("Unpin from Tas&kbar 1/2", "Pin to Start 2/2"));
    pin("7X", false, status);
    EXPECT_THAT(MachinePinRows(), IsEmpty());
}

TEST_F(ShortcutPinningTest, OnWindows8TheStartScreenIsTheShortcutsPinOption)
{
    openMachine("Windows.Major=6\nWindows.Minor=2\n");
    makeShortcut();
    std::string status;
    EXPECT_THAT(pin("8", true, status), IsEmpty());
    // Pinning writes 2 and unpinning 0 into the link file; the machine's list of pins is not
    // touched.
    EXPECT_NE(ReadFileContents(Link).value().find("StartPinOption=2\r\n"), std::string::npos);
    pin("8", false, status);
    EXPECT_NE(ReadFileContents(Link).value().find("StartPinOption=0\r\n"), std::string::npos);
    EXPECT_THAT(MachinePinRows(), IsEmpty());
}

// "Marechal" gives a new shortcut the option once its file exists, from Windows 8 on.
TEST_F(ShortcutPinningTest, ANewShortcutGetsItsPinOptionOnceItsFileExists)
{
    // With the manual clock handleOne moves the time on to the next timer, so the test need not
    // wait for the ticks, which are 100 ms apart.
    TheMainQueue().useManualClock();
    InstallHiddenFormTimers();
    const std::vector<TestStatement> create = {{"Create Shortcut", {Program, "App", "C:\\Links", "", "", "", "", "", "", "", "", "", ""}}};
    // The file is missing at first, so a failed read counts as a link without the option.
    const auto hasOption = [] { return ReadFileContents(Link).value_or("").find("StartPinOption=1\r\n") != std::string::npos; };
    RunStatements(create);
    // The statement has only noted the path; the link file is not there yet.
    EXPECT_THAT(NewShortcutPaths(), ElementsAre(Link));
    TheMainQueue().handleOne();
    EXPECT_EQ(TheMainQueue().nowMs(), 100);
    // The first tick finds no file and keeps the path for the next one.
    EXPECT_THAT(NewShortcutPaths(), ElementsAre(Link));
    makeShortcut();
    // The second tick finds the file, writes the option and drops the path. With none left, the
    // timer stops.
    TheMainQueue().handleOne();
    EXPECT_EQ(TheMainQueue().nowMs(), 200);
    EXPECT_TRUE(hasOption());
    EXPECT_THAT(NewShortcutPaths(), IsEmpty());
    EXPECT_FALSE(TheMainQueue().timerEnabled(kMarechalTimer));

    // On Windows 7 the timer turns itself off at its first tick.
    openMachine(Windows7);
    makeShortcut();
    RunStatements(create);
    TheMainQueue().handleOne();
    EXPECT_FALSE(TheMainQueue().timerEnabled(kMarechalTimer));
    EXPECT_FALSE(hasOption());
    // On Windows 7 the path is not used up by the timer, and the list would carry over into later
    // tests.
    ClearNewShortcutPaths();
}

class PinRunTest : public NativeRunFixture {};

// A shortcut asked to be pinned is pinned after "Apply Changes", the pin is remembered in the
// engine state file, and the removal run unpins it.
TEST_F(PinRunTest, TheInstallPinsTheShortcutAndTheRemovalUnpinsIt)
{
    const TestStatement shortcut = {"Create Shortcut", {"C:\\App\\app.exe", "App", "C:\\Links", "Acme app", "", "", "", "", "", "7", "Acme.App", "na", ""}};
    WriteMachineFile(Program, "MZ");
    ASSERT_EQ(runNative({{"Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"}}, shortcut, {"Apply Changes", {"", "RESULT", "TRUE", "FALSE"}}}),
        SetupExit::Completed)
        << errors;
    EXPECT_EQ(GetVariable("RESULT"), "COMPLETE");
    EXPECT_THAT(MachinePinRows(), ElementsAre("TASKBAR c:\\links\\app.lnk"));
    const std::string text = ReadFileContents(Link).value();
    EXPECT_NE(text.find("AppUserModelID=Acme.App\r\n"), std::string::npos);
    EXPECT_NE(text.find("StartPinOption=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("RunAsUser=TRUE\r\n"), std::string::npos);
    // This run has no shortcut statement, so what to unpin can come only from the state the first
    // run saved. The last argument, TRUE instead of FALSE, makes it a removal.
    ASSERT_EQ(runNative({{"Apply Changes", {"", "RESULT", "", "TRUE"}}}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("RESULT"), "COMPLETE");
    EXPECT_THAT(MachinePinRows(), IsEmpty());
}

}
