/*
 * Gives registry tests short ways to call the Win32 functions and to read or plant the store files
 * behind them. Expected successes are checked inside the helpers, while open and the setters hand
 * the status back for the test to judge.
 */
#pragma once
// The registry tests' own helpers, on a registry of each test's own.

#include "platform/win32/Registry.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class RegistryFixture : public IsolatedRegistryTest {
protected:
    std::filesystem::path storeFile(const std::string& root) const { return RegistryFolder() / (root + ".reg"); }

    static std::string readFile(const std::filesystem::path& path)
    {
        // Binary mode keeps line ends and bytes as stored. A file that cannot be opened reads as
        // an empty string.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void writeFile(const std::filesystem::path& path, const std::string& text)
    {
        // The registry makes its folder only on the first write, so a test that plants a file
        // first needs it made here.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the next registry call
        // finds the whole text.
        std::ofstream(path, std::ios::binary) << text;
    }

    static HKEY create(const char* path, HKEY root = HKEY_CURRENT_USER)
    {
        // A failed expectation does not stop the test, which then gets a null key.
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS)
            << path;
        return key;
    }

    static LONG open(const char* path, HKEY& key, HKEY root = HKEY_CURRENT_USER)
    {
        return RegOpenKeyEx(root, path, 0, KEY_ALL_ACCESS, &key);
    }

    static LONG setBytes(HKEY key, const char* name, DWORD type, const std::vector<BYTE>& data)
    {
        return RegSetValueEx(key, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
    }

    static LONG setDword(HKEY key, const char* name, DWORD number)
    {
        return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    }

    static DWORD queryDword(HKEY key, const char* name)
    {
        DWORD number = 0;
        DWORD size = sizeof number;
        EXPECT_EQ(RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size), ERROR_SUCCESS)
            << name;
        return number;
    }

    // The names that RegEnumKeyEx lists, in its order.
    static std::vector<std::string> subkeyNames(HKEY key)
    {
        std::vector<std::string> names;
        char name[256];
        for (DWORD index = 0;; ++index) {
            // The call takes the buffer's size and answers the name's length in the same variable,
            // so it is set anew for each name.
            DWORD size = sizeof name;
            if (RegEnumKeyEx(key, index, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                return names;
            names.emplace_back(name, size);
        }
    }

    static std::vector<std::string> valueNames(HKEY key)
    {
        std::vector<std::string> names;
        char name[256];
        for (DWORD index = 0;; ++index) {
            // As in subkeyNames, the size must be reset each time, and any status but success ends
            // the list.
            DWORD size = sizeof name;
            if (RegEnumValue(key, index, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                return names;
            names.emplace_back(name, size);
        }
    }
};
