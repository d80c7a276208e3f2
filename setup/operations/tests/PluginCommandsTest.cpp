#include "setup/base/SetupErrors.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/Interpreter.h"
#include "setup/engine/ScriptReader.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/PluginCall.h"
#include "setup/operations/TrustedLibrary.h"
#include "setup/operations/tests/OperationsFixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

// The test plug-ins (PLUGIN_BOTH exports both entry points, PLUGIN_ANSI only the ANSI one).
extern const char* const zvPluginBoth;
extern const char* const zvPluginAnsi;

namespace {

namespace fs = std::filesystem;

class PluginCommandsTest : public NativeWorkerFixture {
protected:
    void SetUp() override
    {
        NativeWorkerFixture::SetUp();
        const fs::path media = scratch() / "media";
        fs::create_directories(media);
        TheMachine().mount('S', media);
        for (const auto& [source, name] : {std::pair{zvPluginBoth, "both.so"}, std::pair{zvPluginAnsi, "ansi.so"}}) {
            fs::copy_file(source, media / name);
            fs::permissions(media / name, fs::perms::owner_all);
        }
        // The same library on a drive of the machine: never trusted.
        WriteFileContents("C:\\both.so", ReadFileContents("S:\\both.so").value());
        fs::permissions(TheMachine().locate("C:\\both.so")->host, fs::perms::owner_all);
        SetVariable("EXEDIR", "S:\\", "test");
    }

    // Runs the statements through the interpreter with the three plug-in commands.
    void runStatements(const std::vector<TestStatement>& statements)
    {
        CommandRegistry commands;
        RegisterEngineCommands(commands);
        RegisterOperationCommands(commands);
        const InstallScript script = ReadInstallScript(
            ScriptText(statements, {{6, {"Both Plugin", "S:\\both.so", "Ansi Plugin", "ansi.so", "Untrusted Plugin", "C:\\both.so"}}}),
            commands, "test.txt");
        Interpreter interpreter(commands, script);
        if (const std::optional<ScriptStop> stop = interpreter.run())
            throw SetupError(stop->message);
    }
};

TEST_F(PluginCommandsTest, PairsComeBackThroughEitherEntryPoint)
{
    runStatements({{"Both Plugin", {"pairs", "A", "1", "B", "two words"}}, {"Ansi Plugin", {"pairs", "C", "3"}}, {"Both Plugin", {"data"}},
        {"Set Variable", {"FIRST", "$DATA$"}}, {"Ansi Plugin", {"data"}}});
    EXPECT_EQ(GetVariable("A"), "1");
    EXPECT_EQ(GetVariable("B"), "two words");
    EXPECT_EQ(GetVariable("C"), "3");
    EXPECT_EQ(GetVariable("FIRST"), "1");
    EXPECT_EQ(GetVariable("DATA"), "2");

    // A library that cannot be trusted answers the variables as they are.
    SetVariable("KEPT", "as it was", "test");
    runStatements({{"Untrusted Plugin", {"pairs", "KEPT", "changed"}}});
    EXPECT_EQ(GetVariable("KEPT"), "as it was");
}

TEST_F(PluginCommandsTest, SecretsCancelEmptyAnswersAndOverruns)
{
    SetVariable("DB_PASSWORD", "s3cret", "test");
    runStatements({{"Both Plugin", {"hidden"}}, {"Set Variable", {"WIDE", "$SEEN$"}}, {"Ansi Plugin", {"hidden"}}});
    EXPECT_EQ(GetVariable("WIDE"), "FALSE");
    EXPECT_EQ(GetVariable("SEEN"), "FALSE");

    runStatements({{"Both Plugin", {"progress"}}});
    EXPECT_EQ(GetVariable("ANSWER"), "1");
    Variables().SetItem("VESK_thCancelled", "TRUE");
    runStatements({{"Ansi Plugin", {"progress"}}});
    EXPECT_EQ(GetVariable("ANSWER"), "0");

    runStatements({{"Ansi Plugin", {"zero"}}});
    SetVariable("ABORTONERROR", "TRUE", "test");
    EXPECT_THROW(runStatements({{"Ansi Plugin", {"zero"}}}), SetupError);

    try {
        runStatements({{"Both Plugin", {"overrun"}}});
        ADD_FAILURE() << "the overrun passed";
    } catch (const SetupError& error) {
        EXPECT_THAT(error.what(), HasSubstr("wrote beyond its result"));
    }
}

TEST(PluginResultBuffer, SizesOfBothForms)
{
    EXPECT_EQ(PluginResultBufferBytes(10, false), 11u);
    EXPECT_EQ(PluginResultBufferBytes(10, true), 51u);
    EXPECT_EQ(PluginResultBufferBytes(0, false), 1u);
    EXPECT_EQ(PluginResultBufferBytes(0, true), 2u);
}

TEST_F(PluginCommandsTest, ASupportFileIsTrustedWhileItsBytesMatchTheirRecord)
{
    ForgetSupportFiles();
    const std::string bytes = ReadFileContents("S:\\both.so").value();
    ASSERT_TRUE(CreateDirectoryTree("C:\\Support"));
    ASSERT_TRUE(WriteFileContents("C:\\Support\\both.so", bytes));
    std::int32_t data = 0;
    std::string result;
    EXPECT_EQ(CallPluginWide(0, "C:\\Support\\both.so", "", "pairs,A,1", nullptr, &data, result), 0);
    RecordSupportFiles("C:\\Support");
    EXPECT_EQ(CallPluginWide(0, "C:\\Support\\both.so", "", "pairs,A,1", nullptr, &data, result), 3);
    EXPECT_EQ(result, "A,1");
    std::string changed = bytes;
    changed.back() = static_cast<char>(changed.back() ^ 1);
    ASSERT_TRUE(WriteFileContents("C:\\Support\\both.so", changed));
    result.clear();
    EXPECT_EQ(CallPluginWide(0, "C:\\Support\\both.so", "", "pairs,A,1", nullptr, &data, result), 0);
    EXPECT_EQ(result, "");
    ForgetSupportFiles();
}

}
