#pragma once
// A fresh folder under the system's temporary folder (or `parent`), removed with everything
// in it when the object goes.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix = "zv-test",
        const std::filesystem::path& parent = std::filesystem::temp_directory_path())
    {
        std::string pattern = (parent / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Memory (/dev/shm) where the system has it, else the temporary folder: for tests whose
    // files are synced on every write.
    static std::filesystem::path memoryFolder()
    {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        if (std::filesystem::is_directory(shm, error) && access(shm.c_str(), W_OK) == 0)
            return shm;
        return std::filesystem::temp_directory_path();
    }

private:
    std::filesystem::path path_;
};
