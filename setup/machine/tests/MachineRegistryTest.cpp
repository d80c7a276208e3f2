/*
 * Checks the machine's registry through its handle-based calls and through the text of the .reg
 * hive files it writes. A key is created or opened from a root, used through its handle and
 * closed, while hive() shows where the data really landed, which is how the 32-bit and 64-bit
 * views and the aliased roots are told apart. Other tests cover seeding from the profile, remote
 * computers kept as folders, the codes for bad calls, damaged hives and two processes writing at
 * once.
 */
#include "setup/machine/RegistryData.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

class MachineRegistryTest : public MachineFixture {
protected:
    static MachineRegistry& registry() { return TheMachine().registry(); }


    // Without a view flag in `access` the machine's default view applies, which on a 64-bit
    // machine is the 32-bit one. A failure is recorded but doesn't stop the test, since a function
    // that returns a value can't use ASSERT.
    static HKEY create(HKEY root, std::string_view path, REGSAM access = 0)
    {
        HKEY key = nullptr;
        EXPECT_EQ(registry().createKey(root, path, KEY_WRITE | access, key), ERROR_SUCCESS) << path;
        return key;
    }

    static LONG setText(HKEY key, std::string_view name, std::string_view text)
    {
        // The registry stores bytes, so the text is converted first and the size passed is in
        // bytes, not characters.
        const std::vector<BYTE> data = StringData(text);
        return registry().setValue(key, name, REG_SZ, data.data(), static_cast<DWORD>(data.size()));
    }

    // The text of a string value, or the error as text.
    static std::string text(HKEY root, std::string_view path, std::string_view name, REGSAM access = 0)
    {
        HKEY key = nullptr;
        // Errors come back as text, such as "error 2" for a missing key or value, so one EXPECT_EQ
        // covers both success and failure.
        if (const LONG status = registry().openKey(root, path, KEY_READ | access, key); status != ERROR_SUCCESS)
            return "error " + std::to_string(status);
        // Enough for the short values used here; a value over 1024 bytes would come back as the
        // more-data error. The key is closed before the result is judged, so no path leaks the
        // handle.
        BYTE data[1024];
        DWORD size = sizeof data;
        const LONG status = registry().queryValue(key, name, nullptr, data, &size);
        registry().closeKey(key);
        return status == ERROR_SUCCESS ? TextOfStringData({data, size}) : "error " + std::to_string(status);
    }
};

TEST_F(MachineRegistryTest, ANewMachineIsSeededFromItsProfile)
{
    openMachine("Machine.Owner=Ann\nMachine.Organization=Acme & Söhne\nDisplay.DarkMode=TRUE\nUser.Name=ann\nUser.Sid=S-1-5-21-7\n");
    // The next lines read the hive files straight from the host. Without this call nothing would
    // have touched the registry yet, so there might be no file to read.
    registry().seedIfNew();
    EXPECT_THAT(hive(), HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
                                  "\"BuildLabEx\"=\"19041.1.amd64fre.vb_release.191206-1406\"\n"
                                  "\"CurrentBuildNumber\"=\"19045\"\n"
                                  "\"RegisteredOwner\"=\"Ann\"\n"
                                  "\"RegisteredOrganization\"=\"Acme & Söhne\"\n"));
    // A 64-bit machine is seeded in both views, so the same values also stand under WOW6432Node.
    EXPECT_THAT(hive(), HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows NT\\CurrentVersion]\n\"BuildLabEx\""));
    // In a .reg file hex(2) marks an expandable string, written as UTF-16 bytes with the low byte
    // first, and so not as readable text.
    EXPECT_THAT(hive(), HasSubstr("[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment]\n"
                                  "\"ComSpec\"=hex(2):25,00,53,00,79,00,73,00,74,00,65,00,6d,00,52,00,6f,00,6f,00,74,00,25,00,5c,00,73,00"));
    // The profile's dark mode is stored inverted: DarkMode=TRUE gives AppsUseLightTheme 0.
    EXPECT_THAT(hive("HKEY_USERS"), HasSubstr("[HKEY_USERS\\S-1-5-21-7\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize]\n"
                                              "\"AppsUseLightTheme\"=dword:00000000\n"));
    // The same path gives two answers: the default 32-bit view sees "Program Files (x86)", and
    // KEY_WOW64_64KEY sees "Program Files".
    EXPECT_EQ(text(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir"), "C:\\Program Files (x86)");
    EXPECT_EQ(text(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", KEY_WOW64_64KEY), "C:\\Program Files");
    EXPECT_EQ(text(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", "PROCESSOR_ARCHITECTURE"), "AMD64");
    EXPECT_EQ(text(HKEY_CURRENT_USER, "Environment", "TEMP"), "%USERPROFILE%\\AppData\\Local\\Temp");
    EXPECT_EQ(text(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", "Personal"),
        "%USERPROFILE%\\Documents");

    // A 9x machine keeps the owner under "Windows" and has no "Windows NT" key. It is 32-bit, so
    // the view flag below makes no difference and no WOW6432Node appears. No seedIfNew is needed
    // here, since opening a key seeds the registry first.
    openMachine("Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=10\nMachine.Architecture=X86\nMachine.Owner=Bo\n");
    EXPECT_EQ(text(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "RegisteredOwner"), "Bo");
    EXPECT_EQ(text(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", KEY_WOW64_32KEY), "C:\\Program Files");
    EXPECT_EQ(text(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "BuildLabEx"), "error 2");
    EXPECT_THAT(hive(), Not(HasSubstr("WOW6432Node")));
}

TEST_F(MachineRegistryTest, ViewsAndAliasesLandInTheirHives)
{
    // No view flag, so this lands under WOW6432Node, while the next key, of the same name but with
    // the 64-bit flag, lands in SOFTWARE itself. The two "View" values mustn't overwrite each
    // other.
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme");
    EXPECT_EQ(setText(key, "View", "32"), ERROR_SUCCESS);
    key = create(HKEY_LOCAL_MACHINE, "Software\\Acme", KEY_WOW64_64KEY);
    EXPECT_EQ(setText(key, "View", "64"), ERROR_SUCCESS);
    // Classes is shared by both views, and HKEY_CLASSES_ROOT leads to the same place, so this
    // value and the next end up in one key.
    EXPECT_EQ(setText(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\.acme"), "", "32"), ERROR_SUCCESS);
    EXPECT_EQ(setText(create(HKEY_CLASSES_ROOT, ".acme", KEY_WOW64_64KEY), "Also", "64"), ERROR_SUCCESS);
    // A path that already names WOW6432Node is taken as written in the 64-bit view.
    EXPECT_EQ(setText(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\WOW6432Node\\Named", KEY_WOW64_64KEY), "", "as written"), ERROR_SUCCESS);
    EXPECT_EQ(setText(create(HKEY_CURRENT_USER, "Software\\Acme"), "User", "yes"), ERROR_SUCCESS);
    EXPECT_EQ(setText(create(HKEY_CURRENT_CONFIG, "Acme"), "Config", "yes"), ERROR_SUCCESS);

    const std::string machine = hive();
    EXPECT_THAT(machine, HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Acme]\n\"View\"=\"32\"\n"));
    EXPECT_THAT(machine, HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme]\n\"View\"=\"64\"\n"));
    EXPECT_THAT(machine, HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.acme]\n@=\"32\"\n\"Also\"=\"64\"\n"));
    EXPECT_THAT(machine, HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Named]\n@=\"as written\"\n"));
    EXPECT_THAT(machine, HasSubstr("[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Hardware Profiles\\Current\\Acme]\n\"Config\"=\"yes\"\n"));
    EXPECT_THAT(hive("HKEY_USERS"), HasSubstr("[HKEY_USERS\\" + TheMachine().profile().userSid + "\\Software\\Acme]\n\"User\"=\"yes\"\n"));
    // Other keys are never redirected.
    EXPECT_EQ(text(HKEY_USERS, TheMachine().profile().userSid + "\\SOFTWARE\\ACME", "user", KEY_WOW64_32KEY), "yes");

    openMachine("Machine.Architecture=X86\n");
    EXPECT_EQ(setText(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme"), "A", "1"), ERROR_SUCCESS);
    // On a 32-bit machine there is a single view, so the 64-bit flag leads to the same key and
    // both values sit side by side.
    EXPECT_EQ(setText(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", KEY_WOW64_64KEY), "B", "2"), ERROR_SUCCESS);
    EXPECT_THAT(hive(), HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme]\n\"A\"=\"1\"\n\"B\"=\"2\"\n"));
}

TEST_F(MachineRegistryTest, RemoteComputersAreFoldersOfTheRoot)
{
    fs::create_directories(root() / "remote" / "Srv");
    writeHostFile(root() / "remote" / "Old" / "computer.txt", "# an older registry service\nRegistryDeleteKeyEx=FALSE\n");
    HKEY remote = nullptr;
    EXPECT_EQ(registry().connect("\\\\NOWHERE", HKEY_LOCAL_MACHINE, remote), ERROR_BAD_NETPATH);
    // A computer name becomes a folder name under "remote", so ".." must be refused, or it would
    // lead to the root above.
    EXPECT_EQ(registry().connect("..", HKEY_LOCAL_MACHINE, remote), ERROR_BAD_NETPATH);
    // The current user has no meaning on another computer, so that root is refused even though the
    // computer exists.
    EXPECT_EQ(registry().connect("srv", HKEY_CURRENT_USER, remote), ERROR_INVALID_HANDLE);
    // The name is accepted with or without the leading backslashes, and "SRV" finds the folder
    // "Srv" by the case rule.
    ASSERT_EQ(registry().connect("\\\\SRV", HKEY_LOCAL_MACHINE, remote), ERROR_SUCCESS);
    EXPECT_EQ(setText(create(remote, "SOFTWARE\\Acme"), "Where", "remote"), ERROR_SUCCESS);
    EXPECT_EQ(registry().closeKey(remote), ERROR_SUCCESS);
    // Connecting afresh shows that the value was stored in the remote hive and didn't live just in
    // the closed handle.
    ASSERT_EQ(registry().connect("srv", HKEY_LOCAL_MACHINE, remote), ERROR_SUCCESS);
    EXPECT_EQ(text(remote, "SOFTWARE\\Acme", "Where"), "remote");
    EXPECT_THAT(readHostFile(root() / "remote" / "Srv" / "registry" / "HKEY_LOCAL_MACHINE.reg"),
        HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Acme]\n\"Where\"=\"remote\"\n"));
    EXPECT_EQ(text(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", "Where"), "error 2");
    EXPECT_EQ(registry().deleteKeyEx(remote, "SOFTWARE\\Acme", KEY_WOW64_32KEY), ERROR_SUCCESS);

    HKEY local = nullptr;
    // The machine's own name isn't a remote connection: the predefined root comes back unchanged,
    // which is why HKEY_CURRENT_USER works here.
    ASSERT_EQ(registry().connect(TheMachine().profile().machineName, HKEY_CURRENT_USER, local), ERROR_SUCCESS);
    EXPECT_EQ(local, HKEY_CURRENT_USER);

    HKEY old = nullptr;
    ASSERT_EQ(registry().connect("old", HKEY_USERS, old), ERROR_SUCCESS);
    create(old, "Gone");
    // This computer's settings switch deleteKeyEx off, so the call fails as an unknown remote
    // procedure would. The plain deleteKey still works, and callers can fall back on it.
    EXPECT_EQ(registry().deleteKeyEx(old, "Gone", 0), RPC_S_PROCNUM_OUT_OF_RANGE);
    EXPECT_EQ(registry().deleteKey(old, "Gone"), ERROR_SUCCESS);

    // The settings are read again on each connect, so the bad value is noticed now. It is reported
    // with its file and line, and the file is left as it was.
    writeHostFile(root() / "remote" / "Old" / "computer.txt", "RegistryDeleteKeyEx=maybe\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(registry().connect("old", HKEY_USERS, old), ERROR_BADDB);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("computer.txt, line 1: \"maybe\" is not a valid value"));
    EXPECT_EQ(readHostFile(root() / "remote" / "Old" / "computer.txt"), "RegistryDeleteKeyEx=maybe\n");
}

TEST_F(MachineRegistryTest, BadCallsAnswerTheWindowsCodes)
{
    // One trailing backslash is accepted. A leading one, a doubled one and a control character are
    // refused below, as are both view flags together.
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Bad\\");
    HKEY ignored = nullptr;
    const BYTE data[] = {1, 2};
    EXPECT_EQ(registry().createKey(HKEY_CURRENT_USER, "\\Software\\Bad", KEY_WRITE, ignored), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry().createKey(HKEY_CURRENT_USER, "Software\\\\Bad", KEY_WRITE, ignored), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry().createKey(HKEY_CURRENT_USER, "Software\\Bad\x01", KEY_WRITE, ignored), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry().createKey(HKEY_CURRENT_USER, "Software", KEY_WOW64_32KEY | KEY_WOW64_64KEY, ignored), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry().setValue(key, "tab\tname", REG_BINARY, data, 2), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry().setValue(key, "no data", REG_BINARY, nullptr, 2), ERROR_INVALID_PARAMETER);
    // The refused name must leave no trace in the hive file, so the check has to come before the
    // write was able to reach it.
    EXPECT_THAT(hive("HKEY_USERS"), Not(HasSubstr("name")));
    // A backslash separates keys but is an ordinary character in a value's name.
    EXPECT_EQ(registry().setValue(key, "a\\b", REG_BINARY, data, 2), ERROR_SUCCESS);

    DWORD type = 0;
    DWORD size = 1;
    BYTE small[1];
    // The buffer holds 1 byte and the value has 2, so the call fails but sets `size` to 2, letting
    // the caller try again with enough room.
    EXPECT_EQ(registry().queryValue(key, "a\\b", &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(registry().queryValue(key, "missing", &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    std::string name;
    // The name "a\b" has three characters and needs room for a terminator: 3 is too small and 4 is
    // just enough.
    EXPECT_EQ(registry().enumValue(key, 0, name, 3), ERROR_MORE_DATA);
    EXPECT_EQ(registry().enumValue(key, 0, name, 4), ERROR_SUCCESS);
    EXPECT_EQ(name, "a\\b");
    EXPECT_EQ(registry().enumValue(key, 1, name, 4), ERROR_NO_MORE_ITEMS);

    // A key that still has subkeys can't be deleted, and "Software" holds at least "Bad". Deleting
    // "Bad" itself then succeeds.
    EXPECT_EQ(registry().deleteKey(HKEY_CURRENT_USER, "Software"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(registry().deleteKey(HKEY_CURRENT_USER, "Software\\Nothing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(registry().deleteKey(HKEY_CURRENT_USER, "Software\\Bad"), ERROR_SUCCESS);
    // The handle outlives its key: using it now gives ERROR_KEY_DELETED, yet it must still be
    // closed once. After that it is invalid for each further call.
    EXPECT_EQ(registry().setValue(key, "late", REG_BINARY, data, 2), ERROR_KEY_DELETED);
    EXPECT_EQ(registry().closeKey(key), ERROR_SUCCESS);
    EXPECT_EQ(registry().closeKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(registry().openKey(key, "", KEY_READ, ignored), ERROR_INVALID_HANDLE);
}

TEST_F(MachineRegistryTest, ADamagedHiveIsReportedAndLeftAsItIs)
{
    const std::string damaged = "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n\"a\"=dword:1\n";
    writeHostFile(root() / "registry" / "HKEY_LOCAL_MACHINE.reg", damaged);
    testing::internal::CaptureStderr();
    HKEY key = nullptr;
    EXPECT_EQ(registry().createKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", KEY_WRITE, key), ERROR_BADDB);
    // HKEY_CLASSES_ROOT is kept in the same hive, so it fails as well.
    EXPECT_EQ(registry().openKey(HKEY_CLASSES_ROOT, "", KEY_READ, key), ERROR_BADDB);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("HKEY_LOCAL_MACHINE.reg, line 4: dword: needs eight hexadecimal digits"));
    EXPECT_EQ(hive(), damaged);
    // The damage is confined to its own hive: the current user's keys live in HKEY_USERS, which
    // still opens with its seeded values.
    EXPECT_EQ(text(HKEY_CURRENT_USER, "Environment", "TMP"), "%USERPROFILE%\\AppData\\Local\\Temp");
}

TEST_F(MachineRegistryTest, TwoProcessesWritingOneHiveLoseNothing)
{
    constexpr int valuesEach = 200;
    // Seeds before the fork, so both children start from the same existing hive and don't each try
    // to create it.
    registry().seedIfNew();
    std::vector<pid_t> children;
    for (const char* writer : {"a", "b"}) {
        const pid_t pid = fork();
        if (pid == 0) {
            // Each child opens its own Machine on the root, so the two share nothing but the
            // files, as separate programs would.
            std::unique_ptr<Machine> machine = Machine::open(root());
            HKEY key = nullptr;
            if (machine->registry().createKey(HKEY_CURRENT_USER, "Busy", KEY_WRITE, key) != ERROR_SUCCESS)
                _exit(1);
            for (int i = 0; i < valuesEach; ++i) {
                const std::vector<BYTE> data = StringData(writer);
                const std::string name = writer + std::to_string(i);
                if (machine->registry().setValue(key, name, REG_SZ, data.data(), static_cast<DWORD>(data.size())) != ERROR_SUCCESS)
                    _exit(2);
            }
            // _exit ends the child at once. Returning instead would let it run on through the rest
            // of the test and the fixture's teardown, which removes the folder the others still
            // use. The codes 1 and 2 tell a failed createKey from a failed setValue.
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = -1;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HKEY key = nullptr;
    ASSERT_EQ(registry().openKey(HKEY_CURRENT_USER, "busy", KEY_READ, key), ERROR_SUCCESS);
    std::string name;
    DWORD count = 0;
    while (registry().enumValue(key, count, name, 256) == ERROR_SUCCESS)
        ++count;
    // The names are a0 to a199 and b0 to b199, so nothing is overwritten by design, and a write
    // lost between the processes would bring the count below 400.
    EXPECT_EQ(count, 2u * valuesEach);
    EXPECT_EQ(text(HKEY_CURRENT_USER, "Busy", "b199"), "b");
}

}
