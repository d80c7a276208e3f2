#pragma once
// Bookkeeping rows keyed by a machine path in their first field (attributes, files in
// use): they follow a rename of the path or of a folder above it, and go with a delete.

#include "setup/machine/MetaFile.h"

#include <functional>
#include <string>
#include <string_view>

// The path equals `folder` or lies below it, by the case rule.
bool PathIsWithin(std::string_view path, std::string_view folder);
// Finds the row of exactly this path.
const MetaFile::Row* FindPathRow(const MetaFile::Rows& rows, std::string_view path);
// `column` holds the path; `applies` picks the rows that hold one (all when empty).
using PathRowFilter = std::function<bool(const MetaFile::Row&)>;
void MovePathRows(const MetaFile& file, const std::string& from, const std::string& to, std::size_t column = 0, const PathRowFilter& applies = {});
void ForgetPathRows(const MetaFile& file, const std::string& path, std::size_t column = 0, const PathRowFilter& applies = {});
