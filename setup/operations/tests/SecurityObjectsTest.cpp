/*
 * Checks the rights masks, access-list edits and registry path conversion of the security objects.
 * Each edit test stores a known descriptor on a new file, changes the object in memory, calls
 * Apply, then reads the stored descriptor back as text and compares all of it, so the order of the
 * entries counts too. Descriptors are written in SDDL text, where "O:" is the owner and "D:" the
 * access list.
 */
#include "setup/base/SetupErrors.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineSecurity.h"
#include "setup/operations/SecurityObjects.h"
#include "setup/operations/tests/OperationsFixture.h"

#include <gmock/gmock.h>

namespace {

class SecurityObjectsTest : public OperationsFixture {
protected:
    std::string user() const { return TheMachine().profile().userSid; }

    // "U" stands for the user's SID.
    std::string withUser(std::string descriptor) const
    {
        // The closing parenthesis is part of the match, so only a SID field that is exactly "U" is
        // replaced. The search starts again from the front each time and ends once no such field
        // is left.
        for (std::size_t at = descriptor.find(";;;U)"); at != std::string::npos; at = descriptor.find(";;;U)"))
            descriptor.replace(at, 5, ";;;" + user() + ")");
        return descriptor;
    }

    // A new file whose own descriptor is `descriptor`.
    std::string fileWith(const std::string& descriptor)
    {
        // The counter goes up before use: the first file of a test is C:\f1.txt, the next
        // C:\f2.txt, so no case sees the edits of another.
        const std::string path = "C:\\f" + std::to_string(++files_) + ".txt";
        EXPECT_TRUE(WriteFileContents(path, ""));
        // The descriptor must parse, because the result is dereferenced at once.
        EXPECT_EQ(StoreSecurity(path, SE_FILE_OBJECT, *ParseSecurityDescriptor(withUser(descriptor))), ERROR_SUCCESS);
        return path;
    }

    static std::string stored(const std::string& path, DWORD type = SE_FILE_OBJECT)
    {
        // A failed read becomes an empty descriptor, so it shows up as a text mismatch and not as
        // an exception.
        return SecurityDescriptorText(SecurityOf(path, type).value_or(SecurityDescriptor{}));
    }

    int files_ = 0;
};

TEST_F(SecurityObjectsTest, AccessMasksByKindOfObject)
{
    ASSERT_TRUE(WriteFileContents("C:\\f.txt", ""));
    const TFileSecurityObject file("C:\\f.txt");
    const TRegistrySecurityObject key("MACHINE\\SOFTWARE");
    const TShareSecurityObject share("Public");
    const TServiceSecurityObject service("Acme");
    const TPrinterSecurityObject printer("Printer");
    struct Case {
        const TSuccessorSecurityObject* object;
        std::array<std::uint32_t, 4> allow;
        std::array<std::uint32_t, 4> deny;
    };
    // The position in each array is the right passed to GetAccessMask, 0 to 3. Allow and deny can
    // differ: for the key, right 1 allows 0x30006 but denies 0xD0006, which lacks the 0x20000 bit.
    const std::vector<Case> cases = {
        {&file, {0x80000000, 0x40000000, 0x20000000, 0x10000000}, {0x80000000, 0x116, 0x20000000, 0x10000000}},
        {&key, {0x20019, 0x30006, 0x20019, 0xF003F}, {0x20019, 0xD0006, 0, 0xF003F}},
        {&share, {0x1200A9, 0x1301BF, 0x1200A9, 0x1F01FF}, {0x1200A9, 0x1301BF, 0x1200A9, 0x1F01FF}},
        {&service, {0x80000000, 0x40000000, 0x20000000, 0xF01FF}, {0x80000000, 0x2, 0x170, 0xF01FF}},
        {&printer, {0x20008, 0x20008, 0x20008, 0xF000C}, {0x20008, 0x20008, 0x20008, 0xF000C}},
    };
    for (const Case& c : cases) {
        for (int right = 0; right < 4; ++right) {
            EXPECT_EQ(c.object->GetAccessMask(right, false), c.allow[static_cast<std::size_t>(right)]) << c.object->objectName() << right;
            EXPECT_EQ(c.object->GetAccessMask(right, true), c.deny[static_cast<std::size_t>(right)]) << c.object->objectName() << right;
        }
        // 4 is the first index past the last right and gives an empty mask.
        EXPECT_EQ(c.object->GetAccessMask(4, false), 0u);
    }
    // Denying write on a file names the data bits, not READ_CONTROL.
    EXPECT_TRUE(file.GetAccessMask(1, true) & 0x2);
    EXPECT_FALSE(file.GetAccessMask(1, true) & 0x20000);
}

TEST_F(SecurityObjectsTest, EditsOfTheAccessList)
{
    // The user has two entries here, an allow and a deny, with the Users group between them.
    const std::string base = "O:S-1-5-32-544D:(A;;0x80000000;;;U)(A;;0x20000000;;;S-1-5-32-545)(D;;0x116;;;U)";
    const std::string userName = TheMachine().profile().userName;
    struct Case {
        std::vector<int> allow;
        std::vector<int> deny;
        std::string after;
    };
    // SetAccess replaces all entries of the named account and leaves the others. In the first case
    // both user entries go and the new allow lands behind the group's; in the second the deny
    // (right 1, 0x116) moves to the front of the list.
    const std::vector<Case> cases = {
        {{0}, {}, "O:S-1-5-32-544D:(A;;0x20000000;;;S-1-5-32-545)(A;;0x80000000;;;" + user() + ")"},
        {{0}, {1}, "O:S-1-5-32-544D:(D;;0x116;;;" + user() + ")(A;;0x20000000;;;S-1-5-32-545)(A;;0x80000000;;;" + user() + ")"},
    };
    for (const Case& c : cases) {
        TFileSecurityObject object(fileWith(base));
        object.SetAccess("", userName, c.allow, c.deny);
        object.Apply();
        EXPECT_EQ(stored(object.objectName()), c.after);
    }

    TFileSecurityObject cleared(fileWith(base));
    cleared.ClearDacl();
    cleared.Apply();
    EXPECT_EQ(stored(cleared.objectName()), "O:S-1-5-32-544D:NO_ACCESS_CONTROL");
    // The same call leaves a file with no access list at all, which grants everyone access, but a
    // printer with an empty list, which grants nobody any.
    TPrinterSecurityObject printer("Printer");
    printer.ClearDacl();
    printer.Apply();
    EXPECT_EQ(stored("Printer", SE_PRINTER), "O:S-1-5-32-544D:");

    // Adding an entry where there was no list creates one that holds just this entry.
    TFileSecurityObject open(fileWith("O:S-1-5-32-544D:NO_ACCESS_CONTROL"));
    open.SetAccess("", "Users", {0}, {});
    open.Apply();
    EXPECT_EQ(stored(open.objectName()), "O:S-1-5-32-544D:(A;;0x80000000;;;S-1-5-32-545)");

    TFileSecurityObject owned(fileWith(base));
    EXPECT_EQ(owned.GetOwnerName(), "Administrators");
    // Setting the owner must not reorder the list: the deny entry stays last, as in the base.
    owned.SetOwner("Administrators");
    owned.Apply();
    EXPECT_EQ(stored(owned.objectName()), withUser(base));

    TFileSecurityObject unknown(fileWith(base));
    try {
        unknown.SetAccess("", "Nobody Known", {0}, {});
        FAIL() << "no error";
    } catch (const OperatingSystemError& error) {
        // 1332 is ERROR_NONE_MAPPED, the Windows error for an account name without a SID.
        EXPECT_EQ(error.code(), 1332);
    }
    // The failed call has left the descriptor in memory as it was stored.
    EXPECT_EQ(SecurityDescriptorText(unknown.descriptor()), stored(unknown.objectName()));
}

TEST_F(SecurityObjectsTest, RegistryPathsBecomeSecurityNames)
{
    // Root names match in any case, and a path without a root passes through. In the last row HKLM
    // in the middle stays, while HKCU at the end is converted.
    const std::vector<std::pair<std::string, std::string>> cases = {{"HKLM\\SOFTWARE\\Example", "MACHINE\\SOFTWARE\\Example"},
        {"HKEY_CURRENT_USER\\Software", "CURRENT_USER\\Software"}, {"hkcr\\.txt", "CLASSES_ROOT\\.txt"}, {"SOFTWARE\\Example", "SOFTWARE\\Example"},
        {"", ""}, {"SOFTWARE\\HKLM\\HKCU", "SOFTWARE\\HKLM\\CURRENT_USER"}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(RegistryPathToSecurityName(path), name) << path;
}

}
