#pragma once
// A Windows path normalised as text, before anything touches the host: "X:\...",
// "\\?\X:\...", "\\server\share\...", "\\?\UNC\server\share\..." and paths relative to
// a current folder. "." and ".." are resolved within the drive or share, repeated
// separators dropped, and (except in "\\?\" paths) "/" read as "\" and each component's
// trailing dots and blanks dropped.

#include "platform/win32/WinTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WindowsPath {
    char drive = 0; // the drive letter, or 0 for a share
    std::string server;
    std::string share;
    std::vector<std::string> components;

    bool isShare() const { return drive == 0; }
    bool isRoot() const { return components.empty(); }
    // "C:\" or "\\server\share\".
    std::string rootText() const;
    // "C:\a\b", "C:\" for the root, "\\server\share\a"; the "\\?\" form ("\\?\C:\a.",
    // "\\?\UNC\server\share\a ") when a name ends in a dot or a blank or is a device name,
    // which the plain form would change, so that the text parses back to the same names.
    std::string text() const;
    // Same drive or share, by the case rule.
    bool sameVolume(const WindowsPath& other) const;
    std::optional<WindowsPath> parent() const;
    WindowsPath child(std::string_view name) const;
};

// Fails with ERROR_INVALID_NAME for a character a name may not hold, a device path or (in a
// plain path) a device name, and with ERROR_PATH_NOT_FOUND for an empty path.
std::optional<WindowsPath> ParseWindowsPath(std::string_view text, const WindowsPath& currentFolder, DWORD& error);
// The characters no name may hold: < > : " | ? * / and those below U+0020 ("/" separates
// names in plain paths and would separate them on the host).
bool IsValidNameComponent(std::string_view name);
// CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, with or without an extension: a device in a
// plain path, a name only in a "\\?\" path.
bool IsDeviceName(std::string_view name);
