#pragma once
// An emulated Windows machine: a folder (the root) holding its drives, shares, bookkeeping
// and a system profile. Every file access of the setup program goes through it, so nothing
// a script names reaches outside the root and its mounts.
//
//   <root>/profile.txt              the system profile
//   <root>/drives/<letter>/...      the drives of the profile (or a mount's host folder)
//   <root>/unc/<SERVER>/<SHARE>/... network shares
//   <root>/meta/                    attributes, files in use, operations at restart, processes,
//                                   security (MachineSecurity.h), accounts (MachineAccounts.h)
//   <root>/registry/, remote/       the registry and remote computers (MachineRegistry.h)

#include "platform/win32/WinTypes.h"
#include "setup/machine/FolderIndex.h"
#include "setup/machine/MachineRegistry.h"
#include "setup/machine/MetaFile.h"
#include "setup/machine/ProcessTable.h"
#include "setup/machine/ProcessToken.h"
#include "setup/machine/SystemProfile.h"
#include "setup/machine/WindowsPath.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Machine {
public:
    // Opens the machine at `root`; a root without a profile is created first, from
    // `profileText` or the defaults. Raises MachineError when it cannot be opened.
    static std::unique_ptr<Machine> open(const std::filesystem::path& root, const std::optional<std::string>& profileText = {});

    const std::filesystem::path& root() const { return root_; }
    const SystemProfile& profile() const { return profile_; }

    // Makes `letter` a drive backed by `hostFolder` for the life of this object.
    void mount(char letter, const std::filesystem::path& hostFolder);
    bool hasDrive(char letter) const;

    struct Location {
        WindowsPath path; // as spelt on disk where it exists
        std::filesystem::path host;
    };
    // Where a Windows path lies on the host; nullopt with the thread's last error set when
    // it is malformed, on a missing drive or share, or leads through a link out of the
    // machine. `followLink`: a link as the last component is followed (and checked).
    std::optional<Location> locate(std::string_view windowsPath, bool followLink = true) const;
    std::optional<Location> locate(const WindowsPath& path, bool followLink = true) const;
    std::optional<WindowsPath> parse(std::string_view windowsPath) const;

    WindowsPath currentFolder() const;
    void setCurrentFolder(const WindowsPath& folder);

    // The process environment a 32-bit program sees on this machine.
    const std::vector<std::pair<std::string, std::string>>& environment() const { return environment_; }
    std::string environmentValue(std::string_view name) const;
    // "%NAME%" references to that environment replaced; unknown names stay as written.
    std::string expandEnvironment(std::string_view text) const;

    MachineRegistry& registry() const { return *registry_; }
    ProcessToken& processToken() const { return *token_; }
    ProcessTable& processes() const { return *processes_; }

    const MetaFile& attributesFile() const { return attributes_; }
    const MetaFile& inUseFile() const { return inUse_; }
    const MetaFile& pendingFile() const { return pending_; }
    const MetaFile& securityFile() const { return security_; }
    const MetaFile& accountsFile() const { return accounts_; }

    // The host folder of a drive or share root, empty when there is none.
    std::filesystem::path volumeFolder(const WindowsPath& path) const;
    // Entries of a host folder in listing order (upper-cased names by code point).
    static std::vector<std::filesystem::directory_entry> listHostFolder(const std::filesystem::path& folder);
    // What resolution knows of host folders; the file calls report their changes to it.
    FolderIndex& folderIndex() const { return folderIndex_; }
    // A batch (MachineBatch.h); the end of the last one writes the tables back.
    void beginBatch() const;
    void endBatch() const;
    // Before something outside the machine's calls may read or change it (a program the setup
    // starts): the tables are written back and let go, and the folders learnt afresh.
    void interruptBatch() const;

private:
    Machine(std::filesystem::path root, SystemProfile profile);
    void createStandardFolders() const;
    void buildEnvironment();
    // Whether the host path (with a link as its last component followed), or else its folder,
    // lies in one of the volumes.
    bool insideMachine(const std::filesystem::path& host, bool followLink) const;
    std::optional<std::filesystem::path> findShareFolder(const WindowsPath& path) const;

    std::filesystem::path root_;
    SystemProfile profile_;
    std::map<char, std::filesystem::path> mounts_;
    std::vector<std::filesystem::path> allowedFolders_;
    std::vector<std::pair<std::string, std::string>> environment_;
    MetaFile attributes_;
    MetaFile inUse_;
    MetaFile pending_;
    MetaFile security_;
    MetaFile accounts_;
    std::unique_ptr<ProcessToken> token_;
    std::unique_ptr<ProcessTable> processes_;
    std::unique_ptr<MachineRegistry> registry_;
    mutable FolderIndex folderIndex_;
    mutable std::mutex currentFolderMutex_;
    WindowsPath currentFolder_;
};
