#include "platform/win32/RegistryState.h"

#include "platform/win32/Registry.h"
#include "platform/win32/RegistryStore.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

struct Root {
    HKEY key;
    const char* name;
};

const Root roots[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
    {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
    {HKEY_USERS, "HKEY_USERS"},
};

// Handles count up from here and are never reused, not even across a reset, so a stale
// handle stays unknown.
constexpr ULONG_PTR firstHandle = 0x1000;

std::unique_ptr<RegistryState>& current()
{
    static std::unique_ptr<RegistryState> state;
    return state;
}

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path homeFolder()
{
    if (const char* home = environment("HOME"))
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

} // namespace

std::mutex& RegistryState::mutex()
{
    static std::mutex mutex;
    return mutex;
}

RegistryState& RegistryState::instance()
{
    auto& state = current();
    if (!state)
        state.reset(new RegistryState(firstHandle));
    return *state;
}

void RegistryState::reset()
{
    const std::lock_guard guard(mutex());
    auto& state = current();
    const ULONG_PTR nextHandle = state ? state->nextHandle_ : firstHandle;
    state.reset(new RegistryState(nextHandle));
}

std::filesystem::path RegistryState::folderFromEnvironment()
{
    if (const char* folder = environment("ZV_REGISTRY_DIR"))
        return folder;
    const char* config = environment("XDG_CONFIG_HOME");
    return (config ? std::filesystem::path(config) : homeFolder() / ".config") / "zentrova-registry";
}

RegistryState::RegistryState(ULONG_PTR nextHandle)
    : nextHandle_(nextHandle)
{
    const std::filesystem::path folder = folderFromEnvironment();
    for (const Root& root : roots)
        stores_.push_back(std::make_unique<RegistryStore>(folder, root.name));
}

RegistryState::~RegistryState() = default;

std::optional<RegistryState::KeyRef> RegistryState::resolve(HKEY key) const
{
    for (std::size_t i = 0; i < std::size(roots); ++i) {
        if (roots[i].key == key)
            return KeyRef{stores_[i].get(), {}};
    }
    const auto found = handles_.find(reinterpret_cast<ULONG_PTR>(key));
    if (found == handles_.end())
        return std::nullopt;
    return found->second;
}

HKEY RegistryState::open(KeyRef key)
{
    const ULONG_PTR handle = nextHandle_++;
    handles_.emplace(handle, std::move(key));
    return reinterpret_cast<HKEY>(handle);
}

bool RegistryState::close(HKEY key)
{
    const bool predefined = std::any_of(std::begin(roots), std::end(roots), [&](const Root& root) { return root.key == key; });
    return predefined || handles_.erase(reinterpret_cast<ULONG_PTR>(key)) > 0;
}

void RegistryState::beginBatch()
{
    for (const auto& store : stores_)
        store->beginBatch();
}

LONG RegistryState::endBatch()
{
    LONG first = ERROR_SUCCESS;
    for (const auto& store : stores_) {
        const LONG status = store->endBatch();
        if (first == ERROR_SUCCESS)
            first = status;
    }
    return first;
}
