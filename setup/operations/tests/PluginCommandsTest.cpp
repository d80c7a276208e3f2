/*
 * Calls plug-in libraries first through whole scripts and then directly. A script run gets a fresh
 * command registry, reader and interpreter, while the variables last for the whole test, so one
 * run sees what the run before it left. Answers are read back from variables, and a stop of the
 * script comes out as a SetupError. The direct calls check what a script hides: the returned
 * length, the exact size of the result buffer, and the record that lets a library outside the
 * media be called.
 */
#include "setup/base/SetupErrors.h"
#include "setup/base/Utf8.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/Interpreter.h"
#include "setup/engine/ScriptReader.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/PluginCall.h"
#include "setup/operations/TrustedLibrary.h"
#include "setup/operations/tests/OperationsFixture.h"

#include <fstream>

#include <gmock/gmock.h>

using testing::HasSubstr;

// The test plug-ins (PLUGIN_BOTH exports both entry points, PLUGIN_ANSI only the ANSI one),
// and a library with neither.
extern const char* const zvPluginBoth;
extern const char* const zvPluginAnsi;
extern const char* const zvDownloadEngine;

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
        for (const auto& [source, name] : {std::pair{zvPluginBoth, "both.so"}, std::pair{zvPluginAnsi, "ansi.so"}, std::pair{zvDownloadEngine, "engine.so"}}) {
            fs::copy_file(source, media / name);
            fs::permissions(media / name, fs::perms::owner_all);
        }
        // Holds both entry point names as plain text, so finding the names in the bytes is not
        // enough to make it callable.
        std::ofstream(media / "text.so") << "RunTimeExecuteW RunTimeExecute\n";
        fs::permissions(media / "text.so", fs::perms::owner_all);
        // The same library on a drive of the machine: never trusted.
        WriteFileContents("C:\\both.so", ReadFileContents("S:\\both.so").value());
        // The same permissions as the copy on S:, so the two differ only in where they lie.
        fs::permissions(TheMachine().locate("C:\\both.so")->host, fs::perms::owner_all);
        // The script names ansi.so and engine.so without a folder; this is the folder they lie in.
        SetVariable("EXEDIR", "S:\\", "test");
    }

    // Runs the statements through the interpreter with the plug-in commands.
    void runStatements(const std::vector<TestStatement>& statements)
    {
        // Built anew for each call, so a test can run several scripts in turn and look at the
        // variables in between.
        CommandRegistry commands;
        RegisterEngineCommands(commands);
        RegisterOperationCommands(commands);
        // The block holds pairs of a command name and its library, which is how "Both Plugin"
        // becomes a command the statements can use.
        const InstallScript script = ReadInstallScript(ScriptText(statements,
                                                           {{6, {"Both Plugin", "S:\\both.so", "Ansi Plugin", "ansi.so", "Untrusted Plugin",
                                                                    "C:\\both.so", "Missing Plugin", "S:\\missing.so", "Text Plugin",
                                                                    "S:\\text.so", "Engine Plugin", "engine.so"}}}),
            commands, "test.txt");
        Interpreter interpreter(commands, script);
        if (const std::optional<ScriptStop> stop = interpreter.run())
            throw SetupError(stop->message);
    }
};

TEST_F(PluginCommandsTest, PairsComeBackThroughEitherEntryPoint)
{
    // DATA reads 1 after the first data call and 2 after the second, made into the other library,
    // so FIRST has to copy it in between.
    runStatements({{"Both Plugin", {"pairs", "A", "1", "B", "two words"}}, {"Ansi Plugin", {"pairs", "C", "3"}}, {"Both Plugin", {"data"}},
        {"Set Variable", {"FIRST", "$DATA$"}}, {"Ansi Plugin", {"data"}}});
    EXPECT_EQ(GetVariable("A"), "1");
    EXPECT_EQ(GetVariable("B"), "two words");
    EXPECT_EQ(GetVariable("C"), "3");
    EXPECT_EQ(GetVariable("FIRST"), "1");
    EXPECT_EQ(GetVariable("DATA"), "2");

    // A pinned name keeps its value.
    Variables().pinInEveryRun("PINNED");
    // Only the pinned pair is passed over: NEXT, which follows it in the same answer, is still
    // written.
    SetVariable("PINNED", "command line", VariableSource::CommandLineOverrideEx);
    runStatements({{"Both Plugin", {"pairs", "PINNED", "plug-in", "NEXT", "written"}}});
    EXPECT_EQ(GetVariable("PINNED"), "command line");
    EXPECT_EQ(GetVariable("NEXT"), "written");

    // A library that cannot be called answers the variables as they are: not empty, so even
    // with ABORTONERROR the command goes on.
    SetVariable("KEPT", "as it was", "test");
    SetVariable("ABORTONERROR", "TRUE", "test");
    // Four reasons for no call: a drive that is not trusted, no file, a file that is no library,
    // and a library without either entry point. A stop would throw out of runStatements and fail
    // the test.
    for (const char* command : {"Untrusted Plugin", "Missing Plugin", "Text Plugin", "Engine Plugin"}) {
        runStatements({{command, {"pairs", "KEPT", "changed"}}});
        EXPECT_EQ(GetVariable("KEPT"), "as it was") << command;
    }
}

TEST_F(PluginCommandsTest, SecretsCancelEmptyAnswersAndOverruns)
{
    // Hidden: PASSWORD in the name (case rule), listed in MSIHIDDENPROPERTIES, typed into a
    // password edit; VISIBLE_NAME is the control. The plug-in looks for the values.
    std::vector<std::string> asked = {"seen"};
    // The plug-in gets the values themselves, not the names, and answers TRUE or FALSE for each in
    // the order asked.
    for (const char* name : {"DB_PASSWORD", "Wifi_Password", "LICENCE_KEY", "PIN_CODE", "TYPED_SECRET", "VISIBLE_NAME"}) {
        SetVariable(name, "value-of-" + std::string(name), "test");
        asked.push_back("value-of-" + std::string(name));
    }
    // The entry " licence_key" has a space before it and small letters, and must still hide
    // LICENCE_KEY.
    SetVariable("MSIHIDDENPROPERTIES", "OTHER; licence_key;PIN_CODE", "test");
    Variables().hide("TYPED_SECRET");
    // Both libraries answer in SEEN, so the first answer is saved in WIDE before the ANSI call
    // replaces it.
    runStatements({{"Both Plugin", asked}, {"Set Variable", {"WIDE", "$SEEN$"}}, {"Ansi Plugin", asked}});
    // Five hidden values and then the control; its TRUE shows that the plug-in can find a value at
    // all.
    EXPECT_EQ(GetVariable("WIDE"), "FALSE FALSE FALSE FALSE FALSE TRUE");
    EXPECT_EQ(GetVariable("SEEN"), "FALSE FALSE FALSE FALSE FALSE TRUE");

    runStatements({{"Both Plugin", {"progress"}}});
    EXPECT_EQ(GetVariable("ANSWER"), "1");
    // The answer to progress changes from 1 to 0 once this variable is TRUE, which is how a
    // plug-in learns of a cancel.
    Variables().SetItem("VESK_thCancelled", "TRUE");
    runStatements({{"Ansi Plugin", {"progress"}}});
    EXPECT_EQ(GetVariable("ANSWER"), "0");

    // An empty answer is let through as long as ABORTONERROR is not set; the same statement throws
    // below.
    runStatements({{"Ansi Plugin", {"zero"}}});
    SetVariable("ABORTONERROR", "TRUE", "test");
    EXPECT_THROW(runStatements({{"Ansi Plugin", {"zero"}}}), SetupError);

    // 1 KiB into the 51 bytes of a wide result of length 10.
    SetSetupLogPath("C:\\setup.log");
    SetVariable("OVERRUN", "before", "test");
    try {
        runStatements({{"Both Plugin", {"fill", "10", "1024"}}, {"Set Variable", {"OVERRUN", "after"}}});
        ADD_FAILURE() << "the overrun passed";
    } catch (const SetupError& error) {
        // ABORTONERROR is still TRUE here, so the text has to show that the overrun ended the
        // script and not an empty answer.
        EXPECT_THAT(error.what(), HasSubstr("wrote beyond its result"));
    }
    // The stop comes before the next statement, which would have written "after".
    EXPECT_EQ(GetVariable("OVERRUN"), "before");
    const std::string log = ReadFileContents("C:\\setup.log").value_or("");
    // The log is UTF-16LE, so half its byte count is the number of units.
    EXPECT_THAT(Utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(log.data()), log.size() / 2)),
        HasSubstr("< The plug-in S:\\both.so wrote beyond its result; the result is dropped >"));
}

// The buffer of the second call is exactly as long as the first call's length asks: a plug-in
// may fill it whole, one byte more is caught by the guard.
TEST_F(PluginCommandsTest, TheGuardStartsRightAfterTheResultBuffer)
{
    struct Case {
        bool wide;
        int length;
        int written;
        bool caught;
    };
    // Cases come in pairs, the last byte that fits and the first that does not. Length 10 gives 11
    // bytes for ANSI and 51 for wide, so 11 and 51 pass while 12 and 52 are caught. Length 0 still
    // leaves room for a terminator, one byte or two.
    const Case cases[] = {{false, 10, 11, false}, {false, 10, 12, true}, {true, 10, 51, false}, {true, 10, 52, true},
        {false, 0, 1, false}, {false, 0, 2, true}, {true, 0, 2, false}, {true, 0, 3, true}};
    for (const Case& c : cases) {
        const std::string parameters = "fill," + std::to_string(c.length) + "," + std::to_string(c.written);
        std::int32_t data = 0;
        std::string result;
        const auto call = [&] {
            return c.wide ? CallPluginWide(0, "S:\\both.so", "", parameters, nullptr, &data, result)
                          : CallPluginAnsi(0, "S:\\both.so", "", parameters, nullptr, &data, result);
        };
        // A call that stays inside returns the length the plug-in asked for, not the number of
        // bytes it wrote.
        if (c.caught)
            EXPECT_THROW(call(), PluginOverrun) << parameters << (c.wide ? " wide" : " ANSI");
        else
            EXPECT_EQ(call(), c.length) << parameters << (c.wide ? " wide" : " ANSI");
    }

    // A first call answering 0 still makes the second, whose empty text is the result.
    std::int32_t data = 0;
    // Old text that the call has to replace; an untouched result would still read "stale".
    std::string result = "stale";
    EXPECT_EQ(CallPluginAnsi(0, "S:\\ansi.so", "", "zero", nullptr, &data, result), 0);
    EXPECT_EQ(result, "");
}

TEST(PluginResultBuffer, SizesOfBothForms)
{
    EXPECT_EQ(PluginResultBufferBytes(10, false), 11u);
    // The wide size is not twice the ANSI one, so a caller must ask this function and not double
    // the length.
    EXPECT_EQ(PluginResultBufferBytes(10, true), 51u);
    EXPECT_EQ(PluginResultBufferBytes(0, false), 1u);
    EXPECT_EQ(PluginResultBufferBytes(0, true), 2u);
}

TEST_F(PluginCommandsTest, ASupportFileIsTrustedWhileItsBytesMatchTheirRecord)
{
    // Clears the record first, so the refusal below cannot be upset by files recorded earlier.
    ForgetSupportFiles();
    const std::string bytes = ReadFileContents("S:\\both.so").value();
    ASSERT_TRUE(CreateDirectoryTree("C:\\Support"));
    ASSERT_TRUE(WriteFileContents("C:\\Support\\both.so", bytes));
    std::int32_t data = 0;
    std::string result;
    // Lying in the support folder is not enough: before the folder is recorded the call answers 0.
    EXPECT_EQ(CallPluginWide(0, "C:\\Support\\both.so", "", "pairs,A,1", nullptr, &data, result), 0);
    RecordSupportFiles("C:\\Support");
    // 3 is the length of the answer "A,1".
    EXPECT_EQ(CallPluginWide(0, "C:\\Support\\both.so", "", "pairs,A,1", nullptr, &data, result), 3);
    EXPECT_EQ(result, "A,1");
    std::string changed = bytes;
    // Flips one bit of the last byte. The size stays the same, so only a comparison of the content
    // can notice the change.
    changed.back() = static_cast<char>(changed.back() ^ 1);
    ASSERT_TRUE(WriteFileContents("C:\\Support\\both.so", changed));
    // Removes the "A,1" of the good call, so the check below sees only what the refused call
    // leaves.
    result.clear();
    EXPECT_EQ(CallPluginWide(0, "C:\\Support\\both.so", "", "pairs,A,1", nullptr, &data, result), 0);
    EXPECT_EQ(result, "");
    ForgetSupportFiles();
}

}
