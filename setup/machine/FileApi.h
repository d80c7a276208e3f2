#pragma once
// File calls on the current machine with the Windows semantics the setup relies on: they
// answer false (or nothing) and set the thread's last error on failure. Read-only files
// refuse deletion and writing (5); files in use refuse writing and deletion (32) but can
// be renamed, and their mark follows the rename; a locked file (an image a running program
// holds) refuses renaming too. No file the machine writes, copies or moves gets the host's
// execute permission.

#include "platform/win32/WinTypes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;
inline constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400;
inline constexpr DWORD FILE_ATTRIBUTE_COMPRESSED = 0x800;
inline constexpr DWORD FILE_ATTRIBUTE_OFFLINE = 0x1000;
inline constexpr DWORD FILE_ATTRIBUTE_NOT_CONTENT_INDEXED = 0x2000;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
// The tag of a host symbolic link: a Microsoft tag with the name-surrogate bit.
inline constexpr DWORD IO_REPARSE_TAG_SYMLINK = 0xA000000C;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;
inline constexpr DWORD MOVEFILE_DELAY_UNTIL_REBOOT = 0x4;

inline constexpr UINT DRIVE_NO_ROOT_DIR = 1;
inline constexpr UINT DRIVE_REMOVABLE = 2;
inline constexpr UINT DRIVE_FIXED = 3;
inline constexpr UINT DRIVE_REMOTE = 4;
inline constexpr UINT DRIVE_CDROM = 5;

DWORD GetFileAttributes(std::string_view path);
bool SetFileAttributes(std::string_view path, DWORD attributes);
// Sets or clears the compressed attribute of a file or folder.
bool SetCompressedAttribute(std::string_view path, bool compressed);
// The overlay backing of a file (the file provider's algorithm, 0 to 3), or none; kept with
// the attributes, never shown among them.
bool SetExternalBacking(std::string_view path, std::optional<int> algorithm);
std::optional<int> GetExternalBacking(std::string_view path);

bool CreateDirectory(std::string_view path);
// An empty folder, or a link to a folder (the link goes, its target stays).
bool RemoveDirectory(std::string_view path);
bool DeleteFile(std::string_view path);

// Called after every chunk; answering false cancels the copy (ERROR_REQUEST_ABORTED) and
// removes the partial target.
using CopyProgress = std::function<bool(std::uint64_t copied, std::uint64_t total)>;
bool CopyFileEx(std::string_view source, std::string_view target, bool failIfExists, const CopyProgress& progress = {});
bool CopyFile(std::string_view source, std::string_view target, bool failIfExists);
// With MOVEFILE_DELAY_UNTIL_REBOOT the request waits for SimulateRestart (an empty target
// deletes the source then).
bool MoveFileEx(std::string_view source, std::string_view target, DWORD flags);
bool CreateHardLink(std::string_view newPath, std::string_view existing);
// Moves a host file from outside the machine (a private staging folder of the setup) to a
// machine path under the rules of a move onto it: the folder must exist and take files, an
// existing target is replaced only with `replace` and only when it may be written (read-only
// 5, in use 32). Another file system copies. Keeps the modification time.
bool MoveHostFileIn(const std::filesystem::path& hostSource, std::string_view target, bool replace);

struct FindData {
    std::string name;
    DWORD attributes = 0;
    DWORD reparseTag = 0;
    std::uint64_t size = 0;
    std::int64_t lastWriteTime = 0; // 100 ns since 1601, as FILETIME counts
};
// The entries of the mask's folder whose names match its last component ("*", "?"; "*.*"
// matches every name) by the case rule, in listing order; "." and ".." never appear.
std::optional<std::vector<FindData>> FindEntries(std::string_view mask);

bool GetDiskFreeSpaceEx(std::string_view path, std::uint64_t& freeBytes);
UINT GetDriveType(std::string_view rootPath);
bool GetFileSize(std::string_view path, std::uint64_t& size);
bool GetFileTime(std::string_view path, std::int64_t& lastWriteTime);
bool SetFileTime(std::string_view path, std::int64_t lastWriteTime);

// The whole file, or its first `limit` bytes.
std::optional<std::string> ReadFileContents(std::string_view path, std::size_t limit = std::string::npos);
// Creates or truncates the file.
bool WriteFileContents(std::string_view path, std::string_view bytes);
// Appends in one write, creating the file when it is missing.
bool AppendFileContents(std::string_view path, std::string_view bytes);
// Makes what was written to the file, or the entries made in the folder, survive a crash of
// the machine (an fsync of the host file).
bool FlushToDisk(std::string_view path);

// `locked`: the mark of a running program's image, which refuses renaming too.
bool MarkFileInUse(std::string_view path, bool locked = false);
// Ends the mark; a file to be deleted on close goes now.
bool ReleaseFileInUse(std::string_view path);
bool IsFileInUse(std::string_view path);
// Whether an existing file could be opened for reading and writing without sharing: not a
// folder, not read-only, not in use, and the token may read and write it.
bool CanOpenFileExclusively(std::string_view path);
// Deletes the file when its last holder lets go: now, or when a mark on it is released.
bool DeleteFileOnClose(std::string_view path);

struct PendingOperation {
    std::string source;
    std::string target; // empty: delete the source
};
std::vector<PendingOperation> PendingRestartOperations();
// Applies the restart requests in order (one whose source is gone is skipped), then ends
// every in-use mark.
void SimulateRestart();
