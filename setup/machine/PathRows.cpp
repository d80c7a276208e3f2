/*
 * Compares machine paths by volume and components, and uses this to find, move and drop table rows
 * that hold a path. Text goes through rowPath first, and text that does not parse matches nothing.
 * MovePathRows and ForgetPathRows each have two ways: a keyed table is changed through the key
 * that PathKey builds, while other tables, other columns and filtered calls scan the rows in an
 * update.
 */
#include "setup/machine/PathRows.h"

#include "platform/win32/WinError.h"
#include "setup/base/TextCase.h"
#include "setup/machine/WindowsPath.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// Rows hold whole paths, in the plain or the "\\?\" form, so both read the same.
std::optional<WindowsPath> rowPath(std::string_view text)
{
    DWORD error = ERROR_SUCCESS;
    return ParseWindowsPath(text, WindowsPath{}, error);
}

// Comparing whole components keeps "C:\AB" out of "C:\A", which a plain text prefix test would let
// in. A path is within itself.
bool within(const WindowsPath& path, const WindowsPath& folder)
{
    // The length check must come before std::equal, which reads as many components from the path
    // as the folder has.
    if (!path.sameVolume(folder) || folder.components.size() > path.components.size())
        return false;
    return std::equal(folder.components.begin(), folder.components.end(), path.components.begin(),
        [](const std::string& a, const std::string& b) { return SameText(a, b); });
}

}

std::string PathKey(std::string_view path)
{
    const std::optional<WindowsPath> parsed = rowPath(path);
    return parsed ? PathKey(*parsed) : std::string();
}

std::string PathKey(const WindowsPath& path)
{
    // "c:\Temp\a.txt" becomes "C:\TEMP\A.TXT". A drive's root is just "C:", with no trailing
    // backslash, because each component brings its own.
    std::string key = path.isShare() ? "\\\\" + UpperCase(path.server) + "\\" + UpperCase(path.share)
                                     : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path.drive)))) + ":";
    for (const std::string& component : path.components)
        key += "\\" + UpperCase(component);
    return key;
}

std::string PathRowKey(const MetaFile::Row& row)
{
    return row.empty() ? std::string() : PathKey(row[0]);
}

bool PathIsWithin(std::string_view path, std::string_view folder)
{
    const std::optional<WindowsPath> parsedPath = rowPath(path);
    const std::optional<WindowsPath> parsedFolder = rowPath(folder);
    return parsedPath && parsedFolder && within(*parsedPath, *parsedFolder);
}

const MetaFile::Row* FindPathRow(const MetaFile::Rows& rows, std::string_view path)
{
    const std::optional<WindowsPath> wanted = rowPath(path);
    if (!wanted)
        return nullptr;
    for (const MetaFile::Row& row : rows) {
        const std::optional<WindowsPath> rowsPath = rowPath(row[0]);
        // Being within a folder of equal depth means being the same path, so rows below the wanted
        // path are passed over.
        if (rowsPath && rowsPath->components.size() == wanted->components.size() && within(*rowsPath, *wanted))
            return &row;
    }
    return nullptr;
}

void MovePathRows(const MetaFile& file, const std::string& from, const std::string& to, std::size_t column, const PathRowFilter& applies)
{
    const std::optional<WindowsPath> source = rowPath(from);
    const std::optional<WindowsPath> target = rowPath(to);
    if (!source || !target)
        return;
    // Puts the target in place of the source's leading components: moving "C:\A" to "D:\B\C" turns
    // "C:\A\x\y.txt" into "D:\B\C\x\y.txt". The text must parse and lie within the source, as
    // neither is checked here.
    const auto moved = [&](const std::string& text) {
        const std::optional<WindowsPath> path = rowPath(text);
        WindowsPath result = *target;
        result.components.insert(result.components.end(), path->components.begin() + static_cast<std::ptrdiff_t>(source->components.size()),
            path->components.end());
        return result.text();
    };
    // The key is built from the first field alone, so this way is open only when that field is the
    // path and no filter has to see the rows.
    if (file.keyed() && column == 0 && !applies) {
        file.changeWithin(PathKey(from), [&](const MetaFile::Row& row) -> std::optional<MetaFile::Row> {
            MetaFile::Row changed = row;
            changed[0] = moved(row[0]);
            return changed;
        });
        return;
    }
    file.update([&](MetaFile::Rows& rows) {
        bool changed = false;
        for (MetaFile::Row& row : rows) {
            // The filter runs before the column is read, since rows it turns down need not hold a
            // path there.
            if (applies && !applies(row))
                continue;
            const std::optional<WindowsPath> path = rowPath(row[column]);
            if (!path || !within(*path, *source))
                continue;
            row[column] = moved(row[column]);
            changed = true;
        }
        return changed;
    });
}

void ForgetPathRows(const MetaFile& file, const std::string& path, std::size_t column, const PathRowFilter& applies)
{
    if (file.keyed() && column == 0 && !applies) {
        // Answering nothing for a row drops it.
        file.changeWithin(PathKey(path), [](const MetaFile::Row&) { return std::nullopt; });
        return;
    }
    file.update([&](MetaFile::Rows& rows) {
        const auto removed = std::remove_if(rows.begin(), rows.end(),
            [&](const MetaFile::Row& row) { return (!applies || applies(row)) && PathIsWithin(row[column], path); });
        // This has to be settled before the erase, which invalidates the iterator.
        const bool changed = removed != rows.end();
        rows.erase(removed, rows.end());
        return changed;
    });
}
