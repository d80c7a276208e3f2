/*
 * Tests the security of the emulated machine's files and its table of accounts. Descriptors travel
 * as text: a test parses one, stores it for a path, then reads it back or tries a file operation
 * against it. The file functions report a refusal through the thread's last error, while the
 * security and account functions called here mostly return their code. The tests work on the one
 * machine that TheMachine() gives, and openMachine with setting lines puts another configuration
 * in force for the rest of a test.
 */
#include "platform/win32/LastError.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineAccounts.h"
#include "setup/machine/MachineError.h"
#include "setup/machine/MachineSecurity.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class MachineSecurityTest : public MachineFixture {
protected:
    // The text must be one that parses, since the optional is dereferenced unchecked. An ASSERT
    // that fails in here leaves lock only, so the calling test runs on.
    static void lock(const char* path, const char* descriptor)
    {
        ASSERT_TRUE(CreateDirectoryTree(path));
        ASSERT_EQ(StoreSecurity(path, SE_FILE_OBJECT, *ParseSecurityDescriptor(descriptor)), ERROR_SUCCESS);
    }

    // The argument is evaluated before the body runs, so GetLastError still holds the code of that
    // very call. After a success it is not read, as a stale code may remain there.
    static DWORD lastErrorOf(bool succeeded) { return succeeded ? 0 : GetLastError(); }
};

TEST_F(MachineSecurityTest, DescriptorTextsReadAndWriteBack)
{
    // Each text must come back character for character. The first has no access list at all and
    // the second an empty one, two states that Windows treats as opposites: the former grants
    // everything, the latter nothing.
    for (const char* text : {"O:S-1-5-32-544D:NO_ACCESS_CONTROL", "O:S-1-5-18D:", "O:S-1-5-32-544D:(D;OICI;0x116;;;S-1-5-32-545)(A;OICI;0x10000000;;;S-1-1-0)",
             "O:S-1-5-21-1-2-3-1001D:(A;OICIIONPID;0xf003f;;;S-1-5-21-1-2-3-1001)"}) {
        const std::optional<SecurityDescriptor> descriptor = ParseSecurityDescriptor(text);
        ASSERT_TRUE(descriptor) << text;
        EXPECT_EQ(SecurityDescriptorText(*descriptor), text);
    }
    // One flaw each, in order: no text, no owner, no access list, an owner that is no SID, an
    // unknown entry type, an unknown flag, a mask without 0x, a name in place of a SID, a missing
    // parenthesis, a flag given twice.
    for (const char* text : {"", "D:", "O:S-1-5-18", "O:admin D:", "O:S-1-5-18D:(X;;0x1;;;S-1-1-0)", "O:S-1-5-18D:(A;ZZ;0x1;;;S-1-1-0)",
             "O:S-1-5-18D:(A;;1;;;S-1-1-0)", "O:S-1-5-18D:(A;;0x1;;;Everyone)", "O:S-1-5-18D:(A;;0x1;;;S-1-1-0", "O:S-1-5-18D:(A;OIOI;0x1;;;S-1-1-0)"})
        EXPECT_FALSE(ParseSecurityDescriptor(text)) << text;
}

TEST_F(MachineSecurityTest, AccessIsCheckedWhereWindowsChecksIt)
{
    // The deny entry for the users' group stands before the allow entry for everyone, and that
    // order decides, because Windows walks the list from the front. The mask denies writing and
    // creating but not deleting, which is why the DeleteFile below succeeds.
    lock("C:\\Locked", "O:S-1-5-32-544D:(D;OICI;0x116;;;S-1-5-32-545)(A;OICI;0x10000000;;;S-1-1-0)");
    // Written straight to the host, past the access check that would refuse the same write through
    // WriteFileContents.
    writeHostFile(drive() / "Locked" / "a.txt", "old");
    EXPECT_EQ(lastErrorOf(WriteFileContents("C:\\Locked\\a.txt", "new")), ERROR_ACCESS_DENIED);
    EXPECT_EQ(ReadFileContents("C:\\Locked\\a.txt"), "old");
    EXPECT_EQ(lastErrorOf(WriteFileContents("C:\\Locked\\b.txt", "new")), ERROR_ACCESS_DENIED);
    EXPECT_EQ(lastErrorOf(CreateDirectory("C:\\Locked\\sub")), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(DeleteFile("C:\\Locked\\a.txt"));

    // Administrators alone: the filtered token of a non-elevated administrator is refused.
    for (const bool elevated : {false, true}) {
        // Elevation is a setting of the profile, so each pass opens the machine with its own value
        // and locks the folder after that.
        openMachine(std::string("User.Elevated=") + (elevated ? "TRUE" : "FALSE") + "\n");
        lock("C:\\Admins", "O:S-1-5-32-544D:(A;OICI;0x10000000;;;S-1-5-32-544)");
        EXPECT_EQ(lastErrorOf(WriteFileContents("C:\\Admins\\a.txt", "x")), elevated ? 0u : static_cast<DWORD>(ERROR_ACCESS_DENIED)) << elevated;
    }
}

TEST_F(MachineSecurityTest, RowsFollowTheirObjects)
{
    // The descriptor is stored for Two, while the move names its parent One, so the row has to
    // follow a folder further up the path.
    lock("C:\\One\\Two", "O:S-1-5-18D:(A;OICI;0x10000000;;;S-1-1-0)");
    ASSERT_TRUE(MoveFileEx("C:\\One", "C:\\Three", 0));
    SecurityDescriptor descriptor;
    ASSERT_EQ(GetNamedSecurityInfo("C:\\Three\\Two", SE_FILE_OBJECT, descriptor), ERROR_SUCCESS);
    EXPECT_EQ(SecurityDescriptorText(descriptor), "O:S-1-5-18D:(A;OICI;0x10000000;;;S-1-1-0)");
    EXPECT_TRUE(HasOwnSecurity("C:\\Three\\Two", SE_FILE_OBJECT));
    ASSERT_TRUE(WriteFileContents("C:\\Three\\Two\\f.txt", ""));
    ASSERT_EQ(GetNamedSecurityInfo("C:\\Three\\Two\\f.txt", SE_FILE_OBJECT, descriptor), ERROR_SUCCESS);
    // The file has no descriptor stored by the test. It shows its folder's entry with ID added to
    // the flags, the mark of an inherited entry: OICI becomes OICIID.
    EXPECT_EQ(SecurityDescriptorText(descriptor), "O:S-1-5-18D:(A;OICIID;0x10000000;;;S-1-1-0)");
    ASSERT_TRUE(DeleteFile("C:\\Three\\Two\\f.txt"));
    ASSERT_TRUE(RemoveDirectory("C:\\Three\\Two"));
    ASSERT_TRUE(CreateDirectory("C:\\Three\\Two"));
    // A new folder under the old name must not pick up the row of the removed one, so it falls
    // back to the text expected below.
    EXPECT_FALSE(HasOwnSecurity("C:\\Three\\Two", SE_FILE_OBJECT));
    ASSERT_EQ(GetNamedSecurityInfo("C:\\Three\\Two", SE_FILE_OBJECT, descriptor), ERROR_SUCCESS);
    EXPECT_EQ(SecurityDescriptorText(descriptor), "O:S-1-5-32-544D:NO_ACCESS_CONTROL");
}

TEST_F(MachineSecurityTest, ADamagedStoreIsNamedAndKept)
{
    // The second row starts with FOLDER, which is refused. The test asks for C:\A, whose own row
    // is good, so one bad row anywhere fails the whole table.
    writeHostFile(root() / "meta" / "security.txt", "FILE,C:\\A,O:S-1-5-18D:\nFOLDER,C:\\B,O:S-1-5-18D:\n");
    try {
        FileSecurity("C:\\A", true);
        FAIL() << "no error";
    } catch (const MachineError& error) {
        EXPECT_THAT(error.what(), HasSubstr("security.txt"));
        EXPECT_THAT(error.what(), HasSubstr("2"));
    }
    // Equal bytes show that the failed read did not rewrite the table and drop the row it could
    // not understand.
    EXPECT_EQ(readHostFile(root() / "meta" / "security.txt"), "FILE,C:\\A,O:S-1-5-18D:\nFOLDER,C:\\B,O:S-1-5-18D:\n");
}

TEST_F(MachineSecurityTest, AccountsAreSeededInTheLanguageOfTheMachine)
{
    EXPECT_EQ(LookupAccountSid("S-1-5-32-544"), "Administrators");
    EXPECT_EQ(LookupAccountName("everyone"), "S-1-1-0");
    EXPECT_EQ(LookupAccountName(TheMachine().profile().userName), TheMachine().profile().userSid);
    EXPECT_FALSE(LookupAccountName("nobody"));
    EXPECT_EQ(GetLastError(), ERROR_NONE_MAPPED);

    // 1031 is the Windows language identifier for German. Names are UTF-8, and the last pair
    // expects the English name on this machine too.
    openMachine("Language.OsId=1031\n");
    for (const auto& [sid, name] : std::vector<std::pair<const char*, const char*>>{{"S-1-5-32-544", "Administratoren"}, {"S-1-5-32-545", "Benutzer"},
             {"S-1-5-32-546", "G\xC3\xA4ste"}, {"S-1-5-32-555", "Remotedesktopbenutzer"}, {"S-1-1-0", "Jeder"},
             {"S-1-5-11", "Authentifizierte Benutzer"}, {"S-1-5-32-551", "Backup Operators"}})
        EXPECT_EQ(LookupAccountSid(sid), name);

    EXPECT_EQ(NetUserAdd("anna", "Anna A", "", true, UF_SCRIPT), 0u);
    EXPECT_EQ(NetUserAdd("ANNA", "", "", false, UF_SCRIPT), NERR_UserExists);
    EXPECT_EQ(NetLocalGroupAdd("Acme Operators", "ops"), 0u);
    EXPECT_EQ(NetLocalGroupAdd("acme operators", ""), NERR_GroupExists);
    // Members are added by SID, so it is fetched while the account still exists.
    const std::string anna = *LookupAccountName("anna");
    EXPECT_EQ(NetLocalGroupAddMembers("Acme Operators", anna), 0u);
    EXPECT_EQ(NetLocalGroupAddMembers("Acme Operators", anna), ERROR_MEMBER_IN_ALIAS);
    EXPECT_EQ(NetLocalGroupAddMembers("Missing", anna), NERR_GroupNotFound);
    EXPECT_EQ(NetUserDel("anna"), 0u);
    EXPECT_EQ(NetUserDel("anna"), NERR_UserNotFound);
    EXPECT_EQ(NetLocalGroupDel("Acme Operators"), 0u);
    EXPECT_EQ(NetLocalGroupDel("Acme Operators"), NERR_GroupNotFound);
}

}
