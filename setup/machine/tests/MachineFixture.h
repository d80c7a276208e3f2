#pragma once
// A throwaway machine per test, opened as the process's current machine.

#include "setup/machine/CurrentMachine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class MachineFixture : public testing::Test {
protected:
    void SetUp() override { openMachine(); }

    void TearDown() override
    {
        SetTheMachine(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Opens a fresh machine (a new root) made from `profileText`, or the defaults.
    void openMachine(const std::optional<std::string>& profileText = std::nullopt)
    {
        SetTheMachine(nullptr);
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "zv-machine-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            FAIL() << "mkdtemp";
        folder_ = pattern;
        root_ = folder_ / "machine";
        SetTheMachine(Machine::open(root_, profileText));
    }

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& scratch() const { return folder_; }
    std::filesystem::path drive(char letter = 'C') const { return root_ / "drives" / std::string(1, letter); }

    static void writeHostFile(const std::filesystem::path& file, const std::string& bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    static std::string readHostFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path root_;
};
