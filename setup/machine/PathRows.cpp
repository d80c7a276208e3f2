#include "setup/machine/PathRows.h"

#include "setup/base/TextCase.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string_view> components(std::string_view path)
{
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t end = path.find('\\', from);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > from)
            parts.push_back(path.substr(from, end - from));
        from = end + 1;
    }
    return parts;
}

// How many bytes of `path` the components of `folder` take, or npos when `path` is not
// within `folder`.
std::size_t prefixLength(std::string_view path, std::string_view folder)
{
    const std::vector<std::string_view> pathParts = components(path);
    const std::vector<std::string_view> folderParts = components(folder);
    if (folderParts.size() > pathParts.size())
        return std::string_view::npos;
    for (std::size_t i = 0; i < folderParts.size(); ++i) {
        if (!SameText(pathParts[i], folderParts[i]))
            return std::string_view::npos;
    }
    if (folderParts.empty())
        return 0;
    const std::string_view last = pathParts[folderParts.size() - 1];
    return static_cast<std::size_t>(last.data() + last.size() - path.data());
}

}

bool PathIsWithin(std::string_view path, std::string_view folder)
{
    return prefixLength(path, folder) != std::string_view::npos;
}

const MetaFile::Row* FindPathRow(const MetaFile::Rows& rows, std::string_view path)
{
    for (const MetaFile::Row& row : rows) {
        if (PathIsWithin(row[0], path) && PathIsWithin(path, row[0]))
            return &row;
    }
    return nullptr;
}

void MovePathRows(const MetaFile& file, const std::string& from, const std::string& to)
{
    file.update([&](MetaFile::Rows& rows) {
        bool changed = false;
        for (MetaFile::Row& row : rows) {
            const std::size_t length = prefixLength(row[0], from);
            if (length == std::string::npos)
                continue;
            row[0] = to + row[0].substr(length);
            changed = true;
        }
        return changed;
    });
}

void ForgetPathRows(const MetaFile& file, const std::string& path)
{
    file.update([&](MetaFile::Rows& rows) {
        const auto removed = std::remove_if(rows.begin(), rows.end(), [&](const MetaFile::Row& row) { return PathIsWithin(row[0], path); });
        const bool changed = removed != rows.end();
        rows.erase(removed, rows.end());
        return changed;
    });
}
