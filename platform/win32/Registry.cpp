#include "platform/win32/Registry.h"

#include "platform/win32/RegistryState.h"
#include "platform/win32/RegistryStore.h"

#include <algorithm>
#include <cstring>

namespace {

using KeyRef = RegistryState::KeyRef;

// "A\\B\\\\C" -> {A, B, C}: empty components are ignored.
RegistryPath splitPath(LPCSTR subKey)
{
    RegistryPath path;
    std::string_view rest = subKey ? subKey : "";
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\\'), rest.size());
        if (end > 0)
            path.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return path;
}

RegistryPath below(const RegistryPath& base, const RegistryPath& path)
{
    RegistryPath joined = base;
    joined.insert(joined.end(), path.begin(), path.end());
    return joined;
}

std::string_view nameOf(LPCSTR name)
{
    return name ? name : "";
}

// Runs `action` on the key that an open handle names.
template <typename Action>
LONG readKey(HKEY key, Action action)
{
    const std::lock_guard guard(RegistryState::mutex());
    const auto ref = RegistryState::instance().resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    return ref->store->read([&](const RegistryNode& root) {
        const RegistryNode* node = root.find(ref->path);
        return node ? action(*node) : ERROR_KEY_DELETED;
    });
}

template <typename Action>
LONG updateKey(HKEY key, Action action)
{
    const std::lock_guard guard(RegistryState::mutex());
    const auto ref = RegistryState::instance().resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    return ref->store->update([&](RegistryNode& root) {
        RegistryNode* node = root.find(ref->path);
        return node ? action(*node) : ERROR_KEY_DELETED;
    });
}

// Whether `key` exists, told apart from the handle's own key being gone.
LONG lookUp(const RegistryNode& root, const RegistryPath& handleKey, const RegistryPath& key)
{
    if (!root.find(handleKey))
        return ERROR_KEY_DELETED;
    return root.find(key) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG copyName(const std::string& source, LPSTR name, LPDWORD nameSize)
{
    if (source.size() >= *nameSize)
        return ERROR_MORE_DATA;
    std::memcpy(name, source.data(), source.size());
    name[source.size()] = '\0';
    *nameSize = static_cast<DWORD>(source.size());
    return ERROR_SUCCESS;
}

} // namespace

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, SECURITY_ATTRIBUTES*, PHKEY result,
                    LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    const std::lock_guard guard(RegistryState::mutex());
    RegistryState& state = RegistryState::instance();
    auto ref = state.resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    const RegistryPath handleKey = ref->path;
    ref->path = below(handleKey, splitPath(subKey));
    if (!isValidRegistryKeyPath(ref->path))
        return ERROR_INVALID_PARAMETER;
    DWORD outcome = REG_OPENED_EXISTING_KEY;
    LONG status = ref->store->read([&](const RegistryNode& root) { return lookUp(root, handleKey, ref->path); });
    if (status == ERROR_FILE_NOT_FOUND) {
        status = ref->store->update([&](RegistryNode& root) {
            const LONG found = lookUp(root, handleKey, ref->path);
            if (found == ERROR_KEY_DELETED)
                return found;
            outcome = found == ERROR_SUCCESS ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
            root.create(ref->path);
            return ERROR_SUCCESS;
        });
    }
    if (status != ERROR_SUCCESS)
        return status;
    *result = state.open(std::move(*ref));
    if (disposition)
        *disposition = outcome;
    return ERROR_SUCCESS;
}

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    const std::lock_guard guard(RegistryState::mutex());
    RegistryState& state = RegistryState::instance();
    auto ref = state.resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    const RegistryPath handleKey = ref->path;
    ref->path = below(handleKey, splitPath(subKey));
    const LONG status = ref->store->read([&](const RegistryNode& root) { return lookUp(root, handleKey, ref->path); });
    if (status != ERROR_SUCCESS)
        return status;
    *result = state.open(std::move(*ref));
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    const std::lock_guard guard(RegistryState::mutex());
    return RegistryState::instance().close(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// An empty subkey deletes the handle's own key.
LONG RegDeleteKey(HKEY key, LPCSTR subKey)
{
    if (!subKey)
        return ERROR_INVALID_PARAMETER;
    const RegistryPath path = splitPath(subKey);
    const std::lock_guard guard(RegistryState::mutex());
    const auto ref = RegistryState::instance().resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    const RegistryPath victimPath = below(ref->path, path);
    return ref->store->update([&](RegistryNode& root) {
        if (const LONG found = lookUp(root, ref->path, victimPath); found != ERROR_SUCCESS)
            return found;
        if (victimPath.empty() || !root.find(victimPath)->subkeys().empty())
            return ERROR_ACCESS_DENIED;
        root.find(RegistryPath(victimPath.begin(), victimPath.end() - 1))->removeSubkey(victimPath.back());
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName)
{
    return updateKey(key, [&](RegistryNode& node) {
        return node.removeValue(nameOf(valueName)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    if (data && !dataSize)
        return ERROR_INVALID_PARAMETER;
    return readKey(key, [&](const RegistryNode& node) {
        const RegistryValue* value = node.value(nameOf(valueName));
        return value ? copyRegistryValue(*value, type, data, dataSize) : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    if ((!data && dataSize > 0) || !isValidRegistryName(nameOf(valueName)))
        return ERROR_INVALID_PARAMETER;
    return updateKey(key, [&](RegistryNode& node) {
        node.setValue(nameOf(valueName), type, std::vector<BYTE>(data, data + dataSize));
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR keyClass, LPDWORD classSize,
                  FILETIME* lastWriteTime)
{
    if (!name || !nameSize)
        return ERROR_INVALID_PARAMETER;
    return readKey(key, [&](const RegistryNode& node) {
        if (index >= node.subkeys().size())
            return ERROR_NO_MORE_ITEMS;
        if (const LONG status = copyName(node.subkeys()[index].name(), name, nameSize); status != ERROR_SUCCESS)
            return status;
        // Keys have no class and no write time here.
        if (keyClass && classSize && *classSize > 0)
            keyClass[0] = '\0';
        if (classSize)
            *classSize = 0;
        if (lastWriteTime)
            *lastWriteTime = FILETIME{};
        return ERROR_SUCCESS;
    });
}

LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type, LPBYTE data,
                  LPDWORD dataSize)
{
    if (!name || !nameSize || (data && !dataSize))
        return ERROR_INVALID_PARAMETER;
    return readKey(key, [&](const RegistryNode& node) {
        if (index >= node.values().size())
            return ERROR_NO_MORE_ITEMS;
        const RegistryValue& value = node.values()[index];
        if (const LONG status = copyName(value.name, name, nameSize); status != ERROR_SUCCESS)
            return status;
        return copyRegistryValue(value, type, data, dataSize);
    });
}

// Every change is written through at once; flushing only checks the handle.
LONG RegFlushKey(HKEY key)
{
    return readKey(key, [](const RegistryNode&) { return ERROR_SUCCESS; });
}
