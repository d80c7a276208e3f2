#pragma once
// Bookkeeping rows keyed by a machine path in their first field (attributes, files in
// use): they follow a rename of the path or of a folder above it, and go with a delete.

#include "setup/machine/MetaFile.h"

#include <string>
#include <string_view>

// The path equals `folder` or lies below it, by the case rule.
bool PathIsWithin(std::string_view path, std::string_view folder);
// Finds the row of exactly this path.
const MetaFile::Row* FindPathRow(const MetaFile::Rows& rows, std::string_view path);
void MovePathRows(const MetaFile& file, const std::string& from, const std::string& to);
void ForgetPathRows(const MetaFile& file, const std::string& path);
