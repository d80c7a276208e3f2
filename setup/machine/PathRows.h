#pragma once
// Bookkeeping rows keyed by a machine path in their first field (attributes, files in
// use): they follow a rename of the path or of a folder above it, and go with a delete.
// Such a table is made with PathRowKey, so that a batch finds its rows by path.

#include "setup/machine/MetaFile.h"
#include "setup/machine/WindowsPath.h"

#include <functional>
#include <string>
#include <string_view>

// The path equals `folder` or lies below it, by the case rule.
bool PathIsWithin(std::string_view path, std::string_view folder);
// A path's key: its volume and names upper-cased, joined by "" ("C:\A\B", "\SERVER\SHARE\A"),
// so that two paths are the same by the case rule exactly when their keys are equal, and a
// path lies below a folder when its key continues the folder's after a ""; "" when the text
// is no whole path.
std::string PathKey(std::string_view path);
std::string PathKey(const WindowsPath& path);
std::string PathRowKey(const MetaFile::Row& row);
// Finds the row of exactly this path.
const MetaFile::Row* FindPathRow(const MetaFile::Rows& rows, std::string_view path);
// `column` holds the path; `applies` picks the rows that hold one (all when empty). A table
// keyed by PathRowKey is changed by key when the path is its first field for every row.
using PathRowFilter = std::function<bool(const MetaFile::Row&)>;
void MovePathRows(const MetaFile& file, const std::string& from, const std::string& to, std::size_t column = 0, const PathRowFilter& applies = {});
void ForgetPathRows(const MetaFile& file, const std::string& path, std::size_t column = 0, const PathRowFilter& applies = {});
