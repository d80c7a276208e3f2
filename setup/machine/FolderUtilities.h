#pragma once
// Disk space, deletion of whole trees, file lists and compression over the current machine.
// The deletion functions report no single failure: what cannot be deleted stays.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A drive or share root, or a path that does not parse: never the aim of a deletion.
bool IsRootOrInvalidFolder(std::string_view folder);
// Bytes free on the drive of the path; 0 when it cannot be queried.
std::uint64_t GetFreeDiskSpace(std::string_view path);
// Deleted at the next restart (on 9x through the Windows folder's wininit.ini).
void DeleteFileOnReboot(std::string_view path);
// TRUE without change until the machine keeps owners and access lists.
bool TakeOwnershipForDelete(std::string_view path, bool skipGrant);
// With `recursive` the folder's tree is deleted and the folder made again empty; without,
// only the files directly inside go. A drive root, a share root or "" is refused: FALSE.
bool EmptyDirectory(std::string_view folder, bool recursive);
// Deletes the mask's folder with everything under it; links are removed, never followed
// unless `followLinks`. A drive root, a share root or an empty folder part is refused.
bool DeleteTreeLong(std::string_view mask, bool followLinks);
void DeleteFilesIn(std::string_view folder, bool recursive);

// Full paths without trailing "\"; with `recursive` each sub-folder's descendants come
// just before it.
std::vector<std::string> ListSubfolders(std::string_view folder, bool recursive);
// With `recursive` the matches of every sub-folder tree first, then the mask's folder's.
std::vector<std::string> FindFiles(std::string_view mask, bool recursive);
std::vector<std::string> ListFiles(std::string_view mask, bool recursive);
// As ListFiles, each file named by its short name as the OEM code page shows it.
std::vector<std::string> ListFilesShortNames(std::string_view mask, bool recursive);

bool SetDeviceCompression(std::string_view path, int format);
int SetFolderCompression(std::string_view path, bool on);

bool IsExistingFileLong(std::string_view path);
// "C:\Windows\SysWOW64" on a 64-bit machine, else "".
std::string GetSystemWow64Folder();
// The current folder with a trailing "\".
std::string GetCurrentFolder();
// 0 for a missing file.
std::uint64_t GetFileSize64(std::string_view path);
