#include "testsupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/wait.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class ProgramTest : public testing::Test {
protected:
    // A setup made from a script of `data` (a tests/data folder below setup/).
    fs::path makeSetup(const std::string& data, const std::string& script)
    {
        const fs::path setup = folder_ / script;
        const std::string command = std::string("'" ZV_SOURCE_DIR "/scripts/make-setup' '" ZUBSTUB_PROGRAM "' '") + ZV_SOURCE_DIR
            + "/setup/" + data + "/tests/data/" + script + "' '" + setup.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return setup;
    }

    // Runs a program on this test's machine; its standard error goes to `errors`.
    int run(const std::string& program, const std::string& arguments)
    {
        const std::string command = "ZUBSTUB_MACHINE='" + (folder_ / "machine").string() + "' '" + program + "' " + arguments + " 2>&1 >/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        errors.clear();
        std::array<char, 512> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe.get()))
            errors += buffer.data();
        const int status = pclose(pipe.release());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder temporary_{"zv-zubstub"};
    const fs::path& folder_ = temporary_.path();
    std::string errors;
};

TEST_F(ProgramTest, RunsTheScriptAppendedToIt)
{
    const fs::path setup = makeSetup("engine", "demo.txt");
    EXPECT_EQ(run(setup.string(), "s MODE=cli"), 0) << errors;
    EXPECT_EQ(run(setup.string(), "MODE=cli"), 1);
    EXPECT_EQ(errors, "Runtime error in setup script:\nWrite Registry is not available\ndemo.txt, line 17\n");
    EXPECT_EQ(run(ZUBSTUB_PROGRAM, "s"), 2);
    EXPECT_EQ(errors, "Runtime error in install: Setup resource not found\n");
    EXPECT_EQ(run(setup.string(), "s bogus"), 2);
    EXPECT_THAT(errors, HasSubstr("usage: zubstub"));
}

TEST_F(ProgramTest, SleepsInAWorker)
{
    const fs::path sleep = makeSetup("operations", "sleep.txt");
    EXPECT_EQ(run(sleep.string(), "s"), 0) << errors;
    EXPECT_EQ(run(sleep.string(), ""), 0) << errors;
    EXPECT_EQ(run(makeSetup("operations", "sleep-negative.txt").string(), "s"), 1);
    EXPECT_THAT(errors, HasSubstr("Runtime error in setup script:\n'-1' is not a number of milliseconds"));
    EXPECT_THAT(errors, HasSubstr("sleep-negative.txt, line 2"));
}

}
