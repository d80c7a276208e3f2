/*
 * Runs scripts/compile-script on small setup sources in a temporary folder and checks the
 * script.txt it writes or the error it reports. Each test starts with the data folder that SetUp
 * fills; compile() writes the source, runs the script through the shell and leaves its messages in
 * `errors`, so `errors` and script.txt speak of the latest call. read() and sectionsOf() then turn
 * the result into one line that can be compared. The last test carries a compiled script on
 * through make-setup and runs the finished setup on a machine folder of its own.
 */
#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

extern const char* const zvZubstubProgram;
extern const char* const zvZubcheckProgram;

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class CompileScriptTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The lengths matter: the tests add up 7, 2, 3 and 7 bytes for these four files, so a
        // changed text changes the expected totals.
        write("data/bin/app.exe", "program");
        write("data/docs/a.txt", "ab");
        write("data/docs/sub/b.txt", "abc");
        write("data/svc.exe", "service");
        // Marker named after the product code: without it compile-script refuses the data folder,
        // as a later test shows by removing it.
        write("data/{P}", "");
    }

    void write(const std::string& relative, const std::string& bytes)
    {
        const fs::path file = folder_.path() / relative;
        fs::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before a shell command reads it.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::string read(const std::string& relative) const
    {
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Compiles `source` into script.txt, checked by the setup program's reader when `checked`;
    // the exit status, standard error in `errors`.
    int compile(const std::string& source, bool checked = false, const std::string& options = "")
    {
        write("demo.setup", source);
        const std::string folder = folder_.path().string();
        const std::string checker = checked ? std::string("ZUBCHECK='") + ZUBCHECK_PROGRAM + "' " : "";
        // Standard error joins standard output, and the echo adds the exit status as a last line;
        // if cd fails, the status is that of cd.
        const std::string output = CommandOutput(std::string("cd '") + folder + "' && " + checker + "'" + ZV_SOURCE_DIR
            + "/scripts/compile-script' " + options + " demo.setup data script.txt 2>&1; echo \"exit $?\"");
        // Searched from the end, because a message may itself contain "exit ". From a last line
        // "exit 1" the text before it goes to `errors`, and the 1 is read five characters further
        // on.
        const std::size_t status = output.rfind("exit ");
        errors = output.substr(0, status);
        return std::stoi(output.substr(status + 5));
    }

    TemporaryFolder folder_{"zv-compile-script"};
    std::string errors;
};

// The sections as the setup program reads them, "|" for each CR LF.
std::string sectionsOf(const std::string& text)
{
    std::string lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "\r\n") == 0) {
            lines += '|';
            // Steps over the LF as well: "S1\r\n$\r\n" becomes "S1|$|".
            ++at;
        } else {
            lines += text[at];
        }
    }
    return lines;
}

TEST_F(CompileScriptTest, BlocksBecomeTheFifteenSectionsWithTheArchiveBlocksOfTheDataFolder)
{
    const std::string source = "# A comment.\n"
                               "[product]\n"
                               "ProductCode = {P}\n"
                               "RevisionCode = R\n"
                               "\n"
                               "[components]\n"
                               "Main = 100\n"
                               "\n"
                               "[variables]\n"
                               "NAME = Demo\n"
                               "\n"
                               "Set Variable\n"
                               "| NATIVE_ENGINE\n"
                               "| TRUE\n"
                               "\n"
                               "Install Files from bin\\app.exe, docs\n"
                               "|\n"
                               "|  two blanks\n"
                               "\n"
                               "Sleep [C]\n"
                               "| 10\n"
                               "\n"
                               "Install Service from svc.exe\n"
                               "| #NAME#\n";
    ASSERT_EQ(compile(source), 0) << errors;
    EXPECT_EQ(sectionsOf(read("script.txt")),
        "Set Variable|Install Files|Sleep|Install Service|$|"
        "S1|S2|S3|S4|$|"
        "S1|NATIVE_ENGINE|TRUE|S2|| two blanks|S3|10|S4|#NAME#|$|"
        "||C||$|"
        "ProductCode|{P}|RevisionCode|R|$|"
        "$|"
        "Main|100|$|"
        "$|$|"
        "NAME|Demo|$|"
        "demo.setup*12|demo.setup*16|demo.setup*20|demo.setup*23|$|"
        // 7 + 2 + 3 + 7 bytes; Install Files keeps each member's folder, the others put none.
        "19|H1|NEWHEADER|bin\\app.exe|bin\\|docs\\a.txt|docs\\|docs\\sub\\b.txt|docs\\sub\\|H2|NEWHEADER|svc.exe||$|"
        "H1|2|H2|4|$|"
        "0|0|0|0|$|"
        "$|");
}

TEST_F(CompileScriptTest, WhatTheScriptReaderWouldRefuseIsRefusedWithItsLine)
{
    struct Case {
        const char* what;
        const char* source;
        const char* message;
    };
    const Case cases[] = {
        {"an unknown block", "Sleep\n| 1\n\n[products]\nA = 1\n", "line 4: unknown block \"[products]\""},
        {"a parameter alone", "| 1\n", "line 1: a parameter line outside a statement"},
        {"a missing data file", "Sleep\n\nInstall Files from bin, nothing\n| x\n", "line 3: no file or folder \"nothing\""},
        {"a path climbing out", "Install Files from ..\\data\n", "line 1: \"..\\data\" is not a path below the data folder"},
        {"no files named", "Install Files\n| x\n", "line 1: \"Install Files\" names the files it installs after \"from\""},
        {"an Else without its If", "Sleep\n\nElse\n", "line 3: Else without its If"},
        {"an If without its End", "If\n| TRUE\n\nSleep\n", "line 1: If without its End"},
        {"a lone dollar", "Sleep\n| $\n", "line 2: a parameter may not be \"$\""},
        {"an identifier as parameter", "Set Variable\n| S1\n", "line 2: a parameter may not be \"S1\""},
        {"a size that is no number", "[components]\nMain = big\n", "line 2: the size of component \"Main\" is no number"},
        {"an unknown product value", "[product]\nName = x\n", "line 2: unknown product value \"Name\""},
        // Refused by the setup program's own reader.
        {"an unknown command", "Sleep\n| 1\n\nFly Away\n| x\n", "line 4: unknown command \"Fly Away\""},
        {"a bad condition", "Sleep\n| 1\n\nIf\n| (1 = 1\n\nEnd\n", "line 5: the condition \"(1 = 1\" does not parse"},
    };
    // The cases share one folder, so the missing script.txt also shows that no earlier case wrote
    // one. The check by the setup's reader is on for each, since the last two sources fail only
    // there, and their errors must still carry the line of the source, such as 5 for the parameter
    // below If.
    for (const Case& c : cases) {
        EXPECT_EQ(compile(c.source, true), 1) << c.what;
        EXPECT_THAT(errors, HasSubstr("compile-script: demo.setup: " + std::string(c.message))) << c.what;
        EXPECT_FALSE(fs::exists(folder_.path() / "script.txt")) << c.what;
    }
}

// A link to a host file beside the data folder would put that file into the setup: refused,
// named, unless --copy-links takes it for its file. A link within the data folder is a file
// of it.
TEST_F(CompileScriptTest, ALinkOutOfTheDataFolderIsRefusedWithItsTarget)
{
    write("outside/secret.txt", "secret");
    fs::create_symlink(folder_.path() / "outside" / "secret.txt", folder_.path() / "data" / "bin" / "leak.txt");
    // A relative target is resolved from the link's own folder, so this one ends at
    // data/docs/a.txt.
    fs::create_symlink("a.txt", folder_.path() / "data" / "docs" / "again.txt");
    const std::string source = "[product]\nProductCode = {P}\nRevisionCode = R\n\nInstall Files from bin, docs\n|\n|\n| C:\\Demo\n";
    EXPECT_EQ(compile(source), 1);
    EXPECT_THAT(errors, HasSubstr("line 5: \"bin\\leak.txt\" is a symbolic link out of the data folder (to " + (folder_.path() / "outside" / "secret.txt").string()
                                  + ")"));
    EXPECT_FALSE(fs::exists(folder_.path() / "script.txt"));

    ASSERT_EQ(compile(source, false, "--copy-links"), 0) << errors;
    EXPECT_THAT(errors, HasSubstr("note: \"bin\\leak.txt\" leads out of the data folder"));
    // 7 + 6 + 2 + 2 + 3 bytes.
    EXPECT_THAT(sectionsOf(read("script.txt")),
        HasSubstr("|20|H1|NEWHEADER|bin\\app.exe|bin\\|bin\\leak.txt|bin\\|docs\\a.txt|docs\\|docs\\again.txt|docs\\|docs\\sub\\b.txt|docs\\sub\\|$|"));
}

TEST_F(CompileScriptTest, ADataFolderWithoutTheProductsMarkerIsRefused)
{
    fs::remove(folder_.path() / "data" / "{P}");
    EXPECT_EQ(compile("[product]\nProductCode = {P}\nRevisionCode = R\n\nSleep\n| 1\n"), 1);
    EXPECT_THAT(errors, HasSubstr("the data folder data holds no marker file \"{P}\" (the product code)"));
    EXPECT_FALSE(fs::exists(folder_.path() / "script.txt"));
}

TEST_F(CompileScriptTest, TheCompiledScriptRunsInTheSetupProgram)
{
    const std::string source = "[product]\nProductCode = {P}\nRevisionCode = R\n\n"
                               "Set Variable\n| NATIVE_ENGINE\n| TRUE\n\n"
                               "Install Files from bin, docs\n|\n|\n| C:\\Demo\n";
    ASSERT_EQ(compile(source), 0) << errors;
    const std::string folder = folder_.path().string();
    // The setup runs with the folder as its current one and the data folder beside it, from which
    // it takes the files. The && chain stops at the first failure, so the echoed status is that of
    // the step that failed.
    const std::string output = CommandOutput(std::string("cd '") + folder + "' && '" + ZV_SOURCE_DIR + "/scripts/make-setup' '" + ZUBSTUB_PROGRAM
        + "' script.txt setup && ZUBSTUB_MACHINE='" + folder + "/machine' ./setup s 2>&1; echo \"exit $?\"");
    ASSERT_THAT(output, HasSubstr("exit 0")) << output;
    EXPECT_EQ(read("machine/drives/C/Demo/bin/app.exe"), "program");
    EXPECT_EQ(read("machine/drives/C/Demo/docs/sub/b.txt"), "abc");
}

}
