#pragma once
// A throwaway machine per test, opened as the process's current machine. Roots live in
// memory where the system allows: the registry syncs every write.

#include "setup/machine/CurrentMachine.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <filesystem>
#include <fstream>
#include <string>

class MachineFixture : public testing::Test {
protected:
    void SetUp() override { openMachine(); }

    void TearDown() override
    {
        SetTheMachine(nullptr);
        folder_.reset();
    }

    // Opens a fresh machine (a new root) made from `profileText`, or the defaults.
    void openMachine(const std::optional<std::string>& profileText = std::nullopt)
    {
        SetTheMachine(nullptr);
        folder_ = std::make_unique<TemporaryFolder>("zv-machine", TemporaryFolder::memoryFolder());
        root_ = folder_->path() / "machine";
        SetTheMachine(Machine::open(root_, profileText));
    }

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& scratch() const { return folder_->path(); }
    std::filesystem::path drive(char letter = 'C') const { return root_ / "drives" / std::string(1, letter); }
    // The text of a hive file of the machine.
    std::string hive(const std::string& name = "HKEY_LOCAL_MACHINE") const { return readHostFile(root_ / "registry" / (name + ".reg")); }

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
    std::unique_ptr<TemporaryFolder> folder_;
    std::filesystem::path root_;
};
