#pragma once
// Which of two files is newer, with the texts the overwrite question shows: the version
// resources first (a file without one is older than one with it), then the dates.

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
