/*
 * Runs a test a second time in a child process when it asks for a screen of its own. RunsOnScreen
 * writes the screen's size to a configuration file, starts this same executable filtered to the
 * current test, and turns the child's output into a pass or failure here. An environment variable
 * holding the screen's name tells the child that it is already there, so it starts no further
 * process.
 */
#include "testsupport/qt/TestScreen.h"

#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace {

constexpr char kScreenVariable[] = "ZV_TEST_SCREEN";

std::string ScreenName(const TTestScreen& screen)
{
    if (screen.devicePixels.isEmpty())
        return "the test program's screen";
    std::ostringstream name;
    name << screen.devicePixels.width() << "x" << screen.devicePixels.height() << "@" << screen.scale;
    return name.str();
}

// The offscreen platform's screen, described as its configuration file has it.
void WriteScreenConfiguration(const std::filesystem::path& path, const TTestScreen& screen)
{
    std::ofstream out(path);
    // The dpr stays 1 because the scale comes from QT_SCALE_FACTOR; at 1.5, 1920 device pixels are
    // 1280 logical ones.
    out << R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": )" << screen.devicePixels.width()
        << R"(, "height": )" << screen.devicePixels.height() << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
}

} // namespace

std::ostream& operator<<(std::ostream& out, const TTestScreen& screen)
{
    return out << ScreenName(screen);
}

bool RunsOnScreen(const TTestScreen& screen)
{
    if (screen.devicePixels.isEmpty())
        return std::getenv(kScreenVariable) == nullptr;
    if (const char* running = std::getenv(kScreenVariable))
        return running == ScreenName(screen);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const TemporaryFolder folder("zv-screen");
    const std::filesystem::path configuration = folder.path() / "screen.json";
    WriteScreenConfiguration(configuration, screen);
    std::ostringstream scale;
    scale << screen.scale;
    // The whole program in one part: the test must not be left to another shard.
    const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX " + std::string(kScreenVariable) + "='" +
                                ScreenName(screen) + "' QT_SCALE_FACTOR=" + scale.str() + " QT_QPA_PLATFORM='offscreen:configfile=" +
                                configuration.string() + "' /proc/" + std::to_string(getpid()) + "/exe --gtest_filter='" +
                                test->test_suite_name() + "." + test->name() + "' 2>&1; echo \"exit $?\"";
    const std::string output = CommandOutput(command);
    // Exit status 0 is not enough: a filter that matches no test also exits with 0, so the line
    // for one passed test is required too.
    const bool passed = output.find("[  PASSED  ] 1 test.") != std::string::npos && output.ends_with("exit 0\n");
    EXPECT_TRUE(passed) << "on the screen " << ScreenName(screen) << ":\n" << output;
    return false;
}
