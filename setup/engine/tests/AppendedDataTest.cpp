#include "setup/engine/AppendedData.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string commandOutput(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()))
        output += buffer.data();
    return output;
}

long long readelfField(const std::string& header, const std::string& label)
{
    std::smatch match;
    const std::regex pattern(label + R"(:\s+(\d+))");
    if (!std::regex_search(header, match, pattern))
        return -1;
    return std::stoll(match[1]);
}

class AppendedDataTest : public testing::Test {
protected:
    TemporaryFolder temporary_{"zv-appended"};
    const fs::path& folder_ = temporary_.path();
    const fs::path program_ = fs::read_symlink("/proc/self/exe");
};

TEST_F(AppendedDataTest, TheBuiltProgramEndsWithItsSectionHeaders)
{
    const std::string header = commandOutput("readelf -h '" + program_.string() + "'");
    const long long start = readelfField(header, "Start of section headers");
    const long long count = readelfField(header, "Number of section headers");
    const long long size = readelfField(header, "Size of section headers");
    ASSERT_GT(start, 0) << header;
    EXPECT_EQ(start + count * size, static_cast<long long>(fs::file_size(program_)));
    EXPECT_EQ(ReadAppendedData(program_), "");
}

TEST_F(AppendedDataTest, MakeSetupAppendsTheDataUnchanged)
{
    const fs::path data = folder_ / "data.bin";
    const std::string bytes = std::string("script\r\n\0\xFF", 10) + "$\r\n";
    std::ofstream(data, std::ios::binary) << bytes;
    const fs::path setup = folder_ / "setup";
    const std::string command = "'" ZV_SOURCE_DIR "/scripts/make-setup' '" + program_.string() + "' '" + data.string() + "' '" + setup.string() + "'";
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
