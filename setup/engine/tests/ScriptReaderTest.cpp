/*
 * Feeds install scripts to ReadInstallScript and checks both the parsed fields and the errors for
 * malformed input; the last test checks how SplitSetupData divides a script from the archive
 * behind it. One complete script comes from the fixture every-section.txt, while the others are
 * built by ScriptText, whose overrides damage one section at a time. The reader needs a command
 * registry, so the test class registers the engine's commands before any script is read. Expected
 * messages contain exact line numbers, which depend on the layout that ScriptText writes.
 */
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/ScriptReader.h"
#include "setup/engine/SetupData.h"
#include "setup/engine/tests/FixtureFile.h"
#include "setup/engine/tests/ScriptText.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The input must have bare LF line ends: a text that already has CR LF would come out with CR CR
// LF.
std::string withCrLf(const std::string& text)
{
    std::string result;
    for (char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

// The constructor fills the registry because the reader refuses command names that are not in it,
// as the row with "Fly Away" shows.
class ScriptReaderTest : public testing::Test {
protected:
    ScriptReaderTest() { RegisterEngineCommands(commands); }

    // The last argument is the file name that opens the error messages, which the table of
    // malformed scripts looks for.
    InstallScript read(const std::string& text) { return ReadInstallScript(text, commands, "setup.exe"); }

    CommandRegistry commands;
};

TEST_F(ScriptReaderTest, EverySectionReadsTheSameWithLfCrLfOrAByteOrderMark)
{
    const std::string lf = fixture("every-section.txt");
    // The same expectations run over three forms of the text: LF, CR LF, and CR LF behind the
    // three bytes of a UTF-8 byte order mark. The mark must not become part of the first command
    // name.
    for (const std::string& text : {lf, withCrLf(lf), "\xEF\xBB\xBF" + withCrLf(lf)}) {
        const InstallScript script = read(text);
        // Statements are numbered from 1, so statement 3 is the last one. A disabled statement
        // still counts and keeps its number.
        ASSERT_EQ(script.statementCount(), 3);
        EXPECT_EQ(script.statement(3).command, "Acme Plugin");
        EXPECT_TRUE(script.statement(3).disabled);
        EXPECT_EQ(script.statement(2).origin, "every-section.txt*2");
        EXPECT_EQ(script.statement(3).counter, "-1");
        EXPECT_EQ(GetStatementParam(script.pool, "S1", 2), "value");
        // An empty parameter keeps its place: the first of S2 is empty and the second is still
        // found at 2.
        EXPECT_EQ(GetStatementParam(script.pool, "S2", 1), "");
        EXPECT_EQ(GetStatementParam(script.pool, "S2", 2), "C:\\dest");
        EXPECT_EQ(GetStatementParam(script.pool, "S3", 1), "");
        EXPECT_EQ(script.productCode, "{11111111-2222-3333-4444-555555555555}");
        EXPECT_EQ(script.revisionCode, "R1");
        EXPECT_EQ(script.setupIdentifier, "{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
        EXPECT_EQ(script.language, "German");
        EXPECT_THAT(script.pluginCommands, ElementsAre("Acme Plugin", "acme.dll"));
        EXPECT_THAT(script.componentSizes, ElementsAre("Program", "1048576", "0", "20480"));
        EXPECT_THAT(script.offlineMedia, ElementsAre("data1.7z", "readme.txt", "docs\\"));
        EXPECT_EQ(script.webMediaValue("VESKTFX"), "Acme Signer");
        // The offline value is held in its scrambled form, so a caller has to descramble it,
        // unlike the plain value checked just before.
        EXPECT_EQ(DescrambleWebMediaText(script.webMediaValue("offline")), "secret");
        EXPECT_EQ(GetCompilerVariable(script.compilerVariables, "flag"), "TRUE");
        EXPECT_EQ(script.nativeProgressMax, 1024);
        // The list is made of pairs. A header identifier with NEWHEADER opens a group, and file
        // and folder pairs follow it; the empty last item is the folder of lib\x.dll and must not
        // be dropped.
        EXPECT_THAT(script.archiveFileList(), ElementsAre("H1", "NEWHEADER", "bin\\app.exe", "bin\\", "H2", "NEWHEADER", "lib\\x.dll", ""));
        // "2" is a header identifier here: only the index lines are searched.
        EXPECT_EQ(script.headerIdentifierOf(2), "H9");
        EXPECT_EQ(script.headerIdentifierOf(1), "2");
        EXPECT_EQ(script.headerIdentifierOf(3), "");
        EXPECT_EQ(script.buildDate, "2024-05-01");
    }
}

TEST_F(ScriptReaderTest, ControlStatementsAreMatchedSkippingDisabledOnes)
{
    // Statement 3 is a disabled If, so it takes no End. The End at 4 therefore closes the If at 1
    // and its Else at 2, and the While at 5 pairs with the End at 6. Were the disabled If counted,
    // the End at 4 would close it instead.
    const InstallScript script = read(ScriptText({{"If", {"TRUE"}}, {"Else", {}}, {"If", {"FALSE"}, "C"}, {"End", {}},
        {"While", {"FALSE"}}, {"End", {}}}));
    EXPECT_EQ(script.statement(1).elseStatement, 2);
    EXPECT_EQ(script.statement(1).partner, 4);
    EXPECT_EQ(script.statement(2).partner, 4);
    EXPECT_EQ(script.statement(5).partner, 6);
    EXPECT_EQ(script.statement(6).partner, 5);
}

TEST_F(ScriptReaderTest, MalformedScriptsAreRefusedWithTheirSectionAndLine)
{
    const std::vector<TestStatement> two = {{"Set Variable", {"A", "1"}}, {"Set Variable", {"B", "2"}}};
    struct Row {
        const char* name;
        std::string text;
        const char* message;
    };
    const Row rows[] = {
        {"fourteen sections", ScriptText(two).substr(0, ScriptText(two).rfind("$\r\n")), "fewer than fifteen sections"},
        {"text after the end", ScriptText(two) + "\r\nmore\r\n", "line 33: text after the fifteenth section"},
        {"identifiers short", ScriptText(two, {{2, {"S1"}}}), "section 2 (statement identifiers), line 5: the section has 1 lines"},
        {"identifier empty", ScriptText(two, {{2, {"S1", ""}}, {3, {"S1", "A", "1", "", "B"}}}), "section 2 (statement identifiers), line 5: an empty"},
        {"identifier repeated", ScriptText(two, {{2, {"S1", "S1"}}}), "line 5: the statement identifier \"S1\" is repeated"},
        {"pool out of order", ScriptText(two, {{3, {"S2", "B", "2", "S1", "A", "1"}}}), "section 3 (parameter pool), line 7"},
        {"pool parameter equals identifier", ScriptText(two, {{3, {"S1", "S2", "S2", "B"}}}), "section 3 (parameter pool), line 9"},
        {"pool list missing", ScriptText(two, {{3, {"S1", "A", "1"}}}), "the list of statement \"S2\" is missing"},
        {"flags short", ScriptText(two, {{4, {""}}}), "section 4 (flags)"},
        {"origins long", ScriptText(two, {{11, {"a*1", "a*2", "a*3"}}}), "section 11 (statement origins)"},
        {"counter not a number", ScriptText(two, {{14, {"0", "x"}}}), "section 14 (counters), line 29: \"x\" is not a number"},
        {"product data odd", ScriptText(two, {{5, {"ProductCode"}}}), "section 5 (product data)"},
        {"product data unknown", ScriptText(two, {{5, {"Colour", "red"}}}), "unknown product data \"Colour\""},
        {"product data repeated", ScriptText(two, {{5, {"Language", "x", "language", "y"}}}), "product data \"language\" is repeated"},
        {"size not a number", ScriptText(two, {{7, {"Program", "1 MB"}}}), "section 7 (components), line 20"},
        {"offline media not in threes", ScriptText(two, {{8, {"a", "b"}}}), "section 8 (offline media)"},
        {"archive total not a number", ScriptText(two, {{12, {"many"}}}), "section 12 (archive), line 26"},
        {"archive list odd", ScriptText(two, {{12, {"0", "H1", "NEWHEADER", "x"}}}), "odd number of lines"},
        {"archive list without header", ScriptText(two, {{12, {"0", "a", "b"}}}), "does not begin with a header identifier"},
        {"header index zero-padded", ScriptText(two, {{13, {"H1", "02"}}}), "section 13 (header index), line 28: \"02\""},
        {"header index past the end", ScriptText(two, {{13, {"H1", "3"}}}), "\"3\" is not the index of a statement"},
        {"two build dates", ScriptText(two, {{15, {"a", "b"}}}), "more than one build-date line"},
        {"unknown command", ScriptText({{"Set Variable", {}}, {"Fly Away", {}}}), "section 1 (command names), line 2: unknown command \"Fly Away\""},
        {"if without end", ScriptText({{"If", {"TRUE"}}}), "line 1: If without its End"},
        {"end without if", ScriptText({{"End", {}}}), "End without its If or While"},
        {"second else", ScriptText({{"If", {"TRUE"}}, {"Else", {}}, {"Else", {}}, {"End", {}}}), "line 3: a second Else"},
        {"disabled end", ScriptText({{"If", {"TRUE"}}, {"End", {}, "c"}}), "If without its End"},
        {"condition does not parse", ScriptText({{"While", {"$A$ ="}}, {"End", {}}}), "section 3 (parameter pool), line 8: the condition \"$A$ =\""},
        {"compiler variables doubling", ScriptText(two, {{3, {"S1", "A", "1", "S2", "B", "#A#"}}, {10, {"A", "#A##A#"}}}),
            "section 3 (parameter pool), line 12: the compiler variables expand to more than 65536 bytes"},
        {"compiler variables circling", ScriptText({{"If", {"#A# = 1"}}, {"End", {}}}, {{10, {"A", "#B#", "B", "#A#"}}}),
            "section 3 (parameter pool), line 8: the compiler variables refer to each other without end"},
    };
    for (const Row& row : rows) {
        try {
            read(row.text);
            // Reached only when the reader accepts the malformed text, so a row cannot pass by
            // giving no error. Exceptions of other types are not caught here and fail the test.
            ADD_FAILURE() << row.name;
        } catch (const ScriptReadError& error) {
            EXPECT_THAT(error.what(), HasSubstr("setup.exe: script")) << row.name;
            EXPECT_THAT(error.what(), HasSubstr(row.message)) << row.name;
        }
    }
}

TEST_F(ScriptReaderTest, CompilerVariablesThatNoParameterNamesAreNotExpanded)
{
    // LOOP would double without end if expanded, yet reading succeeds because no parameter names
    // it. The pool also keeps "#B#" as written, although B has the value "b".
    const InstallScript script = read(ScriptText({{"Set Variable", {"A", "#B#"}}}, {{10, {"B", "b", "LOOP", "#LOOP##LOOP#"}}}));
    EXPECT_EQ(GetStatementParam(script.pool, "S1", 2), "#B#");
}

TEST_F(ScriptReaderTest, AnyBytesGiveAnErrorOrAScriptNeverACrash)
{
    const std::string good = ScriptText({{"Set Variable", {"A", "\xFF\xFE"}}});
    // Neither FF nor FE can occur in UTF-8, so each byte is read as the replacement character
    // U+FFFD, whose UTF-8 form is EF BF BD.
    EXPECT_EQ(GetStatementParam(read(good).pool, "S1", 2), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // Cuts the script at every third byte, starting with the empty text. Both a script and a
    // ScriptReadError are accepted; another exception would end the test as a failure.
    for (std::size_t cut = 0; cut < good.size(); cut += 3) {
        try {
            read(good.substr(0, cut));
        } catch (const ScriptReadError&) {
        }
    }
}

}

TEST(SetupData, TheArchiveFollowsTheFifteenthSectionWithItsSignature)
{
    const std::string script = ScriptText({{"Set Variable", {"A", "x"}}});
    // The six bytes that open a 7z archive. The split looks for all of them, so the tails below
    // with only "7z" or the first five bytes are no archive.
    const std::string signature("7z\xBC\xAF\x27\x1C", 6);
    const std::string archive = signature + "\x00\x04$\r\n$\r\n" + std::string("\xFF\x00", 2);
    for (const std::string& lineEnd : {std::string("\r\n"), std::string("\n")}) {
        // The parameter begins and ends with "$", which checks that only a line holding nothing
        // but "$" ends a section. Both line ends are tried because the archive starts straight
        // after the last one.
        const std::string text = ScriptText({{"Set Variable", {"A", "$DOLLAR$"}}}, {}, "test.txt", lineEnd);
        const SetupData split = SplitSetupData(text + archive);
        EXPECT_EQ(split.script, text);
        EXPECT_EQ(split.archive, archive);
    }
    // Anything else after the script stays with it, for the reader to judge.
    for (const std::string& tail : {std::string(), std::string("\r\n\r\n"), std::string("7z not an archive"), signature.substr(0, 5)}) {
        const SetupData split = SplitSetupData(script + tail);
        EXPECT_EQ(split.script, script + tail);
        EXPECT_EQ(split.archive, "");
    }
    // Two section ends are far short of fifteen, and the last has no line end, so there is no
    // place where an archive could begin.
    EXPECT_EQ(SplitSetupData("$\r\n$").archive, "");
}
