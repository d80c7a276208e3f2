/*
 * Runs small setup scripts against a simulated machine and checks what the file-related statements
 * leave behind. A test writes payload members and files already on the machine, hands runNative a
 * list of statements plus the blocks that carry their members, then compares file contents, the
 * native log, the uninstall records, the variables and the operations waiting for a restart. State
 * on the machine carries over from one run to the next until openMachine is called, so the order
 * of seeding, running and SimulateRestart matters. Expected lists mostly use ElementsAre, which
 * makes order part of the contract.
 */
#include "platform/win32/Registry.h"
#include "setup/machine/FsRedirection.h"
#include "setup/operations/AssemblyCache.h"
#include "setup/operations/LibraryRegistration.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/ShortcutFile.h"
#include "setup/operations/tests/NativeRunFixture.h"
#include "testsupport/CommandOutput.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Adds readers that turn registrations, shared counts and restart operations into plain values, so
// a failed expectation prints readable text.
class NativeFilesTest : public NativeRunFixture {
protected:
    // Each row is path, bitness and kind joined by commas, for example "C:\Program
    // Files\Acme\wide.dll,x64,dll", in the order RegisteredLibraries returns them.
    static std::vector<std::string> registrations()
    {
        std::vector<std::string> rows;
        for (const LibraryRegistration& registration : RegisteredLibraries())
            rows.push_back(registration.path + "," + registration.bitness + "," + registration.kind);
        return rows;
    }

    // Gives nullopt when the value cannot be read or is not a four-byte DWORD, so a missing count
    // stays distinct from a count of zero. The view defaults to the 32-bit one, and a test passes
    // KEY_WOW64_64KEY to look at the other side.
    static std::optional<DWORD> sharedCount(const std::string& path, REGSAM view = KEY_WOW64_32KEY)
    {
        DWORD type = REG_NONE;
        std::vector<BYTE> data;
        if (TheMachine().registry().getValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls", path,
                view | KEY_READ, type, data)
                != ERROR_SUCCESS
            || type != REG_DWORD || data.size() != 4)
            return std::nullopt;
        // The size check above must come first, as four bytes are indexed here. Registry DWORDs
        // are stored low byte first, so 04 00 00 00 gives 4.
        return data[0] | (data[1] << 8) | (data[2] << 16) | (data[3] << 24);
    }

    // An operation with an empty target is a deletion at the restart and reads "delete source";
    // otherwise it is a move and reads "source -> target". Each takes one line, in queue order,
    // and an empty queue gives an empty string.
    static std::string pendingText()
    {
        std::string text;
        for (const PendingOperation& operation : PendingRestartOperations())
            text += (operation.target.empty() ? "delete " + operation.source : operation.source + " -> " + operation.target) + "\n";
        return text;
    }
};

// Contrasts a file that is kept without stopping the run with one whose refusal ends it: after
// never.txt is refused, after.txt from the same block must not appear, while fresh.txt from the
// first statement stays.
TEST_F(NativeFilesTest, WhatInstallFilesLeavesAloneAndWhereItStops)
{
    writeData("a\\keep.txt", "new keep");
    writeData("a\\never.txt", "new never");
    writeData("a\\after.txt", "after");
    writeData("a\\fresh.txt", "fresh");
    WriteMachineFile("C:\\Acme\\keep.txt", "old keep");
    WriteMachineFile("C:\\Acme\\never.txt", "old never");
    // A block's number is the position of its statement counted from 1, Set Variable included,
    // which is why the second Install Files has block 3. Its members come in pairs of payload path
    // and subfolder below the destination; an empty subfolder puts the file straight into the
    // destination.
    const int code = runNative(
        {
            installFiles("C:\\Acme", {12}),
            {"Set Variable", {"NATIVE_OVERWRITE", "NEVER"}},
            installFiles("C:\\Acme", {7}),
            installFiles("C:\\Acme"),
        },
        {
            {1, "H1", {"a\\keep.txt", "", "a\\fresh.txt", ""}},
            {3, "H3", {"a\\never.txt", "", "a\\after.txt", ""}},
            {4, "H9", {}, false},
        });
    ASSERT_EQ(code, SetupExit::ChangesIncomplete) << errors;
    EXPECT_THAT(errors, HasSubstr("Setup stopped at \"Install Files\" (test.txt, line "));
    EXPECT_THAT(errors, HasSubstr("): The file was not installed: C:\\Acme\\never.txt; the changes made before it stay; a removal takes them away.\n"));
    EXPECT_EQ(ReadFileContents("C:\\Acme\\keep.txt"), "old keep");
    EXPECT_EQ(ReadFileContents("C:\\Acme\\fresh.txt"), "fresh");
    EXPECT_EQ(ReadFileContents("C:\\Acme\\never.txt"), "old never");
    EXPECT_FALSE(IsExistingFile("C:\\Acme\\after.txt"));
    // keep.txt leaves no line here although it was kept, whereas never.txt gets one line for the
    // reason and one for the failure. The group that failed lacks its closing Install Files tag
    // but still closes NATIVE INSTALL.
    EXPECT_THAT(nativeLogLines(), ElementsAre("      <NATIVE INSTALL>", "        <Install Files>", "        < C:\\Acme\\fresh.txt >",
                                      "        </Install Files>", "      </NATIVE INSTALL>", "      <NATIVE INSTALL>", "        <Install Files>",
                                      "        < C:\\Acme\\never.txt kept: NATIVE_OVERWRITE is NEVER >",
                                      "        < The file was not installed: C:\\Acme\\never.txt >", "      </NATIVE INSTALL>", "      <NATIVE INSTALL>", "        <Install Files>", "        </Install Files>",
                                      "      </NATIVE INSTALL>"));
    // Files that were kept get no record, as a removal would otherwise delete what the user had
    // before. C:\Acme has none either, because it existed before the run.
    EXPECT_THAT(records(), ElementsAre("Delete File: C:\\Acme\\fresh.txt (1024)"));
}

// A reinstall over files that are not older: each kept file is logged, and a command told to
// stop at a file it does not install fails the run with the file named.
TEST_F(NativeFilesTest, AKeptFileThatMustStopTheInstallFailsTheRunAndSaysWhy)
{
    struct Case {
        bool stop;
        int exit;
        std::string result;
        std::string lastError;
        bool laterInstalled;
    };
    // The stopping case has to come first: both cases share one machine, and a later.txt installed
    // by the other case would still be there when its absence is checked.
    const std::vector<Case> cases = {
        {true, SetupExit::ChangesNotApplied, "CANCEL", "The file was not installed: C:\\Acme\\same.txt", false},
        {false, SetupExit::Completed, "COMPLETE", "", true},
    };
    for (const Case& c : cases) {
        // The log is removed so that the lines checked below come from this case alone.
        std::filesystem::remove(drive() / "setup.log");
        writeData("a\\same.txt", "new");
        writeData("a\\later.txt", "later");
        WriteMachineFile("C:\\Acme\\same.txt", "installed");
        // With DELAYUNTIL_APPLYCHANGES set, the copying happens at Apply Changes, so the outcome
        // is reported through RESULT and LASTERROR. The block still belongs to Install Files, the
        // second statement.
        const int code = runNative(
            {
                {"Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"}},
                c.stop ? installFiles("C:\\Acme", {7}) : installFiles("C:\\Acme"),
                {"Apply Changes", {"progress", "RESULT", "TRUE", "FALSE"}},
            },
            {{2, "H1", {"a\\same.txt", "", "a\\later.txt", ""}}});
        const std::string name = c.stop ? "stop" : "go on";
        EXPECT_EQ(code, c.exit) << name << errors;
        EXPECT_EQ(GetVariable("RESULT"), c.result) << name;
        EXPECT_EQ(GetVariable("LASTERROR"), c.lastError) << name;
        EXPECT_EQ(ReadFileContents("C:\\Acme\\same.txt"), "installed") << name;
        EXPECT_EQ(IsExistingFile("C:\\Acme\\later.txt"), c.laterInstalled) << name;
        EXPECT_THAT(nativeLogLines(), Contains("        < C:\\Acme\\same.txt kept: the new file is not newer >")) << name;
        // A pass that stops ends its log with the error itself and writes no closing tag. A pass
        // that goes on ends with the closing DELAYEDINSTALL tag, and a kept file alone sets no
        // LASTERROR.
        EXPECT_EQ(nativeLogLines().back(), c.laterInstalled ? "      </NATIVE DELAYEDINSTALL>" : "        < " + c.lastError + " >") << name;
    }
}

// Covers three starting points for a shared count, attributes set on an installed file, and a
// missing member both with and without the option that stops the install.
TEST_F(NativeFilesTest, SharedCountsAttributesAndMissingMembers)
{
    writeData("shared\\new.dll", "n");
    writeData("shared\\plain.dll", "p");
    writeData("shared\\counted.dll", "c");
    writeData("flags.txt", "f");
    WriteMachineFile("C:\\Shared\\plain.dll", "old");
    WriteMachineFile("C:\\Shared\\counted.dll", "old");
    DWORD error = 0;
    // Set before the count is seeded, so that the starting value of 3 belongs to the 32-bit view,
    // the one sharedCount reads by default.
    TheEngineState().registryViewFlag = KEY_WOW64_32KEY;
    ASSERT_TRUE(RegWriteDword(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls", "C:\\Shared\\counted.dll", "", error, 3));
    const int code = runNative(
        {
            {"Set Variable", {"NATIVE_OVERWRITE", "ALWAYS"}},
            {"Set Variable", {"NATIVE_OVERWRITE_OLDER", "TRUE"}},
            installFiles("C:\\Shared", {10}),
            installFiles("C:\\Flags", {4, 5}),
            installFiles("C:\\Missing"),
            installFiles("C:\\Stops", {7}),
        },
        {
            {3, "H1", {"shared\\new.dll", "", "shared\\plain.dll", "", "shared\\counted.dll", ""}},
            {4, "H2", {"flags.txt", "sub\\"}},
            {5, "H3", {"missing.txt", "", "flags.txt", ""}},
            {6, "H4", {"missing.txt", "", "flags.txt", ""}},
        });
    ASSERT_EQ(code, SetupExit::ChangesIncomplete) << errors;
    EXPECT_THAT(errors, HasSubstr(": The file was not installed: C:\\Stops\\missing.txt; the changes made before it stay"));
    // new.dll was not there and starts at 1. plain.dll existed without a count, so the old file
    // counts as one user and the install makes it 2. counted.dll goes from 3 to 4.
    EXPECT_EQ(sharedCount("C:\\Shared\\new.dll"), 1u);
    EXPECT_EQ(sharedCount("C:\\Shared\\plain.dll"), 2u);
    EXPECT_EQ(sharedCount("C:\\Shared\\counted.dll"), 4u);
    // The count must be written to one registry view only; a second copy in the 64-bit view would
    // have to be kept in step.
    EXPECT_EQ(sharedCount("C:\\Shared\\new.dll", KEY_WOW64_64KEY), std::nullopt);
    // An exact comparison, so any additional attribute on the file would fail it too.
    EXPECT_EQ(GetFileAttributes("C:\\Flags\\sub\\flags.txt"), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    // Without the stop option a missing member is passed over and the next one is still installed;
    // under C:\Stops the same pair of members ends at the first.
    EXPECT_EQ(ReadFileContents("C:\\Missing\\flags.txt"), "f");
    EXPECT_FALSE(IsExistingFile("C:\\Stops\\flags.txt"));
    // Shared files get an Unshare record in place of a Delete record. A folder record names just
    // the folders the install created, deepest first, and comes before the records of the files
    // inside; C:\Shared existed and is not listed.
    EXPECT_THAT(records(), ElementsAre("Unshare File: C:\\Shared\\new.dll (512)", "Unshare File: C:\\Shared\\plain.dll (512)",
                               "Unshare File: C:\\Shared\\counted.dll (512)", "Delete Folder: C:\\Flags\\sub,C:\\Flags (2048)",
                               "Delete File: C:\\Flags\\sub\\flags.txt (1024)", "Delete Folder: C:\\Missing (1024)",
                               "Delete File: C:\\Missing\\flags.txt (1024)"));
    // The same member also failed under C:\Missing, so this shows that the later failure replaces
    // the earlier one. Message and path are separated by two carriage returns.
    EXPECT_EQ(GetVariable("LASTERROR"), "The system cannot find the file specified\r\rC:\\Stops\\missing.txt");
    EXPECT_THAT(nativeLogLines(), Contains("          < attributes C:\\Flags\\sub\\flags.txt >"));
    EXPECT_THAT(nativeLogLines(), Contains("          < share C:\\Shared\\counted.dll >"));
}

TEST_F(NativeFilesTest, MembersMayNotLeaveTheDataFolderOrTheDestination)
{
    // The files the bad members point at are created for real, so that a refusal cannot be
    // confused with a file that is simply not found.
    writeHostFile(scratch() / "media" / "outside.txt", "outside");
    writeData("inside.txt", "inside");
    WriteMachineFile("C:\\elsewhere.txt", "elsewhere");
    // Six pairs, of which five are refused: a source above the data folder, one with a drive, one
    // on a network share, a subfolder that climbs out, and one with a component of dots and a
    // trailing space, which Win32 path handling would strip. Only the last pair is valid, and it
    // must still be installed after the failures.
    const int code = runNative({installFiles("C:\\Acme")},
        {{1, "H1", {"..\\outside.txt", "", "C:\\elsewhere.txt", "", "\\\\server\\share\\x.txt", "", "inside.txt", "..\\..\\", "inside.txt", "a\\... \\",
                       "inside.txt", "sub\\"}}});
    ASSERT_EQ(code, SetupExit::ChangesIncomplete) << errors;
    // The summary names the first failure, while LASTERROR below holds the last one, where the
    // source was fine and the subfolder was not.
    EXPECT_EQ(errors, "Not every change was made: 5 failed, the first: The filename, directory name, or volume label syntax is incorrect: S:\\data\\..\\outside.txt.\n");
    EXPECT_EQ(CommandOutput("cd '" + (drive() / "Acme").string() + "' && find . -type f | sort"), "./sub/inside.txt\n");
    EXPECT_EQ(GetVariable("LASTERROR"), "The filename, directory name, or volume label syntax is incorrect\r\rS:\\data\\inside.txt");
    const std::vector<std::string> lines = setupLogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "        <NATIVE ERROR>"), 5);
}

TEST_F(NativeFilesTest, ALockedSelfRegisteringLibraryIsReplacedAtTheRestart)
{
    writeData("acme.dll", PeFixture("register-x86.dll"));
    writeData("helper.dll", PeFixture("register-x86.dll"));
    WriteMachineFile("C:\\Program Files\\Acme\\acme.dll", "old acme");
    WriteMachineFile("C:\\Program Files\\Acme\\helper.dll", "old helper");
    // Passing true makes the file impossible to move aside as well, so the new one has to wait for
    // the restart. Without it the old file can be renamed, as the next test shows.
    ASSERT_TRUE(MarkFileInUse("C:\\Program Files\\Acme\\acme.dll", true));
    ASSERT_TRUE(MarkFileInUse("C:\\Program Files\\Acme\\helper.dll", true));
    const int code = runNative(
        {
            {"Set Variable", {"ALLUSERS", "TRUE"}},
            {"Set Variable", {"NATIVE_OVERWRITE", "ALWAYS"}},
            {"Set Variable", {"NATIVE_OVERWRITE_OLDER", "TRUE"}},
            {"Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"}},
            installFiles("C:\\Program Files\\Acme", {9}),
            {"Apply Changes", {"", "RESULT"}},
        },
        {{5, "H1", {"acme.dll", "", "helper.dll", ""}}});
    ASSERT_EQ(code, SetupExit::Completed) << errors;
    // A needed restart is not a failure: the exit code stays Completed, and the script learns of
    // it from RESULT and REBOOTCOMPUTER.
    EXPECT_EQ(GetVariable("RESULT"), "REBOOT");
    EXPECT_EQ(GetVariable("REBOOTCOMPUTER"), "TRUE");
    // The new files wait under numbered names, counted from 0 in member order. With ALLUSERS set
    // they lie below ProgramData; the local file test, which does not set it, finds them in the
    // user's own AppData.
    EXPECT_EQ(pendingText(), "C:\\ProgramData\\R1\\move.0 -> C:\\Program Files\\Acme\\acme.dll\n"
                             "C:\\ProgramData\\R1\\move.1 -> C:\\Program Files\\Acme\\helper.dll\n");
    std::string names;
    ASSERT_TRUE(RegListValueNames(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", names, ""));
    // One RunOnce value for each library, since neither can be registered while the old file is
    // still in place.
    ASSERT_EQ(SplitLines(names).size(), 2u);
    const std::string name = SplitLines(names).front();
    EXPECT_THAT(name, testing::MatchesRegex("[0-9A-F]{8}"));
    DWORD error = 0;
    std::string command;
    RegReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", name, error, command);
    // The value names are eight hex digits that say nothing about their library, so whichever is
    // listed first may belong to either one.
    EXPECT_THAT(command, testing::AnyOf("C:\\Windows\\system32\\regsvr32.exe \"C:\\Program Files\\Acme\\acme.dll\" /s",
                             "C:\\Windows\\system32\\regsvr32.exe \"C:\\Program Files\\Acme\\helper.dll\" /s"));
    // Until the restart nothing is registered and the old content is still on disk;
    // SimulateRestart then carries out the moves, which also makes move.0 disappear.
    EXPECT_TRUE(registrations().empty());
    EXPECT_EQ(ReadFileContents("C:\\Program Files\\Acme\\acme.dll"), "old acme");
    SimulateRestart();
    EXPECT_EQ(ReadFileContents("C:\\Program Files\\Acme\\acme.dll"), PeFixture("register-x86.dll"));
    EXPECT_FALSE(IsExistingFile("C:\\ProgramData\\R1\\move.0"));
}

// Here the old file can be renamed, so the new library is in place and registered within the run,
// and just the deletion of the renamed file is left for the restart.
TEST_F(NativeFilesTest, AnInUseLibraryGoesAsideAndTheNewOneIsRegisteredByItsOwnBitness)
{
    writeData("acme.dll", PeFixture("register-x86.dll"));
    writeData("wide.dll", PeFixture("register-x64.dll"));
    WriteMachineFile("C:\\Program Files\\Acme\\acme.dll", "old acme");
    ASSERT_TRUE(MarkFileInUse("C:\\Program Files\\Acme\\acme.dll"));
    const int code = runNative(
        {
            {"Set Variable", {"NATIVE_OVERWRITE", "ALWAYS"}},
            {"Set Variable", {"NATIVE_OVERWRITE_OLDER", "TRUE"}},
            installFiles("C:\\Program Files\\Acme", {9}),
        },
        {{3, "H1", {"acme.dll", "", "wide.dll", ""}}});
    ASSERT_EQ(code, SetupExit::Completed) << errors;
    EXPECT_EQ(ReadFileContents("C:\\Program Files\\Acme\\acme.dll"), PeFixture("register-x86.dll"));
    EXPECT_EQ(ReadFileContents("C:\\Program Files\\Acme\\acme.dll.0"), "old acme");
    EXPECT_EQ(pendingText(), "delete C:\\Program Files\\Acme\\acme.dll.0\n");
    EXPECT_THAT(registrations(), ElementsAre("C:\\Program Files\\Acme\\acme.dll,Win32,dll", "C:\\Program Files\\Acme\\wide.dll,x64,dll"));
    // Registering the x64 library must not leave the engine in another bitness, or later
    // statements would work against the wrong one.
    EXPECT_EQ(TheEngineState().scriptBitness, "Win32");
    // The leftover acme.dll.0 does not call for a restart, because the new file is already in use
    // under its proper name.
    EXPECT_FALSE(TheEngineState().rebootRequired);
    EXPECT_THAT(records(), ElementsAre("Delete File: \"C:\\Program Files\\Acme\\acme.dll\" (1024)",
                               "Unregister File: \"C:\\Program Files\\Acme\\acme.dll\" (102400)",
                               "Delete File: \"C:\\Program Files\\Acme\\wide.dll\" (1024)",
                               "Unregister File: \"C:\\Program Files\\Acme\\wide.dll\" (102400)"));
}

TEST_F(NativeFilesTest, LocalFilesKeepTheirFoldersBelowTheSource)
{
    WriteMachineFile("C:\\Src\\a\\b\\x.txt", "x");
    WriteMachineFile("C:\\Src\\a\\y.txt", "y");
    WriteMachineFile("C:\\Src\\z.txt", "z");
    WriteMachineFile("C:\\Src\\z.log", "log");
    WriteMachineFile("C:\\Dst\\keep", "");
    WriteMachineFile("C:\\Locked\\target.txt", "old");
    ASSERT_TRUE(MarkFileInUse("C:\\Locked\\target.txt", true));
    // The mask "*.txt" takes files from subfolders too and ignores the given new name, while a
    // plain file name such as z.log is renamed. The first statement copies z.txt and leaves it in
    // C:\Src, which the last one relies on, as it moves the file onto a locked target.
    const int code = runNative({
        {"Copy/Move Local Files", {"C:\\Src", "*.txt", "C:\\Dst", "ignored.txt", "TRUE", "|TRUE"}},
        {"Copy/Move Local Files", {"C:\\Src", "z.log", "C:\\Renamed", "renamed.log", "TRUE", ""}},
        {"Set Variable", {"NATIVE_OVERWRITE", "ALWAYS"}},
        {"Set Variable", {"NATIVE_OVERWRITE_OLDER", "TRUE"}},
        {"Copy/Move Local Files", {"C:\\Src", "z.txt", "C:\\Locked", "target.txt", "FALSE", ""}},
    });
    ASSERT_EQ(code, SetupExit::Completed) << errors;
    EXPECT_EQ(CommandOutput("cd '" + (drive() / "Dst").string() + "' && find . -type f | sort"), "./a/b/x.txt\n./a/y.txt\n./keep\n./z.txt\n");
    EXPECT_EQ(ReadFileContents("C:\\Renamed\\renamed.log"), "log");
    // The move empties the source at once although the target is still locked; until the restart
    // the content exists in C:\Dst and in move.0.
    EXPECT_FALSE(IsExistingFile("C:\\Src\\z.txt"));
    EXPECT_EQ(ReadFileContents("C:\\Locked\\target.txt"), "old");
    EXPECT_EQ(pendingText(), "C:\\Users\\" + TheMachine().profile().userName + "\\AppData\\Local\\R1\\move.0 -> C:\\Locked\\target.txt\n");
    // C:\Dst held a file before the run, so the folder record stops at C:\Dst\a. The locked target
    // is recorded right away, although its new content arrives with the restart.
    EXPECT_THAT(records(), ElementsAre("Delete Folder: C:\\Dst\\a\\b,C:\\Dst\\a (2048)", "Delete File: C:\\Dst\\a\\b\\x.txt (1024)",
                               "Delete File: C:\\Dst\\a\\y.txt (1024)", "Delete File: C:\\Dst\\z.txt (1024)", "Delete Folder: C:\\Renamed (1024)",
                               "Delete File: C:\\Renamed\\renamed.log (1024)", "Delete File: C:\\Locked\\target.txt (1024)"));
    SimulateRestart();
    EXPECT_EQ(ReadFileContents("C:\\Locked\\target.txt"), "z");
}

TEST_F(NativeFilesTest, AShortcutIsEightLinesOfText)
{
    const int code = runNative({
        {"Create Shortcut",
            {"C:\\Program Files\\Acme\\acme.exe", "Acme", "C:\\Links\\Acme", "Acme tools", "/open a=b", "C:\\Program Files\\Acme\\",
                "C:\\Program Files\\Acme\\acme.ico", "abc", "1"}},
    });
    ASSERT_EQ(code, SetupExit::Completed) << errors;
    // The shell's printf builds the expected bytes apart from the C++ writer. Backslashes are
    // escaped twice, once for C++ and once for printf, so four in the source become one in the
    // text. The icon index "abc" is not a number and comes out as 0.
    const std::string expected = CommandOutput("printf 'ZubstubShortcut=1\\r\\nTarget=C:\\\\Program Files\\\\Acme\\\\acme.exe\\r\\nArguments=/open a=b\\r\\n"
                                               "WorkingFolder=C:\\\\Program Files\\\\Acme\\\\\\r\\nDescription=Acme tools\\r\\n"
                                               "IconFile=C:\\\\Program Files\\\\Acme\\\\acme.ico\\r\\nIconIndex=0\\r\\nShowCommand=3\\r\\n'");
    EXPECT_EQ(ReadFileContents("C:\\Links\\Acme\\Acme.lnk"), expected);
    // Values are written without escaping, so each must fit on one line: CR LF, a lone LF and a
    // lone CR each turn into one space. An equals sign inside a value is kept, so a reader has to
    // split at the first one. Unset fields still get their line.
    ShellLink broken;
    broken.description = "one\r\ntwo\nthree\rfour";
    broken.arguments = "a=b";
    EXPECT_EQ(ShortcutFileText(broken), "ZubstubShortcut=1\r\nTarget=\r\nArguments=a=b\r\nWorkingFolder=\r\nDescription=one two three four\r\n"
                                        "IconFile=\r\nIconIndex=0\r\nShowCommand=1\r\n");
    EXPECT_THAT(records(), ElementsAre("Delete Folder: C:\\Links\\Acme,C:\\Links (2048)", "Delete File: C:\\Links\\Acme\\Acme.lnk (1024)"));
}

// The same library is installed into the global cache by the first statement and as an ordinary
// file in C:\Acme by the second; the records undo each in its own way.
TEST_F(NativeFilesTest, AssembliesGoIntoTheCacheWithTheProductsReference)
{
    writeData("bin\\Acme.Core.dll", PeFixture("version.dll"));
    const std::vector<TestStatement> statements = {
        {"Install Assembly", {"", "TRUE", "C:\\Acme"}},
        {"Install Assembly", {"", "FALSE", "C:\\Acme"}},
    };
    const std::vector<Block> blocks = {{1, "H1", {"bin\\Acme.Core.dll", "Acme.Core, Version=1.2.3.4"}}, {2, "H2", {"bin\\Acme.Core.dll", ""}}};
    ASSERT_EQ(runNative(statements, blocks), SetupExit::Completed) << errors;
    const std::string cached = "C:\\Windows\\Microsoft.NET\\assembly\\GAC_MSIL\\Acme.Core\\Acme.Core.dll";
    EXPECT_EQ(ReadFileContents(cached), PeFixture("version.dll"));
    EXPECT_EQ(ReadFileContents("C:\\Acme\\Acme.Core.dll"), PeFixture("version.dll"));
    EXPECT_THAT(records(), ElementsAre("Remove Assembly: \"Acme.Core, Version=1.2.3.4\" (102400)", "Delete Folder: C:\\Acme (1024)",
                               "Delete File: C:\\Acme\\Acme.Core.dll (1024)"));
    EXPECT_THAT(nativeLogLines(), Contains("        < GAC: Acme.Core.dll >"));
    // A second product's reference keeps the file when the first goes.
    TAssemblyCacheInfo cache;
    // Adds a reference for P2 beside the one the run made for P1. The cached file has to survive
    // until both are gone.
    ASSERT_TRUE(cache.InstallAssembly("C:\\Acme\\Acme.Core.dll", "P2", false));
    ASSERT_EQ(AssemblyCacheReferences().size(), 2u);
    EXPECT_EQ(AssemblyCacheReferences()[0].identifier, "P1");
    EXPECT_EQ(AssemblyCacheReferences()[0].scheme, FusionRefcountOpaqueStringGuid);
    EXPECT_EQ(AssemblyCacheReferences()[0].data, "Varnoset");
    ASSERT_TRUE(cache.UninstallAssembly("Acme.Core, Version=1.2.3.4", "P1", false));
    EXPECT_TRUE(IsExistingFile(cached));
    // The short name without a version finds the assembly too. Dropping the last reference removes
    // the file and its folder.
    ASSERT_TRUE(cache.UninstallAssembly("Acme.Core", "P2", false));
    EXPECT_FALSE(IsExistingFile(cached));
    EXPECT_FALSE(IsExistingDirectory("C:\\Windows\\Microsoft.NET\\assembly\\GAC_MSIL\\Acme.Core"));

    // A new machine with no .NET versions listed needs its payload written again. The same
    // statements still complete there, but nothing is cached, logged as cached or referenced.
    openMachine("DotNet.Versions=\n");
    writeData("bin\\Acme.Core.dll", PeFixture("version.dll"));
    ASSERT_EQ(runNative(statements, blocks), SetupExit::Completed) << errors;
    EXPECT_FALSE(IsExistingFile(cached));
    EXPECT_THAT(nativeLogLines(), Not(Contains("        < GAC: Acme.Core.dll >")));
    EXPECT_TRUE(AssemblyCacheReferences().empty());
}

}
