/*
 * Runs complete setups in the test process and checks exit codes, standard error, message boxes,
 * variables, the log and the saved component state. Each test builds a script, makeSetup appends
 * it to a small program, and run starts it with the given arguments. The engine is reset at the
 * start of run and not at its end, so variables and engine state can be inspected until the next
 * run. Many scripts end in a command that is not available, so that a Stopped exit shows which
 * branch was taken.
 */
#include "setup/engine/Components.h"
#include "setup/engine/tests/FixtureFile.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/engine/tests/SetupRunFixture.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Ends a script with the probe: stops at "Delete Media Center" (never available) when
// `condition` holds.
std::vector<TestStatement> withProbe(std::vector<TestStatement> statements, const std::string& condition)
{
    // The condition is evaluated by the script itself, so a test can judge a script variable by
    // the exit code alone: Completed when it is false, Stopped when it is true.
    statements.push_back({"If", {condition}});
    statements.push_back({"Delete Media Center", {}});
    statements.push_back({"End", {}});
    return statements;
}

class SetupRunTest : public SetupRunFixture { };

TEST_F(SetupRunTest, TheDemoKeepsThePresetOnlyInASilentRun)
{
    const std::filesystem::path setup = makeSetup(fixture("demo.txt"));
    EXPECT_EQ(run(setup, {"s", "MODE=cli"}), SetupExit::Completed) << errors;
    EXPECT_EQ(errors, "");
    EXPECT_EQ(GetVariable("S"), "xxx");
    EXPECT_EQ(GetVariable("TITLE"), "Demo $1");
    EXPECT_EQ(TheEngineState().title, "Demo $1");

    EXPECT_EQ(run(setup, {"MODE=cli"}), SetupExit::Stopped);
    const std::string message = "Runtime error in setup script:\nDelete Media Center is not available\ndemo.txt, line 17";
    EXPECT_EQ(errors, message + "\n");
    // Every run installs a new set of boxes, so this count covers the second run alone.
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, message);
    EXPECT_EQ(boxes().shown[0].caption, "Demo $1 - Varnoset Wizard");
    // LASTERROR holds just the reason, without the heading and the script position that the box
    // and standard error add.
    EXPECT_EQ(GetVariable("LASTERROR"), "Delete Media Center is not available");
    // Neither run left its support folder behind.
    EXPECT_THAT(ListSubfolders(TheMachine().environmentValue("TEMP"), false), IsEmpty());
}

TEST_F(SetupRunTest, StartUpFailures)
{
    // With nothing appended, the file is only a program and has no script to find. Even this early
    // failure must remove the support folder, as the next check of TEMP shows.
    EXPECT_EQ(run(makeSetup("", "bare"), {"s"}), SetupExit::NotStarted);
    EXPECT_EQ(errors, "Runtime error in install: Setup resource not found\n");
    EXPECT_THAT(ListSubfolders(TheMachine().environmentValue("TEMP"), false), IsEmpty());

    // The override leaves the flags section without lines while there is one statement, so the
    // reader refuses it. The test checks that the reader's message reaches standard error behind
    // the heading and the file's path.
    const std::filesystem::path broken = makeSetup(ScriptText({{"Set Variable", {"A", "1"}}}, {{4, {}}}));
    EXPECT_EQ(run(broken, {"s"}), SetupExit::NotStarted);
    EXPECT_THAT(errors, HasSubstr("Runtime error in install: " + broken.string() + ": script section 4 (flags)"));

    const std::filesystem::path growing = makeSetup(ScriptText({{"Set Variable", {"A", "#A#"}}}, {{10, {"A", "#A##A#"}}}), "growing");
    EXPECT_EQ(run(growing, {"s"}), SetupExit::NotStarted);
    EXPECT_THAT(errors, HasSubstr("Runtime error in install: " + growing.string() + ": script section 3 (parameter pool), line 7: "
        "the compiler variables expand to more than 65536 bytes"));

    // The usage text appears although the script in this file is broken, and asking for help still
    // counts as a run that did not start.
    EXPECT_EQ(run(broken, {"s", "--help"}), SetupExit::NotStarted);
    EXPECT_THAT(errors, HasSubstr("usage: zubstub"));
    EXPECT_EQ(run(broken, {"OutOfProcessExtract"}), SetupExit::NotStarted);
}

TEST_F(SetupRunTest, InstallingNativeCommandsNeedTheirHeader)
{
    const std::vector<TestStatement> script = {{"Set Variable", {"NATIVE_ENGINE", "true"}}, {"Install Files", {}}};
    // No header index is given, so statement 2 has no header identifier and the run stops with the
    // request to rebuild, which carries no script position.
    EXPECT_EQ(run(makeSetup(ScriptText(script)), {"s"}), SetupExit::Stopped);
    EXPECT_EQ(errors, "Unable to obtain command headers. Please rebuild your project.\n");
    EXPECT_EQ(GetVariable("LASTERROR"), "Unable to obtain command headers. Please rebuild your project.");

    // The index now ties H1 to statement 2. The run gets past the header check and stops only
    // because the command is not available; the record head shows that H1 was taken up.
    EXPECT_EQ(run(makeSetup(ScriptText(script, {{13, {"H1", "2"}}})), {"s"}), SetupExit::Stopped);
    EXPECT_EQ(errors, "Runtime error in setup script:\nInstall Files is not available\ntest.txt, line 2\n");
    EXPECT_THAT(TheEngineState().nativeRecordHead, testing::ElementsAre("H1"));
}

TEST_F(SetupRunTest, ControlFlowSkipsDisabledStatements)
{
    const std::vector<TestStatement> script = {
        {"Set Variable", {"N", ""}},
        {"While", {"$N$ <> \"yyy\""}},
        {"Set Variable", {"N", "$N$y"}},
        {"Set Variable", {"N", "never"}, "C"},
        {"End", {}},
        {"If", {"$N$ = \"YYY\""}},
        {"If", {"FALSE"}},
        {"Set Variable", {"X", "inner-then"}},
        {"Else", {}},
        {"Set Variable", {"X", "inner-else"}},
        {"End", {}},
        {"Else", {}},
        {"Set Variable", {"X", "outer-else"}},
        {"End", {}},
        {"Set 64 Bit Mode", {}},
        {"If", {"TRUE"}},
        {"Delete Media Center", {}},
        {"End", {}},
    };
    EXPECT_EQ(run(makeSetup(ScriptText(script, {}, "flow.vsc")), {"s"}), SetupExit::Stopped);
    EXPECT_EQ(GetVariable("N"), "yyy");
    EXPECT_EQ(GetVariable("X"), "inner-else");
    EXPECT_EQ(TheEngineState().scriptBitness, "x64");
    EXPECT_THAT(errors, HasSubstr("flow.vsc, line 17"));
}

TEST_F(SetupRunTest, ComponentChoicesComeBackInTheNextRun)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\cache\\R1"));
    // Product data comes as name and value lines. Both setups share these codes, which form the
    // folder and the file name of the saved state, so the second finds what the first wrote.
    const std::map<int, std::vector<std::string>> product = {{5, {"RevisionCode", "R1", "ProductCode", "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"}}};
    const std::vector<std::string> arguments = {"s", "OVERRIDECACHE=C:\\cache\\"};
    const std::filesystem::path first = makeSetup(
        ScriptText({{"Define Component", {"Docs", "", "TRUE"}}, {"Set Component State", {"Docs", "FALSE"}}}, product), "first");
    EXPECT_EQ(run(first, arguments), SetupExit::Completed) << errors;
    const std::string stateFile = "C:\\cache\\R1\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}.engine.state";
    EXPECT_THAT(ReadFileContents(stateFile).value_or(""), HasSubstr("\r\ncomponent,Docs,FALSE,\r\n"));

    // Docs is again defined with TRUE, but the saved FALSE takes precedence. The probe's condition
    // is then false and the run completes.
    const std::filesystem::path second = makeSetup(ScriptText(withProbe({{"Define Component", {"Docs", "", "TRUE"}},
        {"Get Component State", {"Docs", "DOCS"}}}, "$DOCS$ <> \"FALSE\""), product), "second");
    EXPECT_EQ(run(second, arguments), SetupExit::Completed) << errors;

    // Without the saved state the definition's own TRUE counts, so the same setup now stops at the
    // probe. The run must not create the missing revision folder either.
    ASSERT_TRUE(EmptyDirectory("C:\\cache", true));
    EXPECT_EQ(run(second, arguments), SetupExit::Stopped);
    EXPECT_FALSE(IsExistingDirectory("C:\\cache\\R1"));
}

TEST_F(SetupRunTest, ADamagedEngineStateFileIsIgnoredAndReplaced)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\cache\\R1"));
    ASSERT_TRUE(WriteFileContents("C:\\cache\\R1\\P.engine.state", "not a state file"));
    const std::filesystem::path setup = makeSetup(ScriptText({{"Define Component", {"Docs", "", "TRUE"}}},
        {{5, {"RevisionCode", "R1", "ProductCode", "P"}}}));
    // The damage costs only a warning and the run completes. The folder is given here without the
    // trailing backslash that the previous test uses, and both forms lead to the same place.
    EXPECT_EQ(run(setup, {"s", "OVERRIDECACHE=C:\\cache"}), SetupExit::Completed);
    EXPECT_THAT(errors, HasSubstr("warning: the engine state file C:\\cache\\R1\\P.engine.state is damaged"));
    // Nothing is taken over from the damaged file: the new one holds the state from the
    // component's definition.
    EXPECT_THAT(ReadFileContents("C:\\cache\\R1\\P.engine.state").value_or(""), HasSubstr("component,Docs,TRUE,"));
}

TEST_F(SetupRunTest, TheLogTracesTheStagesAndTheStop)
{
    const std::filesystem::path setup = makeSetup(fixture("demo.txt"));
    const std::vector<std::string> stages = {"<Varnoset>", "    <SupportDir>", "    </SupportDir>", "    <StubSize>", "    </StubSize>",
        "    <StubData>", "    </StubData>", "    <GlobalLists>", "    </GlobalLists>", "    <ResourcePath>", "    </ResourcePath>",
        "    <ExtractArchive>", "    </ExtractArchive>", "    <Dialogs>", "    </Dialogs>", "  <RunScript>", "    <Variables>",
        "    </Variables>", "    <CompileScript>", "    </CompileScript>", "    <BootStrap>", "    </BootStrap>", "    <vesk>",
        "    </vesk>", "    <ExitScript>", "    </ExitScript>", "  </RunScript>", "  <Free>", "  </Free>", "</Varnoset>"};
    EXPECT_EQ(run(setup, {"s", "MODE=cli", "/l=C:\\setup.log"}), SetupExit::Completed);
    EXPECT_EQ(setupLogLines(), stages);

    EXPECT_EQ(run(setup, {"s", "/l=C:\\setup.log"}), SetupExit::Stopped);
    std::vector<std::string> stopped = stages;
    // Index 23 is the closing vesk line, so the message lands inside that stage. All later stages
    // still open and close after the stop, and the comparison with the full list also shows that
    // the second run replaced the first run's log.
    stopped.insert(stopped.begin() + 23, "      < Runtime error in setup script: Delete Media Center is not available demo.txt, line 17 >");
    EXPECT_EQ(setupLogLines(), stopped);

    EXPECT_EQ(run(makeSetup("", "bare"), {"s", "/l=C:\\setup.log"}), SetupExit::NotStarted);
    // The failure falls inside StubData, so the stages after it never open, but the open ones are
    // closed and Free still runs.
    EXPECT_EQ(setupLogLines(), (std::vector<std::string>{"<Varnoset>", "    <SupportDir>", "    </SupportDir>", "    <StubSize>", "    </StubSize>",
                              "    <StubData>", "      < Runtime error in install: Setup resource not found >", "    </StubData>", "  <Free>",
                              "  </Free>", "</Varnoset>"}));
}

TEST_F(SetupRunTest, StopMessagesComeInTheLanguageOfTheTranslationAppendedToZubLib)
{
    std::string translation;
    for (int line = 1; line <= 126; ++line)
        translation += "english " + std::to_string(line) + "\r\n";
    translation += "German\r\n";
    for (int line = 1; line <= 126; ++line)
        translation += (line == 20 ? std::string("Laufzeitfehler im Setupskript:") : "deutsch " + std::to_string(line)) + "\r\n";
    const std::vector<TestStatement> probe = {{"If", {"TRUE"}}, {"Delete Media Center"}, {"End"}};
    for (const char* userLanguage : {"1031", "1033"}) {
        openMachine(std::string("Language.UserUI=") + userLanguage + "\n");
        const std::filesystem::path setup = makeSetup(ScriptText(probe, {{10, {"LOCALIZATION_PRECEDENCE", "USER"}}}));
        std::filesystem::copy_file("/usr/bin/true", setup.parent_path() / "zub.lib");
        std::ofstream(setup.parent_path() / "zub.lib", std::ios::binary | std::ios::app) << translation;
        EXPECT_EQ(run(setup, {"s"}), SetupExit::Stopped);
        // Both user languages must give the translated heading. The reason below it stays in
        // English, since only the heading has a translated line here.
        EXPECT_TRUE(errors.starts_with("Laufzeitfehler im Setupskript:\nDelete Media Center is not available")) << errors;
    }
}

}
