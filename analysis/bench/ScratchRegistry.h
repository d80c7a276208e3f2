#pragma once
// The registry a benchmark's start-up writes goes to a folder of its own, removed at the end.

#include "platform/win32/RegistryState.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class CScratchRegistry {
public:
    CScratchRegistry()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zv-bench-XXXXXX").string();
        m_folder = mkdtemp(pattern.data());
        setenv("ZV_REGISTRY_DIR", m_folder.c_str(), 1);
        RegistryState::reset();
    }
    ~CScratchRegistry()
    {
        RegistryState::reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    CScratchRegistry(const CScratchRegistry&) = delete;
    CScratchRegistry& operator=(const CScratchRegistry&) = delete;

private:
    std::filesystem::path m_folder;
};
