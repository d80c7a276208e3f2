#pragma once
// The bytes of a file in the tests' data folder.

#include "testsupport/TestPaths.h"

#include <fstream>
#include <iterator>
#include <string>

inline std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(ZV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
