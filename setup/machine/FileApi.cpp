/*
 * Carries out Windows-style file calls on the host files that stand for a machine's drives and
 * shares. A call turns its path into a Location, which pairs the Windows path with the host path,
 * then checks state and access, changes the host entry and brings the machine's rows up to date.
 * Attributes, in-use marks and restart operations live in meta files by Windows path, so those
 * rows have to follow a moved entry and go with a deleted one. Failures leave a last-error code
 * and return false or an empty result.
 */
#include "setup/machine/FileApi.h"

#include "setup/machine/MachineSecurity.h"

#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/MachineBatch.h"
#include "setup/machine/PathRows.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Location = Machine::Location;

namespace {

// The bits SetFileAttributes takes from its caller. Directory, reparse point and normal are worked
// out in attributesOf, and compressed has its own call.
constexpr DWORD SettableAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM
    | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// The overlay backing, stored with the attributes: a mark and the algorithm in two bits.
constexpr DWORD BackingMark = 0x40000000;
constexpr DWORD BackingAlgorithmShift = 24;
// Comes to 0x43000000. With algorithm 2 on an ordinary file the stored value is 0x42000020: mark,
// algorithm and archive. attributesOf masks these bits out, so callers of GetFileAttributes do not
// see them.
constexpr DWORD BackingBits = BackingMark | (0x3u << BackingAlgorithmShift);
constexpr std::size_t CopyChunk = 64 * 1024;
constexpr std::int64_t FileTimeEpochOffset = 11644473600LL; // seconds from 1601 to 1970

// Returns false so that a check can set the code and leave in one statement, or stand last in an
// || chain.
bool fail(DWORD code)
{
    SetLastError(code);
    return false;
}

// On an empty result the callers return without a code of their own, so the last error is whatever
// locate left.
std::optional<Location> locate(std::string_view path, bool followLink = true)
{
    return TheMachine().locate(path, followLink);
}

// Does not follow links: a link whose target is gone still counts as present, so it can be deleted
// and it blocks a create.
bool present(const fs::path& host)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(host, error));
}

// Follows links, so a link to a folder counts as a folder; callers that must tell them apart also
// ask isLink. An error counts as no folder.
bool isFolder(const fs::path& host)
{
    std::error_code error;
    return fs::is_directory(host, error);
}

bool isLink(const fs::path& host)
{
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(host, error));
}

// What the calls add and remove keeps an open batch's folder index true.
void noteNew(const fs::path& host, NewEntry kind)
{
    TheMachine().folderIndex().noteNewEntry(host, kind);
}

// Call this after the host entry is really gone; callers skip it when the removal failed.
void noteGone(const fs::path& host)
{
    TheMachine().folderIndex().noteGoneEntry(host);
}

// The code for a path that is not there: 3 when its folder is missing too.
bool failMissing(const Location& location)
{
    // For C:\a\b.txt the code is 2 while C:\a exists and 3 when C:\a is missing as well.
    return fail(isFolder(location.host.parent_path()) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
}

// Gives the raw stored value, backing bits included, or nothing when the entry has no row. Row
// field 1 holds the value in hex, as storeAttributes writes it.
std::optional<DWORD> storedAttributes(const WindowsPath& path)
{
    if (const std::optional<MetaFile::Row> row = TheMachine().attributesFile().find(PathKey(path)))
        return static_cast<DWORD>(std::stoul((*row)[1], nullptr, 16));
    return std::nullopt;
}

// The setters pass nullopt when the value equals the entry's default, since attributesOf supplies
// that default for an entry without a row.
void storeAttributes(const WindowsPath& path, std::optional<DWORD> attributes)
{
    std::optional<MetaFile::Row> row;
    if (attributes) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", *attributes);
        row = MetaFile::Row{path.text(), hex};
    }
    TheMachine().attributesFile().put(PathKey(path), row);
}

// Joins the stored bits with what the host entry shows. An ordinary file without a row reports
// archive, a folder without one reports just directory.
DWORD attributesOf(const Location& location)
{
    const bool folder = isFolder(location.host);
    const DWORD defaults = folder ? 0 : FILE_ATTRIBUTE_ARCHIVE;
    DWORD attributes = storedAttributes(location.path).value_or(defaults) & ~BackingBits;
    if (folder)
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (isLink(location.host))
        attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
    // Windows reports an entry with no other bits as normal. A file whose archive bit was cleared
    // has a stored 0 and ends up here.
    return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

// Searches rows already handed to an update callback, where inUse and locked go through the file.
// The pointer goes stale once rows are added or erased.
const MetaFile::Row* inUseRow(const MetaFile::Rows& rows, const Location& location)
{
    return FindPathRow(rows, location.path.text());
}

bool inUse(const Location& location)
{
    return TheMachine().inUseFile().find(PathKey(location.path)).has_value();
}

// Starts after field 0, which is the path, so a path that happens to equal a mark word does not
// count. The row must have at least that field.
bool markHas(const MetaFile::Row& row, std::string_view word)
{
    return std::find(row.begin() + 1, row.end(), word) != row.end();
}

// Stricter than inUse: a file merely in use may still be renamed within its volume, one marked
// "locked" may not.
bool locked(const Location& location)
{
    const std::optional<MetaFile::Row> row = TheMachine().inUseFile().find(PathKey(location.path));
    return row && markHas(*row, "locked");
}

// Files the machine writes are data: a script never gets code of its own made runnable.
void dropExecutePermission(const fs::path& host)
{
    std::error_code error;
    // Tests the entry without following links, because fs::permissions would follow one and change
    // the link's target.
    if (fs::is_regular_file(fs::symlink_status(host, error)))
        fs::permissions(host, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::remove, error);
}

// Whether a file may be written, replaced or deleted; sets the code when not.
bool mayChange(const Location& location)
{
    // A link to a folder passes here, as the link itself is an entry that can be replaced.
    if (isFolder(location.host) && !isLink(location.host))
        return fail(ERROR_ACCESS_DENIED);
    if (attributesOf(location) & FILE_ATTRIBUTE_READONLY)
        return fail(ERROR_ACCESS_DENIED);
    if (inUse(location))
        return fail(ERROR_SHARING_VIOLATION);
    return true;
}

// Drops attributes, in-use marks and security rows together, so that a later entry of the same
// path does not inherit them.
void forget(const Location& location)
{
    ForgetPathRows(TheMachine().attributesFile(), location.path.text());
    ForgetPathRows(TheMachine().inUseFile(), location.path.text());
    ForgetFileSecurityRows(location.path.text());
}

// The token may have `desired` on the entry.
bool mayAccess(const Location& location, std::uint32_t desired)
{
    return TokenMayAccessFile(FileSecurity(location.path.text(), isFolder(location.host)), desired) || fail(ERROR_ACCESS_DENIED);
}

// The same on the folder that holds the entry.
bool mayAccessFolderOf(const Location& location, std::uint32_t desired)
{
    const std::optional<WindowsPath> folder = location.path.parent();
    // A path without a parent has no folder to ask, so it passes.
    return !folder || TokenMayAccessFile(FileSecurity(folder->text(), true), desired) || fail(ERROR_ACCESS_DENIED);
}

// DELETE on the entry, or FILE_DELETE_CHILD on its folder.
bool mayDelete(const Location& location)
{
    // The first test bypasses mayAccess so that no error code is set while the folder's right can
    // still permit the delete; the code comes from the second test.
    return TokenMayAccessFile(FileSecurity(location.path.text(), isFolder(location.host)), DELETE) || mayAccessFolderOf(location, FILE_DELETE_CHILD);
}

// Counts 100-nanosecond steps since 1601. The start of 1970 gives 0 / 100 + 11644473600 * 10000000
// = 116444736000000000.
std::int64_t toFileTime(fs::file_time_type time)
{
    const auto since1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
        fs::file_time_type::clock::to_sys(time).time_since_epoch());
    return since1970.count() / 100 + FileTimeEpochOffset * 10000000LL;
}

// The inverse of toFileTime: the 1601 offset has to come off before scaling to nanoseconds, as
// 1601-based nanoseconds would overflow 64 bits.
fs::file_time_type fromFileTime(std::int64_t fileTime)
{
    const std::chrono::nanoseconds since1970((fileTime - FileTimeEpochOffset * 10000000LL) * 100);
    return fs::file_time_type::clock::from_sys(std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since1970)));
}

// Removes a single entry: a folder with contents fails, a link goes without its target. An entry
// that is already missing counts as success, because fs::remove reports no error for it.
bool removeEntry(const fs::path& host)
{
    std::error_code error;
    fs::remove(host, error);
    return !error;
}

// Copies in chunks, asking progress after each one. An abort or a failed write removes the partial
// target. Rights and marks are the caller's to check beforehand.
bool copyContents(const Location& source, const Location& target, const CopyProgress& progress)
{
    std::ifstream in(source.host, std::ios::binary);
    if (!in)
        return fail(ERROR_ACCESS_DENIED);
    // Opening empties an existing target at once, so the caller must have ruled out that source
    // and target are the same host file.
    std::ofstream out(target.host, std::ios::binary | std::ios::trunc);
    if (!out)
        return fail(ERROR_ACCESS_DENIED);
    // Noted as soon as the file exists, so that the noteGone on the failure paths has an entry to
    // take back.
    noteNew(target.host, NewEntry::File);
    std::error_code error;
    const std::uint64_t total = fs::file_size(source.host, error);
    std::uint64_t copied = 0;
    std::vector<char> buffer(CopyChunk);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually falls short and sets the stream's fail state, yet its bytes still
        // count. A size that is an exact multiple of the chunk leads to one more read of 0 bytes.
        const std::streamsize got = in.gcount();
        if (got <= 0)
            break;
        out.write(buffer.data(), got);
        copied += static_cast<std::uint64_t>(got);
        // A file of 153600 bytes reports 65536, 131072 and 153600. An empty file makes no call, so
        // it cannot be aborted.
        if (progress && !progress(copied, total)) {
            out.close();
            if (removeEntry(target.host))
                noteGone(target.host);
            return fail(ERROR_REQUEST_ABORTED);
        }
    }
    out.close();
    // The writes are not checked one by one: a stream stays failed after an error, and close
    // flushes what is left, so this test covers them all.
    if (!out) {
        if (removeEntry(target.host))
            noteGone(target.host);
        return fail(ERROR_DISK_FULL);
    }
    dropExecutePermission(target.host);
    // Runs after the target is closed, since a later write would set a new time. A failure here
    // does not fail the copy.
    fs::last_write_time(target.host, fs::last_write_time(source.host, error), error);
    return true;
}

// The target of a copy or move may be created or replaced; `existsCode` answers an
// existing target that may not be replaced.
bool mayTarget(const Location& target, bool replace, LONG existsCode)
{
    if (!isFolder(target.host.parent_path()))
        return fail(ERROR_PATH_NOT_FOUND);
    // A new entry needs the right to add files to its folder; an existing one needs permission to
    // replace, no blocking mark and write access to the file itself.
    if (!present(target.host))
        return mayAccessFolderOf(target, FILE_ADD_FILE);
    if (!replace)
        return fail(existsCode);
    return mayChange(target) && mayAccess(target, FILE_WRITE_DATA);
}

// Compares code points one by one, so the caller must bring both sides to the same case. '?'
// stands for exactly one code point.
bool matches(std::u32string_view name, std::u32string_view pattern)
{
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == U'*') {
        // Lets the star swallow 0, 1, 2 and more code points until the rest fits: for SETUP.EXE
        // against *.EXE that happens at skip 5. Running up to size() inclusive lets a final star
        // match an empty rest.
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (matches(name.substr(skip), pattern.substr(1)))
                return true;
        }
        return false;
    }
    if (name.empty() || (pattern.front() != U'?' && pattern.front() != name.front()))
        return false;
    return matches(name.substr(1), pattern.substr(1));
}

// Renames within a volume, or copies and deletes across volumes, then carries the rows over. The
// source must exist and the target must not be a root, because its last component and its parent
// are used; both callers check this.
bool moveNow(const Location& source, const WindowsPath& targetPath, DWORD flags)
{
    std::optional<Location> target = TheMachine().locate(targetPath, false);
    if (!target)
        return false;
    const bool sameEntry = target->host == source.host;
    if (!mayDelete(source))
        return false;
    // Tests locked rather than inUse, so an in-use file can be renamed out of the way. Across
    // volumes mayChange below refuses it.
    if (locked(source))
        return fail(ERROR_SHARING_VIOLATION);
    // Both paths resolve to one host entry, and renaming to the located host would change nothing.
    // The last component as the caller wrote it gives the new spelling, and the target checks are
    // skipped because nothing is replaced.
    if (sameEntry)
        target->host = source.host.parent_path() / targetPath.components.back();
    else if (!mayTarget(*target, (flags & MOVEFILE_REPLACE_EXISTING) != 0, ERROR_ALREADY_EXISTS))
        return false;
    std::error_code error;
    if (source.path.sameVolume(target->path)) {
        if (!sameEntry && present(target->host) && removeEntry(target->host))
            noteGone(target->host);
        fs::rename(source.host, target->host, error);
        if (error)
            return fail(ERROR_ACCESS_DENIED);
        noteGone(source.host);
        // Asked of the new place, as the source is gone by now. A link to a folder is noted as a
        // file because it has no contents of its own.
        noteNew(target->host, isFolder(target->host) && !isLink(target->host) ? NewEntry::Folder : NewEntry::File);
        dropExecutePermission(target->host);
    } else {
        // copyContents handles a single file, so a folder cannot go to another volume.
        if (isFolder(source.host))
            return fail(ERROR_NOT_SAME_DEVICE);
        if (!mayChange(source) || !copyContents(source, *target, {}))
            return false;
        if (removeEntry(source.host))
            noteGone(source.host);
    }
    // The replaced entry's rows go before the source's rows arrive; in the other order this would
    // drop the rows just moved. For a mere respelling there is no replaced entry.
    if (!sameEntry)
        forget(*target);
    // Takes the name from the host entry, so the rows carry the spelling that is really on disk.
    const std::string newPath = target->path.parent()->child(target->host.filename().string()).text();
    MovePathRows(TheMachine().attributesFile(), source.path.text(), newPath);
    MovePathRows(TheMachine().inUseFile(), source.path.text(), newPath);
    MoveFileSecurityRows(source.path.text(), newPath);
    return true;
}

// Deletes without looking at marks or access, for deletes that were put off earlier or are due at
// once. A path that is no longer there is left alone.
void deleteNow(const std::string& path)
{
    const std::optional<Location> location = locate(path, false);
    if (!location || !present(location->host))
        return;
    if (removeEntry(location->host))
        noteGone(location->host);
    forget(*location);
}

}

DWORD GetFileAttributes(std::string_view path)
{
    // Locates without following a link, so that attributesOf can report the reparse point.
    const std::optional<Location> location = locate(path, false);
    if (!location)
        return INVALID_FILE_ATTRIBUTES;
    if (!present(location->host)) {
        failMissing(*location);
        return INVALID_FILE_ATTRIBUTES;
    }
    return attributesOf(*location);
}

bool SetFileAttributes(std::string_view path, DWORD attributes)
{
    const std::optional<Location> location = locate(path, false);
    if (!location)
        return false;
    if (!present(location->host))
        return failMissing(*location);
    const bool folder = isFolder(location->host);
    // The caller's value replaces the other stored bits, but compression and backing survive:
    // setting read-only (0x1) on a compressed file (0x820) stores 0x801.
    const DWORD kept = storedAttributes(location->path).value_or(0) & (FILE_ATTRIBUTE_COMPRESSED | BackingBits);
    const DWORD value = (attributes & SettableAttributes) | kept;
    const DWORD defaults = folder ? 0 : FILE_ATTRIBUTE_ARCHIVE;
    // An ordinary file set to archive, or a folder set to 0, needs no row. A file set to 0 does
    // need one, or it would read back as archive.
    storeAttributes(location->path, value == defaults ? std::nullopt : std::optional<DWORD>(value));
    return true;
}

bool SetCompressedAttribute(std::string_view path, bool compressed)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    if (!present(location->host))
        return failMissing(*location);
    const DWORD defaults = isFolder(location->host) ? 0 : FILE_ATTRIBUTE_ARCHIVE;
    // Starts from the default so that the archive bit is not lost: 0x20 becomes 0x820 when
    // compressed, and clearing it returns to 0x20, which needs no row.
    DWORD value = storedAttributes(location->path).value_or(defaults);
    value = compressed ? (value | FILE_ATTRIBUTE_COMPRESSED) : (value & ~FILE_ATTRIBUTE_COMPRESSED);
    storeAttributes(location->path, value == defaults ? std::nullopt : std::optional<DWORD>(value));
    return true;
}

// Without an algorithm the backing is taken away; the other attributes stay as they are in both
// cases.
bool SetExternalBacking(std::string_view path, std::optional<int> algorithm)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    if (!present(location->host))
        return failMissing(*location);
    if (isFolder(location->host))
        return fail(ERROR_INVALID_FUNCTION);
    const DWORD defaults = FILE_ATTRIBUTE_ARCHIVE;
    // The old backing is cleared first, since OR-ing a new algorithm over it would mix the two: 1
    // over 2 would give 3.
    DWORD value = storedAttributes(location->path).value_or(defaults) & ~BackingBits;
    if (algorithm)
        value |= BackingMark | ((static_cast<DWORD>(*algorithm) & 0x3u) << BackingAlgorithmShift);
    storeAttributes(location->path, value == defaults ? std::nullopt : std::optional<DWORD>(value));
    return true;
}

std::optional<int> GetExternalBacking(std::string_view path)
{
    const std::optional<Location> location = locate(path);
    if (!location || !present(location->host))
        return std::nullopt;
    const DWORD value = storedAttributes(location->path).value_or(0);
    // The mark tells algorithm 0 from no backing at all, as both have zero algorithm bits.
    if (!(value & BackingMark))
        return std::nullopt;
    return static_cast<int>((value >> BackingAlgorithmShift) & 0x3u);
}

bool CreateDirectory(std::string_view path)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    // A file or a dangling link of that name blocks the folder too.
    if (present(location->host))
        return fail(ERROR_ALREADY_EXISTS);
    if (!isFolder(location->host.parent_path()))
        return fail(ERROR_PATH_NOT_FOUND);
    if (!mayAccessFolderOf(*location, FILE_ADD_SUBDIRECTORY))
        return false;
    std::error_code error;
    if (!fs::create_directory(location->host, error))
        return fail(error == std::errc::no_space_on_device ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED);
    noteNew(location->host, NewEntry::EmptyFolder);
    return true;
}

bool RemoveDirectory(std::string_view path)
{
    const std::optional<Location> location = locate(path, false);
    if (!location)
        return false;
    if (!present(location->host))
        return failMissing(*location);
    if (!isFolder(location->host))
        return fail(ERROR_DIRECTORY);
    std::error_code error;
    // A link to a folder goes without the empty test, because removing it leaves the folder's
    // contents alone.
    if (!isLink(location->host) && !fs::is_empty(location->host, error))
        return fail(ERROR_DIR_NOT_EMPTY);
    if (!mayDelete(*location))
        return false;
    if (!removeEntry(location->host))
        return fail(ERROR_ACCESS_DENIED);
    noteGone(location->host);
    // Comes after the removal has succeeded, so a refused call leaves the rows intact.
    forget(*location);
    return true;
}

bool DeleteFile(std::string_view path)
{
    const std::optional<Location> location = locate(path, false);
    if (!location)
        return false;
    if (!present(location->host))
        return failMissing(*location);
    // isFolder follows links, so a link to a folder is refused here and is removed by
    // RemoveDirectory.
    if (isFolder(location->host))
        return fail(ERROR_ACCESS_DENIED);
    // Both must hold: mayChange looks at read-only and in-use state, mayDelete at the token's
    // rights.
    if (!mayChange(*location) || !mayDelete(*location))
        return false;
    if (!removeEntry(location->host))
        return fail(ERROR_ACCESS_DENIED);
    noteGone(location->host);
    forget(*location);
    return true;
}

bool CopyFileEx(std::string_view sourcePath, std::string_view targetPath, bool failIfExists, const CopyProgress& progress)
{
    const std::optional<Location> source = locate(sourcePath);
    if (!source)
        return false;
    if (!present(source->host))
        return failMissing(*source);
    if (isFolder(source->host))
        return fail(ERROR_ACCESS_DENIED);
    const std::optional<Location> target = locate(targetPath);
    if (!target || !mayTarget(*target, !failIfExists, ERROR_FILE_EXISTS))
        return false;
    // Has to precede copyContents, which would empty the file before reading it.
    if (target->host == source->host)
        return fail(ERROR_SHARING_VIOLATION);
    if (!copyContents(*source, *target, progress))
        return false;
    const std::optional<DWORD> attributes = storedAttributes(source->path);
    // The source's stored value is handed on even when there is none, so that the copy takes its
    // attributes from the source and not from a file it replaced.
    storeAttributes(target->path, attributes);
    return true;
}

bool CopyFile(std::string_view source, std::string_view target, bool failIfExists)
{
    return CopyFileEx(source, target, failIfExists);
}

bool MoveFileEx(std::string_view sourcePath, std::string_view targetPath, DWORD flags)
{
    const std::optional<Location> source = locate(sourcePath, false);
    if (!source)
        return false;
    // A delayed move is just recorded: the source need not exist yet, and SimulateRestart makes
    // the checks when it runs the list.
    if (flags & MOVEFILE_DELAY_UNTIL_REBOOT) {
        std::optional<Location> target;
        // An empty target path asks for a delete at restart; a target path that cannot be located
        // fails the call before anything is recorded.
        if (!targetPath.empty() && !(target = locate(targetPath, false)))
            return false;
        // Rows are appended because the restart runs them in order, so a delete recorded before a
        // replace of the same path is done first.
        TheMachine().pendingFile().update([&](MetaFile::Rows& rows) {
            if (target)
                rows.push_back({"replace", source->path.text(), target->path.text()});
            else
                rows.push_back({"delete", source->path.text()});
            return true;
        });
        return true;
    }
    if (!present(source->host))
        return failMissing(*source);
    const std::optional<WindowsPath> target = TheMachine().parse(targetPath);
    if (!target)
        return false;
    // A root has neither a name nor a parent, and moveNow needs both.
    if (target->isRoot())
        return fail(ERROR_ACCESS_DENIED);
    return moveNow(*source, *target, flags);
}

bool CreateHardLink(std::string_view newPath, std::string_view existingPath)
{
    const std::optional<Location> existing = locate(existingPath);
    if (!existing)
        return false;
    if (!present(existing->host))
        return failMissing(*existing);
    if (isFolder(existing->host))
        return fail(ERROR_ACCESS_DENIED);
    const std::optional<Location> link = locate(newPath);
    if (!link)
        return false;
    // A hard link is a second name for the same file data, which cannot span volumes.
    if (!link->path.sameVolume(existing->path))
        return fail(ERROR_NOT_SAME_DEVICE);
    if (present(link->host))
        return fail(ERROR_ALREADY_EXISTS);
    if (!isFolder(link->host.parent_path()))
        return fail(ERROR_PATH_NOT_FOUND);
    std::error_code error;
    fs::create_hard_link(existing->host, link->host, error);
    if (error)
        return fail(ERROR_ACCESS_DENIED);
    noteNew(link->host, NewEntry::File);
    return true;
}

// Brings a file from outside the machine to a Windows path. The source is a plain host path, so no
// rows or access checks apply to it.
bool MoveHostFileIn(const fs::path& hostSource, std::string_view targetPath, bool replace)
{
    const std::optional<Location> target = locate(targetPath, false);
    if (!target || !mayTarget(*target, replace, ERROR_FILE_EXISTS))
        return false;
    // mayTarget lets a link to a folder through, so it is caught here.
    if (isFolder(target->host))
        return fail(ERROR_ACCESS_DENIED);
    // Must be asked before the rename, after which the target is present in either case.
    const bool replacing = present(target->host);
    std::error_code error;
    fs::rename(hostSource, target->host, error);
    // The host cannot rename between file systems, so the contents are copied instead. The write
    // time is read first and set again, because a copy gets a new one where a rename keeps it.
    if (error == std::errc::cross_device_link) {
        error.clear();
        const fs::file_time_type time = fs::last_write_time(hostSource, error);
        fs::copy_file(hostSource, target->host, fs::copy_options::overwrite_existing, error);
        if (!error)
            fs::last_write_time(target->host, time, error);
    }
    if (error)
        return fail(ERROR_ACCESS_DENIED);
    noteNew(target->host, NewEntry::File);
    dropExecutePermission(target->host);
    // The new file must not take over the attributes, marks or security rows of the one it
    // replaced.
    if (replacing)
        forget(*target);
    return true;
}

std::optional<std::vector<FindData>> FindEntries(std::string_view mask)
{
    const std::size_t separator = mask.find_last_of("\\/");
    const std::string folder = separator == std::string_view::npos ? "." : std::string(mask.substr(0, separator + 1));
    const std::string pattern(separator == std::string_view::npos ? mask : mask.substr(separator + 1));
    const std::optional<Location> location = locate(folder);
    if (!location)
        return std::nullopt;
    if (!isFolder(location->host)) {
        fail(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    // By the matcher's rules *.* demands a dot and would miss a name such as README, whereas
    // Windows takes it as every name.
    const bool everything = pattern == "*.*" || pattern == "*";
    const std::u32string wanted = UpperCaseCodePoints(pattern);
    // Stays alive until the return, so it spans the attribute lookup made for each entry.
    const MachineBatch batch;
    std::vector<FindData> found;
    for (const fs::directory_entry& entry : Machine::listHostFolder(location->host)) {
        const std::string name = entry.path().filename().string();
        if (!everything && !matches(UpperCaseCodePoints(name), wanted))
            continue;
        // Built from the listed entry, which saves locating each child anew.
        const Location item{location->path.child(name), entry.path()};
        FindData data;
        data.name = name;
        data.attributes = attributesOf(item);
        data.reparseTag = isLink(entry.path()) ? IO_REPARSE_TAG_SYMLINK : 0;
        std::error_code error;
        // Folders keep the size FindData starts with; a link to a file gets the size of its
        // target.
        if (!isFolder(entry.path()))
            data.size = fs::file_size(entry.path(), error);
        data.lastWriteTime = toFileTime(fs::last_write_time(entry.path(), error));
        found.push_back(std::move(data));
    }
    // An empty folder and a mask without a match give the same code; a missing folder was told
    // apart above.
    if (found.empty()) {
        fail(ERROR_FILE_NOT_FOUND);
        return std::nullopt;
    }
    return found;
}

bool GetDiskFreeSpaceEx(std::string_view path, std::uint64_t& freeBytes)
{
    const std::optional<WindowsPath> parsed = TheMachine().parse(path);
    if (!parsed)
        return false;
    // The hasDrive test also guards the at() below: an unknown drive yields an empty volume and
    // leaves before the lookup, which would throw.
    const fs::path volume = parsed->isShare() || TheMachine().hasDrive(parsed->drive) ? TheMachine().volumeFolder(*parsed) : fs::path();
    if (volume.empty())
        return fail(ERROR_PATH_NOT_FOUND);
    if (!parsed->isShare()) {
        // A figure fixed in the profile wins over the host's real free space; shares have no drive
        // entry and use the host's.
        if (const auto& fixed = TheMachine().profile().drives.at(parsed->drive).freeBytes) {
            freeBytes = *fixed;
            return true;
        }
    }
    std::error_code error;
    const fs::space_info space = fs::space(volume, error);
    if (error)
        return fail(ERROR_PATH_NOT_FOUND);
    freeBytes = space.available;
    return true;
}

UINT GetDriveType(std::string_view rootPath)
{
    const std::optional<WindowsPath> parsed = TheMachine().parse(rootPath);
    if (!parsed)
        return DRIVE_NO_ROOT_DIR;
    // A share is remote as long as its volume folder can be found.
    if (parsed->isShare())
        return TheMachine().volumeFolder(*parsed).empty() ? DRIVE_NO_ROOT_DIR : DRIVE_REMOTE;
    const auto& drives = TheMachine().profile().drives;
    const auto drive = drives.find(parsed->drive);
    if (drive == drives.end())
        return DRIVE_NO_ROOT_DIR;
    switch (drive->second.kind) {
    case DriveKind::Fixed:
        return DRIVE_FIXED;
    case DriveKind::Removable:
        return DRIVE_REMOVABLE;
    case DriveKind::CdRom:
        return DRIVE_CDROM;
    case DriveKind::Remote:
        return DRIVE_REMOTE;
    }
    // Reached for a kind outside the cases above.
    return DRIVE_NO_ROOT_DIR;
}

bool GetFileSize(std::string_view path, std::uint64_t& size)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    if (!present(location->host))
        return failMissing(*location);
    std::error_code error;
    // A folder counts as 0 bytes, since fs::file_size reports an error for one.
    size = isFolder(location->host) ? 0 : fs::file_size(location->host, error);
    return true;
}

bool GetFileTime(std::string_view path, std::int64_t& lastWriteTime)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    std::error_code error;
    // The time query doubles as the existence test. It follows links, so a dangling link fails as
    // missing.
    const fs::file_time_type time = fs::last_write_time(location->host, error);
    if (error)
        return failMissing(*location);
    lastWriteTime = toFileTime(time);
    return true;
}

bool SetFileTime(std::string_view path, std::int64_t lastWriteTime)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    std::error_code error;
    fs::last_write_time(location->host, fromFileTime(lastWriteTime), error);
    return error ? failMissing(*location) : true;
}

std::optional<std::string> ReadFileContents(std::string_view path, std::size_t limit)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return std::nullopt;
    if (!present(location->host)) {
        failMissing(*location);
        return std::nullopt;
    }
    if (isFolder(location->host)) {
        fail(ERROR_ACCESS_DENIED);
        return std::nullopt;
    }
    std::ifstream in(location->host, std::ios::binary);
    if (!in) {
        fail(ERROR_ACCESS_DENIED);
        return std::nullopt;
    }
    std::error_code error;
    // Reads at most limit bytes, and a longer file is cut without any sign: 10 bytes with a limit
    // of 4 give the first 4.
    std::string bytes(std::min<std::uintmax_t>(fs::file_size(location->host, error), limit), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The file can shrink between the size query and the read, so the count really read decides.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

namespace {

// Shared by the overwriting and appending calls, which differ in the open flag. It creates a
// missing file but not a missing folder.
bool writeWith(std::string_view path, std::string_view bytes, int flags)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    if (!isFolder(location->host.parent_path()))
        return fail(ERROR_PATH_NOT_FOUND);
    // An existing file needs a free state and write access; a new one needs the right to add files
    // to its folder. This precedes open, which may already empty the file.
    if (present(location->host) ? !mayChange(*location) || !mayAccess(*location, FILE_WRITE_DATA) : !mayAccessFolderOf(*location, FILE_ADD_FILE))
        return false;
    // Mode 0644 carries no execute bit, so a file created here needs no dropExecutePermission; the
    // mode does not touch an existing file.
    const int fd = ::open(location->host.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (fd < 0)
        return fail(ERROR_ACCESS_DENIED);
    noteNew(location->host, NewEntry::File);
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    const bool closed = ::close(fd) == 0;
    // A short write counts as a failure, and so does a failed close, where a host may first report
    // a write error. Bytes already written stay in the file.
    if (written != static_cast<ssize_t>(bytes.size()) || !closed)
        return fail(ERROR_DISK_FULL);
    return true;
}

}

bool WriteFileContents(std::string_view path, std::string_view bytes)
{
    return writeWith(path, bytes, O_TRUNC);
}

bool AppendFileContents(std::string_view path, std::string_view bytes)
{
    return writeWith(path, bytes, O_APPEND);
}

bool FlushToDisk(std::string_view path)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    // fsync works on a read-only descriptor, so neither write access nor the in-use marks matter
    // here.
    const int fd = ::open(location->host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failMissing(*location);
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced || fail(ERROR_WRITE_FAULT);
}

// Marking twice is harmless: a file has one row, and a later locked mark is added to it. An
// existing lock stays when the call asks for a plain mark.
bool MarkFileInUse(std::string_view path, bool lockedImage)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    if (!present(location->host))
        return failMissing(*location);
    TheMachine().inUseFile().update([&](MetaFile::Rows& rows) {
        for (MetaFile::Row& row : rows) {
            // Comparing addresses finds the one row that inUseRow picked, and gives a reference
            // that can be changed.
            if (&row != inUseRow(rows, *location))
                continue;
            if (!lockedImage || markHas(row, "locked"))
                return false;
            row.push_back("locked");
            return true;
        }
        rows.push_back({location->path.text()});
        if (lockedImage)
            rows.back().push_back("locked");
        return true;
    });
    return true;
}

// Releasing a file that is not marked succeeds and changes nothing. One release ends the use,
// however often the file was marked.
bool ReleaseFileInUse(std::string_view path)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    bool deleteNowToo = false;
    TheMachine().inUseFile().update([&](MetaFile::Rows& rows) {
        const MetaFile::Row* row = inUseRow(rows, *location);
        if (!row)
            return false;
        // Read before the erase, which leaves the row pointer stale.
        deleteNowToo = markHas(*row, "delete-on-close");
        rows.erase(rows.begin() + (row - rows.data()));
        return true;
    });
    // Done after the update has ended, because deleteNow calls forget, which works on the same
    // in-use file.
    if (deleteNowToo)
        deleteNow(location->path.text());
    return true;
}

bool IsFileInUse(std::string_view path)
{
    const std::optional<Location> location = locate(path);
    return location && inUse(*location);
}

bool CanOpenFileExclusively(std::string_view path)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return false;
    if (!present(location->host))
        return failMissing(*location);
    // Exclusive opening is judged from the marks, the read-only bit and the token's rights; the
    // host file itself is not opened.
    return mayChange(*location) && mayAccess(*location, FILE_READ_DATA | FILE_WRITE_DATA);
}

bool DeleteFileOnClose(std::string_view path)
{
    const std::optional<Location> location = locate(path, false);
    if (!location)
        return false;
    if (!present(location->host))
        return failMissing(*location);
    bool marked = false;
    TheMachine().inUseFile().update([&](MetaFile::Rows& rows) {
        for (MetaFile::Row& row : rows) {
            // Two paths that each lie within the other are the same path; one test alone would
            // also match a folder above or an entry below.
            if (PathIsWithin(row[0], location->path.text()) && PathIsWithin(location->path.text(), row[0])) {
                if (!markHas(row, "delete-on-close"))
                    row.push_back("delete-on-close");
                marked = true;
            }
        }
        return marked;
    });
    // Nobody holds the file, so there is no close to wait for and it goes at once. Otherwise
    // ReleaseFileInUse or SimulateRestart deletes it.
    if (!marked)
        deleteNow(location->path.text());
    return true;
}

std::vector<PendingOperation> PendingRestartOperations()
{
    std::vector<PendingOperation> operations;
    for (const MetaFile::Row& row : TheMachine().pendingFile().read())
        operations.push_back({row[1], row[0] == "replace" ? row[2] : std::string()});
    return operations;
}

// Plays a restart: the uses end, files marked for deletion on close go, then the recorded moves
// and deletes run in the order they were made.
void SimulateRestart()
{
    const std::vector<PendingOperation> operations = PendingRestartOperations();
    const MetaFile::Rows marks = TheMachine().inUseFile().read();
    // Both lists are copied above and cleared before any work. With the in-use marks still there,
    // moveNow would refuse locked sources and targets in use.
    TheMachine().pendingFile().update([](MetaFile::Rows& rows) { rows.clear(); return true; });
    TheMachine().inUseFile().update([](MetaFile::Rows& rows) { rows.clear(); return true; });
    for (const MetaFile::Row& mark : marks) {
        if (markHas(mark, "delete-on-close"))
            deleteNow(mark[0]);
    }
    for (const PendingOperation& operation : operations) {
        const std::optional<Location> source = locate(operation.source, false);
        // An entry that vanished in the meantime, perhaps through an earlier operation in the
        // list, is skipped and the rest still run.
        if (!source || !present(source->host))
            continue;
        if (operation.target.empty()) {
            deleteNow(operation.source);
            continue;
        }
        const std::optional<WindowsPath> target = TheMachine().parse(operation.target);
        // The result is not looked at: the list is already cleared, so a move that fails is not
        // tried again at the next restart.
        if (target && !target->isRoot())
            moveNow(*source, *target, MOVEFILE_REPLACE_EXISTING);
    }
}
