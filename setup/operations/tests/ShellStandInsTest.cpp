/*
 * Runs the restore point, games, digest and script operations against the test machine and checks
 * the traces they leave. Most tests send statements through RunStatements and then read the text
 * files in the machine's meta folder, one row for each restore point or registered game. Opening a
 * machine again starts with empty records. The games helper keeps state outside the machine, so it
 * has to be reset separately.
 */
#include "setup/base/CodePage.h"
#include "setup/base/Utf8.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/ScriptReader.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/GamesExplorer.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/ScriptControl.h"
#include "setup/operations/SystemRestore.h"
#include "setup/operations/TextDigest.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/StatementRunner.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ShellStandInsTest : public NativeWorkerFixture {
protected:
    void SetUp() override
    {
        // The helper is reset on both sides of a test, so neither a leftover from an earlier test
        // nor one from this test reaches another.
        NativeWorkerFixture::SetUp();
        ResetGameUxHelper();
    }

    void TearDown() override
    {
        ResetGameUxHelper();
        NativeWorkerFixture::TearDown();
    }

    std::string meta(const std::string& name) const { return readHostFile(root() / "meta" / name); }
};

TEST_F(ShellStandInsTest, RestorePointsBeginEndAndGo)
{
    const std::string dash = "\xE2\x80\x93"; // "–"
    // The dash is three bytes in UTF-8 but one UTF-16 unit: 8 + 1 + 1 + 71 gives the 81 units
    // checked next.
    const std::string description = "Install " + dash + " " + std::string(71, 'x');
    ASSERT_EQ(Utf16Length(description), 81u);
    // The index in the statement is not the type that is stored: index 1, for example, is recorded
    // as 12.
    const std::pair<std::string, std::string> types[] = {{"0", "0"}, {"1", "12"}, {"2", "1"}, {"3", "10"}};
    for (const auto& [index, type] : types)
        RunStatements({{"System Restore", {"TRUE", description, "POINT", index}}});
    // Points are numbered from 1, so the variable holds the number of the fourth and last one.
    EXPECT_EQ(GetVariable("POINT"), "4");
    const MetaFile::Rows rows = MetaFile(root() / "meta" / "restore-points.txt", [](const MetaFile::Row&) { return true; }).read();
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i][1], types[i].second);
    // The 81 characters were cut to 63. In code page 1252 the dash is the single byte 0x96, at
    // offset 8 behind "Install ".
    const std::string ansi = TextToCodePage(rows[0][3], 1252);
    EXPECT_EQ(ansi.size(), 63u);
    EXPECT_EQ(static_cast<unsigned char>(ansi[8]), 0x96);

    // With a last argument of FALSE point 2 is only marked as ended, with TRUE point 3 is removed,
    // and "later", not being a number, changes nothing. Points 1, 2 and 4 remain.
    RunStatements({{"System Restore", {"FALSE", "", "", "", "", "2", "FALSE"}}, {"System Restore", {"FALSE", "", "", "", "", "3", "TRUE"}},
        {"System Restore", {"FALSE", "", "", "", "", "later", "TRUE"}}});
    const MetaFile::Rows after = MetaFile(root() / "meta" / "restore-points.txt", [](const MetaFile::Row&) { return true; }).read();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1][2], "ENDED");
    EXPECT_EQ(after[2][0], "4");

    // When no point can be made, the variable gets the reason instead of a number, and no row is
    // written.
    for (const auto& [state, name] : {std::pair{"Disabled", "DISABLED"}, std::pair{"Missing", "UNINSTALLED"}}) {
        openMachine(std::string("Machine.SystemRestore=") + state + "\n");
        RunStatements({{"System Restore", {"TRUE", "x", "POINT", "0"}}});
        EXPECT_EQ(GetVariable("POINT"), name);
        EXPECT_EQ(meta("restore-points.txt"), "");
    }
}

TEST_F(ShellStandInsTest, GamesAreRegisteredThroughTheHelper)
{
    CreateDirectoryTree("C:\\support");
    SetVariable("SUPPORTDIR", "C:\\support\\", "test");
    RunStatements({{"Create Games Explorer", {"C:\\Games\\game.gdf.dll", "C:\\Games"}}});
    EXPECT_TRUE(IsExistingFile("C:\\support\\gameux.dll"));
    // The statement passes only the two paths; the "2" in the third column comes from the command.
    EXPECT_EQ(MetaFile(root() / "meta" / "games.txt", [](const MetaFile::Row&) { return true; }).read(),
        (MetaFile::Rows{{"C:\\Games\\game.gdf.dll", "C:\\Games", "2"}}));
    RunStatements({{"Delete Games Explorer", {"C:\\Games\\game.gdf.dll"}}});
    EXPECT_EQ(meta("games.txt"), "");
    EXPECT_FALSE(ExtractGameUxHelper("C:\\elsewhere"));

    openMachine("Machine.GamesExplorer=FALSE\n");
    // The helper was extracted on the previous machine, so it is reset before it is extracted into
    // the new one.
    ResetGameUxHelper();
    CreateDirectoryTree("C:\\support");
    EXPECT_TRUE(ExtractGameUxHelper("C:\\support"));
    // Extracting the helper works even without Games Explorer; it is the calls into it that report
    // the lack, and they record nothing.
    EXPECT_EQ(InstallGameExplorerEntry("C:\\Games\\game.gdf.dll", "C:\\Games", 3), GameExplorerUnavailable);
    EXPECT_EQ(UninstallGameExplorerEntry("C:\\Games\\game.gdf.dll"), GameExplorerUnavailable);
    EXPECT_EQ(meta("games.txt"), "");
}

TEST_F(ShellStandInsTest, TextDigestsByEncoding)
{
    EXPECT_EQ(Md5HexOfText("", TextEncoding::Utf8), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5HexOfText("abc", TextEncoding::Utf8), "900150983cd24fb0d6963f7d28e17f72");
    // The digest is taken over the encoded bytes: "abc" is three bytes in UTF-8 but six in UTF-16,
    // so the two results differ.
    EXPECT_EQ(Md5HexOfText("abc", TextEncoding::Utf16Le), "ce1473cf80c6b3fda8e3dfc006adc315");
    openMachine("CodePage.Ansi=1252\n");
    // This character is two bytes in UTF-8 and the single byte 0xE9 in the code page that was set
    // just above.
    EXPECT_EQ(Md5HexOfText("\xC3\xA9", TextEncoding::Ansi), "3406877694691ddd1dfb0aca54681407");
}

TEST_F(ShellStandInsTest, ScriptsNeverRun)
{
    TheEngineState().silentRun = true;
    const std::vector<TestStatement> script = {{"Run Script", {"0", "0", "TRUE", "FALSE", "TRUE", "", "WScript.Echo 1"}}};
    CommandRegistry commands;
    RegisterEngineCommands(commands);
    RegisterOperationCommands(commands);
    const InstallScript parsed = ReadInstallScript(ScriptText(script), commands, "test.txt");
    // Statements count from 1. Building the executor only reads the arguments; nothing is run yet.
    const ScriptExecutor executor = ScriptExecutorOf(StatementCall(parsed, 1));
    EXPECT_EQ(executor.language(), ScriptLanguage::JavaScript);
    EXPECT_EQ(executor.languageText(), "JAVASCRIPT");
    EXPECT_EQ(executor.timeOut, -1);
    EXPECT_FALSE(executor.allowUi);
    EXPECT_TRUE(executor.useSafeSubset);
    ScriptExecutor custom;
    // Language names match in any case, and a name that is not known selects Custom.
    custom.setLanguageText("vbscript");
    EXPECT_EQ(custom.language(), ScriptLanguage::VBScript);
    custom.setLanguageText("PerlScript");
    EXPECT_EQ(custom.language(), ScriptLanguage::Custom);
    // There is no interpreter around RunStatements, so the error reaches the test directly.
    EXPECT_THROW(RunStatements(script), AutomationError);
}

}
