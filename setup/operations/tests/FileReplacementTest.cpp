/*
 * Covers the steps of replacing an installed file: deciding which copy is newer, getting the old
 * one out of the way, queueing work for the next restart or logon, and copying or hard-linking the
 * new one. The tests run on a simulated machine that can mark files as in use and that records
 * pending restart operations. Results are read back through the machine's own functions or, for
 * hard links, from the host file system. The copy test needs a worker thread, because the copy
 * function takes the thread object.
 */
#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/PathText.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/InstallScript.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/Workers.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/FileComparison.h"
#include "setup/operations/FileReplacement.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/TestFiles.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using testing::ElementsAre;

namespace {

class FileReplacementTest : public NativeWorkerFixture {
protected:
    static void placeFixture(const std::string& name, const std::string& machinePath) { WriteMachineFile(machinePath, PeFixture(name)); }

    // FILETIME of a Unix time.
    static std::int64_t fileTime(std::int64_t unixSeconds) { return (unixSeconds + 11644473600LL) * 10000000LL; }
};

TEST_F(FileReplacementTest, CompareFileVersionsByVersionThenDate)
{
    placeFixture("version.dll", "C:\\a\\1.2.3.4.dll");
    placeFixture("version.dll", "C:\\b\\1.2.3.4.dll");
    placeFixture("version-1.2.10.0.dll", "C:\\1.2.10.0.dll");
    placeFixture("version-1.2.9.9.dll", "C:\\1.2.9.9.dll");
    placeFixture("no-version.dll", "C:\\none-old.dll");
    placeFixture("no-version.dll", "C:\\none-new.dll");
    ASSERT_TRUE(SetFileTime("C:\\none-old.dll", fileTime(1000000000)));
    ASSERT_TRUE(SetFileTime("C:\\none-new.dll", fileTime(1700000000)));
    struct Case {
        const char* first;
        const char* second;
        bool newer;
    };
    const Case cases[] = {
        {"C:\\a\\1.2.3.4.dll", "C:\\b\\1.2.3.4.dll", false},
        {"C:\\1.2.10.0.dll", "C:\\1.2.9.9.dll", true},
        {"C:\\1.2.9.9.dll", "C:\\1.2.10.0.dll", false},
        {"C:\\1.2.9.9.dll", "C:\\none-old.dll", true},
        {"C:\\none-new.dll", "C:\\none-old.dll", true},
        {"C:\\none-old.dll", "C:\\none-new.dll", false},
        {"C:\\none-new.dll", "C:\\1.2.9.9.dll", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareFileVersions(c.first, c.second).sourceNewer, c.newer) << c.first << " against " << c.second;

    // Neither a missing target nor a missing version is an error; placeholder texts stand in for
    // the unknown values.
    const FileComparison shown = CompareFileVersions("C:\\none-old.dll", "C:\\missing.dll");
    EXPECT_EQ(shown.sourceVersion, "<no version information>");
    EXPECT_EQ(shown.targetDate, "<unknown date>");
    // The date command ends its line with a newline, so one is added before comparing. Both sides
    // show local time.
    EXPECT_EQ(shown.sourceDate + "\n", CommandOutput("date -d @1000000000 '+%Y-%m-%d %H:%M:%S'"));
    EXPECT_EQ(CompareFileVersions("C:\\1.2.10.0.dll", "C:\\1.2.9.9.dll").targetVersion, "1.2.9.9");
}

TEST_F(FileReplacementTest, ReleasingATargetDeletesRenamesAsideOrLeavesItInUse)
{
    ASSERT_TRUE(WriteFileContents("C:\\free.dll", "x"));
    ASSERT_TRUE(WriteFileContents("C:\\busy.dll", "x"));
    // Occupies the first side name, so busy.dll has to move to busy.dll.1 and this older copy must
    // survive.
    ASSERT_TRUE(WriteFileContents("C:\\busy.dll.0", "older side copy"));
    ASSERT_TRUE(WriteFileContents("C:\\locked.dll", "x"));
    ASSERT_TRUE(WriteFileContents("C:\\readonly.dll", "x"));
    ASSERT_TRUE(MarkFileInUse("C:\\busy.dll"));
    // With the second argument true the file cannot be renamed either, so releasing it leaves it
    // in place and reports it as in use.
    ASSERT_TRUE(MarkFileInUse("C:\\locked.dll", true));
    ASSERT_TRUE(SetFileAttributes("C:\\readonly.dll", FILE_ATTRIBUTE_READONLY));
    struct Case {
        const char* path;
        bool renaming;
        bool inUse;
        bool renamed;
        bool stays;
    };
    // The cases run in order on the same files. busy.dll is first tried without permission to
    // rename and stays, and only then is it moved aside, so the two rows must not be swapped.
    const Case cases[] = {
        {"C:\\missing.dll", true, false, false, false},
        {"C:\\free.dll", true, false, false, false},
        {"C:\\busy.dll", false, true, false, true},
        {"C:\\busy.dll", true, false, true, false},
        {"C:\\locked.dll", true, true, false, true},
        // A read-only file cannot be opened for writing: it goes aside as a file in use does.
        {"C:\\readonly.dll", true, false, true, false},
    };
    for (const Case& c : cases) {
        const ReleasedTarget released = ReleaseTargetFile(c.path, c.renaming);
        EXPECT_EQ(released.inUse, c.inUse) << c.path;
        EXPECT_EQ(released.renamed, c.renamed) << c.path;
        EXPECT_EQ(IsExistingFile(c.path), c.stays) << c.path;
    }
    EXPECT_EQ(ReadFileContents("C:\\busy.dll.0"), "older side copy");
    // The mark belongs to the file and moves with it to the new name.
    EXPECT_TRUE(IsFileInUse("C:\\busy.dll.1"));
    EXPECT_TRUE(IsExistingFile("C:\\readonly.dll.0"));
    std::vector<std::string> pending;
    for (const PendingOperation& operation : PendingRestartOperations())
        pending.push_back(operation.source + "|" + operation.target);
    // Files moved aside are queued with an empty target, which means deletion at restart. free.dll
    // was deleted at once and needs no entry.
    EXPECT_THAT(pending, ElementsAre("C:\\busy.dll.1|", "C:\\readonly.dll.0|"));
}

TEST_F(FileReplacementTest, PlaceholdersAndRestartRequests)
{
    SetVariable("ALLUSERS", "TRUE", "test");
    SetVariable("REVISIONCODE", "R1", "test");
    EXPECT_EQ(CreateMoveTempFile(), "C:\\ProgramData\\R1\\move.0");
    // The first call left its placeholder file on disk, so the second one has to take the next
    // free number.
    EXPECT_EQ(CreateMoveTempFile(), "C:\\ProgramData\\R1\\move.1");
    ScheduleMoveOnReboot("C:\\ProgramData\\R1\\move.0", "C:\\app.dll");
    ScheduleMoveOnReboot("C:\\ProgramData\\R1\\move.1", "");
    const std::vector<PendingOperation> pending = PendingRestartOperations();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].target, "C:\\app.dll");
    EXPECT_EQ(pending[1].target, "");

    // With a registration program the file is passed to it in quotes with /s. With an empty first
    // argument the file is itself the program and is run with /regserver.
    ScheduleRegistrationAtLogon("C:\\Windows\\system32\\regsvr32.exe", "C:\\Acme\\a.dll");
    ScheduleRegistrationAtLogon("", "C:\\Acme\\server.EXE");
    std::string names;
    ASSERT_TRUE(RegListValueNames(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", names, ""));
    const std::vector<std::string> values = SplitLines(names);
    ASSERT_EQ(values.size(), 2u);
    std::vector<std::string> commands;
    for (const std::string& name : values) {
        // The value names are eight hex digits that the test cannot foresee, so it checks their
        // form and compares the commands without regard to order.
        EXPECT_THAT(name, testing::MatchesRegex("[0-9A-F]{8}"));
        DWORD error = 0;
        std::string command;
        RegReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", name, error, command);
        commands.push_back(command);
    }
    EXPECT_THAT(commands, testing::UnorderedElementsAre("C:\\Windows\\system32\\regsvr32.exe \"C:\\Acme\\a.dll\" /s",
                              "\"C:\\Acme\\server.EXE\" /regserver"));
}

TEST_F(FileReplacementTest, HardLinksOnOneDriveAndCopiesAcross)
{
    openMachine("Drive.D=Fixed\n");
    resetEngine();
    TheEngineState().registryViewFlag = KEY_WOW64_32KEY;
    ASSERT_TRUE(WriteFileContents("C:\\source.bin", std::string(3000, 'x')));
    ASSERT_TRUE(WriteFileContents("C:\\exists.bin", "old"));
    SetVariable("NATIVE_HARDLINK", "true", "test");
    TheEngineState().nativeProgressMax = 100000;
    InstallScript script;
    // The starting values are the opposite of what is expected, so the checks fail if the worker
    // body does not run.
    bool linked = false;
    bool across = false;
    bool refused = true;
    RunWorker(WorkerKind::NativeThread, [&](WorkerContext& worker) {
        TNativeThread thread(worker, "INSTALL", script, 0, "");
        thread.filePass = true;
        linked = NativeCopyFile(thread, "C:\\source.bin", "C:\\link.bin", false);
        across = NativeCopyFile(thread, "C:\\source.bin", "D:\\copy.bin", false);
        refused = NativeCopyFile(thread, "C:\\source.bin", "C:\\exists.bin", true);
        // The last error belongs to the calling thread, so it is read inside the worker, straight
        // after the failed copy. The test on the left skips it when the copy was not refused.
        refused = refused || GetLastError() != ERROR_ALREADY_EXISTS;
    });
    EXPECT_TRUE(linked);
    EXPECT_TRUE(across);
    EXPECT_FALSE(refused);
    // The hard link counts as much progress as the real copy, 3000 bytes each, and the refused
    // copy adds nothing.
    EXPECT_EQ(GetVariable("NATIVE_PROGRESS"), "6000");
    struct stat link {};
    struct stat copy {};
    ASSERT_EQ(stat((drive() / "link.bin").c_str(), &link), 0);
    ASSERT_EQ(stat((drive('D') / "copy.bin").c_str(), &copy), 0);
    // Two names for one file on drive C, the source and the link. The copy on drive D is a file of
    // its own, since a hard link cannot cross drives.
    EXPECT_EQ(link.st_nlink, 2u);
    EXPECT_EQ(copy.st_nlink, 1u);
    EXPECT_EQ(ReadFileContents("C:\\exists.bin"), "old");
}

}
