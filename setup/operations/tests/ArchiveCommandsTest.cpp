/*
 * Runs the archive commands from setup scripts on the emulated machine and checks the outcome from
 * outside with the real 7zz. A test writes inputs into the machine's drive C or a scratch folder,
 * runs a script silently, then reads the result variables and inspects the files through their
 * host paths. One test calls ListArchiveFiles directly instead of going through a script. Inputs
 * have to be in place before the run, and the machine's files outlast it, so a second run can work
 * on the first one's archive.
 */
#include "setup/engine/VariableManager.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/engine/tests/SetupRunFixture.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/ArchiveWrapper.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/tests/ShellQuoting.h"
#include "testsupport/CommandOutput.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

namespace fs = std::filesystem;

class ArchiveCommandsTest : public SetupRunFixture {
protected:
    // The base set-up goes first; the archive commands are then added to the registry the scripts
    // run against.
    void SetUp() override
    {
        SetupRunFixture::SetUp();
        RegisterOperationCommands(commands);
    }

    // The result of locate is dereferenced unchecked, so pass only paths that the machine can
    // resolve.
    fs::path host(const std::string& machinePath) const { return TheMachine().locate(machinePath)->host; }

    // 200,000 bytes of text and a small file in C:\src\data.
    void writeInputs() const
    {
        std::string text;
        for (int line = 0; text.size() < 200000; ++line)
            text += "line " + std::to_string(line * 7919 % 100003) + " of the setup's text\r\n";
        text.resize(200000);
        writeHostFile(host("C:\\") / "src" / "data" / "big.txt", text);
        writeHostFile(host("C:\\") / "src" / "data" / "small.txt", "small\r\n");
    }

    // Error output is merged in, so a failure of 7zz shows up in the text the tests match.
    std::string sevenZip(const std::string& arguments) const { return CommandOutput("7zz " + arguments + " 2>&1"); }
};

TEST_F(ArchiveCommandsTest, CompressTestListExtractAndDeleteThroughTheScript)
{
    writeInputs();
    const std::string level4 = GetCompressionSwitches("4", true);
    const std::vector<TestStatement> script = {
        {"Compress 7Zip Archive", {"C:\\out\\made.7z", "$PW$", "C:\\src\\data\\big.txt|C:\\src\\data\\small.txt", "", "0", level4, "", "TRUE",
                                      "", "MADE"}},
        {"Test 7Zip Archive", {"C:\\out\\made.7z", "$PW$", "TESTED"}},
        {"List 7Zip Archive", {"C:\\out\\made.7z", "$PW$", "NAMES", "LISTED"}},
        {"Extract 7Zip Archive", {"C:\\out\\made.7z", "C:\\dest", "EXTRACTED", "$PW$", "TRUE", "TRUE"}},
        {"List 7Zip Archive", {"C:\\out\\made.7z", "wrong", "NAMES2", "LISTED2"}},
    };
    ASSERT_EQ(run(makeSetup(ScriptText(script)), {"s", "PW=s3cret"}), SetupExit::Completed) << errors;
    for (const char* name : {"MADE", "TESTED", "LISTED", "EXTRACTED"})
        EXPECT_EQ(GetVariable(name), "SUCCESS") << name;
    // The names keep the folder data, and the separator is the literal text $NEWLINE$, not a line
    // break.
    EXPECT_EQ(GetVariable("NAMES"), "data/big.txt$NEWLINE$data/small.txt");
    EXPECT_EQ(GetVariable("LISTED2"), ArchiveCannotBeOpened);
    EXPECT_EQ(GetVariable("NAMES2"), "");
    const std::string archive = ShellQuoted(host("C:\\out\\made.7z"));
    const std::string listing = sevenZip("l -slt -ps3cret " + archive);
    EXPECT_THAT(listing, HasSubstr("Method = BCJ2"));
    // 18 is the dictionary size as a power of two: 2^18 = 262,144 bytes, the first power that
    // holds the 200,007 bytes of input.
    EXPECT_THAT(listing, HasSubstr("LZMA2:18"));
    // With a wrong password even the names must stay hidden, so the archive's header has to be
    // encrypted as well as its contents.
    EXPECT_THAT(sevenZip("l -pwrong " + archive), Not(HasSubstr("big.txt")));

    // The folder elsewhere is not where the file came from, yet data/small.txt must go: the entry
    // is found without the leading part of the path matching.
    const std::vector<TestStatement> thinning = {{"Delete 7Zip Archive", {"C:\\out\\made.7z", "$PW$", "C:\\elsewhere\\data\\small.txt", "DELETED"}}};
    ASSERT_EQ(run(makeSetup(ScriptText(thinning), "thinning"), {"s", "PW=s3cret"}), SetupExit::Completed) << errors;

    EXPECT_THAT(sevenZip("t -ps3cret " + archive), HasSubstr("Everything is Ok"));
    const std::string thinned = sevenZip("l -slt -ps3cret " + archive);
    EXPECT_THAT(thinned, HasSubstr("Path = data/big.txt"));
    EXPECT_THAT(thinned, Not(HasSubstr("small.txt")));
    EXPECT_EQ(GetVariable("DELETED"), "SUCCESS");
    EXPECT_EQ(CommandOutput("cmp " + ShellQuoted(host("C:\\src\\data\\big.txt")) + " " + ShellQuoted(host("C:\\dest\\data\\big.txt")) + " && echo same"),
        "same\n");
}

TEST_F(ArchiveCommandsTest, ListedSizesAreTheFilesSizes)
{
    writeInputs();
    const fs::path source = host("C:\\src");
    sevenZip("a -bso0 " + ShellQuoted(host("C:\\") / "plain.zip") + " " + ShellQuoted(source / "data"));
    std::vector<std::string> names, attributes, sizes, packed, times;
    std::string error;
    ASSERT_TRUE(ListArchiveFiles("C:\\plain.zip", "", error, &names, &attributes, &sizes, &packed, &times)) << error;
    EXPECT_THAT(names, IsSupersetOf({"data/big.txt", "data/small.txt"}));
    // The lists run parallel, index i being one entry in all of them. The folder's own entry is
    // skipped because it has no file size to compare.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "data")
            continue;
        const std::string size = CommandOutput("stat -c %s " + ShellQuoted(source / names[i]));
        EXPECT_EQ(sizes[i] + "\n", size) << names[i];
        EXPECT_EQ(times[i].size(), 19u);
        // Character 18 is the last digit of the seconds. Zip's DOS times count in steps of two
        // seconds, so it must be even.
        EXPECT_EQ((times[i][18] - '0') % 2, 0) << times[i];
    }
}

// The cancel variable is set before the extraction starts. The run itself still completes; only
// the command's result tells of the stop, as 7-Zip's exit code 255. The staging folder must exist
// but be empty, since is_empty throws on a missing path.
TEST_F(ArchiveCommandsTest, ACancelledExtractionStopsTheEngineAndLeavesNoStaging)
{
    writeInputs();
    sevenZip("a -bso0 -mx=0 " + ShellQuoted(host("C:\\") / "big.7z") + " " + ShellQuoted(host("C:\\src")));
    const std::vector<TestStatement> script = {
        {"Set Variable", {"VESK_thCancelled", "TRUE"}},
        {"Extract 7Zip Archive", {"C:\\big.7z", "C:\\dest", "EXTRACTED", "", "TRUE", "TRUE"}},
    };
    ASSERT_EQ(run(makeSetup(ScriptText(script)), {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("EXTRACTED"), "#255");
    EXPECT_FALSE(IsExistingFile("C:\\dest\\src\\data\\big.txt"));
    EXPECT_TRUE(fs::is_empty(root() / "meta" / "staging"));
}

TEST_F(ArchiveCommandsTest, TheSetupsOwnArchiveIsInTheSupportFolderDuringTheRun)
{
    const fs::path support = scratch() / "support";
    writeHostFile(support / "readme.txt", "the readme\r\n");
    writeHostFile(support / "license.txt", "the license\r\n");
    const fs::path archive = scratch() / "support.7z";
    sevenZip("a -bso0 " + ShellQuoted(archive) + " " + ShellQuoted(support / "readme.txt") + " " + ShellQuoted(support / "license.txt"));
    const std::vector<TestStatement> script = {
        {"Compress 7Zip Archive", {"C:\\out\\probe.7z", "", "", "$SUPPORTDIR$readme.txt", "0", "", "", "TRUE", "", "PROBE"}},
    };
    const fs::path setup = makeSetup(ScriptText(script));
    // The archive goes behind the script at the end of the setup file, and must be there before
    // the run starts.
    std::ofstream(setup, std::ios::binary | std::ios::app) << std::ifstream(archive, std::ios::binary).rdbuf();
    ASSERT_EQ(run(setup, {"s", "/l=C:\\setup.log"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("PROBE"), "SUCCESS");
    // The script packed the readme from the support folder during the run, so its text here proves
    // that the file was unpacked by then.
    EXPECT_EQ(sevenZip("e -so " + ShellQuoted(host("C:\\out\\probe.7z")) + " readme.txt"), "the readme\r\n");

    const std::vector<std::string> log = setupLogLines();
    const auto globalLists = std::find(log.begin(), log.end(), "    </GlobalLists>");
    ASSERT_NE(globalLists, log.end());
    // The range is half open: the four lines right after the closing GlobalLists tag.
    EXPECT_THAT(std::vector<std::string>(globalLists + 1, globalLists + 5),
        ElementsAre("    <ResourcePath>", "    </ResourcePath>", "    <ExtractArchive>", "    </ExtractArchive>"));
    // After the run nothing may be left in TEMP, while the local application data folder stays
    // without a DIRAD folder in it.
    EXPECT_THAT(FindFiles(TheMachine().environmentValue("TEMP") + "\\*.*", false), ElementsAre());
    const std::string dataFolder = TheMachine().environmentValue("LOCALAPPDATA");
    EXPECT_TRUE(IsExistingDirectory(dataFolder));
    EXPECT_FALSE(IsExistingDirectory(dataFolder + "\\DIRAD"));
}

}
