#include "setup/engine/tests/ScriptText.h"
#include "setup/engine/tests/SetupRunFixture.h"
#include "setup/operations/OperationCommands.h"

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
        {{"Read Registry", {}}, "Read Registry is not available"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(run(makeSetup(ScriptText({row.statement})), {"s"}), SetupExit::Stopped);
        EXPECT_THAT(errors, HasSubstr(row.message));
    }
}

}
