#include "setup/engine/AppendedData.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AppendedDataTest : public testing::Test {
protected:
    TemporaryFolder temporary_{"zv-appended"};
    const fs::path& folder_ = temporary_.path();
    // Any ELF program serves; a small one keeps the tests quick.
    const fs::path program_ = "/usr/bin/true";
};

TEST_F(AppendedDataTest, MakeSetupAppendsTheDataUnchanged)
{
    const fs::path data = folder_ / "data.bin";
    const std::string bytes = std::string("script\r\n\0\xFF", 10) + "$\r\n";
    std::ofstream(data, std::ios::binary) << bytes;
    const fs::path setup = folder_ / "setup";
    const std::string command = std::string("'") + ZV_SOURCE_DIR + "/scripts/make-setup' '" + program_.string() + "' '" + data.string() + "' '" + setup.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadAppendedData(setup), bytes);
    EXPECT_EQ(fs::status(setup).permissions(), fs::status(program_).permissions());
}

TEST_F(AppendedDataTest, NonElfAndDamagedFilesHaveNothingAppended)
{
    const std::string program = readFile(program_);
    EXPECT_EQ(AppendedBytes(""), "");
    EXPECT_EQ(AppendedBytes("#!/bin/sh\necho hello\n"), "");
    EXPECT_EQ(AppendedBytes(std::string("\x7F" "ELF", 4)), "");
    std::string patched = program + "appended";
    ASSERT_EQ(AppendedBytes(patched), "appended");
    // e_shoff of a 64-bit little-endian file lies at 0x28.
    const std::uint64_t pastEnd = patched.size() + 100;
    for (int i = 0; i < 8; ++i)
        patched[0x28 + i] = static_cast<char>((pastEnd >> (8 * i)) & 0xFF);
    EXPECT_EQ(AppendedBytes(patched), "");
    EXPECT_EQ(AppendedBytes(program.substr(0, program.size() / 2)), "");
}

}
