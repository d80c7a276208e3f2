#pragma once
// The version resource of a PE file of the machine: the MZ and PE headers, the resource
// directory, the first language of RT_VERSION and its fixed file information. Every offset
// and size read from the file is checked against it first.

#include <cstdint>
#include <string_view>

struct FileVersionNumbers {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t release = 0;
    std::uint16_t build = 0;
    std::uint32_t versionMS = 0;
    std::uint32_t versionLS = 0;
};

// FALSE only when the file has no version resource; zeros when it cannot be read or has no
// fixed information.
bool ReadFileVersionNumbers(std::string_view fileBytes, FileVersionNumbers& numbers);
bool GetFileVersionNumbers(std::string_view path, FileVersionNumbers& numbers);
