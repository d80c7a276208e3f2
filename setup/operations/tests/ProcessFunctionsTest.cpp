/*
 * Finds and ends processes listed in a text file of the test machine. A line holds an id, the
 * image path, the user and a last field that may say protected. A test writes the file, calls the
 * functions and reads it again to see which lines are gone. The results also depend on the
 * machine's profile: its user, whether that user is elevated, and the Windows version.
 */
#include "platform/win32/LastError.h"
#include "setup/machine/tests/MachineFixture.h"
#include "setup/operations/ProcessFunctions.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class ProcessFunctionsTest : public MachineFixture {
protected:
    void writeProcesses(const std::string& lines) { writeHostFile(root() / "meta" / "processes.txt", lines); }
    std::string processes() const { return readHostFile(root() / "meta" / "processes.txt"); }
};

TEST_F(ProcessFunctionsTest, TerminateEndsTheFirstOfTheNameUntilAnEndFails)
{
    const std::string user = TheMachine().profile().userName;
    const std::string plain = "7,C:\\Windows\\notepad.exe," + user + ",\n";
    const std::string shielded = "9,C:\\Tools\\NotePad.exe," + user + ",protected\n";
    struct Row {
        const char* what;
        std::string file;
        std::string left;
    };
    // The loop takes the first match each time and gives up at the first failure. With the plain
    // process first, 7 goes and 9 stays; with the protected one first, 7 is never reached and both
    // stay. The answer is FALSE either way, so only the file tells the two apart.
    const Row rows[] = {
        {"the unprotected one first", plain + shielded, shielded},
        {"the protected one first", shielded + plain, shielded + plain},
    };
    for (const Row& row : rows) {
        writeProcesses(row.file);
        EXPECT_TRUE(IsProcessRunning("NOTEPAD.EXE")) << row.what;
        EXPECT_FALSE(TerminateProcessesByName("NOTEPAD.EXE")) << row.what;
        EXPECT_EQ(processes(), row.left) << row.what;
    }
    writeProcesses(plain);
    EXPECT_TRUE(TerminateProcessesByName("notepad.exe"));
    EXPECT_EQ(processes(), "");
    EXPECT_FALSE(IsProcessRunning("notepad.exe"));
    // With no process of the name left there is nothing to fail, so the answer is TRUE.
    EXPECT_TRUE(TerminateProcessesByName("notepad.exe"));
}

TEST_F(ProcessFunctionsTest, TheSetupItselfAndAProcessThatStaysEndTheLoop)
{
    // The setup answers as the last process, under this program's file name.
    TheMachine().processes().setOwnProgramName("setup.exe");
    // The name matches in any case, and the id is that of the running test program.
    EXPECT_EQ(FindProcessIdByName("SETUP.EXE"), static_cast<DWORD>(getpid()));
    EXPECT_FALSE(TerminateProcessesByName("setup.exe"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));

    // Two lines of one id: the process is still listed after its end answered TRUE.
    const std::string user = TheMachine().profile().userName;
    writeProcesses("5,C:\\stubborn.exe," + user + ",\n5,C:\\stubborn.exe," + user + ",\n6,C:\\stubborn.exe," + user + ",\n");
    // The first end removes one line of id 5. The other still shows that id, so the loop stops
    // with FALSE instead of trying again, and id 6 is left alone.
    EXPECT_FALSE(TerminateProcessesByName("stubborn.exe"));
    EXPECT_EQ(processes(), "5,C:\\stubborn.exe," + user + ",\n6,C:\\stubborn.exe," + user + ",\n");
}

TEST_F(ProcessFunctionsTest, OtherUsersProcessesNeedTheDebugPrivilege)
{
    openMachine("User.Elevated=FALSE\n");
    writeProcesses("40,C:\\Windows\\System32\\svchost.exe,SYSTEM,\n");
    EXPECT_FALSE(SetPrivilege("SeDebugPrivilege", true));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ALL_ASSIGNED));
    EXPECT_FALSE(TerminateProcessRemote(40, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // No process has the id 41, which gives a different error from the refusal for 40.
    EXPECT_FALSE(TerminateProcessRemote(41, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // A user without elevation does hold this privilege, so the refusal above concerns the debug
    // privilege and not privileges in general.
    EXPECT_TRUE(SetPrivilege("SeShutdownPrivilege", true));
    EXPECT_FALSE(SetPrivilege("SeMadeUpPrivilege", true));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SUCH_PRIVILEGE));

    openMachine();
    writeProcesses("40,C:\\Windows\\System32\\svchost.exe,SYSTEM,\n");
    // Even on the default machine the privilege has to be switched on first; the same call
    // succeeds after SetPrivilege, which takes the name in any case.
    EXPECT_FALSE(TerminateProcessRemote(40, 0));
    EXPECT_TRUE(SetPrivilege("sedebugprivilege", true));
    EXPECT_TRUE(TerminateProcessRemote(40, 0));
    EXPECT_FALSE(IsProcessRunning("svchost.exe"));

    openMachine("Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=10\n");
    writeProcesses("40,C:\\Windows\\notepad.exe," + TheMachine().profile().userName + ",\n");
    // On the 9x platform the request answers TRUE, yet the end of even the user's own process
    // fails and it stays listed.
    EXPECT_TRUE(SetPrivilege("SeDebugPrivilege", true));
    EXPECT_FALSE(TerminateProcessRemote(40, 0));
    EXPECT_TRUE(IsProcessRunning("notepad.exe"));
}

}
