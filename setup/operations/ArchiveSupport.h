#pragma once
// What the archive calls share: the archive's host file, the private staging folder, the
// engine's listing, its error texts and the password answer.

#include "platform/win32/WinTypes.h"
#include "setup/operations/ArchiveWrapper.h"
#include "setup/operations/SevenZipProcess.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct PackedMember {
    std::string path; // as the archive names it
    DWORD attributes = 0;
    std::uint64_t size = 0;
    std::uint64_t packedSize = 0;
    std::string modified; // "YYYY-MM-DD hh:mm:ss", local
    bool folder = false;
    bool link = false;
};

// A folder of the machine's bookkeeping that only the setup uses; removed with its contents
// when it goes.
class StagingFolder {
public:
    StagingFolder();
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The folder, then a trailing "\", then the file name, as the library is handed them.
std::string MapArchivePath(std::string_view path);
// The host file of an archive of the machine; nullopt when it is not an existing file.
std::optional<std::filesystem::path> HostArchiveFile(std::string_view archive);

// The answer to the engine's password prompt: the given callback, or the default one with
// `password` pending.
std::function<std::optional<std::string>()> PasswordAnswer(const ArchivePassword& given, std::string_view password);
// The engine's percent as bytes of `total` for an archive progress callback; false stops.
std::function<bool(int, const std::string&)> ProgressForwarder(const ArchiveProgress& progress, const ArchiveContinue& keepGoing,
    std::uint64_t total);

// "" on success, the open-failure text when the engine could not open the archive or the
// password was wrong, else "#" and the library's code. A failure also writes the setup log
// line "<archive>: <what 7-Zip said>" (its lines about host paths left out).
std::string ArchiveErrorTextOf(const SevenZipResult& result, std::string_view archive, const std::filesystem::path& hostArchive);

// The members of 7-Zip's technical listing ("-slt -ba"): blocks of "Name = value" lines.
std::vector<PackedMember> ParseArchiveListing(const std::string& text);
bool ListArchiveMembers(std::string_view archive, const std::filesystem::path& hostArchive, const ArchivePassword& passwordAnswer,
    std::string_view password, std::vector<PackedMember>& members, std::string& error);
// Why a member would leave its destination (absolute, with a drive or share, climbing with
// "..", naming a device, or a link); "" for a member that stays inside it.
std::string UnsafeArchiveMemberReason(const PackedMember& member);
bool IsUnsafeArchiveMember(const PackedMember& member);
