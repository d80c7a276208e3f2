/*
 * Extracts an archive in two stages: 7-Zip unpacks it into a staging folder, then MemberMover
 * moves the files to the destination one at a time. ExtractArchiveFiles lists the members
 * beforehand, since the listing decides whether the archive is refused and supplies the
 * attributes, the selection and the byte total. These go into an ExtractionPlan that extractOnce
 * carries out. If memory runs out twice, the work passes to a separate process.
 */
#include "setup/operations/ArchiveWrapper.h"

#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextReplace.h"
#include "setup/engine/SetupLog.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineBatch.h"
#include "setup/operations/ArchiveJob.h"
#include "setup/operations/ArchiveSupport.h"

#include <map>
#include <set>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Gives listed members and staged files one spelling, so they meet whatever their case or slashes:
// "Docs/Read.txt" becomes "DOCS\READ.TXT".
std::string memberKey(std::string_view path)
{
    return UpperCase(ReplaceAll(path, "/", "\\"));
}

// Moves what the engine extracted into the staging folder onto the machine, member by member.
class MemberMover {
public:
    // Keys follow the names the staged files will have: without paths everything lands in one
    // folder, so the bare file name is the key, and of two members with the same name the later
    // one's attributes count.
    MemberMover(std::string destination, const std::vector<PackedMember>& members, bool withPaths, const ArchiveOverwrite& overwriteAnswer)
        : destination_(std::move(destination)), overwriteAnswer_(overwriteAnswer)
    {
        for (const PackedMember& member : members)
            attributes_[memberKey(withPaths ? member.path : ExtractFileName(ReplaceAll(member.path, "/", "\\")))] = member.attributes;
    }

    // Only these members (keys) are moved; all without a call.
    void restrictTo(std::set<std::string> wanted) { wanted_ = std::move(wanted); }

    // The first failure's error text; "" when every member arrived.
    std::string moveFrom(const fs::path& staged)
    {
        const MachineBatch batch;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(staged, error); it != fs::recursive_directory_iterator(); it.increment(error)) {
            const std::string relative = it->path().lexically_relative(staged).generic_string();
            const std::string key = memberKey(relative);
            const std::string target = destination_ + ReplaceAll(relative, "/", "\\");
            // Has to precede the folder test, which follows links and would take a link to a
            // folder for a folder.
            if (it->is_symlink(error))
                continue;
            // Folders are made here as well as in moveMember, so that one without files still
            // arrives. Under a selection, only folders leading to a wanted member are considered.
            if (it->is_directory(error)) {
                if (wanted_.empty() || wantedBelow(key))
                    ensureFolder(target);
                continue;
            }
            if (!wanted_.empty() && !wanted_.contains(key))
                continue;
            moveMember(it->path(), target, key);
        }
        return firstError_;
    }

private:
    bool wantedBelow(const std::string& folderKey) const
    {
        // The set is sorted, so if any key starts with folderKey, the first key not below it does:
        // "DOCS" finds "DOCS\A.TXT".
        const auto it = wanted_.lower_bound(folderKey);
        return it != wanted_.end() && it->starts_with(folderKey);
    }

    // Each folder is made (or found) once.
    void ensureFolder(const std::string& folder)
    {
        // Callers pass folders with and without the final backslash; stripping it gives both the
        // same entry.
        const std::string key = UpperCase(ExcludeTrailingBackslash(folder));
        if (madeFolders_.contains(key))
            return;
        if (!IsExistingDirectory(folder) && !CreateDirectoryTree(folder))
            return failed();
        // Reached only on success, so a folder that could not be made is tried again for the next
        // member.
        madeFolders_.insert(key);
    }

    void moveMember(const fs::path& host, const std::string& target, const std::string& key)
    {
        ensureFolder(ExtractFilePath(target));
        if (!MoveHostFileIn(host, target, false)) {
            // The last error must be read before any other call can change it. Only an existing
            // target leads to the overwrite question, and any answer but replace keeps the old
            // file without counting as a failure.
            if (GetLastError() != ERROR_FILE_EXISTS)
                return failed();
            const int answer = overwriteAnswer_ ? overwriteAnswer_() : ArchiveOverwriteCallback();
            if (answer != ArchiveOverwriteReplace)
                return;
            if (!MoveHostFileIn(host, target, true))
                return failed();
        }
        const auto attributes = attributes_.find(key);
        // Read-only, hidden or system must be present for anything to be set; the archive bit is
        // then carried along. Read-only plus archive sets both, archive alone sets nothing.
        if (attributes != attributes_.end() && (attributes->second & KeptAttributes))
            SetFileAttributes(target, attributes->second & (KeptAttributes | FILE_ATTRIBUTE_ARCHIVE));
    }

    // Records only the first failure and lets the move go on with the remaining members. Call it
    // straight after the failing call, as it reads the last error.
    void failed()
    {
        if (firstError_.empty())
            firstError_ = ArchiveErrorText(GetLastError());
    }

    // Must end in a backslash, because targets are formed by appending the relative path.
    std::string destination_;
    ArchiveOverwrite overwriteAnswer_;
    std::map<std::string, DWORD> attributes_;
    std::set<std::string> wanted_;
    std::unordered_set<std::string> madeFolders_;
    std::string firstError_;
};

struct ExtractionPlan {
    std::string archive; // as the machine names it
    std::filesystem::path hostArchive;
    std::string destination;
    std::vector<PackedMember> members;
    bool withPaths = true;
    std::set<std::string> wanted; // empty: every member
    // Sum of the wanted members' sizes, the total against which progress is measured.
    std::uint64_t bytes = 0;
};

std::string extractOnce(const ExtractionPlan& plan, std::string_view password, const ArchiveProgress& progress,
    const ArchiveOverwrite& overwriteAnswer, const ArchiveContinue& keepGoing, const ArchivePassword& passwordAnswer)
{
    // Has to live until moveFrom is done, as the members are moved out of it.
    const StagingFolder staging;
    const fs::path out = staging.path() / "out";
    SevenZipRequest request;
    // "x" keeps the members' folders and "e" drops them; -y stops 7-Zip from waiting for an
    // answer, and "--" keeps an archive name starting with "-" from being read as a switch. No
    // member names are passed, so everything is unpacked and the selection is applied while
    // moving.
    request.arguments = {plan.withPaths ? "x" : "e", "-y", "-bsp1", "-sccUTF-8", "-o" + out.string(), "--", plan.hostArchive.string()};
    request.password = PasswordAnswer(passwordAnswer, password);
    request.progress = ProgressForwarder(progress, keepGoing, plan.bytes);
    const std::string error = ArchiveErrorTextOf(RunSevenZip(request), plan.archive, plan.hostArchive);
    if (!error.empty())
        return error;
    if (!overwriteAnswer)
        SetArchiveOverwriteAnswer(false);
    MemberMover mover(plan.destination, plan.members, plan.withPaths, overwriteAnswer);
    mover.restrictTo(plan.wanted);
    std::error_code missing;
    // No "out" folder means that nothing was unpacked, which counts as success.
    return fs::exists(out, missing) ? mover.moveFrom(out) : std::string();
}

}

bool ExtractArchiveFiles(std::string_view archive, std::string_view password, std::string_view destination, bool withPaths,
    bool overwrite, std::string& error, const std::vector<std::string>* items, const ArchiveProgress& progress,
    const ArchiveOverwrite& overwriteAnswer, const ArchiveContinue& keepGoing, const ArchivePassword& passwordAnswer)
{
    error.clear();
    ExtractionPlan plan;
    const std::string mapped = MapArchivePath(archive);
    plan.destination = IncludeTrailingBackslash(SubstitutePath(destination, false));
    plan.withPaths = withPaths;
    const std::optional<fs::path> host = HostArchiveFile(mapped);
    if (!host) {
        error = std::string(ArchiveCannotBeOpened);
        return false;
    }
    plan.archive = mapped;
    plan.hostArchive = *host;
    if (!ListArchiveMembers(plan.archive, plan.hostArchive, passwordAnswer, password, plan.members, error))
        return false;
    // Every refused member is named, then the archive is refused as a whole.
    for (const PackedMember& member : plan.members) {
        const std::string reason = UnsafeArchiveMemberReason(member);
        if (reason.empty())
            continue;
        WriteSetupLogItem(8, plan.archive + ": the member \"" + member.path + "\" is refused: " + reason);
        error = ArchiveErrorText(ArchiveErrorUnsafeMember);
    }
    if (!error.empty())
        return false;
    std::set<std::string> itemKeys;
    if (items) {
        // Matching ignores case but leaves slashes alone, so an item needs the same separators as
        // the listed path.
        for (const std::string& item : *items)
            itemKeys.insert(UpperCase(item));
    }
    std::vector<std::string> itemList;
    for (const PackedMember& member : plan.members) {
        const bool wanted = !items || itemKeys.contains(UpperCase(member.path));
        if (items && wanted)
            plan.wanted.insert(memberKey(withPaths ? member.path : ExtractFileName(ReplaceAll(member.path, "/", "\\"))));
        if (wanted)
            plan.bytes += member.size;
        itemList.push_back(member.path);
    }
    if (items)
        itemList = *items;
    // Items that match no member are a success with nothing to do. Going on would be wrong,
    // because an empty wanted set tells the mover to take every member.
    if (items && plan.wanted.empty())
        return true;

    // A caller's own callback takes precedence over the overwrite flag.
    const ArchiveOverwrite answer = overwriteAnswer ? overwriteAnswer : [overwrite] {
        SetArchiveOverwriteAnswer(overwrite);
        return ArchiveOverwriteCallback();
    };
    const std::string outOfMemory = ArchiveErrorText(ArchiveErrorOutOfMemory);
    // Only running out of memory earns a second attempt; any other outcome, success included, is
    // final.
    for (int attempt = 0; attempt < 2; ++attempt) {
        error = extractOnce(plan, password, progress, answer, keepGoing, passwordAnswer);
        if (error != outOfMemory)
            return error.empty();
    }
    // The worker process stops here with the error, otherwise it would start a further worker for
    // the same job.
    if (IsArchiveWorkerProcess())
        return false;
    // Only plain values cross to the other process: the progress, overwrite, continue and password
    // callbacks are not used there.
    error = RunOutOfProcessExtraction(mapped, password, plan.destination, withPaths, overwrite, itemList);
    return error.empty();
}
