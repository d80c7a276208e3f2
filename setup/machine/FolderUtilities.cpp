/*
 * Deletes, lists and searches folder trees of the current machine, and answers questions about
 * sizes, folders and compression. The tree functions take a folder's entries as a finished list
 * before they act on them, so deleting does not disturb the loop. They call themselves or each
 * other for sub-folders, and each level opens its own MachineBatch, nested in the caller's.
 * DeleteTreeLong removes a folder with its contents; EmptyDirectory uses it and then makes the
 * folder again. Failures of single deletions are passed over, so a true answer does not prove that
 * everything went.
 */
#include "setup/machine/FolderUtilities.h"

#include "setup/base/CodePage.h"
#include "setup/base/PathText.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineBatch.h"
#include "setup/machine/IniFile.h"

#include <optional>

namespace {

bool isFolderEntry(const FindData& entry)
{
    return (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Bit 31 marks a Microsoft tag and bit 29 a name surrogate, an entry that stands for another path.
// IO_REPARSE_TAG_SYMLINK (0xA000000C) has both.
bool isNameSurrogateLink(const FindData& entry)
{
    return (entry.attributes & FILE_ATTRIBUTE_REPARSE_POINT) && (entry.reparseTag & 0x80000000u) && (entry.reparseTag & 0x20000000u);
}

std::vector<FindData> entriesOf(std::string_view mask)
{
    return FindEntries(mask).value_or(std::vector<FindData>());
}

// The attributes are reset first because a read-only file refuses deletion. A file in use is still
// there afterwards and is left to go when its last holder lets go.
void deleteFile(const std::string& path)
{
    TakeOwnershipForDelete(path, false);
    SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
    DeleteFile(path);
    if (IsExistingFile(path))
        DeleteFileOnClose(path);
}

}

bool IsRootOrInvalidFolder(std::string_view folder)
{
    if (folder.empty())
        return true;
    const std::optional<WindowsPath> path = TheMachine().parse(folder);
    return !path || path->isRoot();
}

std::uint64_t GetFreeDiskSpace(std::string_view path)
{
    std::uint64_t freeBytes = 0;
    // 0 can mean a full drive as well as a failed query.
    return GetDiskFreeSpaceEx(path, freeBytes) ? freeBytes : 0;
}

void DeleteFileOnReboot(std::string_view path)
{
    if (TheMachine().profile().isNt())
        MoveFileEx(path, "", MOVEFILE_DELAY_UNTIL_REBOOT);
    else
        WritePrivateProfileString("Rename", "NUL", ShortPathOf(path), IncludeTrailingBackslash(TheMachine().environmentValue("windir")) + "wininit.ini");
}

bool TakeOwnershipForDelete(std::string_view, bool)
{
    return true;
}

bool EmptyDirectory(std::string_view folder, bool recursive)
{
    if (IsRootOrInvalidFolder(folder))
        return false;
    if (!recursive) {
        DeleteFilesIn(folder, false);
        return true;
    }
    // The tree goes together with its folder, hence the new creation. CreateDirectoryTree also
    // accepts a folder that could not be removed, and creates one that was missing from the start.
    DeleteTreeLong(LongPathForm(folder) + "\\*.*", false);
    CreateDirectoryTree(folder);
    return true;
}

bool DeleteTreeLong(std::string_view mask, bool followLinks)
{
    // Only the folder part of the mask counts: "C:\Temp\*.txt" deletes all of "C:\Temp", not just
    // the text files.
    const std::string folder = ExtractFilePath(mask);
    if (IsRootOrInvalidFolder(ExcludeTrailingBackslash(folder)))
        return false;
    if (!IsExistingDirectory(folder))
        return true;
    const MachineBatch batch;
    for (const FindData& entry : entriesOf(folder + "*.*")) {
        const std::string path = folder + entry.name;
        if (!isFolderEntry(entry)) {
            deleteFile(path);
        } else if (isNameSurrogateLink(entry) && !followLinks) {
            // RemoveDirectory on a link takes the link alone, so what it points to is kept by not
            // descending here.
            TakeOwnershipForDelete(path, false);
            SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
            RemoveDirectory(path);
        } else {
            // The call removes the sub-folder itself as its last step, so nothing is left to do
            // here.
            DeleteTreeLong(path + "\\*.*", followLinks);
        }
    }
    TakeOwnershipForDelete(folder, false);
    SetFileAttributes(folder, FILE_ATTRIBUTE_NORMAL);
    // Only an empty folder can be removed, so one file that stays keeps every folder above it, up
    // to the mask's own.
    RemoveDirectory(ExcludeTrailingBackslash(folder));
    return true;
}

// Does not test for a root itself; EmptyDirectory does so before it calls.
void DeleteFilesIn(std::string_view folder, bool recursive)
{
    const std::string base = IncludeTrailingBackslash(folder);
    const MachineBatch batch;
    for (const FindData& entry : entriesOf(base + "*.*")) {
        const std::string path = base + entry.name;
        if (!isFolderEntry(entry)) {
            SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
            DeleteFile(path);
            if (IsExistingFile(path))
                DeleteFileOnClose(path);
        } else if (recursive) {
            // EmptyDirectory leaves the sub-folder standing but empty, so it still has to be
            // removed.
            EmptyDirectory(path, true);
            RemoveDirectory(path);
        }
    }
}

// For "C:\a" holding "b\c" and "d", the recursive result has "C:\a\b\c" before "C:\a\b", so a
// caller can remove folders in this order and find each one already empty of sub-folders.
std::vector<std::string> ListSubfolders(std::string_view folder, bool recursive)
{
    const std::string base = IncludeTrailingBackslash(folder);
    const MachineBatch batch;
    std::vector<std::string> result;
    for (const FindData& entry : entriesOf(base + "*.*")) {
        if (!isFolderEntry(entry))
            continue;
        const std::string path = base + entry.name;
        if (recursive) {
            const std::vector<std::string> below = ListSubfolders(path, true);
            result.insert(result.end(), below.begin(), below.end());
        }
        result.push_back(path);
    }
    return result;
}

std::vector<std::string> FindFiles(std::string_view mask, bool recursive)
{
    const std::string folder = ExtractFilePath(mask);
    const std::string pattern = ExtractFileName(mask);
    const MachineBatch batch;
    std::vector<std::string> result;
    if (recursive) {
        // Only direct sub-folders are listed, because FindFiles descends by itself; a recursive
        // list would visit deeper folders more than once. The pattern applies to file names, so a
        // sub-folder is searched whatever its name.
        for (const std::string& subfolder : ListSubfolders(folder, false)) {
            const std::vector<std::string> below = FindFiles(subfolder + "\\" + pattern, true);
            result.insert(result.end(), below.begin(), below.end());
        }
    }
    for (const FindData& entry : entriesOf(mask)) {
        if (!isFolderEntry(entry))
            result.push_back(folder + entry.name);
    }
    return result;
}

std::vector<std::string> ListFiles(std::string_view mask, bool recursive)
{
    return FindFiles(mask, recursive);
}

std::vector<std::string> ListFilesShortNames(std::string_view mask, bool recursive)
{
    const int oem = TheMachine().profile().oemCodePage;
    std::vector<std::string> result;
    // The file name goes to the OEM code page and back, while the folder part is taken from the
    // unconverted path. A name with characters outside that page may come back changed and then no
    // longer opens the file.
    for (const std::string& path : ListFiles(mask, recursive))
        result.push_back(ExtractFilePath(path) + ExtractFileName(CodePageToText(WideToOemText(ShortPathOf(path), oem), oem)));
    return result;
}

bool SetDeviceCompression(std::string_view path, int format)
{
    // Only zero or non-zero matters: every non-zero format sets the same attribute.
    return SetCompressedAttribute(path, format != 0);
}

int SetFolderCompression(std::string_view path, bool on)
{
    // The result is dropped: the answer is 0 even when the attribute could not be set.
    SetDeviceCompression(path, on ? 2 : 0);
    return 0;
}

// Unlike IsExistingFile, this asks with the long form and does not need the file time to be
// readable.
bool IsExistingFileLong(std::string_view path)
{
    const DWORD attributes = GetFileAttributes(LongPathForm(path));
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string GetSystemWow64Folder()
{
    return TheMachine().profile().isNativeArchitecture64Bit() ? "C:\\Windows\\SysWOW64" : "";
}

std::string GetCurrentFolder()
{
    return IncludeTrailingBackslash(TheMachine().currentFolder().text());
}

std::uint64_t GetFileSize64(std::string_view path)
{
    std::uint64_t size = 0;
    // An empty file and a failed query both give 0, so existence needs a test of its own.
    return GetFileSize(LongPathForm(path), size) ? size : 0;
}
