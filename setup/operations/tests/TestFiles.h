#pragma once
// Files for the operations' tests: the PE fixtures of tests/data/pe, and files of the current
// machine written with their folders.

#include "setup/base/PathText.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

inline std::string PeFixture(const std::string& name)
{
    std::ifstream in(std::string(ZV_TEST_DATA_DIR) + "/pe/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteMachineFile(const std::string& path, const std::string& bytes)
{
    CreateDirectoryTree(ExtractFilePath(path));
    ASSERT_TRUE(WriteFileContents(path, bytes)) << path;
}
