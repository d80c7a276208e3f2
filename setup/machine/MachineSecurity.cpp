/*
 * Answers who owns and who may use files, registry keys, services, shares and printers, from the
 * rows of one shared table, and edits those rows. The named calls turn a name and type into a
 * NamedObject, then take the descriptor from the object's own row or, for files and keys, derive
 * it from the nearest ancestor with a row. Checked calls hand that descriptor and the wanted
 * rights to tokenMayAccess, which weighs them against the setup's token. Nothing is cached here:
 * each lookup reads the table again, and changes go through its update.
 */
#include "setup/machine/MachineSecurity.h"

#include "platform/win32/WinError.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/PathRows.h"

#include <algorithm>
#include <array>

namespace {

// The answer when the token may not give an object the requested owner, kept apart from
// ERROR_ACCESS_DENIED.
constexpr DWORD ERROR_INVALID_OWNER_CODE = 1307;

struct SecurityKind {
    DWORD type;
    std::string_view name;
};

// The names are the first column of stored rows, so changing one orphans the rows already written
// under it. The two registry types have kinds of their own because a KEY row can mean the 32-bit
// view.
constexpr std::array<SecurityKind, 6> SecurityKinds = {{{SE_FILE_OBJECT, "FILE"}, {SE_REGISTRY_KEY, "KEY"}, {SE_REGISTRY_WOW64_64KEY, "KEY64"},
    {SE_SERVICE, "SERVICE"}, {SE_LMSHARE, "SHARE"}, {SE_PRINTER, "PRINTER"}}};

struct GenericMapping {
    std::uint32_t read;
    std::uint32_t write;
    std::uint32_t execute;
    std::uint32_t all;
};

// Each full-access value covers DELETE, READ_CONTROL, WRITE_DAC and WRITE_OWNER, so an entry
// granting GENERIC_ALL also grants changes to the descriptor itself.
constexpr GenericMapping FileMapping = {0x120089, 0x120116, 0x1200A0, 0x1F01FF};
constexpr GenericMapping KeyMapping = {0x20019, 0x20006, 0x20019, 0xF003F};

// Replaces the four generic bits by the specific rights of the object's type, so that a request
// and an entry can be compared bit by bit. GENERIC_READ, 0x80000000, becomes 0x120089 for a file
// and 0x20019 for a key.
std::uint32_t mapped(std::uint32_t mask, const GenericMapping& mapping)
{
    std::uint32_t rights = mask & 0x0FFFFFFF;
    if (mask & GENERIC_READ)
        rights |= mapping.read;
    if (mask & GENERIC_WRITE)
        rights |= mapping.write;
    if (mask & GENERIC_EXECUTE)
        rights |= mapping.execute;
    if (mask & GENERIC_ALL)
        rights |= mapping.all;
    return rights;
}

// The token's SIDs; Administrators only for deny entries unless elevated.
bool tokenHolds(std::string_view sid, bool forDeny)
{
    const SystemProfile& profile = TheMachine().profile();
    // These well-known SIDs count whatever the profile's groups are, and the user's own SID is
    // compared without regard to case.
    if (SameText(sid, profile.userSid) || sid == "S-1-1-0" || sid == "S-1-5-11" || sid == "S-1-5-4")
        return true;
    for (int rid : profile.userGroups) {
        // Group 545 is matched as S-1-5-32-545. For 544 the answer depends on the use: a token
        // that is not elevated is still hit by an entry denying Administrators but gains nothing
        // from one allowing them.
        if (sid == "S-1-5-32-" + std::to_string(rid))
            return rid != 544 || forDeny || profile.userElevated;
    }
    return false;
}

// Starts from the wanted rights and strikes off what is granted until nothing remains. An absent
// list grants everything, while a present but empty one grants only what ownership and privileges
// give. A request for no rights succeeds.
bool tokenMayAccess(const SecurityDescriptor& descriptor, std::uint32_t desired, const GenericMapping& mapping)
{
    if (!descriptor.dacl)
        return true;
    std::uint32_t remaining = mapped(desired, mapping);
    // The owner may read and change the list whatever it says. Asking without the deny meaning
    // keeps an Administrators-owned object from giving this to a token that is not elevated.
    if (tokenHolds(descriptor.owner, false))
        remaining &= ~(READ_CONTROL | WRITE_DAC);
    // Backup reads and taking ownership pass any list.
    if (TheMachine().processToken().isEnabled("SeBackupPrivilege"))
        remaining &= ~READ_CONTROL;
    if (TheMachine().processToken().isEnabled("SeTakeOwnershipPrivilege"))
        remaining &= ~WRITE_OWNER;
    for (const AccessEntry& entry : *descriptor.dacl) {
        // Order decides: once earlier entries have granted everything, a later deny entry no
        // longer matters.
        if (remaining == 0)
            break;
        // Such an entry exists only to be passed to children and says nothing about the object
        // itself.
        if (entry.flags & INHERIT_ONLY_ACE)
            continue;
        const std::uint32_t rights = mapped(entry.mask, mapping);
        // A deny entry counts only where it meets rights still open. With 0x3 wanted and 0x1
        // already allowed, denying 0x1 changes nothing, but denying 0x2 refuses the whole request.
        if (!entry.allow && tokenHolds(entry.sid, true) && (rights & remaining))
            return false;
        if (entry.allow && tokenHolds(entry.sid, false))
            remaining &= ~rights;
    }
    return remaining == 0;
}

const MetaFile& securityFile()
{
    return TheMachine().securityFile();
}

const MetaFile::Row* fileRow(const MetaFile::Rows& rows, const std::string& path)
{
    for (const MetaFile::Row& row : rows) {
        // Containment in both directions means the same path, so the comparison follows the rules
        // of PathIsWithin rather than plain text equality. The returned pointer lives only as long
        // as the caller's rows.
        if (row[0] == "FILE" && PathIsWithin(row[1], path) && PathIsWithin(path, row[1]))
            return &row;
    }
    return nullptr;
}

const MetaFile::Row* namedRow(const MetaFile::Rows& rows, std::string_view kind, std::string_view name)
{
    for (const MetaFile::Row& row : rows) {
        if (row[0] == kind && SameText(row[1], name))
            return &row;
    }
    return nullptr;
}

// What a child takes of an ancestor's descriptor.
SecurityDescriptor inherited(const SecurityDescriptor& ancestor, std::uint8_t inheritFlag, bool directChild)
{
    // The owner passes on even when no entry does.
    SecurityDescriptor descriptor{ancestor.owner, std::nullopt};
    if (!ancestor.dacl)
        return descriptor;
    // From here the child has a list, even if no entry qualifies. An empty list refuses, whereas
    // leaving it absent would open the child to everyone.
    descriptor.dacl.emplace();
    for (const AccessEntry& entry : *ancestor.dacl) {
        // An entry must carry the flag for the child's type, and one marked no-propagate reaches
        // direct children only.
        if (!(entry.flags & inheritFlag) || ((entry.flags & NO_PROPAGATE_INHERIT_ACE) && !directChild))
            continue;
        AccessEntry child = entry;
        // Dropping the inherit-only bit makes the entry take effect on the child. Flags 0x0B
        // (object, container, inherit-only) become 0x13: object and container kept, the inherited
        // mark 0x10 added.
        child.flags = static_cast<std::uint8_t>((entry.flags & (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE)) | INHERITED_ACE);
        descriptor.dacl->push_back(child);
    }
    return descriptor;
}

SecurityDescriptor unprotected()
{
    return {std::string(BuiltinAdministratorsSid), std::nullopt};
}

// A registry name in one form per key: CURRENT_USER is USERS\<user>, CLASSES_ROOT is
// MACHINE\SOFTWARE\Classes.
std::string keyName(std::string_view name)
{
    const std::size_t slash = name.find('\\');
    const std::string_view root = name.substr(0, slash);
    // The rest keeps its leading backslash, so it can be joined straight to the new root.
    // CURRENT_USER\Software becomes USERS\, the user's SID and \Software; a bare root has an empty
    // rest.
    const std::string rest = slash == std::string_view::npos ? std::string() : std::string(name.substr(slash));
    if (SameText(root, "CURRENT_USER"))
        return "USERS\\" + TheMachine().profile().userSid + rest;
    if (SameText(root, "CLASSES_ROOT"))
        return "MACHINE\\SOFTWARE\\Classes" + rest;
    return std::string(name);
}

struct NamedObject {
    std::string kind;
    std::string name;  // as the rows hold it
    // Picks container or object inheritance for a file object; for other kinds it tells whether
    // ancestors are searched at all.
    bool folder = false;
    const GenericMapping* mapping = &FileMapping;
};

// The object a named-security call means; the error code when there is none.
DWORD namedObject(std::string_view name, DWORD objectType, NamedObject& object)
{
    // The kind is filled in before the object is looked up, so on an error the object may be half
    // set and must not be used.
    object.kind = std::string(SecurityKindName(objectType));
    if (object.kind.empty())
        return ERROR_INVALID_PARAMETER;
    if (objectType == SE_FILE_OBJECT) {
        const std::optional<Machine::Location> location = TheMachine().locate(name);
        if (!location)
            return GetLastError();
        // A file must exist to be named here, and its attributes tell a folder from a file. The
        // other kinds are accepted without looking whether the object exists.
        const DWORD attributes = GetFileAttributes(location->path.text());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return GetLastError();
        object.name = location->path.text();
        object.folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        return ERROR_SUCCESS;
    }
    const bool key = objectType == SE_REGISTRY_KEY || objectType == SE_REGISTRY_WOW64_64KEY;
    object.name = key ? keyName(name) : std::string(name);
    object.folder = key;
    // Services, shares and printers borrow the file mapping for their generic rights.
    object.mapping = key ? &KeyMapping : &FileMapping;
    return ERROR_SUCCESS;
}

SecurityDescriptor namedSecurity(const NamedObject& object)
{
    if (object.kind == "FILE")
        return FileSecurity(object.name, object.folder);
    const MetaFile::Rows rows = securityFile().read();
    // The row points into the local copy of the table, so it must be parsed before returning. The
    // dereference relies on a third column that parses, which is what IsSecurityRowValid tests.
    if (const MetaFile::Row* row = namedRow(rows, object.kind, object.name))
        return *ParseSecurityDescriptor((*row)[2]);
    if (!object.folder)
        return unprotected();
    bool direct = true;
    // Cuts one name at a time. For MACHINE\SOFTWARE\Example it tries MACHINE\SOFTWARE as the
    // direct parent, then MACHINE as a farther ancestor. Only rows of the same kind are
    // considered, so KEY and KEY64 do not inherit from each other here.
    for (std::string ancestor = object.name; ancestor.rfind('\\') != std::string::npos; direct = false) {
        ancestor.resize(ancestor.rfind('\\'));
        if (const MetaFile::Row* row = namedRow(rows, object.kind, ancestor))
            return inherited(*ParseSecurityDescriptor((*row)[2]), CONTAINER_INHERIT_ACE, direct);
    }
    return unprotected();
}

bool sameObject(const MetaFile::Row& row, const NamedObject& object)
{
    if (row[0] != object.kind)
        return false;
    return object.kind == "FILE" ? PathIsWithin(row[1], object.name) && PathIsWithin(object.name, row[1]) : SameText(row[1], object.name);
}

// Overwrites the row in place or appends a new one, within a single update, so that no other
// process can change the table between the search and the write.
void storeRow(const NamedObject& object, const SecurityDescriptor& descriptor)
{
    const std::string text = SecurityDescriptorText(descriptor);
    securityFile().update([&](MetaFile::Rows& rows) {
        for (MetaFile::Row& row : rows) {
            if (sameObject(row, object)) {
                row[2] = text;
                return true;
            }
        }
        rows.push_back({object.kind, object.name, text});
        return true;
    });
}

// A key row's hive and path as they lie in the hive: a KEY row of a 64-bit machine names a key
// of the 32-bit view.
std::vector<std::string> storedKeyPath(const MetaFile::Row& row)
{
    std::vector<std::string> path = SplitAtEvery(keyName(row[1]), '\\');
    const bool view32 = row[0] == "KEY" && TheMachine().profile().isNativeArchitecture64Bit();
    if (view32 && path.size() >= 2 && SameText(path[0], "MACHINE") && SameText(path[1], "SOFTWARE")
        && !(path.size() >= 3 && (SameText(path[2], "Classes") || SameText(path[2], "WOW6432Node"))))
        path.insert(path.begin() + 2, "WOW6432Node");
    return path;
}

// The stored path names the hive's key of the first `length` names of `path`.
bool sameKey(const std::vector<std::string>& stored, std::string_view hiveName, const std::vector<std::string>& path, std::size_t length)
{
    // The stored path has the hive in front, hence one name more; a length of 0 means the hive's
    // root.
    if (stored.size() != length + 1 || !SameText(stored[0], hiveName))
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (!SameText(stored[i + 1], path[i]))
            return false;
    }
    return true;
}

// Administrators can be made owner by an elevated token or with the restore privilege enabled.
bool tokenMayOwn(const std::string& sid)
{
    return tokenHolds(sid, false) || TheMachine().processToken().isEnabled("SeRestorePrivilege");
}

}

std::string_view SecurityKindName(DWORD objectType)
{
    for (const SecurityKind& kind : SecurityKinds) {
        if (kind.type == objectType)
            return kind.name;
    }
    return {};
}

bool IsSecurityRowValid(const MetaFile::Row& row)
{
    // The column count comes first, since the later tests index the row. The kind must match in
    // exact case, as the lookups compare it that way too.
    if (row.size() != 3 || row[1].empty() || !ParseSecurityDescriptor(row[2]))
        return false;
    for (const SecurityKind& kind : SecurityKinds) {
        if (row[0] == kind.name)
            return true;
    }
    return false;
}

DWORD GetNamedSecurityInfo(std::string_view name, DWORD objectType, SecurityDescriptor& descriptor)
{
    NamedObject object;
    if (const DWORD error = namedObject(name, objectType, object); error != ERROR_SUCCESS)
        return error;
    const SecurityDescriptor current = namedSecurity(object);
    // The caller's descriptor is left untouched when reading is refused.
    if (!tokenMayAccess(current, READ_CONTROL, *object.mapping))
        return ERROR_ACCESS_DENIED;
    descriptor = current;
    return ERROR_SUCCESS;
}

DWORD SetNamedSecurityInfo(std::string_view name, DWORD objectType, DWORD information, const SecurityDescriptor& descriptor)
{
    NamedObject object;
    if (const DWORD error = namedObject(name, objectType, object); error != ERROR_SUCCESS)
        return error;
    // Begins with the governing descriptor, which may be inherited. Setting just the owner
    // therefore also stores the inherited list in the object's own row, and later changes to the
    // ancestor no longer reach it.
    SecurityDescriptor next = namedSecurity(object);
    std::uint32_t needed = 0;
    if (information & OWNER_SECURITY_INFORMATION) {
        if (!IsSidText(descriptor.owner))
            return ERROR_INVALID_PARAMETER;
        if (!tokenMayOwn(descriptor.owner))
            return ERROR_INVALID_OWNER_CODE;
        needed |= WRITE_OWNER;
    }
    if (information & DACL_SECURITY_INFORMATION)
        needed |= WRITE_DAC;
    // Checked against the descriptor as it stood, before either part is replaced, so a new owner's
    // implied WRITE_DAC does not help within the same call.
    if (!tokenMayAccess(next, needed, *object.mapping))
        return ERROR_ACCESS_DENIED;
    if (information & OWNER_SECURITY_INFORMATION)
        next.owner = descriptor.owner;
    if (information & DACL_SECURITY_INFORMATION)
        next.dacl = descriptor.dacl;
    storeRow(object, next);
    return ERROR_SUCCESS;
}

bool HasOwnSecurity(std::string_view name, DWORD objectType)
{
    NamedObject object;
    // An object that cannot be found also answers false, so false alone does not prove that it
    // exists and inherits.
    if (namedObject(name, objectType, object) != ERROR_SUCCESS)
        return false;
    for (const MetaFile::Row& row : securityFile().read()) {
        if (sameObject(row, object))
            return true;
    }
    return false;
}

void RemoveOwnSecurity(std::string_view name, DWORD objectType)
{
    NamedObject object;
    if (namedObject(name, objectType, object) != ERROR_SUCCESS)
        return;
    securityFile().update([&](MetaFile::Rows& rows) {
        const auto removed = std::remove_if(rows.begin(), rows.end(), [&](const MetaFile::Row& row) { return sameObject(row, object); });
        // Must be taken before the erase, which invalidates the iterator. Answering false when
        // nothing matched spares the table a rewrite.
        const bool changed = removed != rows.end();
        rows.erase(removed, rows.end());
        return changed;
    });
}

std::optional<SecurityDescriptor> SecurityOf(std::string_view name, DWORD objectType)
{
    NamedObject object;
    if (namedObject(name, objectType, object) != ERROR_SUCCESS)
        return std::nullopt;
    return namedSecurity(object);
}

DWORD StoreSecurity(std::string_view name, DWORD objectType, const SecurityDescriptor& descriptor)
{
    NamedObject object;
    if (const DWORD error = namedObject(name, objectType, object); error != ERROR_SUCCESS)
        return error;
    storeRow(object, descriptor);
    return ERROR_SUCCESS;
}

// Does not check that the path exists, so it can also tell what a new file at that path would
// inherit.
SecurityDescriptor FileSecurity(const std::string& path, bool folder)
{
    const MetaFile::Rows rows = securityFile().read();
    if (const MetaFile::Row* row = fileRow(rows, path))
        return *ParseSecurityDescriptor((*row)[2]);
    const std::optional<WindowsPath> parsed = TheMachine().parse(path);
    if (!parsed)
        return unprotected();
    bool direct = true;
    for (std::optional<WindowsPath> ancestor = parsed->parent(); ancestor; ancestor = ancestor->parent(), direct = false) {
        // The nearest ancestor with a row ends the search, even if none of its entries is
        // inheritable. For C:\A\B\x.txt the folder C:\A\B counts as direct, C:\A does not.
        if (const MetaFile::Row* row = fileRow(rows, ancestor->text()))
            return inherited(*ParseSecurityDescriptor((*row)[2]), folder ? CONTAINER_INHERIT_ACE : OBJECT_INHERIT_ACE, direct);
    }
    return unprotected();
}

bool TokenMayAccessFile(const SecurityDescriptor& descriptor, std::uint32_t desired)
{
    return tokenMayAccess(descriptor, desired, FileMapping);
}

bool TokenMayAccessKey(std::string_view hiveName, const std::vector<std::string>& path, std::uint32_t desired)
{
    const MetaFile::Rows rows = securityFile().read();
    const auto rowFor = [&](std::size_t length) -> const MetaFile::Row* {
        for (const MetaFile::Row& row : rows) {
            // KEY and KEY64 rows are compared by where their keys lie in the hive, so both views
            // meet here. If two rows name the same key, the earlier one wins.
            if ((row[0] == "KEY" || row[0] == "KEY64") && sameKey(storedKeyPath(row), hiveName, path, length))
                return &row;
        }
        return nullptr;
    };
    SecurityDescriptor descriptor = unprotected();
    if (const MetaFile::Row* own = rowFor(path.size())) {
        descriptor = *ParseSecurityDescriptor((*own)[2]);
    } else {
        // Walks from the parent up to the hive's root: a path of three names tries lengths 2, 1
        // and 0, and only 2 is a direct parent. An empty path skips the loop and stays
        // unprotected.
        for (std::size_t length = path.size(); length-- > 0;) {
            if (const MetaFile::Row* row = rowFor(length)) {
                descriptor = inherited(*ParseSecurityDescriptor((*row)[2]), CONTAINER_INHERIT_ACE, length + 1 == path.size());
                break;
            }
        }
    }
    return tokenMayAccess(descriptor, desired, KeyMapping);
}

void MoveFileSecurityRows(const std::string& from, const std::string& to)
{
    // Limited to FILE rows, because the names of the other kinds are not file paths.
    MovePathRows(securityFile(), from, to, 1, [](const MetaFile::Row& row) { return row[0] == "FILE"; });
}

void ForgetFileSecurityRows(const std::string& path)
{
    ForgetPathRows(securityFile(), path, 1, [](const MetaFile::Row& row) { return row[0] == "FILE"; });
}
