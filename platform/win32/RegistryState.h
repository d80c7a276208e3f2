#pragma once
// The registry's process-wide state: one store per predefined root and the table of open
// key handles. Every registry call holds `mutex()` while it uses the state.

#include "platform/win32/RegistryNode.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

class RegistryStore;

class RegistryState {
public:
    // A key as a handle names it: the store of its root and the path below the root.
    struct KeyRef {
        RegistryStore* store = nullptr;
        RegistryPath path;
    };

    static std::mutex& mutex();
    static RegistryState& instance();
    // Closes every handle and forgets the loaded stores; the next call reads the files
    // again from the folder that the environment names then.
    static void reset();
    // ZV_REGISTRY_DIR, else ${XDG_CONFIG_HOME:-$HOME/.config}/zentrova-registry.
    static std::filesystem::path folderFromEnvironment();

    ~RegistryState();
    RegistryState(const RegistryState&) = delete;
    RegistryState& operator=(const RegistryState&) = delete;

    // A predefined root or an open handle; nothing for anything else.
    std::optional<KeyRef> resolve(HKEY key) const;
    HKEY open(KeyRef key);
    // False for a handle that is not open; closing a predefined root does nothing.
    bool close(HKEY key);
    // Opens or ends a write batch on every store (see RegistryWriteBatch); the end answers
    // the first store's failure.
    void beginBatch();
    LONG endBatch();

private:
    explicit RegistryState(ULONG_PTR nextHandle);

    std::vector<std::unique_ptr<RegistryStore>> stores_; // in the order of the root table
    std::unordered_map<ULONG_PTR, KeyRef> handles_;
    ULONG_PTR nextHandle_;
};
