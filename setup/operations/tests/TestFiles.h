#pragma once
// Files for the operations' tests: the PE fixtures of tests/data/pe, the fuzzing harnesses'
// fixtures, and files of the current machine written with their folders.

#include "setup/base/PathText.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MetaFile.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

inline std::string PeFixture(const std::string& name)
{
    std::ifstream in(std::string(ZV_TEST_DATA_DIR) + "/pe/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A committed input of a fuzzing harness (fuzz/corpus/<harness>/<name>).
inline std::string FuzzFixture(const std::string& harness, const std::string& name)
{
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/fuzz/corpus/" + harness + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << harness << "/" << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteMachineFile(const std::string& path, const std::string& bytes)
{
    CreateDirectoryTree(ExtractFilePath(path));
    ASSERT_TRUE(WriteFileContents(path, bytes)) << path;
}

// The shell's pins of the current machine, "<place> <path>" in the order they were made.
inline std::vector<std::string> MachinePinRows()
{
    std::vector<std::string> rows;
    for (const MetaFile::Row& row : MetaFile(TheMachine().root() / "meta" / "pins.txt", [](const MetaFile::Row& r) { return r.size() == 3; }).read())
        rows.push_back(row[1] + " " + row[2]);
    return rows;
}
