/*
 * Runs script commands that start programs, search folders, end and restart processes, ask other
 * computers and change file compression, then checks what they leave behind. Most tests hand
 * statements to RunStatements and read the named result variable, the machine's process table or
 * its files. Timing goes through the main queue: on the manual clock a wait of minutes need not
 * pass in real time, and elapsed milliseconds can be compared exactly. A cancel is a timer that
 * sets a script variable, so it is armed before the statement starts, and the variable is put back
 * to FALSE before the next statement.
 */
#include "platform/win32/LastError.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/ScriptReader.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineAccounts.h"
#include "setup/operations/FileCompression.h"
#include "setup/operations/FileSearch.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/RestartManager.h"
#include "setup/operations/RunProgramAs.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/StatementRunner.h"
#include "testsupport/CommandOutput.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

using testing::ElementsAre;

namespace {

class ProgramThreadsTest : public NativeWorkerFixture {
protected:
    // The search counter and the session numbers carry on from one command to the next. Without
    // the two resets the expected bar position "1" and session "1" would depend on which tests ran
    // before.
    void SetUp() override
    {
        NativeWorkerFixture::SetUp();
        ResetFileSearchCounter();
        ResetRestartManager();
    }

    // The user cancels at `at` ms of the manual clock.
    static void cancelAt(std::int64_t at)
    {
        // Queue timers repeat, so the callback first switches this one off. Otherwise it would set
        // the variable to TRUE again after a test has put it back to FALSE.
        TheMainQueue().addTimer("test cancel", at, [] {
            TheMainQueue().disableTimer("test cancel");
            Variables().SetItem("VESK_IsCancelled", "TRUE");
        });
        // The time counts from this call, not from the clock's zero: the first test arms 1000 ms
        // when the clock already stands at 60000, and the cancel comes at 61000.
        TheMainQueue().enableTimer("test cancel");
    }

    // Joins the first two columns of each process row, as in "103 C:\Other\other.exe", and leaves
    // out the user and the flag. An empty list means that no program is left in the table.
    static std::vector<std::string> processImages()
    {
        std::vector<std::string> images;
        for (const MetaFile::Row& row : TheMachine().processes().file().read())
            images.push_back(row[0] + " " + row[1]);
        return images;
    }

    static void makeSearchTree()
    {
        // The deepest file comes first, so the folder call has to make several levels at once.
        // skip.doc is there to prove that the *.txt pattern filters.
        for (const char* file : {"C:\\A\\B\\C\\z.txt", "C:\\A\\B\\x.txt", "C:\\A\\y.txt", "C:\\A\\B\\skip.doc"}) {
            CreateDirectoryTree(ExtractFilePath(file));
            WriteFileContents(file, "x");
        }
    }

    // The setup drive S: on a host folder of the test.
    std::filesystem::path mountSetupDrive()
    {
        // What a test puts into the returned host folder is what the commands then find under S:\.
        const std::filesystem::path media = scratch() / "media";
        std::filesystem::create_directories(media);
        TheMachine().mount('S', media);
        return media;
    }
};

TEST_F(ProgramThreadsTest, AProgramIsWaitedForOnTheEngineClockAndACancelEndsIt)
{
    // Has to come before the first statement, or the program's sleep of 60000 ms would hold the
    // test up for a real minute.
    TheMainQueue().useManualClock();
    ASSERT_TRUE(CreateDirectoryTree("C:\\tools"));
    ASSERT_TRUE(WriteFileContents("C:\\tools\\slow.exe", "#zubprogram\r\nsleep 60000\r\nexit 3\r\n"));
    // The fourth parameter asks for the wait and the last one names the variable that takes the
    // exit code.
    const TestStatement waited{"Run Program", {"C:\\tools\\slow.exe", "TRUE", "", "TRUE", "CODE"}};

    // Every wait step reports the progress again: a refresh every 7 s finds the stamp of the
    // step before it.
    std::vector<std::string> stamps;
    // Fires at 7000, 14000 and so on up to 56000, eight times within the 60000 ms. It reads the
    // variable before the wait step of the same moment writes it, so the first stamp is empty and
    // the last is 49000.
    TheMainQueue().addTimer("test refresh", 7000, [&] { stamps.push_back(Variables().GetItem("VESK_LastDelegateTick")); });
    TheMainQueue().enableTimer("test refresh");
    RunStatements({waited});
    TheMainQueue().removeTimer("test refresh");
    EXPECT_EQ(GetVariable("CODE"), "3");
    EXPECT_EQ(TheMainQueue().nowMs(), 60000);
    EXPECT_THAT(stamps, ElementsAre("", "7000", "14000", "21000", "28000", "35000", "42000", "49000"));
    // 60000 is no multiple of 7000, so this stamp comes from the end of the wait and not from a
    // refresh.
    EXPECT_EQ(Variables().GetItem("VESK_LastDelegateTick"), "60000");

    // Both values are set before the wait so that the checks after the join can find them copied
    // into the worker's own progress variables.
    Variables().SetItem("PROGRESS", "42");
    Variables().SetItem("PROGRESSTEXT", "Installing");
    const std::int64_t start = TheMainQueue().nowMs();
    cancelAt(1000);
    RunStatements({waited});
    // -314 takes the place of the program's exit code 3 when the wait is given up. The 6000 ms
    // below are 1000 until the cancel and 5000 more before the worker is abandoned.
    EXPECT_EQ(GetVariable("CODE"), "-314");
    EXPECT_EQ(TheMainQueue().nowMs() - start, 6000);
    JoinAllWorkers(); // the abandoned worker ends at its next wait
    EXPECT_THAT(processImages(), ElementsAre());
    EXPECT_EQ(GetVariable("VESK_thProgress"), "42");
    EXPECT_EQ(GetVariable("VESK_thProgressText"), "Installing");

    // The cancel before left this at TRUE, and the next statement would start as already
    // cancelled.
    Variables().SetItem("VESK_IsCancelled", "FALSE");
    const std::int64_t runAsStart = TheMainQueue().nowMs();
    cancelAt(1000);
    // The same program under the current user's name follows the same path: the wait ends 5000 ms
    // after the cancel, with -314, and no process is left over.
    RunStatements({{"Run Program As", {"C:\\tools\\slow.exe", "C:\\tools", "", "0", TheMachine().profile().userName, "", "", "CODE", "TRUE"}}});
    EXPECT_EQ(GetVariable("CODE"), "-314");
    EXPECT_EQ(TheMainQueue().nowMs() - runAsStart, 6000);
    JoinAllWorkers();
    EXPECT_THAT(processImages(), ElementsAre());

    Variables().SetItem("VESK_IsCancelled", "FALSE");
    ASSERT_TRUE(WriteFileContents("C:\\tools\\quick.exe", "#zubprogram\r\nexit 3\r\n"));
    const std::int64_t notWaited = TheMainQueue().nowMs();
    // 259 is STILL_ACTIVE, the exit code Windows reports for a process that has not ended. Without
    // the wait the program's own 3 is not seen, and the clock does not move.
    RunStatements({{"Run Program", {"C:\\tools\\quick.exe", "TRUE", "", "FALSE", "CODE"}}});
    EXPECT_EQ(GetVariable("CODE"), "259");
    EXPECT_EQ(TheMainQueue().nowMs(), notWaited);
    // A program that cannot be started gives -1, which is neither an exit code of the test
    // programs nor the code of an abandoned wait.
    RunStatements({{"Run Program", {"C:\\tools\\missing.exe", "TRUE", "", "TRUE", "CODE"}}});
    EXPECT_EQ(GetVariable("CODE"), "-1");
}

TEST_F(ProgramThreadsTest, AnAbandonedWaitKillsTheHostProcess)
{
    std::filesystem::copy_file("/bin/sleep", mountSetupDrive() / "sleep");
    // This test runs a host program and therefore keeps the real clock. The short interval keeps
    // the wait steps close together, so the cancel at 50 ms is noticed soon.
    TheMainQueue().setTimerInterval("traTimer", 100);
    cancelAt(50);
    const auto start = std::chrono::steady_clock::now();
    RunStatements({{"Run Program", {"S:\\sleep", "TRUE", "30", "TRUE", "CODE"}}});
    // The join belongs to the measured time. Were the process left alone, it would run its 30
    // seconds and the join with it, which the limit of 20 seconds would show.
    JoinAllWorkers();
    EXPECT_EQ(GetVariable("CODE"), "-314");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(ProgramThreadsTest, ALightModeSetupGetsTheTranslationsBesideIt)
{
    const std::filesystem::path media = mountSetupDrive();
    std::ofstream(media / "zub.lib", std::ios::binary) << "translations";
    // The folder of the running setup is where the translations are taken from, so the path has to
    // point to the drive that holds zub.lib.
    TheEngineState().programPath = "S:\\setup.exe";
    ASSERT_TRUE(CreateDirectoryTree("C:\\light"));
    ASSERT_TRUE(WriteFileContents("C:\\light\\setup.exe", "#zubprogram\r\nexit 2\r\n"));
    // An older copy in the target folder shows that the file is replaced and not merely added when
    // absent.
    ASSERT_TRUE(WriteFileContents("C:\\light\\zub.lib", "older"));
    RunStatements({{"Run Light Mode Setup", {"C:\\light\\setup.exe", "", "/s", "TRUE", "CODE"}}});
    EXPECT_EQ(GetVariable("CODE"), "2");
    EXPECT_EQ(ReadFileContents("C:\\light\\zub.lib"), "translations");
}

TEST_F(ProgramThreadsTest, FindAllFilesListsSubfoldersFirst)
{
    makeSearchTree();
    // The parameters are the pattern, whether to go into subfolders, whether to list folders, and
    // the variable. A subfolder's contents come before its own name, and both before the files
    // beside it. Folder names are not held against the pattern: C:\A\B is listed for *.txt.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"C:\\A\\*.txt", "TRUE", "TRUE", "FOUND"}, "C:\\A\\B\\C\\z.txt|C:\\A\\B\\C|C:\\A\\B\\x.txt|C:\\A\\B|C:\\A\\y.txt"},
        {{"C:\\A\\*.txt", "TRUE", "FALSE", "FOUND"}, "C:\\A\\B\\C\\z.txt|C:\\A\\B\\x.txt|C:\\A\\y.txt"},
        {{"C:\\A\\*.txt", "FALSE", "TRUE", "FOUND"}, "C:\\A\\B|C:\\A\\y.txt"},
        {{"C:\\Missing\\*.txt", "TRUE", "TRUE", "FOUND"}, ""},
    };
    for (const auto& [params, found] : cases) {
        // With an old value in place, the missing folder has to overwrite the variable with an
        // empty text to pass.
        Variables().SetItem("FOUND", "stale");
        RunStatements({{"Find All Files", params}});
        EXPECT_EQ(GetVariable("FOUND"), found) << params[0];
    }
    EXPECT_THAT(ListFolderTree("C:\\A\\*.txt", true, false), ElementsAre("C:\\A\\B\\C\\z.txt", "C:\\A\\B\\x.txt", "C:\\A\\y.txt"));
}

TEST_F(ProgramThreadsTest, ACancelEndsTheSearchWithWhatItFound)
{
    TheMainQueue().useManualClock();
    makeSearchTree();
    cancelAt(500); // the terminate request comes while the worker waits for 1000 ms
    std::vector<std::string> found;
    const WorkerOutcome outcome = RunWorker(WorkerKind::FindAllFilesThread, [&](WorkerContext& worker) {
        // Makes the order certain: the cancel at 500 ms is already pending when the search begins.
        worker.waitFor(1000);
        found = FindAllFiles("C:\\A\\*.txt", true, true);
    });
    EXPECT_TRUE(outcome.cancelled);
    // The worker returns by itself once the search stops, so it counts as cancelled but not as
    // abandoned. The list keeps the first file found, and the other entries of the tree are
    // missing.
    EXPECT_FALSE(outcome.abandoned);
    EXPECT_THAT(found, ElementsAre("C:\\A\\B\\C\\z.txt"));
}

TEST_F(ProgramThreadsTest, TheSearchBarMovesModulo101)
{
    // 101 subfolders, F0 to F100, are just enough to carry the bar past its wrap.
    for (int i = 0; i < 101; ++i)
        CreateDirectoryTree("C:\\Many\\F" + std::to_string(i));
    std::vector<std::string> positions;
    RunWorker(WorkerKind::FindAllFilesThread, [&](WorkerContext&) {
        FindAllFiles("C:\\Many\\*.*", false, false);
        positions.push_back(Variables().GetItem("VESK_thProgress"));
        // The counter goes on from the first search. That one left it at 1, and this one adds 1
        // for the folder and 101 for its subfolders: 103 modulo 101 is 2.
        FindAllFiles("C:\\Many\\*.*", true, false);
        positions.push_back(Variables().GetItem("VESK_thProgress"));
    });
    // One step for the folder itself, then one per subfolder: 1, then 2 ... 100, 0, 1, 2.
    EXPECT_THAT(positions, ElementsAre("1", "2"));
}

TEST_F(ProgramThreadsTest, RestartManagerEndsAndRestartsTheProcessesOfAFile)
{
    openMachine("Windows.Major=6\nWindows.Minor=1\nWindows.Build=7601\n");
    const std::string user = TheMachine().profile().userName;
    TheMachine().processes().file().update([&](MetaFile::Rows& rows) {
        // The columns are the process id, the image path, the user and a flag. The second path
        // differs from the first in case alone and has to be matched as well.
        rows = {{"101", "C:\\App\\app.exe", user, ""}, {"102", "C:\\APP\\APP.EXE", user, ""}, {"103", "C:\\Other\\other.exe", user, ""}};
        return true;
    });
    // The files come as one text with $NEWLINE$ between them. A file that no process uses, like
    // unused.dll, does not stop the others from being handled.
    RunStatements({{"Restart Applications", {"SHUTDOWN", "FALSE", "C:\\App\\app.exe$NEWLINE$C:\\App\\unused.dll", "SESSION"}}});
    EXPECT_EQ(GetVariable("SESSION"), "1");
    EXPECT_THAT(processImages(), ElementsAre("103 C:\\Other\\other.exe"));
    // The session number is read from the variable the shut-down wrote. The two programs come back
    // with their old ids, behind the row that was never ended.
    RunStatements({{"Restart Applications", {"RESTART", "FALSE", "", "SESSION"}}});
    EXPECT_THAT(processImages(), ElementsAre("103 C:\\Other\\other.exe", "101 C:\\App\\app.exe", "102 C:\\APP\\APP.EXE"));
    // Nothing uses the file: still a session; its restart restarts nothing.
    RunStatements({{"Restart Applications", {"SHUTDOWN", "TRUE", "C:\\Nothing\\none.exe", "SESSION"}}});
    EXPECT_EQ(GetVariable("SESSION"), "2");

    // A process that cannot be ended fails the shut-down: what was ended is started again.
    TheMachine().processes().file().update([&](MetaFile::Rows& rows) {
        // The flag in the fourth column keeps process 104 from being ended, while 105 can be. That
        // makes the shut-down fail halfway, with something to start again.
        rows = {{"104", "C:\\App\\app.exe", user, "protected"}, {"105", "C:\\App\\app.exe", user, ""}};
        return true;
    });
    RunStatements({{"Restart Applications", {"SHUTDOWN", "TRUE", "C:\\App\\app.exe", "SESSION"}}});
    EXPECT_EQ(GetVariable("SESSION"), "ERROR");
    EXPECT_THAT(processImages(), ElementsAre("104 C:\\App\\app.exe", "105 C:\\App\\app.exe"));
    // A restart whose variable holds no number does nothing.
    TheMachine().processes().file().update([&](MetaFile::Rows& rows) {
        // The table is emptied so that a process started by mistake would show.
        rows.clear();
        return true;
    });
    RunStatements({{"Restart Applications", {"RESTART", "FALSE", "", "SESSION"}}});
    EXPECT_THAT(processImages(), ElementsAre());
    EXPECT_EQ(GetVariable("SESSION"), "ERROR");

    // A 64-bit script's system files are named through "sysnative", which is System32.
    TheEngineState().scriptBitness = "x64";
    TheMachine().processes().file().update([&](MetaFile::Rows& rows) {
        rows = {{"106", "C:\\Windows\\System32\\agent.exe", user, ""}};
        return true;
    });
    RunStatements({{"Restart Applications", {"SHUTDOWN", "FALSE", "C:\\Windows\\system32\\agent.exe", "SESSION"}}});
    // The sessions so far were 1 and 2, and the failed shut-down used up 3, so this one gets 4.
    EXPECT_EQ(GetVariable("SESSION"), "4");
    EXPECT_THAT(processImages(), ElementsAre());

    // Restart Manager came with Windows 6.0, so on 5.1 the command answers ERROR and no session
    // begins.
    openMachine("Windows.Major=5\nWindows.Minor=1\nWindows.Build=2600\n");
    RunStatements({{"Restart Applications", {"SHUTDOWN", "FALSE", "C:\\App\\app.exe", "SESSION"}}});
    EXPECT_EQ(GetVariable("SESSION"), "ERROR");
}

TEST_F(ProgramThreadsTest, HotfixesComeFromTheUpdateList)
{
    // The first column tells whether the update is installed, the second its kind and the third
    // its title.
    writeHostFile(root() / "meta" / "updates.txt",
        "TRUE,Software,\"2021-09 Cumulative Update (KB5005565)\"\nFALSE,Software,\"Update A\"\nFALSE,Driver,\"Driver B\"\n"
        "FALSE,Software,\"Update C\"\n");
    // The name is looked for inside the title, and case counts: KB5005565 is found, kb5005565 is
    // not. Update A is in the list but marked FALSE, so it is not reported as installed.
    RunStatements({{"Is Hotfix Installed", {"KB5005565", "HOTFIX"}}, {"Is Hotfix Installed", {"kb5005565", "LOWER"}},
        {"Is Hotfix Installed", {"Update A", "PENDING"}}, {"Find All Hotfixes", {"ALL"}}});
    EXPECT_EQ(GetVariable("HOTFIX"), "TRUE");
    EXPECT_EQ(GetVariable("LOWER"), "FALSE");
    EXPECT_EQ(GetVariable("PENDING"), "FALSE");
    // Lists the software rows marked FALSE. The installed update and the driver are left out.
    EXPECT_EQ(GetVariable("ALL"), "Update A|Update C");
}

TEST_F(ProgramThreadsTest, ComputersAnswerWmiAsTheirSettingsSay)
{
    TheMainQueue().useManualClock();
    // Server1 answers because its file says so. Server2 has a file without that line and is
    // treated like a computer that is not there.
    writeHostFile(root() / "remote" / "Server1" / "computer.txt", "Wmi=TRUE\r\n");
    writeHostFile(root() / "remote" / "Server2" / "computer.txt", "RegistryDeleteKeyEx=FALSE\r\n");
    // A computer that does not answer fails after the locator's two minutes, or when the
    // command's own limit or a cancel comes first.
    struct Case {
        const char* computer;
        const char* seconds;
        std::int64_t cancelAtMs;
        const char* answer;
        std::int64_t tookMs;
    };
    // Leading backslashes and case in a computer name do not matter. A limit of "0" or an empty
    // one leaves the two minutes, and 600 seconds cannot lengthen them. The cancel at 700 ms ends
    // the check at once, without the 5000 ms a program wait takes.
    const Case cases[] = {{".", "0", 0, "TRUE", 0}, {"\\\\SERVER1", "2", 0, "TRUE", 0}, {"Server2", "2", 0, "FALSE", 2000},
        {"Unknown", "2", 0, "FALSE", 2000}, {"Unknown", "0", 0, "FALSE", 120000}, {"Unknown", "", 0, "FALSE", 120000},
        {"Unknown", "600", 0, "FALSE", 120000}, {"Unknown", "0", 700, "FALSE", 700}};
    for (const Case& c : cases) {
        Variables().SetItem("VESK_IsCancelled", "FALSE");
        // Zero stands for no cancel in this table.
        if (c.cancelAtMs)
            cancelAt(c.cancelAtMs);
        const std::int64_t start = TheMainQueue().nowMs();
        RunStatements({{"Check Computer", {c.computer, c.seconds, "ANSWER"}}});
        EXPECT_EQ(GetVariable("ANSWER"), c.answer) << c.computer << " " << c.seconds;
        EXPECT_EQ(TheMainQueue().nowMs() - start, c.tookMs) << c.computer << " " << c.seconds;
    }
    Variables().SetItem("VESK_IsCancelled", "FALSE");

    RunStatements({{"Remote Run Program", {"setup.exe /q", "Server1", "admin", "Pa55word!", "STARTED"}},
        {"Remote Run Program", {"setup.exe /q", "Unknown", "admin", "Pa55word!", "REFUSED"}}});
    // An empty result means that the program was started; otherwise the variable holds the error
    // text.
    EXPECT_EQ(GetVariable("STARTED"), "");
    EXPECT_EQ(GetVariable("REFUSED"), "The RPC server is unavailable.");
    const std::string started = readHostFile(root() / "remote" / "Server1" / "processes.txt");
    EXPECT_THAT(started, testing::StartsWith("60000,"));
    EXPECT_THAT(started, testing::HasSubstr("setup.exe /q"));
    EXPECT_THAT(started, testing::HasSubstr(",admin,"));
    // grep -l prints the names of matching files, so an empty output proves that the password was
    // written nowhere below the test's root.
    EXPECT_EQ(CommandOutput("grep -rl Pa55word '" + root().string() + "'"), "");
    // A limit that is not a number is an error of the script and is thrown, while an unreachable
    // computer is just answered with FALSE.
    EXPECT_THROW(RunStatements({{"Check Computer", {".", "soon", "LOCAL"}}}), ConversionError);

    openMachine("Machine.Wmi=FALSE\n");
    RunStatements({{"Check Computer", {"", "5", "LOCAL"}}});
    EXPECT_EQ(GetVariable("LOCAL"), "FALSE");
}

TEST_F(ProgramThreadsTest, CompressionModesGoIntoTheAttributes)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\data"));
    ASSERT_TRUE(WriteFileContents("C:\\data\\file.bin", "bytes"));
    ASSERT_TRUE(WriteFileContents("C:\\data\\other.bin", "bytes"));
    // Parameters 4 to 9 are switches, one per mode, counted from 1, hence the index chosen - 1. A
    // value below 4 leaves them all at FALSE.
    const auto compress = [&](int chosen, const std::string& path = "C:\\data\\file.bin") {
        std::vector<std::string> params = {path, "", "", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE"};
        if (chosen >= 4)
            params[static_cast<std::size_t>(chosen - 1)] = "TRUE";
        RunStatements({{"Set File Compression", params}});
    };
    // The mode is the parameter's position less 3. Mode 2 is the compressed attribute, and modes 3
    // to 6 are external backings.
    const std::pair<int, int> modes[] = {{5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}};
    for (const auto& [parameter, mode] : modes) {
        // Parameter 4 undoes the compression, so that no round sees the state of the round before.
        compress(4);
        compress(parameter);
        // Stays at -1 unless a backing is found, as in mode 2. The function's result is FALSE even
        // for a backed file here, so the mode has to be read from this variable.
        int reported = -1;
        const bool backed = IsExternallyBacked("C:\\data\\file.bin", reported, true);
        const bool compressed = (GetFileAttributes("C:\\data\\file.bin") & FILE_ATTRIBUTE_COMPRESSED) != 0;
        EXPECT_EQ(compressed, mode == 2) << parameter;
        EXPECT_FALSE(backed);
        EXPECT_EQ(reported, mode >= 3 ? mode : -1) << parameter;
    }
    compress(6);
    // The backing itself counts from 0, so mode 3 shows as 0. A file without backing gives no
    // value at all, which is different from 0.
    EXPECT_EQ(GetExternalBacking("C:\\data\\file.bin"), 0);
    compress(0, "C:\\data\\other.bin"); // none TRUE: mode 3 again
    EXPECT_EQ(GetExternalBacking("C:\\data\\other.bin"), 0);
    compress(4);
    EXPECT_EQ(GetExternalBacking("C:\\data\\file.bin"), std::nullopt);
    EXPECT_EQ(GetFileAttributes("C:\\data\\file.bin"), FILE_ATTRIBUTE_ARCHIVE);
    compress(5);
    // A missing file is neither created nor reported by an exception.
    RunStatements({{"Set File Compression", {"C:\\data\\missing.bin", "", "", "TRUE"}}});
    EXPECT_EQ(GetFileAttributes("C:\\data\\missing.bin"), INVALID_FILE_ATTRIBUTES);

    // A folder takes the compressed attribute, never a backing.
    compress(5, "C:\\data");
    // Asking for a backing leaves the attribute that the call before has set on the folder.
    compress(6, "C:\\data");
    EXPECT_NE(GetFileAttributes("C:\\data") & FILE_ATTRIBUTE_COMPRESSED, 0u);
    EXPECT_EQ(GetExternalBacking("C:\\data"), std::nullopt);

    // Before build 9200 there are no overlay backings.
    openMachine("Windows.Major=6\nWindows.Minor=1\nWindows.Build=7601\n");
    ASSERT_TRUE(CreateDirectoryTree("C:\\data"));
    ASSERT_TRUE(WriteFileContents("C:\\data\\file.bin", "bytes"));
    // The request is dropped without falling back to the compressed attribute: the file keeps its
    // plain archive attribute.
    compress(6);
    EXPECT_EQ(GetExternalBacking("C:\\data\\file.bin"), std::nullopt);
    EXPECT_EQ(GetFileAttributes("C:\\data\\file.bin"), FILE_ATTRIBUTE_ARCHIVE);
}

}

namespace {

TEST_F(ProgramThreadsTest, RunAsTakesTheDesktopTokenOrALogon)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\tools"));
    ASSERT_TRUE(WriteFileContents("C:\\tools\\tool.exe", "#zubprogram\r\nexit 7\r\n"));
    const std::string user = TheMachine().profile().userName;
    const auto runAs = [&](const std::string& name, const std::string& password, const std::string& wait = "TRUE") {
        RunStatements({{"Run Program As", {"C:\\tools\\tool.exe", "C:\\tools", "", "0", name, password, "", "CODE", wait}}});
        return GetVariable("CODE");
    };
    // With the wait the program's exit code 7 comes back; without it the variable holds 0 for a
    // successful start.
    EXPECT_EQ(runAs("$VESK_UACEX$", ""), "7");
    EXPECT_EQ(runAs("$VESK_UACEX$", "", "FALSE"), "0");
    EXPECT_EQ(runAs(user, ""), "7");
    // The current user's own name is accepted with or without a password. For another name the
    // password decides: with one a logon is tried and fails with -11, without one the program
    // starts with no logon.
    EXPECT_EQ(runAs(user, "secret"), "7");
    EXPECT_EQ(runAs("Nobody", "secret"), "-11");
    EXPECT_EQ(runAs("", "secret"), "-11");
    EXPECT_EQ(runAs("Nobody", ""), "7");
    // A logon is granted to an enabled local account only; the password goes nowhere.
    ASSERT_EQ(NetUserAdd("Helper", "", "", true, 0), 0u);
    ASSERT_EQ(NetUserAdd("Locked", "", "", true, UF_ACCOUNTDISABLE), 0u);
    // Account names are compared without regard to case, so helper logs on as Helper. Locked
    // exists as well but is disabled, and its logon is refused.
    EXPECT_EQ(runAs("helper", "Pa55word!"), "7");
    EXPECT_EQ(runAs("Locked", "Pa55word!"), "-11");
    EXPECT_EQ(CommandOutput("grep -rl Pa55word '" + root().string() + "'"), "");
    // Calls the function directly because a script sees just -11. The caller can also read the
    // logon error from GetLastError.
    RunAsRequest refused;
    refused.program = "C:\\tools\\tool.exe";
    refused.user = "Nobody";
    refused.password = "secret";
    refused.wait = true;
    EXPECT_EQ(RunProgramAs(refused), -11);
    EXPECT_EQ(GetLastError(), 1326u);
    // A program that is not there does not start under any identity.
    for (const std::string& name : {std::string("$VESK_UACEX$"), std::string("$VESK_UAC$"), user}) {
        RunStatements({{"Run Program As", {"C:\\tools\\missing.exe", "C:\\tools", "", "0", name, "", "", "CODE", "TRUE"}}});
        EXPECT_EQ(GetVariable("CODE"), "-11") << name;
    }

    // Elevated: the desktop's token; each failing step has its code, and the debug privilege
    // is back as it was.
    const std::pair<int, std::string> steps[] = {{1, "-7"}, {2, "-8"}, {3, "-9"}, {4, "-10"}, {0, "7"}};
    for (const auto& [step, code] : steps) {
        SetRunAsTokenFault(step);
        EXPECT_EQ(runAs("$VESK_UAC$", ""), code) << step;
        EXPECT_FALSE(TheMachine().processToken().isEnabled("SeDebugPrivilege"));
    }
    // With the privilege enabled beforehand, the run has to leave it enabled. Simply switching it
    // off at the end would pass the loop above and fail here.
    ASSERT_EQ(TheMachine().processToken().adjust("SeDebugPrivilege", true), 0u);
    EXPECT_EQ(runAs("$VESK_UAC$", ""), "7");
    EXPECT_TRUE(TheMachine().processToken().isEnabled("SeDebugPrivilege"));
    // The fault for the first token step stays set, yet the run succeeds: a user who is not
    // elevated does not go through those steps.
    SetRunAsTokenFault(1);
    openMachine("User.Elevated=FALSE\n");
    ASSERT_TRUE(CreateDirectoryTree("C:\\tools"));
    ASSERT_TRUE(WriteFileContents("C:\\tools\\tool.exe", "#zubprogram\r\nexit 7\r\n"));
    EXPECT_EQ(runAs("$VESK_UAC$", ""), "7");
    // Leaves no fault behind for a test that runs later in the same process.
    SetRunAsTokenFault(0);
}

}
