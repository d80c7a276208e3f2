/*
 * Compares two files by version, or by date when the target has no version, and prepares the
 * display texts along the way. Each value is read once as an optional, and both the texts and the
 * decision come from it, so a missing value shows as a placeholder text and still has a defined
 * place in the comparison.
 */
#include "setup/operations/FileComparison.h"

#include "setup/engine/UiTextTable.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/FileVersion.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace {

std::optional<FileVersionNumbers> versionOf(const std::string& path)
{
    FileVersionNumbers numbers;
    // A failed read and an all-zero version are treated alike, so the callers have a single case
    // for "no version".
    if (!GetFileVersionNumbers(path, numbers) || (numbers.versionMS == 0 && numbers.versionLS == 0))
        return std::nullopt;
    return numbers;
}

std::string versionText(const std::optional<FileVersionNumbers>& version)
{
    if (!version)
        return UiText(UiTextLine::NoVersionInformation);
    return std::to_string(version->major) + "." + std::to_string(version->minor) + "." + std::to_string(version->release) + "."
        + std::to_string(version->build);
}

std::optional<std::int64_t> dateOf(const std::string& path)
{
    std::int64_t time = 0;
    if (!GetFileTime(path, time))
        return std::nullopt;
    return time;
}

// "YYYY-MM-DD hh:mm:ss" (local time) of a FILETIME count.
std::string dateText(const std::optional<std::int64_t>& fileTime)
{
    if (!fileTime)
        return UiText(UiTextLine::UnknownDate);
    constexpr std::int64_t UnixEpoch = 116444736000000000;
    // A FILETIME counts 100-nanosecond steps from 1601; the constant is that count at the start of
    // 1970. 116444736010000000 leaves 10000000 steps, which is 1 second after it.
    const std::time_t seconds = static_cast<std::time_t>((*fileTime - UnixEpoch) / 10000000);
    std::tm parts{};
    if (!localtime_r(&seconds, &parts))
        return UiText(UiTextLine::UnknownDate);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
        parts.tm_min, parts.tm_sec);
    return text;
}

std::uint64_t versionNumber(const FileVersionNumbers& version)
{
    // The upper half decides first: versionMS 2 with versionLS 0 beats versionMS 1 with any
    // versionLS.
    return (static_cast<std::uint64_t>(version.versionMS) << 32) | version.versionLS;
}

}

FileComparison CompareFileVersions(const std::string& source, const std::string& target)
{
    const std::optional<FileVersionNumbers> sourceVersion = versionOf(source);
    const std::optional<FileVersionNumbers> targetVersion = versionOf(target);
    const std::optional<std::int64_t> sourceDate = dateOf(source);
    const std::optional<std::int64_t> targetDate = dateOf(target);
    FileComparison comparison{false, versionText(sourceVersion), versionText(targetVersion), dateText(sourceDate), dateText(targetDate)};
    // A missing date counts as 0, so a dated source beats a target without a date, and two missing
    // dates are not newer. If only the source lacks a version, neither branch applies and
    // sourceNewer stays false.
    if (!targetVersion)
        comparison.sourceNewer = targetDate.value_or(0) < sourceDate.value_or(0);
    else if (sourceVersion)
        comparison.sourceNewer = versionNumber(*sourceVersion) > versionNumber(*targetVersion);
    return comparison;
}
