#include "platform/win32/Registry.h"
#include "setup/machine/FsRedirection.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/tests/NativeRunFixture.h"
#include "testsupport/CommandOutput.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

using NativeInstallBoundariesTest = NativeRunFixture;

// An install into a folder the user already keeps things in, then its removal: what the
// install made goes, the user's files, folders and values stay.
TEST_F(NativeInstallBoundariesTest, UninstallTakesBackOnlyWhatTheInstallMade)
{
    writeData("a.txt", "a");
    writeData("b.txt", "b");
    WriteMachineFile("C:\\Acme\\mine.txt", "mine");
    WriteMachineFile("C:\\Acme\\sub\\mine too.txt", "mine too");
    ASSERT_TRUE(CreateDirectory("C:\\Acme\\Empty"));
    DWORD error = 0;
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\Acme", "Mine", "", error, "mine"));
    const std::vector<TestStatement> install = {
        installFiles("C:\\Acme"),
        {"Create Folder", {"C:\\Acme\\Empty"}},
        {"Create Folder", {"C:\\Acme\\New\\Deeper"}},
        {"Write Registry", {"", "1", "Software\\Acme\\Product", "V", "v", "TRUE", "FALSE"}},
        {"Write Registry", {"", "1", "Software\\Acme", "Added", "x", "TRUE", "FALSE"}},
        {"Apply Changes", {"", "RESULT"}},
    };
    ASSERT_EQ(runNative(install, {{1, "H1", {"a.txt", "", "b.txt", "sub\\", "b.txt", "made\\"}}}), SetupExit::Completed) << errors;
    ASSERT_EQ(ReadFileContents("C:\\Acme\\sub\\b.txt"), "b");
    ASSERT_EQ(runNative({{"Apply Changes", {"", "RESULT", "", "TRUE"}}}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("RESULT"), "COMPLETE");
    EXPECT_EQ(CommandOutput("cd '" + (drive() / "Acme").string() + "' && find . | sort"), ".\n./Empty\n./mine.txt\n./sub\n./sub/mine too.txt\n");
    std::string mine;
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, "Software\\Acme", "Mine", error, mine));
    EXPECT_EQ(mine, "mine");
    EXPECT_FALSE(RegValueExistsEx(HKEY_CURRENT_USER, "Software\\Acme", "Added", ""));
    EXPECT_FALSE(RegKeyExistsEx(HKEY_CURRENT_USER, "Software\\Acme\\Product", ""));
}

// A folder where a file should go, or where an installed file was, is not the engine's to
// move or delete: the install or the removal of that file fails, the failure is logged and
// left in LASTERROR, and the folder keeps what it holds also after the restart.
TEST_F(NativeInstallBoundariesTest, AFolderInThePlaceOfAFileIsLeftAloneAndReported)
{
    writeData("data.txt", "new");
    const std::vector<Block> blocks = {{2, "H1", {"data.txt", ""}}};
    const std::vector<TestStatement> install = {{"Set Variable", {"NATIVE_OVERWRITE", "ALWAYS"}}, installFiles("C:\\Acme"), {"Apply Changes", {"", "RESULT"}}};

    WriteMachineFile("C:\\Acme\\data.txt\\user.txt", "user");
    ASSERT_EQ(runNative(install, blocks), SetupExit::ChangesIncomplete) << errors;
    EXPECT_EQ(errors, "Not every change was made: 1 failed: Access is denied: C:\\Acme\\data.txt.\n");
    SimulateRestart();
    EXPECT_EQ(ReadFileContents("C:\\Acme\\data.txt\\user.txt"), "user");
    EXPECT_EQ(GetVariable("LASTERROR"), "Access is denied\r\rC:\\Acme\\data.txt");
    EXPECT_THAT(setupLogLines(), Contains("        <NATIVE ERROR>"));
    EXPECT_THAT(setupLogLines(), Not(Contains("        < C:\\Acme\\data.txt >")));

    ASSERT_TRUE(std::filesystem::remove_all(drive() / "Acme"));
    ASSERT_EQ(runNative(install, blocks), SetupExit::Completed) << errors;
    ASSERT_EQ(ReadFileContents("C:\\Acme\\data.txt"), "new");
    ASSERT_TRUE(DeleteFile("C:\\Acme\\data.txt"));
    WriteMachineFile("C:\\Acme\\data.txt\\user.txt", "user");
    ASSERT_EQ(runNative({{"Apply Changes", {"", "RESULT", "", "TRUE"}}}), SetupExit::ChangesIncomplete) << errors;
    SimulateRestart();
    EXPECT_EQ(ReadFileContents("C:\\Acme\\data.txt\\user.txt"), "user");
    EXPECT_THAT(GetVariable("LASTERROR"), HasSubstr("C:\\Acme\\data.txt"));
}

// A link in the destination tree that leads out of the machine's volumes writes nothing there.
TEST_F(NativeInstallBoundariesTest, ALinkOutOfTheVolumesInTheDestinationWritesNothingThere)
{
    writeData("x.txt", "x");
    const std::filesystem::path outside = scratch() / "outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(drive() / "Acme");
    std::filesystem::create_directory_symlink(outside, drive() / "Acme" / "link");
    const int code = runNative({installFiles("C:\\Acme")}, {{1, "H1", {"x.txt", "link\\"}}});
    ASSERT_EQ(code, SetupExit::ChangesIncomplete) << errors;
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_THAT(GetVariable("LASTERROR"), HasSubstr("Access is denied"));
    EXPECT_THAT(records(), Not(Contains(HasSubstr("x.txt"))));
}

// Names and masks the script gives for one file name in a chosen folder may not lead out of it.
TEST_F(NativeInstallBoundariesTest, NamesAndMasksStayInTheirFolder)
{
    WriteMachineFile("C:\\Src\\z.txt", "z");
    WriteMachineFile("C:\\Users\\keep.txt", "keep");
    WriteMachineFile("C:\\Users\\Acme\\old.txt", "old");
    const int code = runNative({
        {"Create Shortcut", {"C:\\Acme\\acme.exe", "..\\..\\Windows\\evil", "C:\\Links\\Acme", "", "", "", "", "", "0"}},
        {"Copy/Move Local Files", {"C:\\Src", "z.txt", "C:\\Dst", "..\\Windows\\evil.txt", "TRUE", ""}},
        {"Delete Files", {"C:\\Users\\Acme", "..\\*.txt"}},
    });
    ASSERT_EQ(code, SetupExit::ChangesIncomplete) << errors;
    EXPECT_FALSE(IsExistingFile("C:\\Windows\\evil.lnk"));
    EXPECT_FALSE(IsExistingFile("C:\\Windows\\evil.txt"));
    EXPECT_EQ(ReadFileContents("C:\\Users\\keep.txt"), "keep");
    EXPECT_EQ(ReadFileContents("C:\\Users\\Acme\\old.txt"), "old");
    EXPECT_THAT(records(), Not(Contains(HasSubstr("evil"))));
    EXPECT_FALSE(IsExistingDirectory("C:\\Links"));
    const std::vector<std::string> lines = setupLogLines();
    const std::string invalid = "The filename, directory name, or volume label syntax is incorrect";
    EXPECT_THAT(lines, Contains("          < " + invalid + "  C:\\Links\\Acme\\..\\..\\Windows\\evil.lnk >"));
    EXPECT_THAT(lines, Contains("          < " + invalid + "  C:\\Src\\z.txt -> C:\\Dst\\ >"));
    EXPECT_THAT(lines, Contains("        < Delete Files refused: C:\\Users\\Acme\\..\\*.txt >"));
}

// Files an install made at once stay listed for the uninstall also when the run ends without
// "Apply Changes", be it at the script's end or stopped by a statement error.
TEST_F(NativeInstallBoundariesTest, WhatARunMadeAtOnceIsListedWhenItEndsWithoutApplyingChanges)
{
    struct Case {
        const char* name;
        bool stopped;
    };
    for (const Case& c : {Case{"script end", false}, Case{"statement error", true}}) {
        openMachine();
        writeData("a.txt", "a");
        std::vector<TestStatement> install = {installFiles("C:\\Acme"), {"Create Folder", {"C:\\Acme\\Data"}}};
        if (c.stopped)
            install.push_back({"Delete Media Center", {}});
        EXPECT_EQ(runNative(install, {{1, "H1", {"a.txt", ""}}}), c.stopped ? SetupExit::Stopped : SetupExit::Completed) << c.name << errors;
        ASSERT_EQ(ReadFileContents("C:\\Acme\\a.txt"), "a") << c.name;
        EXPECT_EQ(runNative({{"Apply Changes", {"", "RESULT", "", "TRUE"}}}), SetupExit::Completed) << c.name << errors;
        EXPECT_EQ(GetVariable("RESULT"), "COMPLETE") << c.name;
        EXPECT_FALSE(IsExistingDirectory("C:\\Acme")) << c.name;
    }
}

// A member missing from the payload aborts the delayed pass, and the run ends with CANCEL.
// With ABORTONERROR the pass is rolled back and nothing stays changed; without it what was
// copied stays, listed for the uninstall, and the run says so. Either way the user's file
// beside it stays.
TEST_F(NativeInstallBoundariesTest, AnAbortedPassIsRolledBackOrLeftListed)
{
    for (const bool abortOnError : {true, false}) {
        openMachine();
        writeData("a.txt", "a");
        writeData("b.txt", "b");
        WriteMachineFile("C:\\Acme\\mine.txt", "mine");
        const int code = runNative(
            {
                {"Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"}},
                {"Set Variable", {"NATIVE_ERROR", "ABORT"}},
                {"Set Variable", {"ABORTONERROR", abortOnError ? "TRUE" : ""}},
                installFiles("C:\\Acme"),
                {"Apply Changes", {"", "RESULT"}},
            },
            {{4, "H1", {"a.txt", "", "b.txt", "sub\\", "gone.txt", ""}}});
        const std::string acme = "cd '" + (drive() / "Acme").string() + "' && find . | sort";
        EXPECT_EQ(code, abortOnError ? SetupExit::ChangesNotApplied : SetupExit::ChangesIncomplete) << errors;
        EXPECT_EQ(GetVariable("RESULT"), "CANCEL");
        if (abortOnError) {
            EXPECT_EQ(errors, "The changes were not applied: Setup cancelled (The system cannot find the file specified: C:\\Acme\\gone.txt)\n");
            EXPECT_THAT(setupLogLines(), Contains("      <NATIVE ROLLBACK>"));
            EXPECT_EQ(CommandOutput(acme), ".\n./mine.txt\n");
            continue;
        }
        EXPECT_THAT(errors, HasSubstr("Setup was cancelled at \"Install Files\" (test.txt, line "));
        EXPECT_EQ(CommandOutput(acme), ".\n./a.txt\n./mine.txt\n./sub\n./sub/b.txt\n");
        ASSERT_EQ(runNative({{"Apply Changes", {"", "RESULT", "", "TRUE"}}}), SetupExit::Completed) << errors;
        EXPECT_EQ(CommandOutput(acme), ".\n./mine.txt\n");
    }
}

}
