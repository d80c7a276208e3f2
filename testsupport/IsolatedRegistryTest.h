#pragma once
// Gives each test a registry of its own: a fresh folder (created on the first write) below
// the one the test main chose, with fresh process-wide registry state. The folder goes
// when the test ends, whether its assertions held or not, so nothing leaks into the next.

#include "platform/win32/RegistryState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class IsolatedRegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        m_base = std::getenv("ZV_REGISTRY_DIR");
        m_folder = m_base / (std::string(test->test_suite_name()) + "." + test->name());
        PointRegistryAt(m_folder);
    }

    void TearDown() override
    {
        PointRegistryAt(m_base);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    static void PointRegistryAt(const std::filesystem::path& folder)
    {
        setenv("ZV_REGISTRY_DIR", folder.c_str(), 1);
        RegistryState::reset();
    }

    const std::filesystem::path& RegistryFolder() const { return m_folder; }

private:
    std::filesystem::path m_base;
    std::filesystem::path m_folder;
};
