/*
 * Builds folder creation, linking and existence tests on the calls of FileApi.h and keeps no state
 * of its own. CreateDirectoryTree climbs by recursion to the first ancestor that exists and
 * creates the folders on the way back, each through CreateDirectoryLong. The durable form notes
 * the missing folders before it calls CreateDirectoryTree, because afterwards nothing tells a new
 * folder from an old one. LinkOrCopyFile tries the cheap link first and falls back on a copy.
 */
#include "setup/machine/FileUtilities.h"

#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"

#include <cctype>
#include <vector>

namespace {

// Both "C:\a" and "\\?\C:\a" give "C:". A share path gives "", so LinkOrCopyFile goes straight to
// the copy for it.
std::string driveOf(std::string_view path)
{
    if (path.starts_with("\\\\?\\"))
        path.remove_prefix(4);
    if (path.size() >= 2 && path[1] == ':')
        return std::string(path.substr(0, 2));
    return {};
}

}

std::string LongPathForm(std::string_view path)
{
    if (path.starts_with("\\\\?\\"))
        return std::string(path);
    // The "\\?\" test has to come first, since such a path also starts with two backslashes.
    // "\\server\share" becomes "\\?\UNC\server\share".
    if (path.starts_with("\\\\"))
        return "\\\\?\\UNC\\" + std::string(path.substr(2));
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
        return "\\\\?\\" + std::string(path);
    return std::string(path);
}

bool CreateDirectoryLong(std::string_view path)
{
    if (CreateDirectory(path))
        return true;
    const std::string prefixed = LongPathForm(path);
    return CreateDirectory(prefixed) || IsExistingDirectory(prefixed);
}

bool CreateDirectoryTree(std::string_view path)
{
    if (path.empty())
        throw InputOutputError(ERROR_PATH_NOT_FOUND, "Unable to create directory");
    const std::string folder = ExcludeTrailingBackslash(path);
    // A text of at most two units, such as "C:", counts as present without asking the machine;
    // this also ends the recursion at a drive.
    if (Utf16Length(folder) <= 2 || IsExistingDirectory(folder))
        return true;
    // A path that is its own parent would otherwise recurse without end.
    const std::string parent = ExcludeTrailingBackslash(ExtractFilePath(folder));
    if (parent == folder)
        return true;
    // A relative name has no parent part to create.
    if (!parent.empty() && !CreateDirectoryTree(parent))
        return false;
    return CreateDirectoryLong(folder);
}

bool CreateDirectoryTreeDurably(std::string_view path)
{
    // Filled from the deepest folder up: if only "C:\a" exists, "C:\a\b\c" gives "C:\a\b\c", then
    // "C:\a\b".
    std::vector<std::string> missing;
    for (std::string folder = ExcludeTrailingBackslash(path); !folder.empty() && !IsExistingDirectory(folder);) {
        const std::string parent = ExcludeTrailingBackslash(ExtractFilePath(folder));
        if (parent == folder)
            break;
        missing.push_back(folder);
        folder = parent;
    }
    if (!CreateDirectoryTree(path))
        return false;
    for (const std::string& folder : missing) {
        // A folder's entry lives in its parent, so for "C:\a\b" it is "C:\a\" that is flushed.
        if (!FlushToDisk(ExtractFilePath(folder)))
            return false;
    }
    return true;
}

// A path of 10 units needs a `bufferSize` of 11: with 11 the answer is 10, with 10 it is 11 and
// `buffer` stays untouched. An answer below `bufferSize` therefore means success.
DWORD GetShortPath(std::string_view longPath, std::string& buffer, DWORD bufferSize)
{
    const DWORD length = static_cast<DWORD>(Utf16Length(longPath));
    if (bufferSize < length + 1)
        return length + 1;
    buffer = longPath;
    return length;
}

std::string ShortPathOf(std::string_view longPath)
{
    return std::string(longPath);
}

bool LinkOrCopyFile(std::string_view existing, std::string_view newFile, bool failIfExists)
{
    const std::string drive = driveOf(existing);
    if (!drive.empty() && SameText(drive, driveOf(newFile))) {
        // CreateHardLink is not told of `failIfExists`, so the target is tested before it.
        if (failIfExists && IsExistingFile(newFile)) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return false;
        }
        if (CreateHardLink(newFile, existing))
            return true;
    }
    return CopyFile(existing, newFile, failIfExists);
}

bool IsExistingFile(std::string_view path)
{
    const DWORD attributes = GetFileAttributes(path);
    std::int64_t time = 0;
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) && GetFileTime(path, time);
}

bool IsExistingDirectory(std::string_view path)
{
    const DWORD attributes = GetFileAttributes(path);
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit too; without the first test a
    // missing path would pass as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsVirtualPcGuest()
{
    return TheMachine().profile().virtualPc;
}

bool IsVMwareGuest()
{
    return TheMachine().profile().vmware;
}
