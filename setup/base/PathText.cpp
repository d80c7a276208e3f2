/*
 * Takes Windows paths apart and tests them purely as text, without touching the file system. The
 * name functions share one split point, so the path part and the name part of a path always join
 * back to the original.
 */
#include "setup/base/PathText.h"

#include <algorithm>

namespace {

std::size_t nameStart(std::string_view path)
{
    // "/" does not split here: "a/b.txt" is one name, while "C:x" has the name "x".
    const std::size_t separator = path.find_last_of("\\:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

}

std::string IncludeTrailingBackslash(std::string_view path)
{
    std::string result(path);
    if (!result.empty() && result.back() != '\\')
        result += '\\';
    return result;
}

std::string ExcludeTrailingBackslash(std::string_view path)
{
    if (!path.empty() && path.back() == '\\')
        path.remove_suffix(1);
    return std::string(path);
}

std::string RemoveQuotes(std::string_view text)
{
    std::string result;
    for (char c : text) {
        if (c != '"')
            result += c;
    }
    return result;
}

std::string StripPathQuotes(std::string_view path)
{
    // The quotes go first, since a closing quote would hide the backslash before it.
    return ExcludeTrailingBackslash(RemoveQuotes(path));
}

std::string ExtractFileName(std::string_view path)
{
    return std::string(path.substr(nameStart(path)));
}

std::string ExtractFilePath(std::string_view path)
{
    return std::string(path.substr(0, nameStart(path)));
}

std::string ExtractFileExt(std::string_view path)
{
    const std::string_view name = path.substr(nameStart(path));
    // A leading dot counts too, so ".profile" is all extension and its name without extension is
    // empty.
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string ExtractExtNoDot(std::string_view path)
{
    const std::string extension = ExtractFileExt(path);
    return extension.empty() ? extension : extension.substr(1);
}

std::string FileNameWithoutExt(std::string_view path)
{
    std::string name = ExtractFileName(path);
    const std::string extension = ExtractFileExt(name);
    // The extension is the tail of `name`, so `find` always succeeds.
    if (!extension.empty())
        name.erase(name.find(extension), extension.size());
    return name;
}

std::string PathOrFileName(std::string_view path, bool nameOnly)
{
    return nameOnly ? ExtractFileName(path) : std::string(path);
}

std::string SubstitutePath(std::string_view path, bool)
{
    return std::string(path);
}

std::string CollapseBackslashes(std::string_view path)
{
    std::string result;
    if (path.starts_with("\\\\")) {
        result = "\\\\";
        path.remove_prefix(2);
    }
    // Pairs are halved in a single pass, so a run of four backslashes becomes two, not one.
    for (std::size_t i = 0; i < path.size(); ++i) {
        result += path[i];
        if (path[i] == '\\' && i + 1 < path.size() && path[i + 1] == '\\')
            ++i;
    }
    return result;
}

bool IsValidFileName(std::string_view name)
{
    // The part up to the last "\" or ":" is cut off first, so a full path can pass; an empty name
    // passes as well.
    return name.substr(nameStart(name)).find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

bool IsContainedRelativePath(std::string_view path)
{
    // A ":" is refused anywhere, not just after a drive letter.
    if (path.empty() || path.find(':') != std::string_view::npos || path.front() == '\\' || path.front() == '/')
        return false;
    std::size_t start = 0;
    // `<=` also gives a turn to the empty name after a final separator, which has no dots and
    // passes.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
        // Windows drops trailing dots and blanks, so "... " climbs as ".." does.
        const std::string_view name = path.substr(start, end - start);
        // "a\..\b" is refused although it would end inside the folder; "a..b" passes because of
        // its letters, and "." because it has one dot.
        if (name.find_first_not_of(". ") == std::string_view::npos && std::count(name.begin(), name.end(), '.') >= 2)
            return false;
        start = end + 1;
    }
    return true;
}
