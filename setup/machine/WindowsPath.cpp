/*
 * Parses Windows path text into a drive or share plus a list of components, and turns that back
 * into text. ParseWindowsPath picks the form, parseShare and parseDrive take the root, and
 * appendComponents resolves the rest. The `verbatim` flag marks the "\\?\" form, whose names keep
 * trailing dots, blanks and device names. The error argument is set only on failure.
 */
#include "setup/machine/WindowsPath.h"

#include "platform/win32/WinError.h"
#include "setup/base/TextCase.h"

#include <algorithm>
#include <cctype>

namespace {

// Gives at least one part, even for empty text, so parseShare may read parts[0]. Empty parts are
// kept: "a\\b" split at both backslashes gives "a", "" and "b".
std::vector<std::string> splitAtBackslashes(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find('\\', from);
        if (end == std::string_view::npos)
            end = text.size();
        parts.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    return parts;
}

bool isDriveStart(std::string_view text)
{
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

}

bool IsDeviceName(std::string_view name)
{
    // The test covers the name up to its first dot without trailing blanks, so "nul.txt" and "con
    // .log" are devices while "com10" is not.
    std::string base(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    for (char& c : base)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL")
        return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' && base[3] <= '9';
}

namespace {

// Whether the plain form keeps the name as it is: it drops trailing dots and blanks and
// reads device names as devices.
bool plainFormKeeps(const std::string& name)
{
    return !name.empty() && name.back() != '.' && name.back() != ' ' && !IsDeviceName(name);
}

// Adds `parts` to `path`, resolving "." and ".." without leaving the root.
bool appendComponents(WindowsPath& path, const std::vector<std::string>& parts, bool verbatim, DWORD& error)
{
    for (std::string part : parts) {
        if (!verbatim) {
            while (!part.empty() && (part.back() == '.' || part.back() == ' ') && part != "." && part != "..")
                part.pop_back();
        }
        // Skipping empty parts drops doubled, leading and trailing backslashes.
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (!path.components.empty())
                path.components.pop_back();
            continue;
        }
        if (!IsValidNameComponent(part) || (!verbatim && IsDeviceName(part))) {
            error = ERROR_INVALID_NAME;
            return false;
        }
        path.components.push_back(part);
    }
    return true;
}

bool validShareName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && IsValidNameComponent(name);
}

// "server\share\rest..." after the leading "\\" (or "\\?\UNC\").
std::optional<WindowsPath> parseShare(std::string_view text, bool verbatim, DWORD& error)
{
    std::vector<std::string> parts = splitAtBackslashes(text);
    WindowsPath path;
    path.server = parts[0];
    path.share = parts.size() > 1 ? parts[1] : std::string();
    if (path.server.empty() || !validShareName(path.server)) {
        error = path.server.empty() ? ERROR_BAD_NETPATH : ERROR_INVALID_NAME;
        return std::nullopt;
    }
    if (!validShareName(path.share)) {
        error = path.share.empty() ? ERROR_BAD_NET_NAME : ERROR_INVALID_NAME;
        return std::nullopt;
    }
    // Both parts exist here, since a missing share name was refused above.
    parts.erase(parts.begin(), parts.begin() + 2);
    if (!appendComponents(path, parts, verbatim, error))
        return std::nullopt;
    return path;
}

std::optional<WindowsPath> parseDrive(std::string_view text, bool verbatim, DWORD& error)
{
    WindowsPath path;
    path.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (!appendComponents(path, splitAtBackslashes(text.substr(2)), verbatim, error))
        return std::nullopt;
    return path;
}

}

std::string WindowsPath::rootText() const
{
    if (isShare())
        return "\\\\" + server + "\\" + share + "\\";
    return std::string(1, drive) + ":\\";
}

std::string WindowsPath::text() const
{
    std::string result = rootText();
    // A name such as "aux" would not survive plain parsing, so the path becomes "\\?\C:\aux". For
    // a share, substr(2) drops the leading backslashes: "\\srv\data\" becomes "\\?\UNC\srv\data\".
    if (!std::all_of(components.begin(), components.end(), plainFormKeeps))
        result = isShare() ? "\\\\?\\UNC\\" + result.substr(2) : "\\\\?\\" + result;
    // The root text already ends in a backslash, so the first component gets none.
    for (std::size_t i = 0; i < components.size(); ++i)
        result += (i == 0 ? "" : "\\") + components[i];
    return result;
}

bool WindowsPath::sameVolume(const WindowsPath& other) const
{
    if (isShare() != other.isShare())
        return false;
    // Letters compare directly because parseDrive stores them in upper case.
    if (!isShare())
        return drive == other.drive;
    return SameText(server, other.server) && SameText(share, other.share);
}

std::optional<WindowsPath> WindowsPath::parent() const
{
    if (components.empty())
        return std::nullopt;
    WindowsPath result = *this;
    result.components.pop_back();
    return result;
}

// The name is added as a single component, without splitting, trimming or checking it, so the
// caller must pass one valid name.
WindowsPath WindowsPath::child(std::string_view name) const
{
    WindowsPath result = *this;
    result.components.emplace_back(name);
    return result;
}

// Refuses control characters and the listed marks. An empty name and a backslash pass, so callers
// test for those themselves. The unsigned cast lets UTF-8 bytes above 0x7F through.
bool IsValidNameComponent(std::string_view name)
{
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"|?*/").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

std::optional<WindowsPath> ParseWindowsPath(std::string_view text, const WindowsPath& currentFolder, DWORD& error)
{
    if (text.empty()) {
        error = ERROR_PATH_NOT_FOUND;
        return std::nullopt;
    }
    // Tested before slashes are converted: in this form "/" is no separator, and a component
    // holding one is refused.
    if (text.starts_with("\\\\?\\")) {
        const std::string_view rest = text.substr(4);
        if (rest.size() >= 4 && SameText(rest.substr(0, 4), "UNC\\"))
            return parseShare(rest.substr(4), true, error);
        if (isDriveStart(rest) && (rest.size() == 2 || rest[2] == '\\'))
            return parseDrive(rest, true, error);
        error = ERROR_INVALID_NAME;
        return std::nullopt;
    }
    std::string slashed(text);
    for (char& c : slashed) {
        if (c == '/')
            c = '\\';
    }
    const std::string_view path = slashed;
    if (path.starts_with("\\\\")) {
        // Device paths, and the "\\?\" prefix spelled with forward slashes, are refused.
        if (path.starts_with("\\\\.\\") || path.starts_with("\\\\?\\") || path == "\\\\." || path == "\\\\?") {
            error = ERROR_INVALID_NAME;
            return std::nullopt;
        }
        return parseShare(path.substr(2), false, error);
    }
    if (isDriveStart(path))
        return parseDrive(path, false, error);
    // From the current folder C:\a\b, "..\c" gives C:\a\c. A leading backslash keeps just the
    // drive or share, so "\c" gives C:\c.
    WindowsPath result = currentFolder;
    if (path.starts_with("\\"))
        result.components.clear();
    if (!appendComponents(result, splitAtBackslashes(path), false, error))
        return std::nullopt;
    return result;
}
