#pragma once
// Which of two files is newer, with the texts the overwrite question shows. A version of
// 0.0.0.0 (or none) is no version information: when the second file has none the dates
// decide, when only the first has none it is not newer; else the versions, part by part
// (equal versions: not newer). Dates are shown as "YYYY-MM-DD hh:mm:ss" local time.

#include <functional>
#include <string>

struct FileComparison {
    bool sourceNewer = false;
    std::string sourceVersion;
    std::string targetVersion;
    std::string sourceDate;
    std::string targetDate;
};

using FileComparer = std::function<FileComparison(const std::string& source, const std::string& target)>;

FileComparison CompareFileVersions(const std::string& source, const std::string& target);
