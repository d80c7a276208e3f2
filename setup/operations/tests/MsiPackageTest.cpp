/*
 * Changes MSI packages through the functions under test and reads the tables and summary
 * information back with msiinfo, so that the results do not rest on the program's own reader. Each
 * test begins with a newly written copy of one fixture package and an empty property queue.
 * Properties are queued first and reach the package when the queue is written, which is also when
 * a new instance gets its own identifiers.
 */
#include "setup/engine/EngineState.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/operations/MsiPackage.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/TestFiles.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

using testing::HasSubstr;
using testing::Not;

namespace {

// The fixture package, built by wixl with the components' attributes set to 0, 0x200 and 0x4
// by msibuild: tools of their own, independent of the code under test.
std::string fixturePackage()
{
    // Removed when the function returns, hence the package comes back as bytes.
    const TemporaryFolder work("zv-msi");
    const std::string data = std::string(ZV_TEST_DATA_DIR) + "/msi";
    const std::string package = (work.path() / "app.msi").string();
    const std::string command = "cd '" + data + "' && wixl -o '" + package + "' app.wxs && msibuild '" + package + "' -q "
        "\"UPDATE Component SET Attributes = 0 WHERE Component = 'Main'\" -q \"UPDATE Component SET Attributes = 512 WHERE Component = 'Legacy'\" "
        "-q \"UPDATE Component SET Attributes = 4 WHERE Component = 'Keyed'\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(package, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MsiPackageTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        // Being static, the package is built once per process, while each test writes its own copy
        // and may change it freely.
        static const std::string package = fixturePackage();
        WriteMachineFile(Package, package);
        // The queue is shared by the whole process, so leftovers from an earlier test would end up
        // in this one's package.
        QueuedMsiPropertiesFlush();
    }

    // Writing to a package that does not exist empties the queue without changing a file.
    static void QueuedMsiPropertiesFlush() { WriteQueuedProperties("C:\\nowhere.msi"); }

    // The msiinfo tool works on the real disk, so the machine's path is translated first.
    std::string host() const { return TheMachine().locate(Package)->host.string(); }
    std::string table(const std::string& name) const { return CommandOutput("msiinfo export '" + host() + "' " + name); }
    std::string summary() const { return CommandOutput("msiinfo suminfo '" + host() + "'"); }

    static constexpr const char* Package = "C:\\Setup\\App.msi";
};

TEST_F(MsiPackageTest, QueuedPropertiesAreInsertedOrUpdatedAsWritten)
{
    AddMsiCommandProperty("CUSTOMER", "O'Neil");
    AddMsiCommandProperty("NOTE", "first\r\nsecond");
    AddMsiCommandProperty("GREETING", "hi");
    // Queued twice under one name, the later value wins.
    AddMsiCommandProperty("GREETING", "hello again");
    WriteQueuedProperties(Package);
    const std::string properties = table("Property");
    // The apostrophe is stored as a placeholder, while the line break in the next value is kept as
    // it is.
    EXPECT_THAT(properties, HasSubstr("CUSTOMER\tO$QUOTE$Neil\r\n"));
    EXPECT_THAT(properties, HasSubstr("NOTE\tfirst\r\nsecond\r\n"));
    EXPECT_THAT(properties, HasSubstr("GREETING\thello again\r\n"));
    EXPECT_TRUE(QueuedMsiProperties().empty());
}

TEST_F(MsiPackageTest, ThePlatformAndTheComponentsFollowTheTarget)
{
    AdjustPackagePlatform(Package, "x64");
    EXPECT_THAT(summary(), HasSubstr("Template: x64;1033"));
    const std::string components = table("Component");
    // For x64 each component gets 256 added, unless it carries 512, which is taken off instead. So
    // 0 becomes 256, 512 becomes 0 and 4 becomes 260.
    EXPECT_THAT(components, HasSubstr("Main\t{33333333-4444-5555-6666-777777777777}\tINSTALLDIR\t256\t"));
    EXPECT_THAT(components, HasSubstr("Legacy\t{44444444-4444-5555-6666-777777777777}\tINSTALLDIR\t0\t"));
    EXPECT_THAT(components, HasSubstr("Keyed\t{55555555-4444-5555-6666-777777777777}\tINSTALLDIR\t260\t"));

    // Built for the target already: the components stay as they are.
    AdjustPackagePlatform(Package, "x64");
    // The matching template is what stops a second pass. Legacy is at 0 now and would otherwise
    // turn into 256, as Main did.
    EXPECT_EQ(table("Component"), components);
    SetPackageWordCount(Package);
    EXPECT_THAT(summary(), HasSubstr("Source: 8 (8)"));
}

TEST_F(MsiPackageTest, OnArm64TheTemplateAndPageCountChange)
{
    openMachine(std::string("Machine.Architecture=ARM64\n"));
    // Opening the ARM64 machine replaced the one prepared in SetUp, so the package has to be
    // written again.
    static const std::string package = fixturePackage();
    WriteMachineFile(Package, package);
    AdjustPackagePlatform(Package, "x64");
    // The machine's architecture decides here, although the caller asks for x64. The page count of
    // 500 stands for Windows Installer 5.0, and the components are marked as for x64.
    EXPECT_THAT(summary(), HasSubstr("Template: Arm64;1033"));
    EXPECT_THAT(summary(), HasSubstr("Version: 500"));
    EXPECT_THAT(table("Component"), HasSubstr("Main\t{33333333-4444-5555-6666-777777777777}\tINSTALLDIR\t256\t"));
}

TEST_F(MsiPackageTest, AReadOnlyOrBrokenPackageIsLeftAlone)
{
    ASSERT_TRUE(SetFileAttributes(Package, FILE_ATTRIBUTE_READONLY));
    // The whole file is compared, so even a rewrite with equal tables but other bytes would show.
    const std::string before = ReadFileContents(Package).value();
    AddMsiCommandProperty("CUSTOMER", "x");
    WriteQueuedProperties(Package);
    AdjustPackagePlatform(Package, "x64");
    EXPECT_EQ(ReadFileContents(Package).value(), before);
    // Neither call may throw or touch a file that cannot be opened as a database.
    WriteMachineFile("C:\\Setup\\Broken.msi", "not a database");
    AdjustPackagePlatform("C:\\Setup\\Broken.msi", "x64");
    SetPackageWordCount("C:\\Setup\\Broken.msi");
    EXPECT_EQ(ReadFileContents("C:\\Setup\\Broken.msi").value(), "not a database");
}

// ProgId descriptions written as given ("'" too); a new instance's package gets fresh component IDs once,
// its revision code and its product code.
TEST_F(MsiPackageTest, ProgIdDescriptionsChangeAndANewInstanceIsReKeyedOnce)
{
    // The test adds this table to the package itself before changing it.
    const std::string create = "msibuild '" + host() + "' -q \"CREATE TABLE ProgId (ProgId CHAR(255) NOT NULL, Description CHAR(255) PRIMARY KEY ProgId)\" "
        "-q \"INSERT INTO ProgId (ProgId, Description) VALUES ('Acme.Doc.1', 'Acme document')\" "
        "-q \"INSERT INTO ProgId (ProgId, Description) VALUES ('Acme.Old', 'Old')\"";
    ASSERT_EQ(std::system(create.c_str()), 0) << create;
    // The installer's SQL cannot change a primary key: the description changes, the ProgId stays.
    UpdateMsiProgIds(Package, {"Acme.Doc.1", "Acme.Doc.2", "O'Neil's document", "Missing", "X", "Y"});
    // The list is read in threes: old ProgId, new ProgId, description. The third entry matches no
    // row and adds none. Here the apostrophe stays as it is, unlike in queued properties.
    const std::string progIds = table("ProgId");
    EXPECT_THAT(progIds, HasSubstr("Acme.Doc.1\tO'Neil's document\r\n"));
    EXPECT_THAT(progIds, HasSubstr("Acme.Old\tOld\r\n"));

    EngineState& state = TheEngineState();
    // With this set, writing the queue also gives the package its own identity from the two codes
    // below.
    state.newInstance = true;
    state.productCode = "{AAAAAAAA-1111-2222-3333-444444444444}";
    state.revisionCode = "{BBBBBBBB-1111-2222-3333-444444444444}";
    AddMsiCommandProperty("INSTANCE", "2");
    WriteQueuedProperties(Package);
    const std::string rekeyed = table("Component");
    // The new component IDs are not known beforehand, so the test checks that the old ones are
    // gone and the rows remain.
    for (const char* old : {"{33333333-4444-5555-6666-777777777777}", "{44444444-4444-5555-6666-777777777777}", "{55555555-4444-5555-6666-777777777777}"})
        EXPECT_THAT(rekeyed, Not(HasSubstr(old)));
    EXPECT_THAT(rekeyed, HasSubstr("Main\t{"));
    EXPECT_THAT(table("Property"), HasSubstr("ProductCode\t{AAAAAAAA-1111-2222-3333-444444444444}\r\n"));
    EXPECT_THAT(summary(), HasSubstr("{BBBBBBBB-1111-2222-3333-444444444444}"));
    EXPECT_EQ(state.rekeyedPackage, Package);
    AddMsiCommandProperty("INSTANCE", "3");
    WriteQueuedProperties(Package);
    // Fresh IDs would differ from the first set, so equal tables prove that the second write did
    // not assign them again.
    EXPECT_EQ(table("Component"), rekeyed);
}

}
