/*
 * Answers Win32-style registry calls from hive stores kept in files under the machine's root.
 * Typically a call takes the object's mutex, seeds new hives, turns its HKEY into a KeyRef and
 * runs a lambda inside the store's read or update. Calls with a sub-key go through target(), which
 * also applies the 32-bit view, while value and enumeration calls go through onKey() and use the
 * path stored in the handle. A handle holds a path, not a node, so the key is looked up again on
 * use and may be gone by then. The mutex is not recursive: code running under it must not call the
 * public methods that lock it.
 */
#include "setup/machine/MachineRegistry.h"

#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"
#include "setup/machine/ComputerSettings.h"
#include "setup/machine/Machine.h"
#include "setup/machine/MachineError.h"
#include "setup/machine/MachineSecurity.h"
#include "setup/machine/RegistryData.h"
#include "setup/machine/RegistrySeed.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace fs = std::filesystem;

// One computer's pair of hives, both kept in the same folder. The local machine and the remote
// ones share this type, so a KeyRef works the same way for either.
struct MachineRegistry::Computer {
    explicit Computer(const fs::path& folder)
        : machine(folder, "HKEY_LOCAL_MACHINE", MachineRegistryConventions()),
          users(folder, "HKEY_USERS", MachineRegistryConventions())
    {
    }

    RegistryStore machine;
    RegistryStore users;
    // Stays true for the local machine; remote() overwrites it from the computer's settings on
    // each connection. When false, deleteKeyEx answers RPC_S_PROCNUM_OUT_OF_RANGE.
    bool registryDeleteKeyEx = true;
};

// A key as a handle names it: the hive and the path below it, in the view it was opened in.
struct MachineRegistry::KeyRef {
    // Not owned. The computers live in local_ and remotes_, whose entries are not removed while
    // the registry exists, so these pointers outlast the handles.
    Computer* computer = nullptr;
    RegistryStore* store = nullptr;
    // Already in its view: WOW6432Node, where it applies, is part of the stored path.
    RegistryPath path;
    // A predefined or connected root: the handle itself never goes stale.
    bool root = false;
};

namespace {

const std::array<HKEY, 5> PredefinedRoots = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_CURRENT_CONFIG};

bool isPredefined(HKEY key)
{
    return std::find(PredefinedRoots.begin(), PredefinedRoots.end(), key) != PredefinedRoots.end();
}

// The two view bits contradict each other, so target() refuses a mask that has both.
bool hasBothViews(REGSAM access)
{
    return (access & KEY_WOW64_64KEY) != 0 && (access & KEY_WOW64_32KEY) != 0;
}

// The names of a sub-key path; nothing when a name holds a control character or, when
// `strict`, a name is empty (a leading or doubled "\"; one trailing "\" is allowed).
std::optional<RegistryPath> splitKeyPath(std::string_view subKey, bool strict)
{
    // Drops the one trailing "\" that strict mode allows; a second one is left for the loop to
    // find.
    if (strict && subKey.ends_with('\\'))
        subKey.remove_suffix(1);
    RegistryPath path;
    // The second half of the condition gives strict mode one more pass when the text still ends in
    // "\". "A\\" is cut to "A\": the first pass takes "A" and sets start to 2, which equals the
    // size, so the next pass sees an empty name and refuses the path. For plain "A", start becomes
    // 2 with a size of 1 and the loop ends.
    for (std::size_t start = 0; start < subKey.size() || (strict && start > 0 && start == subKey.size());) {
        const std::size_t end = std::min(subKey.find('\\', start), subKey.size());
        const std::string_view name = subKey.substr(start, end - start);
        if (!isValidRegistryName(name) || (strict && name.empty()))
            return std::nullopt;
        // Reached with an empty name only when not strict: "A\\B" then gives the two names A and
        // B.
        if (!name.empty())
            path.emplace_back(name);
        start = end + 1;
    }
    return path;
}

RegistryPath joined(RegistryPath base, const RegistryPath& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

LONG copyName(const std::string& source, std::string& name, DWORD capacity)
{
    // The capacity includes the terminator, so a name of 4 units needs a capacity of 5. On failure
    // `name` is left untouched.
    if (Utf16Length(source) >= capacity)
        return ERROR_MORE_DATA;
    name = source;
    return ERROR_SUCCESS;
}

// Matches against the names the listing gives instead of appending `name` to the parent, so a name
// such as ".." or one with separators cannot lead out of the folder.
std::optional<fs::path> findFolder(const fs::path& parent, std::string_view name)
{
    for (const fs::directory_entry& entry : Machine::listHostFolder(parent)) {
        if (entry.is_directory() && SameText(entry.path().filename().string(), name))
            return entry.path();
    }
    return std::nullopt;
}

}

// Members are initialised in declaration order, so the stores are built before unseeded_ looks for
// the folder. The test holds only while building a RegistryStore does not create that folder.
MachineRegistry::MachineRegistry(const Machine& machine)
    : machine_(machine), local_(std::make_unique<Computer>(machine.root() / "registry")),
      unseeded_(!fs::exists(machine.root() / "registry"))
{
}

// Defined here because destroying the unique_ptr members needs the complete Computer type, which
// the header only declares.
MachineRegistry::~MachineRegistry() = default;

// Returns a copy, so the caller's KeyRef does not depend on the handle table. Predefined keys are
// computed on each call and never stored there; a closed or unknown handle gives nothing.
std::optional<MachineRegistry::KeyRef> MachineRegistry::resolve(HKEY key) const
{
    Computer* local = local_.get();
    if (key == HKEY_LOCAL_MACHINE)
        return KeyRef{local, &local->machine, {}, true};
    if (key == HKEY_USERS)
        return KeyRef{local, &local->users, {}, true};
    if (key == HKEY_CURRENT_USER)
        return KeyRef{local, &local->users, {machine_.profile().userSid}, true};
    if (key == HKEY_CLASSES_ROOT)
        return KeyRef{local, &local->machine, {"SOFTWARE", "Classes"}, true};
    if (key == HKEY_CURRENT_CONFIG)
        return KeyRef{local, &local->machine, {"SYSTEM", "CurrentControlSet", "Hardware Profiles", "Current"}, true};
    const auto found = handles_.find(reinterpret_cast<ULONG_PTR>(key));
    if (found == handles_.end())
        return std::nullopt;
    return found->second;
}

// Takes the full path from the hive root, not just the sub-key. On a 64-bit profile without
// KEY_WOW64_64KEY, SOFTWARE\Vendor\App becomes SOFTWARE\WOW6432Node\Vendor\App, and SOFTWARE alone
// becomes SOFTWARE\WOW6432Node. A path that already went through here has WOW6432Node second and
// is returned unchanged, so opening below such a handle does not insert it twice. Remote machine
// hives follow the local profile too.
RegistryPath MachineRegistry::inView(const KeyRef& ref, RegistryPath path, REGSAM access) const
{
    if (!machine_.profile().isNativeArchitecture64Bit() || (access & KEY_WOW64_64KEY) != 0 || ref.store != &ref.computer->machine)
        return path;
    if (path.empty() || !SameText(path[0], "SOFTWARE"))
        return path;
    if (path.size() >= 2 && (SameText(path[1], "Classes") || SameText(path[1], "WOW6432Node")))
        return path;
    path.insert(path.begin() + 1, "WOW6432Node");
    return path;
}

// Whether the key at `path` exists, told apart from the handle's own key being gone.
LONG MachineRegistry::lookUp(const RegistryNode& root, const KeyRef& handle, const RegistryPath& path)
{
    // Tested first, so that a deleted handle key gives ERROR_KEY_DELETED rather than looking like
    // a missing sub-key. createKey relies on the difference: it creates only on
    // ERROR_FILE_NOT_FOUND.
    if (!handle.root && !root.find(handle.path))
        return ERROR_KEY_DELETED;
    return root.find(path) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

template<bool Update, typename Action>
LONG MachineRegistry::onKey(HKEY key, Action action)
{
    // Held until the action has returned, so an action may call mayAccess() but not a public
    // method that locks.
    std::lock_guard lock(mutex_);
    seedLocked();
    const std::optional<KeyRef> ref = resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    // Generic over the root, because read passes a const node and update a mutable one.
    const auto visit = [&](auto& root) {
        auto* node = root.find(ref->path);
        if (!node)
            return ref->root ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
        // An action takes either the node alone or the KeyRef and the node; the second form is for
        // writers that must check access to the path.
        if constexpr (std::is_invocable_v<Action, decltype(*node)>)
            return action(*node);
        else
            return action(*ref, *node);
    };
    if constexpr (Update)
        return noteSave(*ref->store, ref->store->update(visit));
    else
        return ref->store->read(visit);
}

// The caller must hold the mutex. The sub-key and view bits are checked before the handle, so a
// bad name on a bad handle gives ERROR_INVALID_PARAMETER. Success says nothing about whether the
// key exists; that is left to lookUp() inside the store's lock.
LONG MachineRegistry::target(HKEY key, std::string_view subKey, REGSAM access, bool strict, KeyRef& handle, RegistryPath& path)
{
    const std::optional<RegistryPath> names = splitKeyPath(subKey, strict);
    if (!names || hasBothViews(access))
        return ERROR_INVALID_PARAMETER;
    seedLocked();
    const std::optional<KeyRef> ref = resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    handle = *ref;
    path = inView(handle, joined(handle.path, *names), access);
    return ERROR_SUCCESS;
}

// `path` must be in its view already, since the token is checked against exactly that path. Keys
// of a remote computer pass without a check.
LONG MachineRegistry::mayAccess(const KeyRef& ref, const RegistryPath& path, std::uint32_t desired) const
{
    if (ref.computer != local_.get())
        return ERROR_SUCCESS;
    const std::string_view hive = ref.store == &ref.computer->machine ? "MACHINE" : "USERS";
    return TokenMayAccessKey(hive, path, desired) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

// `access` only selects the view here: the rights in it are neither checked nor kept with the
// handle. An empty sub-key gives a second handle to the same key, subject to the view. `result` is
// set only on success.
LONG MachineRegistry::openKey(HKEY key, std::string_view subKey, REGSAM access, HKEY& result)
{
    std::lock_guard lock(mutex_);
    KeyRef handle;
    RegistryPath path;
    LONG status = target(key, subKey, access, false, handle, path);
    if (status == ERROR_SUCCESS)
        status = handle.store->read([&](const RegistryNode& root) { return lookUp(root, handle, path); });
    if (status == ERROR_SUCCESS)
        result = addHandle({handle.computer, handle.store, std::move(path), false});
    return status;
}

LONG MachineRegistry::createKey(HKEY key, std::string_view subKey, REGSAM access, HKEY& result, DWORD* disposition)
{
    std::lock_guard lock(mutex_);
    KeyRef handle;
    RegistryPath path;
    LONG status = target(key, subKey, access, true, handle, path);
    // Checks the whole path in its view, so an inserted WOW6432Node counts as well.
    if (status == ERROR_SUCCESS && !isValidRegistryKeyPath(path, MachineRegistryConventions().nameLength))
        status = ERROR_INVALID_PARAMETER;
    // Looks with a plain read first, so opening an existing key needs no write to the hive.
    if (status == ERROR_SUCCESS)
        status = handle.store->read([&](const RegistryNode& root) { return lookUp(root, handle, path); });
    DWORD outcome = REG_OPENED_EXISTING_KEY;
    if (status == ERROR_FILE_NOT_FOUND) {
        status = noteSave(*handle.store, handle.store->update([&](RegistryNode& root) {
            // Looked up again because another process may have created the key, or deleted the
            // handle's own, between the read and this update.
            const LONG found = lookUp(root, handle, path);
            if (found == ERROR_KEY_DELETED)
                return found;
            if (found != ERROR_SUCCESS) {
                // Creating needs KEY_CREATE_SUB_KEY on the deepest key that exists.
                RegistryPath existing = path;
                // With only SOFTWARE\A present, creating SOFTWARE\A\B\C drops C and then B, and
                // the right is checked on SOFTWARE\A. The walk stops at the hive root at the
                // latest.
                while (!existing.empty() && !root.find(existing))
                    existing.pop_back();
                if (const LONG allowed = mayAccess(handle, existing, KEY_CREATE_SUB_KEY); allowed != ERROR_SUCCESS)
                    return allowed;
            }
            outcome = found == ERROR_SUCCESS ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
            root.create(path);
            return ERROR_SUCCESS;
        }));
    }
    if (status != ERROR_SUCCESS)
        return status;
    result = addHandle({handle.computer, handle.store, std::move(path), false});
    if (disposition)
        *disposition = outcome;
    return ERROR_SUCCESS;
}

LONG MachineRegistry::closeKey(HKEY key)
{
    std::lock_guard lock(mutex_);
    // Closing a predefined key succeeds and does nothing. Closing another handle twice gives
    // ERROR_INVALID_HANDLE the second time.
    return isPredefined(key) || handles_.erase(reinterpret_cast<ULONG_PTR>(key)) > 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG MachineRegistry::queryValue(HKEY key, std::string_view name, DWORD* type, BYTE* data, DWORD* size)
{
    if ((data && !size) || !isValidRegistryName(name))
        return ERROR_INVALID_PARAMETER;
    return onKey<false>(key, [&](const RegistryNode& node) {
        const RegistryValue* value = node.value(name);
        return value ? copyRegistryValue(*value, type, data, size) : ERROR_FILE_NOT_FOUND;
    });
}

LONG MachineRegistry::setValue(HKEY key, std::string_view name, DWORD type, const BYTE* data, DWORD size)
{
    if ((!data && size > 0) || !isValidRegistryName(name))
        return ERROR_INVALID_PARAMETER;
    return onKey<true>(key, [&](const KeyRef& ref, RegistryNode& node) {
        // Checked inside the update, before the node is touched, so a refusal leaves the value as
        // it was.
        if (const LONG allowed = mayAccess(ref, ref.path, KEY_SET_VALUE); allowed != ERROR_SUCCESS)
            return allowed;
        // Null data gets here only with size 0 and makes an empty value.
        node.setValue(name, type, std::vector<BYTE>(data, data + size));
        return ERROR_SUCCESS;
    });
}

LONG MachineRegistry::deleteValue(HKEY key, std::string_view name)
{
    if (!isValidRegistryName(name))
        return ERROR_INVALID_PARAMETER;
    return onKey<true>(key, [&](const KeyRef& ref, RegistryNode& node) {
        if (const LONG allowed = mayAccess(ref, ref.path, KEY_SET_VALUE); allowed != ERROR_SUCCESS)
            return allowed;
        return node.removeValue(name) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

LONG MachineRegistry::deleteKey(HKEY key, std::string_view subKey)
{
    return deleteIn(key, subKey, 0, false);
}

LONG MachineRegistry::deleteKeyEx(HKEY key, std::string_view subKey, REGSAM access)
{
    return deleteIn(key, subKey, access, true);
}

// Shared by both delete calls. An empty sub-key names the handle's own key; once that is deleted,
// the handle stays in the table until closed but answers ERROR_KEY_DELETED.
LONG MachineRegistry::deleteIn(HKEY key, std::string_view subKey, REGSAM access, bool withView)
{
    std::lock_guard lock(mutex_);
    KeyRef handle;
    RegistryPath victim;
    if (const LONG status = target(key, subKey, access, false, handle, victim); status != ERROR_SUCCESS)
        return status;
    if (withView && !handle.computer->registryDeleteKeyEx)
        return RPC_S_PROCNUM_OUT_OF_RANGE;
    return noteSave(*handle.store, handle.store->update([&](RegistryNode& root) {
        if (const LONG found = lookUp(root, handle, victim); found != ERROR_SUCCESS)
            return found;
        // The hive root has an empty path and cannot be deleted. Testing that first also guards
        // the use of the last name below.
        if (victim.empty() || !root.find(victim)->subkeys().empty())
            return ERROR_ACCESS_DENIED;
        if (const LONG allowed = mayAccess(handle, victim, DELETE); allowed != ERROR_SUCCESS)
            return allowed;
        // The parent is the path without its last name: for SOFTWARE\A\B, B is removed from
        // SOFTWARE\A. It must exist, because the victim was just found below it.
        root.find(RegistryPath(victim.begin(), victim.end() - 1))->removeSubkey(victim.back());
        return ERROR_SUCCESS;
    }));
}

LONG MachineRegistry::noteSave(const RegistryStore& store, LONG status)
{
    // Only a failed save is counted; refusals and missing keys pass through unchanged.
    if (status == ERROR_CANTWRITE) {
        ++saveFailures_;
        lastSaveFailure_ = "The hive " + store.file().filename().string() + " could not be saved (" + store.lastWriteFailure() + ")";
    }
    return status;
}

std::string MachineRegistry::damagedHive()
{
    std::lock_guard lock(mutex_);
    // Reads the local stores without seeding them; the machine hive is reported first when both
    // are damaged.
    for (RegistryStore* store : {&local_->machine, &local_->users}) {
        if (std::string damage = store->damage(); !damage.empty())
            return damage;
    }
    return {};
}

int MachineRegistry::saveFailures() const
{
    std::lock_guard lock(mutex_);
    return saveFailures_;
}

std::string MachineRegistry::lastSaveFailure() const
{
    std::lock_guard lock(mutex_);
    return lastSaveFailure_;
}

LONG MachineRegistry::enumKey(HKEY key, DWORD index, std::string& name, DWORD nameCapacity)
{
    return onKey<false>(key, [&](const RegistryNode& node) {
        // The index counts in the live list, with no snapshot between calls. After subkey 0 is
        // deleted, the former subkey 1 is at index 0, so a loop that deletes as it goes must not
        // advance.
        if (index >= node.subkeys().size())
            return ERROR_NO_MORE_ITEMS;
        return copyName(node.subkeys()[index].name(), name, nameCapacity);
    });
}

LONG MachineRegistry::enumValue(HKEY key, DWORD index, std::string& name, DWORD nameCapacity, DWORD* type, BYTE* data, DWORD* size)
{
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    return onKey<false>(key, [&](const RegistryNode& node) {
        if (index >= node.values().size())
            return ERROR_NO_MORE_ITEMS;
        const RegistryValue& value = node.values()[index];
        // The name is copied first: if it does not fit, type, data and size stay untouched, but if
        // only the data does not fit, the name has already been set.
        const LONG status = copyName(value.name, name, nameCapacity);
        return status == ERROR_SUCCESS ? copyRegistryValue(value, type, data, size) : status;
    });
}

LONG MachineRegistry::connect(std::string_view computer, HKEY root, HKEY& result)
{
    std::string_view name = computer;
    if (name.starts_with("\\\\"))
        name.remove_prefix(2);
    std::lock_guard lock(mutex_);
    seedLocked();
    if (name.empty() || SameText(name, machine_.profile().machineName)) {
        if (!isPredefined(root))
            return ERROR_INVALID_HANDLE;
        // This machine's roots are handed back as they are, without a table entry, and closeKey
        // accepts them. A folder under "remote" with the machine's own name is therefore never
        // reached.
        result = root;
        return ERROR_SUCCESS;
    }
    // A computer name is a folder name, compared with the folders that exist: never a path.
    const std::optional<fs::path> folder = findFolder(machine_.root() / "remote", name);
    if (!folder)
        return ERROR_BAD_NETPATH;
    // Tested after the folder, so an unknown computer gives ERROR_BAD_NETPATH whatever the root.
    if (root != HKEY_LOCAL_MACHINE && root != HKEY_USERS)
        return ERROR_INVALID_HANDLE;
    Computer* found = remote(*folder);
    if (!found)
        return ERROR_BADDB;
    result = addHandle({found, root == HKEY_LOCAL_MACHINE ? &found->machine : &found->users, {}, true});
    return ERROR_SUCCESS;
}

// Built from public calls that each lock, so it must not hold the mutex itself, and the value can
// change between the two queries. If it grows, the second query returns ERROR_MORE_DATA and `data`
// has the needed size but not the value.
LONG MachineRegistry::getValue(HKEY key, std::string_view subKey, std::string_view name, REGSAM access, DWORD& type, std::vector<BYTE>& data)
{
    HKEY opened = nullptr;
    LONG status = openKey(key, subKey, access, opened);
    if (status != ERROR_SUCCESS)
        return status;
    DWORD size = 0;
    status = queryValue(opened, name, &type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        data.resize(size);
        status = queryValue(opened, name, &type, data.data(), &size);
        // Trims the buffer when the value became shorter after the first query.
        data.resize(size);
    }
    closeKey(opened);
    return status;
}

HKEY MachineRegistry::addHandle(KeyRef ref)
{
    // Numbers only count up and are not reused, so a stale handle cannot come to name a key opened
    // later.
    const ULONG_PTR handle = nextHandle_++;
    handles_.emplace(handle, std::move(ref));
    return reinterpret_cast<HKEY>(handle);
}

// The computer of a remote folder with its settings read again; null (reported) when they
// are damaged.
MachineRegistry::Computer* MachineRegistry::remote(const fs::path& folder)
{
    ComputerSettings settings;
    try {
        settings = ReadComputerSettings(folder);
    } catch (const MachineError& error) {
        std::fprintf(stderr, "%s. The file is left as it is; the computer's registry cannot be reached until it is repaired.\n", error.what());
        return nullptr;
    }
    // Kept for later connections, so handles to one computer share its stores. Damaged settings
    // return before this point and leave an earlier entry and its open handles alone.
    std::unique_ptr<Computer>& computer = remotes_[folder];
    if (!computer)
        computer = std::make_unique<Computer>(folder / "registry");
    // Also changes what deleteKeyEx answers on handles opened earlier, since they point to the
    // same Computer.
    computer->registryDeleteKeyEx = settings.registryDeleteKeyEx;
    return computer.get();
}

void MachineRegistry::seedIfNew()
{
    std::lock_guard lock(mutex_);
    seedLocked();
}

// Each hive is seeded under its store's lock, and only while it is empty: two processes
// opening one new root seed it once.
void MachineRegistry::seedLocked()
{
    if (!unseeded_)
        return;
    // Cleared before seeding, so this object tries once, whatever the outcome.
    unseeded_ = false;
    const auto seed = [&](RegistryStore& store, void (*fill)(RegistryNode&, const Machine&)) {
        store.update([&](RegistryNode& root) {
            // Any key or value means the hive is already in use, perhaps seeded by another process
            // since the constructor looked, and it must not be filled again.
            if (!root.subkeys().empty() || !root.values().empty())
                return ERROR_ALREADY_EXISTS;
            fill(root, machine_);
            return ERROR_SUCCESS;
        });
    };
    seed(local_->machine, SeedMachineHive);
    seed(local_->users, SeedUsersHive);
}
