#pragma once
// The test certificates (tests/data/make-test-certificates.sh), made once per test program
// with the openssl command, and files signed with scripts/sign-file: both independent of the
// code under test.

#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

inline const std::filesystem::path& TestCertificates()
{
    static const TemporaryFolder folder("zv-certificates");
    static const bool made = std::system(("'" + std::string(ZV_SOURCE_DIR) + "/setup/operations/tests/data/make-test-certificates.sh' '" + (folder.path() / "certs").string() + "'").c_str()) == 0;
    if (!made)
        throw std::runtime_error("the test certificates could not be made");
    static const std::filesystem::path certificates = folder.path() / "certs";
    return certificates;
}

// `content` signed in turn by each of `signers` (base names of the test certificates).
inline std::string SignedBytes(const std::string& content, std::initializer_list<const char*> signers)
{
    const TemporaryFolder work("zv-signing");
    const std::filesystem::path file = work.path() / "file";
    std::ofstream(file, std::ios::binary) << content;
    for (const char* signer : signers) {
        const std::filesystem::path base = TestCertificates() / signer;
        const std::string command = "'" + std::string(ZV_SOURCE_DIR) + "/scripts/sign-file' '" + file.string() + "' '" + base.string() + ".pem' '" + base.string() + ".key'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
