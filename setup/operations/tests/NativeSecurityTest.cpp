/*
 * Checks how operations behave when the permissions of a file or key stand in their way, and how
 * they change descriptors, groups and users. A test seeds the test machine's state, runs a script
 * through makeSetup and run, then compares the exit code, LASTERROR and what is stored. Several
 * tests run more than one setup on the same machine, and the later runs rely on what the earlier
 * ones left. Descriptors are compared as text, so owner and entries are checked in one exact
 * comparison.
 */
#include "setup/engine/tests/ScriptText.h"
#include "setup/engine/tests/SetupRunFixture.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/IniFile.h"
#include "setup/machine/MachineAccounts.h"
#include "setup/machine/MachineSecurity.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/RegistryCommands.h"
#include "setup/operations/RegistryFunctions.h"
#include "testsupport/CommandOutput.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class NativeSecurityTest : public SetupRunFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first: the operation commands are then registered with the
        // command table the runs use.
        SetupRunFixture::SetUp();
        RegisterOperationCommands(commands);
    }

    // A path that has no descriptor reads as the text of an empty one, so the comparison fails
    // instead of dereferencing nothing.
    static std::string stored(const std::string& path) { return SecurityDescriptorText(SecurityOf(path, SE_FILE_OBJECT).value_or(SecurityDescriptor{})); }

    static std::vector<std::string> membersOf(const std::string& group)
    {
        for (const MetaFile::Row& row : AccountRows()) {
            // Field 1 of a group's row is its name, field 4 its member SIDs as comma text. A group
            // without members and a group that does not exist both give an empty list.
            if (row[0] == "group" && row[1] == group)
                return row[4].empty() ? std::vector<std::string>() : ReadCommaText(row[4]);
        }
        return {};
    }
};

TEST_F(NativeSecurityTest, TheOverrideTakesAFileOverAndGivesItBack)
{
    const std::string other = "S-1-5-21-1000000000-2000000000-3000000000-1002";
    // The only allow entry is for the owner, so the account running the setup is refused, as the
    // first run shows.
    const std::string descriptor = "O:" + other + "D:(A;;0x10000000;;;" + other + ")";
    ASSERT_TRUE(CreateDirectoryTree("C:\\Locked"));
    writeHostFile(drive() / "Locked" / "a.ini", "[Main]\r\nMode=slow\r\n");
    ASSERT_EQ(StoreSecurity("C:\\Locked\\a.ini", SE_FILE_OBJECT, *ParseSecurityDescriptor(descriptor)), ERROR_SUCCESS);
    const auto script = [](const std::string& overrideOn) {
        return ScriptText({{"Set Variable", {"NATIVE_ENGINE", "TRUE"}}, {"Set Variable", {"NATIVE_OVERRIDE_PERMISSIONS", overrideOn}},
            {"Edit INI File", {"C:\\Locked", "a.ini", "0", "Main", "Mode", "fast"}}});
    };

    // A refused edit does not stop a silent run: it ends as incomplete. LASTERROR has the system's
    // message, two carriage returns, then the path and the entry that was to be written.
    ASSERT_EQ(run(makeSetup(script("")), {"s"}), SetupExit::ChangesIncomplete) << errors;
    EXPECT_THAT(GetVariable("LASTERROR"), testing::StartsWith("Access is denied\r\rC:\\Locked\\a.ini: [Main] Mode=fast"));
    EXPECT_EQ(readHostFile(drive() / "Locked" / "a.ini"), "[Main]\r\nMode=slow\r\n");

    ASSERT_EQ(run(makeSetup(script("TRUE")), {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(readHostFile(drive() / "Locked" / "a.ini"), "[Main]\r\nMode=fast\r\n");
    // Owner and entry must come back exactly, or the setup would leave the file with other
    // permissions than it found.
    EXPECT_EQ(stored("C:\\Locked\\a.ini"), descriptor);
    EXPECT_THAT(readHostFile(root() / "meta" / "security.txt"), HasSubstr(descriptor));
    // Privileges belong to the process token, so any left enabled would outlast the file they were
    // needed for.
    for (const char* privilege : {"SeBackupPrivilege", "SeTakeOwnershipPrivilege", "SeRestorePrivilege"})
        EXPECT_FALSE(TheMachine().processToken().isEnabled(privilege)) << privilege;
}

TEST_F(NativeSecurityTest, SetAccessControlGrantsAndClears)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\Shared"));
    const std::string user = TheMachine().profile().userSid;
    // The command's fields go by position. Field 9, an account name, stays empty here, and the
    // entry goes to the user of the machine's profile.
    std::vector<std::string> grant(14, "");
    grant[0] = "C:\\Shared";
    grant[1] = "TRUE";
    grant[7] = "TRUE";
    grant[10] = "TRUE";
    ASSERT_EQ(run(makeSetup(ScriptText({{"Set Access Control", grant}})), {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(stored("C:\\Shared"), "O:S-1-5-32-544D:(A;OICI;0x80000000;;;" + user + ")");

    std::vector<std::string> unknown = grant;
    unknown[7] = "";
    unknown[9] = "Nobody Known";
    // A name that has no SID stops the run, and the descriptor from the first run must still be
    // there unchanged.
    EXPECT_EQ(run(makeSetup(ScriptText({{"Set Access Control", unknown}})), {"s"}), SetupExit::Stopped);
    EXPECT_THAT(errors, HasSubstr("No mapping between account names and security IDs was done"));
    EXPECT_EQ(stored("C:\\Shared"), "O:S-1-5-32-544D:(A;OICI;0x80000000;;;" + user + ")");

    std::vector<std::string> clear(14, "");
    clear[0] = "C:\\Shared";
    clear[1] = "TRUE";
    clear[12] = "TRUE";
    clear[13] = "TRUE";
    ASSERT_EQ(run(makeSetup(ScriptText({{"Set Access Control", clear}})), {"s", "/l=C:\\setup.log"}), SetupExit::Completed) << errors;
    // Clearing leaves the owner and takes away the access list itself. That differs from an empty
    // list, which would grant nobody anything.
    EXPECT_EQ(stored("C:\\Shared"), "O:S-1-5-32-544D:NO_ACCESS_CONTROL");
    const std::vector<std::string> lines = setupLogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "        < access control cleared: C:\\Shared >"), 1);
}

TEST_F(NativeSecurityTest, UsersJoinTheirGroupsByTheBuiltInSids)
{
    // On this machine the built-in groups have German names, while the script gives the English
    // ones, one of them in lower case.
    openMachine("Language.OsId=1031\n");
    const std::vector<TestStatement> script = {
        {"Create Group", {"Acme Operators", "ops"}},
        {"Create User", {"anna", "Anna A", "", "Secr3t-Pa55", "TRUE", "TRUE", "", "administrators,Remote Desktop Users,Acme Operators,"}},
    };
    ASSERT_EQ(run(makeSetup(ScriptText(script)), {"s"}), SetupExit::Completed) << errors;
    const std::string anna = LookupAccountName("anna").value_or("");
    // Both built-in names reach their German groups, and the group the script created is found by
    // its own name. The trailing comma in the list does no harm.
    for (const char* group : {"Administratoren", "Remotedesktopbenutzer", "Acme Operators"})
        EXPECT_THAT(membersOf(group), testing::Contains(anna)) << group;
    EXPECT_THAT(membersOf("Benutzer"), testing::Not(testing::Contains(anna)));

    // Creating the user again is no reason to stop: the run completes, LASTERROR keeps the error
    // number, and the user is still listed once in the group.
    ASSERT_EQ(run(makeSetup(ScriptText({script[1]})), {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("LASTERROR"), "error 2224");
    const std::vector<std::string> administrators = membersOf("Administratoren");
    EXPECT_EQ(std::count(administrators.begin(), administrators.end(), anna), 1);
    // The password must not turn up in any file under the test root, logs and account rows
    // included.
    EXPECT_EQ(CommandOutput("grep -r Secr3t '" + root().string() + "'"), "");

    ASSERT_EQ(run(makeSetup(ScriptText({{"Delete Group", {"Nobody"}}, {"Delete User", {"anna"}}})), {"s"}), SetupExit::Completed) << errors;
    // The error of the first statement is still there after the second one succeeded, so success
    // does not clear LASTERROR here.
    EXPECT_EQ(GetVariable("LASTERROR"), "error 2220");
    EXPECT_FALSE(LookupAccountName("anna"));
}

TEST_F(NativeSecurityTest, SettingNinetySixAsksTheTargetsDrive)
{
    for (const char* solid : {"TRUE", "FALSE"}) {
        openMachine(std::string("Drive.C.SolidState=") + solid + "\n");
        // TARGETDIR has to be set first, as the setting is answered for the drive it names.
        const std::vector<TestStatement> script = {{"Set Variable", {"TARGETDIR", "C:\\Program Files\\Acme"}}, {"Get System Settings", {"96", "SSD"}}};
        ASSERT_EQ(run(makeSetup(ScriptText(script)), {"s"}), SetupExit::Completed) << errors;
        EXPECT_EQ(GetVariable("SSD"), solid);
    }
}

TEST_F(NativeSecurityTest, AKeyOnlyReadableIsWrittenThroughTheOverride)
{
    DWORD error = 0;
    // The old value is written before the descriptor is stored; afterwards this write would be
    // refused too.
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Locked", "Old", "", error, "1"));
    const std::string descriptor = "O:S-1-5-18D:(A;CI;0x20019;;;S-1-1-0)";
    ASSERT_EQ(StoreSecurity("MACHINE\\SOFTWARE\\Locked", SE_REGISTRY_KEY, *ParseSecurityDescriptor(descriptor)), ERROR_SUCCESS);
    EXPECT_FALSE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Locked", "New", "", error, "2"));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // The entry also applies to subkeys, so creating one below the key fails like writing a value
    // in it.
    EXPECT_FALSE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Locked\\Sub", "New", "", error, "2"));
    EXPECT_FALSE(RegDeleteValueEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Locked", "Old", "", error));
    const auto script = [](const std::string& overrideOn) {
        return ScriptText({{"Set Variable", {"NATIVE_ENGINE", "TRUE"}}, {"Set Variable", {"NATIVE_OVERRIDE_PERMISSIONS", overrideOn}},
            {"Write Registry", {"", "2", "SOFTWARE\\Locked", "New", "2", "TRUE"}}});
    };
    ASSERT_EQ(run(makeSetup(script("")), {"s"}), SetupExit::ChangesIncomplete) << errors;
    EXPECT_EQ(GetVariable("LASTERROR"), "Access is denied\r\rHKEY_LOCAL_MACHINE\\SOFTWARE\\Locked\\New\\2");
    ASSERT_EQ(run(makeSetup(script("TRUE")), {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("LASTERROR"), "");
    EXPECT_EQ(ReadRegistryText("HKLM", "SOFTWARE\\Locked", "New", ""), "2");
    // After the write the key must have its own descriptor again, with the same owner and
    // read-only entry.
    EXPECT_EQ(SecurityDescriptorText(*SecurityOf("MACHINE\\SOFTWARE\\Locked", SE_REGISTRY_KEY)), descriptor);
}

}
