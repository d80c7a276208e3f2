#pragma once
// 7-Zip archives for the tests, made by the host's 7z command (independent of the code under
// test).

#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// An archive of `files` (paths with "/", contents), encrypted with `password` when one is set.
inline std::string SevenZipArchive(const std::vector<std::pair<std::string, std::string>>& files, const std::string& password = {})
{
    const TemporaryFolder work("zv-7z");
    for (const auto& [path, content] : files) {
        const std::filesystem::path file = work.path() / "in" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    const std::string command = "cd '" + (work.path() / "in").string() + "' && 7z a -t7z -bd -y" + (password.empty() ? "" : " -p" + password) + " '"
        + (work.path() / "out.7z").string() + "' . >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(work.path() / "out.7z", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
