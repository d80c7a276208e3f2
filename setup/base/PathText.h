#pragma once
// Windows path texts ("\" separates folders, ":" ends a drive).

#include <string>
#include <string_view>

// Adds one "\" when the last character is not one; "" stays "".
std::string IncludeTrailingBackslash(std::string_view path);
// Removes one trailing "\"; "" stays "".
std::string ExcludeTrailingBackslash(std::string_view path);
std::string RemoveQuotes(std::string_view text);
// RemoveQuotes, then one trailing "\" removed.
std::string StripPathQuotes(std::string_view path);
// The part after the last "\" or ":".
std::string ExtractFileName(std::string_view path);
// The part up to and including the last "\" or ":".
std::string ExtractFilePath(std::string_view path);
// The extension with its dot, "" when the name has none.
std::string ExtractFileExt(std::string_view path);
std::string ExtractExtNoDot(std::string_view path);
// The file name less its extension text, removed where that text first occurs in the name
// (so "a.bc.b" gives "ac.b": callers rely on it).
std::string FileNameWithoutExt(std::string_view path);
std::string PathOrFileName(std::string_view path, bool nameOnly);
std::string SubstitutePath(std::string_view path, bool flag);
// Every "\\" becomes "\"; a leading "\\" (a network path) stays.
std::string CollapseBackslashes(std::string_view path);
// FALSE when the name after the last "\" or ":" holds \ / : * ? " < > |.
bool IsValidFileName(std::string_view name);
// A path that stays below the folder it is joined to: not empty, no drive (no ":"), not
// starting with "\" or "/", no name between separators ("\" or "/") that climbs: only dots
// and blanks, two dots or more.
bool IsContainedRelativePath(std::string_view path);
