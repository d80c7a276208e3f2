#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

extern const char* const zvZubstubProgram;
extern const char* const zvZubdfmProgram;

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A setup whose script shows one dialog ("page", with its Next button), run offscreen with a
// driver file.
class UiDriverTest : public testing::Test {
protected:
    void SetUp() override
    {
        makeSetup("Display Dialog\n| page\n| WIZARD\n");
    }

    // The setup of these statements (in the readable form) with the page in its support archive.
    void makeSetup(const std::string& statements)
    {
        write("demo.setup", "[product]\nProductCode = {P}\nRevisionCode = R\n\n" + statements);
        write("page.txt", "object F: TPoolTemplate\n  Caption = 'Page'\n  ClientWidth = 300\n  ClientHeight = 120\n"
                          "  object NextButton: TButton\n    Tag = 1\n    Left = 210\n    Top = 84\n    Width = 75\n    Height = 25\n"
                          "    Caption = '&Next >'\n    OnClick = Button1Click\n  end\nend\n");
        write("support/page.dfm.zubf", "");
        write("data/{P}", "");
        const std::string output = shell("mkdir -p data && '" + std::string(ZUBDFM_PROGRAM) + "' page.txt support/page.dfm && '" + ZV_SOURCE_DIR
            + "/scripts/compile-script' demo.setup data script.txt && (cd support && 7zz a -bso0 -bsp0 ../support.7z .) && '" + ZV_SOURCE_DIR
            + "/scripts/make-setup' '" + ZUBSTUB_PROGRAM + "' script.txt setup support.7z");
        ASSERT_THAT(output, HasSubstr("exit 0")) << output;
    }

    void write(const std::string& relative, const std::string& bytes)
    {
        const fs::path file = folder_.path() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // The command's output and standard error, then "exit <status>".
    std::string shell(const std::string& command) const
    {
        return CommandOutput("cd '" + folder_.path().string() + "' && (" + command + ") 2>&1; echo \"exit $?\"");
    }

    std::string drive(const std::string& lines)
    {
        write("run.drive", lines);
        return shell("QT_QPA_PLATFORM=offscreen ZUBSTUB_UI_DRIVER=run.drive ZUBSTUB_MACHINE=machine ./setup");
    }

    TemporaryFolder folder_{"zv-ui-driver"};
};

TEST_F(UiDriverTest, TheDriverPlaysTheUserAndPhotographsThePage)
{
    const std::string output = drive("# one page\nwait page\nscreenshot page.png\nclick NextButton\n");
    ASSERT_THAT(output, HasSubstr("exit 0")) << output;
    // PNG signature, then the header's width and height: the page's client area.
    std::ifstream png(folder_.path() / "page.png", std::ios::binary);
    std::string header(24, '\0');
    png.read(header.data(), 24);
    EXPECT_EQ(header.substr(1, 3), "PNG");
    EXPECT_EQ(header.substr(16, 8), std::string("\0\0\x01\x2c\0\0\0\x78", 8));
}

// A folder on a drive the machine lacks: the error question, answered Cancel, and then the
// cancel box of the engine, answered OK, one right after the other.
TEST_F(UiDriverTest, AnswersTakeTheMessageBoxesInTurn)
{
    makeSetup("Set Variable\n| NATIVE_ENGINE\n| TRUE\n\nCreate Folder\n| Q:\\Missing\n");
    const std::string output = drive("answer Cancel\nanswer OK\n");
    EXPECT_THAT(output, testing::Not(HasSubstr("ui driver"))) << output;
    EXPECT_THAT(output, testing::Not(HasSubstr("exit 2"))) << output;
}

TEST_F(UiDriverTest, ALineThatCannotBeCarriedOutEndsTheRunWithItsLine)
{
    const struct {
        const char* lines;
        const char* reported;
    } cases[] = {
        {"wait page\nfrobnicate NextButton\n", "line 2: frobnicate NextButton (unknown line)"},
        {"wait page\nclick NoSuchButton\n", "line 2: click NoSuchButton (no such control on the dialog on screen)"},
        {"wait page\nclick NextButton\nwait another\n", "line 3: wait another (the run ended before it)"},
    };
    for (const auto& each : cases) {
        const std::string output = drive(each.lines);
        EXPECT_THAT(output, HasSubstr("exit 2")) << each.lines;
        EXPECT_THAT(output, HasSubstr(each.reported)) << output;
    }
}

}
