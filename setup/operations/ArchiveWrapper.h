#pragma once
// The setup's archive calls: creating, extracting, testing, listing and thinning 7-Zip
// archives of the machine (SevenZipProcess.h runs the engine). Every call answers true on
// success and reports failure through its error text ("#" and the library's code, or a
// message), cleared at the start. Absent lists are null; absent callbacks are empty and the
// defaults below stand in. Format codes: 0 7z, 1 zip, 4 tar, 5 gzip, 6 bzip2, 130 xz, 132
// wim; update modes: 0 add and replace, 1 update newer files, 2 freshen files already held.
// Nothing is extracted outside its destination: a member named absolutely, with a drive or
// share, climbing with "..", naming a device or being a link refuses the archive ("#1020"),
// each such member named in the setup log with its reason. A failure of 7-Zip (a damaged
// archive) leaves the log line of what 7-Zip said of the archive.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Current item, bytes done and in total; 0 stops.
using ArchiveProgress = std::function<int(const std::string& item, std::uint64_t done, std::uint64_t total)>;
// 0 stops.
using ArchiveContinue = std::function<int()>;
// For a member whose target exists: 4 replaces it, anything else keeps it.
using ArchiveOverwrite = std::function<int()>;
// 1 with the password put in `password`; 0 gives none.
using ArchivePassword = std::function<int(std::string& password)>;

inline constexpr int ArchiveFormat7z = 0;
inline constexpr int ArchiveOverwriteReplace = 4;
inline constexpr int ArchiveOverwriteSkip = 1;
inline constexpr int ArchiveErrorOutOfMemory = 1018;
inline constexpr int ArchiveErrorWorkerFailed = 1016;
inline constexpr int ArchiveErrorUnsafeMember = 1020;

inline constexpr std::string_view ArchiveCannotBeOpened = "The archive cannot be opened: unsupported archive or incorrect password";

std::string GetCompressionSwitches(std::string_view level, bool headerEncryption);

// The first list's entries are stored under their folder's name, the second list's by their
// file name alone; "*" and "?" in a file name match the folder's entries.
bool CreateArchiveFiles(std::string_view archive, std::string_view password, std::string_view switches, int format, int updateMode,
    std::string& error, std::vector<std::string>* secondList, std::vector<std::string>* firstList, const ArchiveProgress& progress = {},
    const ArchiveContinue& keepGoing = {});
bool CompressArchive(std::string_view archive, std::string_view password, std::string_view switches, int format, int updateMode,
    std::string& error, std::vector<std::string>* secondList, std::vector<std::string>* firstList, const ArchiveProgress& progress = {},
    const ArchiveContinue& keepGoing = {});
// Entries name members as the first list of a creation stores them.
bool DeleteArchiveFiles(std::string_view archive, std::string_view password, std::string& error, std::vector<std::string>* files,
    const ArchiveProgress& progress = {}, const ArchiveContinue& keepGoing = {});
// `withPaths`: members keep their folders below the destination, else they land in it by
// file name. Without items, every member.
bool ExtractArchiveFiles(std::string_view archive, std::string_view password, std::string_view destination, bool withPaths,
    bool overwrite, std::string& error, const std::vector<std::string>* items, const ArchiveProgress& progress = {},
    const ArchiveOverwrite& overwriteAnswer = {}, const ArchiveContinue& keepGoing = {}, const ArchivePassword& passwordAnswer = {});
bool TestArchiveFile(std::string_view archive, std::string_view password, std::string& error, const ArchiveProgress& progress = {},
    const ArchivePassword& passwordAnswer = {});
// Per member: its name, attributes (list A), size (B), packed size (C) and local time.
bool ListArchiveFiles(std::string_view archive, std::string_view password, std::string& error, std::vector<std::string>* names,
    std::vector<std::string>* attributes, std::vector<std::string>* sizes, std::vector<std::string>* packedSizes,
    std::vector<std::string>* times, const ArchivePassword& passwordAnswer = {}, bool mapPath = true);

// The last spelling of each name (case rule) stays, in its place.
void DropDuplicateFileNames(std::vector<std::string>* list);
std::string ArchiveErrorText(std::uint32_t code);

// The process-wide state of the default callbacks.
void SetArchivePassword(std::string_view password);
void SetArchiveOverwriteAnswer(bool overwrite);
int ArchiveContinueCallback();
int ArchiveProgressCallback(const std::string& item, std::uint64_t done, std::uint64_t total);
int ArchiveOverwriteCallback();
int ArchivePasswordCallback(std::string& password);

// The local application-data folder (else the roaming one) with a trailing "\"; "" when
// neither is known.
std::string GetUserDataFolder();

