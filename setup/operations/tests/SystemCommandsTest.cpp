#include "setup/engine/tests/ScriptText.h"
#include "setup/engine/tests/SetupRunFixture.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/RegistryFunctions.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>

#include <regex>

using testing::HasSubstr;

namespace {

class SystemCommandsTest : public SetupRunFixture {
protected:
    void SetUp() override
    {
        SetupRunFixture::SetUp();
        RegisterOperationCommands(commands);
    }
};

TEST_F(SystemCommandsTest, AnswersGoToTheNamedVariables)
{
    openMachine("Windows.Major=6\nWindows.Minor=1\nWindows.Build=7601\nWindows.ServicePack=Service Pack 1\nMachine.Architecture=X86\n");
    const std::vector<TestStatement> script = {
        {"Get OS or SP Level", {"os", "$OS$"}},
        {"Get OS or SP Level", {"SP", "SP"}},
        {"Get System Settings", {"18", "NT"}},
        {"Convert Path", {"c:\\PROGRAM FILES\\", "long", "LONG"}},
        {"Generate GUID", {"GUID"}},
        {"Get File Version", {"C:\\app\\version.dll", "VERSION"}},
        {"Get File Version", {"C:\\app\\no-version.dll", "NONE"}},
    };
    std::filesystem::create_directories(drive() / "app");
    for (const char* dll : {"version.dll", "no-version.dll"})
        std::filesystem::copy_file(std::string(ZV_TEST_DATA_DIR) + "/pe/" + dll, drive() / "app" / dll);
    EXPECT_EQ(run(makeSetup(ScriptText(script)), {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("OS"), "SEVEN");
    EXPECT_EQ(GetVariable("SP"), "1");
    EXPECT_EQ(GetVariable("NT"), "TRUE");
    EXPECT_EQ(GetVariable("LONG"), "c:\\Program Files");
    EXPECT_TRUE(std::regex_match(GetVariable("GUID"), std::regex(R"(\{[0-9A-F-]{36}\})")));
    EXPECT_EQ(GetVariable("VERSION"), "1.2.3.4");
    EXPECT_EQ(GetVariable("NONE"), "0.0.0.0");
}

TEST_F(SystemCommandsTest, BadWordsAndNumbersAreConversionErrors)
{
    struct Row {
        TestStatement statement;
        const char* message;
    };
    const Row rows[] = {
        {{"Get System Settings", {"eighteen", "X"}}, "'eighteen' is not a valid integer value"},
        {{"Get System Settings", {"58", "X"}}, "setting 58 is not supported"},
        {{"Get OS or SP Level", {"BUILD", "X"}}, "'BUILD' is not a valid choice"},
        {{"Convert Path", {"C:\\", "MEDIUM", "X"}}, "'MEDIUM' is not a valid choice"},
        {{"Read Registry", {"HKEY_LOCAL", "SOFTWARE", "", "X"}}, "'HKEY_LOCAL' is not a registry root"},
        {{"Get Folder Location", {"DESKTOP", "X"}}, "'DESKTOP' is not a folder number, BOOT, CDROM or SYSWOW64"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(run(makeSetup(ScriptText({row.statement})), {"s"}), SetupExit::Stopped);
        EXPECT_THAT(errors, HasSubstr(row.message));
    }
}

TEST_F(SystemCommandsTest, RegistryFoldersAndProcesses)
{
    DWORD error = 0;
    const char* acme = "Software\\Acme";
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, acme, "Text", "", error, "abc"));
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, acme, "", "", error, "default"));
    ASSERT_TRUE(RegWriteExpandString(HKEY_CURRENT_USER, acme, "Path", "", error, "%TEMP%\\x"));
    ASSERT_TRUE(RegWriteDword(HKEY_CURRENT_USER, acme, "Number", "", error, 0xFFFFFFFE));
    ASSERT_TRUE(RegWriteBinary(HKEY_CURRENT_USER, acme, "Bytes", "", error, {'A', 'B'}));
    ASSERT_TRUE(RegWriteMultiString(HKEY_CURRENT_USER, acme, "Items", "", error, std::string("a\0b", 3)));
    const BYTE quad[8] = {1};
    ASSERT_TRUE(RegWriteValueRaw(HKEY_CURRENT_USER, acme, "Quad", "", error, sizeof quad, quad, REG_QWORD));
    writeHostFile(root() / "remote" / "Srv" / "computer.txt", "");
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", "Where", "Srv", error, "remote"));
    writeHostFile(root() / "meta" / "processes.txt", "7,C:\\Windows\\notepad.exe," + TheMachine().profile().userName + ",\n");

    struct Row {
        TestStatement statement;
        const char* variable;
        std::string answer;
    };
    const Row rows[] = {
        {{"Read Registry", {"hkcu", acme, "Text", "$A$"}}, "A", "abc"},
        {{"Read Registry", {"HKEY_CURRENT_USER", acme, "", "A"}}, "A", "default"},
        {{"Read Registry", {"HKCU", acme, "Path", "A"}}, "A", "%TEMP%\\x"},
        {{"Read Registry", {"HKCU", acme, "Number", "A"}}, "A", "-2"},
        {{"Read Registry", {"HKCU", acme, "Bytes", "A"}}, "A", "AB"},
        {{"Read Registry", {"HKCU", acme, "Items", "A"}}, "A", "a[~]b"},
        {{"Read Registry", {"HKCU", acme, "Quad", "A"}}, "A", "UNKNOWN$TYPE"},
        {{"Read Registry", {"HKCU", acme, "Missing", "A"}}, "A", ""},
        {{"Read Registry", {"HKLM", "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentBuildNumber", "A"}}, "A", "19045"},
        {{"Read Registry", {"HKLM", "SOFTWARE\\Acme", "Where", "A", "srv"}}, "A", "remote"},
        {{"Get Folder Location", {"5", "A"}}, "A", "C:\\Users\\" + TheMachine().profile().userName + "\\Documents\\"},
        {{"Get Folder Location", {"boot", "A"}}, "A", "C:\\"},
        {{"Get Folder Location", {"CDROM", "A"}}, "A", ""},
        {{"Get Folder Location", {"SYSWOW64", "A"}}, "A", "C:\\Windows\\SysWOW64"},
        {{"Check Process", {"NOTEPAD.EXE", "A"}}, "A", "TRUE"},
        {{"Terminate Process", {"setup", "A"}}, "A", "FALSE"},
        {{"Terminate Process", {"notepad.exe", "A"}}, "A", "TRUE"},
        {{"Check Process", {"notepad.exe", "A"}}, "A", "FALSE"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(run(makeSetup(ScriptText({row.statement})), {"s"}), SetupExit::Completed) << errors;
        EXPECT_EQ(GetVariable(row.variable), row.answer) << row.statement.command << " " << row.statement.params[0];
    }
}

}
