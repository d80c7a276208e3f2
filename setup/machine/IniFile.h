#pragma once
// The profile-file calls of Windows over the machine's files. Sections and keys are found by
// the case rule and keep their spelling; of twins the first wins. A value is read trimmed of
// blanks, one pair of surrounding double quotes dropped, and cut to the caller's buffer
// (its size counts UTF-16 units with the terminator). A line without "=" holds no key. A
// file that starts with a UTF-16LE byte-order mark stays UTF-16LE; any other, and a new one,
// is in the machine's ANSI code page ("?" for what it lacks). Nothing here raises.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An INI file's lines: UTF-16LE behind its byte-order mark, else in the code page.
struct IniText {
    bool utf16 = false;
    std::vector<std::string> lines;
};
IniText ReadIniText(std::string_view bytes, int codePage);
std::string WriteIniText(const IniText& ini, int codePage);
std::optional<std::string> FindIniValue(const std::vector<std::string>& lines, std::string_view section, std::string_view key, std::size_t bufferSize);
void SetIniValue(std::vector<std::string>& lines, std::string_view section, std::string_view key, const std::optional<std::string>& value);

// The key's value, or `fallback` when the file, section or key is missing.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view fallback, std::string_view file,
    std::size_t bufferSize);
// Sets the key (a missing section is appended, a missing key added at the end of its
// section), or deletes it when `value` is nothing. FALSE with the thread's last error when the
// file cannot be written.
bool WritePrivateProfileString(std::string_view section, std::string_view key, const std::optional<std::string>& value, std::string_view file);
