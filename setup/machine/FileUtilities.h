#pragma once
// Folder creation, short paths, link-or-copy and existence tests over the current machine.

#include "platform/win32/WinTypes.h"

#include <string>
#include <string_view>

// Creates one folder; then tries the "\\?\" form; TRUE also when that exists as a folder.
bool CreateDirectoryLong(std::string_view path);
// Creates the folder and every missing parent, the top first. An empty path raises
// InputOutputError (code 3, "Unable to create directory").
bool CreateDirectoryTree(std::string_view path);
// The same, each new folder's entry synced to the disk in its parent.
bool CreateDirectoryTreeDurably(std::string_view path);
// The machine has no 8.3 names: the short form of an existing path is the path itself.
// Answers the length written into `buffer`, or the size needed (with the terminator) when
// `bufferSize` (UTF-16 units) is too small.
DWORD GetShortPath(std::string_view longPath, std::string& buffer, DWORD bufferSize);
std::string ShortPathOf(std::string_view longPath);
// A hard link on one drive, else a copy; with `failIfExists` an existing target answers
// FALSE with ERROR_ALREADY_EXISTS.
bool LinkOrCopyFile(std::string_view existing, std::string_view newFile, bool failIfExists);
bool IsExistingFile(std::string_view path);
bool IsExistingDirectory(std::string_view path);
// Answered from the machine's profile: the guest probes of the real machines are
// privileged x86 instructions that fault here.
bool IsVirtualPcGuest();
bool IsVMwareGuest();
// "\\?\X:\..." or "\\?\UNC\server\share\..." of an absolute path; others as they are.
std::string LongPathForm(std::string_view path);
