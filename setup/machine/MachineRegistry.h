#pragma once
// The machine's registry, with the shape of the Win32 registry calls: UTF-8 names, byte
// data, the view bits in the access mask, the Windows error codes; any thread.
//
//   <root>/registry/HKEY_LOCAL_MACHINE.reg, HKEY_USERS.reg   the two hives (RegistryStore)
//   <root>/remote/<NAME>/registry/                         a remote computer's two hives
//   <root>/remote/<NAME>/computer.txt                      its settings (ComputerSettings.h)
//
// HKEY_CURRENT_USER is HKEY_USERS\<User.Sid>, HKEY_CLASSES_ROOT is
// HKEY_LOCAL_MACHINE\SOFTWARE\Classes, HKEY_CURRENT_CONFIG is
// HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Hardware Profiles\Current.
// On a 64-bit profile the setup is a 32-bit program: unless KEY_WOW64_64KEY is given,
// HKEY_LOCAL_MACHINE\SOFTWARE\<rest> is ...\SOFTWARE\WOW6432Node\<rest>, except
// SOFTWARE\Classes and a path that names WOW6432Node itself; the view applies to the whole
// path of every open, create and delete. The hives of a root that has no registry yet are
// seeded (RegistrySeed.h) by the first call.

#include "platform/win32/Registry.h"
#include "platform/win32/RegistryStore.h"

#include <filesystem>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Machine;

class MachineRegistry {
public:
    explicit MachineRegistry(const Machine& machine);
    ~MachineRegistry();
    MachineRegistry(const MachineRegistry&) = delete;
    MachineRegistry& operator=(const MachineRegistry&) = delete;

    LONG openKey(HKEY key, std::string_view subKey, REGSAM access, HKEY& result);
    // A sub-key path with an empty name in it (a leading or doubled "\") is refused.
    LONG createKey(HKEY key, std::string_view subKey, REGSAM access, HKEY& result, DWORD* disposition = nullptr);
    LONG closeKey(HKEY key);
    // Without `data` only the type and size are answered; a size too small gives
    // ERROR_MORE_DATA and the size needed.
    LONG queryValue(HKEY key, std::string_view name, DWORD* type, BYTE* data, DWORD* size);
    LONG setValue(HKEY key, std::string_view name, DWORD type, const BYTE* data, DWORD size);
    LONG deleteValue(HKEY key, std::string_view name);
    // Deletes a key that has no subkeys (else ERROR_ACCESS_DENIED), in the default view.
    LONG deleteKey(HKEY key, std::string_view subKey);
    // The same in the view of `access`; RPC_S_PROCNUM_OUT_OF_RANGE on a computer whose
    // registry service lacks this call.
    LONG deleteKeyEx(HKEY key, std::string_view subKey, REGSAM access);
    // `nameCapacity` counts UTF-16 units with the terminator; a longer name gives
    // ERROR_MORE_DATA. Subkeys come in case-rule order, values in creation order.
    LONG enumKey(HKEY key, DWORD index, std::string& name, DWORD nameCapacity);
    LONG enumValue(HKEY key, DWORD index, std::string& name, DWORD nameCapacity, DWORD* type = nullptr, BYTE* data = nullptr,
        DWORD* size = nullptr);
    // HKEY_LOCAL_MACHINE or HKEY_USERS of a computer ("\\NAME" or "NAME"). Empty or the
    // profile's own name is this machine (any root); an unknown computer gives
    // ERROR_BAD_NETPATH, another root of a remote one ERROR_INVALID_HANDLE.
    LONG connect(std::string_view computer, HKEY root, HKEY& result);
    // Opens `subKey` below `key` with `access`, reads the value's type and data, and closes
    // the key again.
    LONG getValue(HKEY key, std::string_view subKey, std::string_view name, REGSAM access, DWORD& type, std::vector<BYTE>& data);

    // Writes the seed now when the root had no registry (the first call does it anyway).
    void seedIfNew();

    // "<hive file>, line <n>: <what>" of the first of this machine's hives that cannot be
    // read whole; "" when both can.
    std::string damagedHive();
    // The hives that could not be saved so far, and why the last one could not.
    int saveFailures() const;
    std::string lastSaveFailure() const;

private:
    struct Computer;
    struct KeyRef;

    std::optional<KeyRef> resolve(HKEY key) const;
    // Under the lock: the handle a call names and the key path its sub-key names, in the view
    // of `access`.
    LONG target(HKEY key, std::string_view subKey, REGSAM access, bool strict, KeyRef& handle, RegistryPath& path);
    static LONG lookUp(const RegistryNode& root, const KeyRef& handle, const RegistryPath& path);
    RegistryPath inView(const KeyRef& ref, RegistryPath path, REGSAM access) const;
    // Runs `action` on the handle's key, read-only or to change it.
    template<bool Update, typename Action>
    LONG onKey(HKEY key, Action action);
    LONG deleteIn(HKEY key, std::string_view subKey, REGSAM access, bool withView);
    // ERROR_ACCESS_DENIED when the token may not have `desired` on the key (local keys only).
    LONG mayAccess(const KeyRef& ref, const RegistryPath& path, std::uint32_t desired) const;
    HKEY addHandle(KeyRef ref);
    Computer* remote(const std::filesystem::path& folder);
    void seedLocked();
    // A write's status, its failure to save the hive remembered.
    LONG noteSave(const RegistryStore& store, LONG status);

    const Machine& machine_;
    mutable std::mutex mutex_;
    std::unique_ptr<Computer> local_;
    std::map<std::filesystem::path, std::unique_ptr<Computer>> remotes_;
    std::unordered_map<ULONG_PTR, KeyRef> handles_;
    ULONG_PTR nextHandle_ = 0x1000;
    bool unseeded_;
    int saveFailures_ = 0;
    std::string lastSaveFailure_;
};
