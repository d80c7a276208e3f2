/*
 * Creates a uniquely named folder, points ZV_REGISTRY_DIR at it and deletes it with its contents
 * on destruction.
 */
#include "testsupport/TemporaryRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

CTemporaryRegistry::CTemporaryRegistry()
{
    std::string folder = (std::filesystem::temp_directory_path() / "zv-test-registry-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        perror("mkdtemp");
        // m_folder stays empty, so IsReady() reports false and the destructor removes nothing.
        return;
    }
    m_folder = folder;
    setenv("ZV_REGISTRY_DIR", m_folder.c_str(), 1);
}

CTemporaryRegistry::~CTemporaryRegistry()
{
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}
