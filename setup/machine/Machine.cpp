/*
 * Builds the emulated machine from its root folder and turns Windows paths into host paths. open()
 * reads or creates the profile, constructs the object, reads the bookkeeping tables once and makes
 * the folders. After that the central path is locate(): parse against the current folder, check
 * the names, find the volume's folder, apply the System32 redirection, take over the spelling on
 * disk, and last make sure no link has led outside the allowed folders. Failures there come back
 * as nullopt with the thread's last error set. The environment is built once in the constructor
 * and only searched afterwards.
 */
#include "setup/machine/Machine.h"

#include "setup/machine/MachineAccounts.h"
#include "setup/machine/MachineSecurity.h"

#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/DelimitedNames.h"
#include "setup/base/TextCase.h"
#include "setup/machine/FsRedirection.h"
#include "setup/machine/MachineError.h"
#include "setup/machine/PathRows.h"
#include "setup/machine/ShellFolders.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ProfileFileName = "profile.txt";

// At most 8 digits, so the number fits in 32 bits.
bool isHexNumber(const std::string& text)
{
    return !text.empty() && text.size() <= 8 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

bool validAttributesRow(const MetaFile::Row& row)
{
    return row.size() == 2 && !row[0].empty() && isHexNumber(row[1]);
}

// The path, then "locked" (a running image, which refuses renaming too) and "delete-on-close",
// each at most once.
bool validInUseRow(const MetaFile::Row& row)
{
    if (row.empty() || row.size() > 3 || row[0].empty())
        return false;
    const auto words = std::vector<std::string>(row.begin() + 1, row.end());
    const auto count = [&](std::string_view word) { return std::count(words.begin(), words.end(), word); };
    // The sum must equal the number of words, which rules out any other word: "locked" with "foo"
    // counts 1 of 2 and fails.
    return count("locked") <= 1 && count("delete-on-close") <= 1 && count("locked") + count("delete-on-close") == static_cast<long>(words.size());
}

bool validPendingRow(const MetaFile::Row& row)
{
    return (row.size() == 3 && row[0] == "replace" && !row[1].empty() && !row[2].empty())
        || (row.size() == 2 && row[0] == "delete" && !row[1].empty());
}

std::string architectureName(ProcessorArchitecture architecture)
{
    switch (architecture) {
    case ProcessorArchitecture::X86:
        return "x86";
    case ProcessorArchitecture::AMD64:
        return "AMD64";
    case ProcessorArchitecture::ARM64:
        return "ARM64";
    case ProcessorArchitecture::IA64:
        return "IA64";
    }
    return "x86";
}

// Compares whole path components, so "/m/drives2" is not within "/m/drives" although the text
// begins alike. The folder itself counts as within. Links and ".." are not resolved here; callers
// pass real paths.
bool within(const fs::path& path, const fs::path& folder)
{
    const auto [stop, unused] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return stop == folder.end();
}

// Every bookkeeping table's lock file, and the archive staging folder, are made with the root,
// so that the first use of a table or an extraction leaves no new entry in the machine folder.
void createTableLocks(const fs::path& meta)
{
    static constexpr std::array tables = {"accounts.txt", "attributes.txt", "gac.txt", "games.txt", "iis.txt", "in-use.txt", "pending.txt", "pins.txt",
        "processes.txt", "registrations.txt", "restore-points.txt", "security.txt", "services.txt", "updates.txt"};
    // Append mode creates the file when it is absent and leaves an existing one as it is.
    for (const char* table : tables)
        std::ofstream(meta / (std::string(table) + ".lock"), std::ios::app);
    std::error_code error;
    fs::create_directories(meta / "staging", error);
}

std::string readWholeFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}

// Members are initialised in the order the header declares them: token_ needs profile_, and
// processes_ needs root_, profile_ and *token_. Moving those declarations would hand out unbuilt
// objects. The initialisers use root_ and profile_ because the parameters have been moved from.
Machine::Machine(fs::path root, SystemProfile profile)
    : root_(std::move(root)),
      profile_(std::move(profile)),
      attributes_(root_ / "meta" / "attributes.txt", validAttributesRow, PathRowKey),
      inUse_(root_ / "meta" / "in-use.txt", validInUseRow, PathRowKey),
      pending_(root_ / "meta" / "pending.txt", validPendingRow),
      security_(root_ / "meta" / "security.txt", IsSecurityRowValid),
      accounts_(root_ / "meta" / "accounts.txt", IsAccountRowValid),
      token_(std::make_unique<ProcessToken>(profile_)),
      processes_(std::make_unique<ProcessTable>(root_, profile_, *token_))
{
    for (const auto& [letter, drive] : profile_.drives) {
        if (drive.mount)
            mounts_[letter] = *drive.mount;
    }
    // Links may lead to any volume, never to the machine's own files beside them.
    allowedFolders_.push_back(fs::weakly_canonical(root_ / "drives"));
    // weakly_canonical accepts folders that do not exist yet, which matters for a new machine:
    // open() makes "drives" and "unc" only after this constructor has run.
    allowedFolders_.push_back(fs::weakly_canonical(root_ / "unc"));
    for (const auto& [letter, folder] : mounts_)
        allowedFolders_.push_back(fs::weakly_canonical(folder));
    currentFolder_.drive = 'C';
    buildEnvironment();
    // The registry receives the machine itself, so it is made last, when the mounts, allowed
    // folders and environment are in place.
    registry_ = std::make_unique<MachineRegistry>(*this);
}

std::unique_ptr<Machine> Machine::open(const fs::path& root, const std::optional<std::string>& profileText)
{
    const fs::path profileFile = root / ProfileFileName;
    // The profile file alone decides whether the machine is new. For an existing one `profileText`
    // is ignored.
    const bool creating = !fs::exists(profileFile);
    SystemProfile profile;
    if (creating) {
        const std::string text = profileText ? *profileText : WriteSystemProfile(DefaultSystemProfile());
        // Parsed before anything is written, so a text that makes the parser raise leaves no
        // profile behind to be found at the next opening.
        profile = ParseSystemProfile(text, profileFile.string());
        std::error_code error;
        fs::create_directories(root, error);
        std::ofstream out(profileFile, std::ios::binary | std::ios::trunc);
        out << text;
        if (error || !out)
            throw MachineError(root.string() + ": the machine root cannot be created");
    } else {
        profile = ParseSystemProfile(readWholeFile(profileFile), profileFile.string());
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Machine> machine(new Machine(root, std::move(profile)));
    std::error_code error;
    fs::create_directories(root / "meta", error);
    // Damaged bookkeeping keeps the machine closed.
    machine->attributes_.read();
    machine->inUse_.read();
    machine->pending_.read();
    machine->security_.read();
    machine->accounts_.read();
    // Called for the reading alone; the result is dropped.
    machine->processes_->list();
    fs::create_directories(root / "unc", error);
    for (const auto& [letter, drive] : machine->profile_.drives) {
        // A mounted drive lives in its host folder and gets none below "drives".
        if (!drive.mount)
            fs::create_directories(root / "drives" / std::string(1, letter), error);
    }
    // Only at creation: a standard folder deleted later is not made again by opening the machine.
    if (creating) {
        machine->createStandardFolders();
        createTableLocks(root / "meta");
    }
    return machine;
}

void Machine::mount(char letter, const fs::path& hostFolder)
{
    if (hasDrive(letter))
        throw MachineError("drive " + std::string(1, letter) + ": already exists on the machine");
    // Three records must agree: mounts_ serves volumeFolder, profile_.drives serves hasDrive, and
    // allowedFolders_ serves the link check. Without the last, locate would refuse paths on the
    // new drive with ERROR_ACCESS_DENIED. The profile file is not rewritten.
    mounts_[letter] = hostFolder;
    profile_.drives[letter] = DriveSettings{DriveKind::Fixed, std::nullopt, hostFolder, std::nullopt};
    allowedFolders_.push_back(fs::weakly_canonical(hostFolder));
}

bool Machine::hasDrive(char letter) const
{
    return profile_.drives.contains(letter);
}

std::optional<WindowsPath> Machine::parse(std::string_view windowsPath) const
{
    DWORD error = ERROR_SUCCESS;
    std::optional<WindowsPath> path = ParseWindowsPath(windowsPath, currentFolder(), error);
    // The last error is touched only on failure; a successful parse leaves the earlier value
    // standing.
    if (!path)
        SetLastError(error);
    return path;
}

std::optional<Machine::Location> Machine::locate(std::string_view windowsPath, bool followLink) const
{
    const std::optional<WindowsPath> path = parse(windowsPath);
    if (!path)
        return std::nullopt;
    return locate(*path, followLink);
}

std::optional<Machine::Location> Machine::locate(const WindowsPath& given, bool followLink) const
{
    WindowsPath path = given;
    // Shares have no drive letter to check; for them volumeFolder looks up server and share.
    if (!path.isShare() && !hasDrive(path.drive)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    // Each name is one host folder entry below the volume's folder: "/", "." or ".." in a
    // name built by a caller would climb on the host.
    for (const std::string& component : path.components) {
        if (component.empty() || component == "." || component == ".." || !IsValidNameComponent(component)) {
            SetLastError(ERROR_INVALID_NAME);
            return std::nullopt;
        }
    }
    fs::path host = volumeFolder(path);
    // Empty only for a share that was not found, and findShareFolder has then set the last error
    // already.
    if (host.empty())
        return std::nullopt;
    // On 64-bit Windows a 32-bit program that names System32 gets SysWOW64:
    // "C:\Windows\System32\a.dll" becomes "C:\Windows\SysWOW64\a.dll", in the returned path as
    // well. This comes before the spelling lookup, so that the lookup sees the folder really
    // meant.
    if (!path.isShare() && path.drive == 'C' && profile_.isNativeArchitecture64Bit() && ThreadFsRedirectionEnabled()
        && path.components.size() >= 2 && SameText(path.components[0], "Windows") && SameText(path.components[1], "System32"))
        path.components[1] = "SysWOW64";
    bool exists = true;
    // Takes each name as the disk spells it, since the host may tell case apart: "windows" becomes
    // "Windows". From the first name not found on, the rest stay as given, so a file yet to be
    // created still gets a location.
    for (std::string& component : path.components) {
        if (exists) {
            std::optional<std::string> spelling = folderIndex_.spellingOf(host, component);
            exists = spelling.has_value();
            if (exists)
                component = std::move(*spelling);
        }
        host /= component;
    }
    // Checked on the finished host path, because a link may stand at any component.
    if (!insideMachine(host, followLink)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return std::nullopt;
    }
    return Location{path, host};
}

void Machine::beginBatch() const
{
    folderIndex_.beginBatch();
    // These three tables must be the same in beginBatch, endBatch and interruptBatch, or a table
    // would be left in a batch nobody ends. The pending and accounts tables take no part.
    for (const MetaFile* table : {&attributes_, &inUse_, &security_})
        table->beginBatch();
}

void Machine::endBatch() const
{
    folderIndex_.endBatch();
    for (const MetaFile* table : {&attributes_, &inUse_, &security_})
        table->endBatch();
}

// Does not end the batch: the endBatch that belongs to the earlier beginBatch is still due.
void Machine::interruptBatch() const
{
    folderIndex_.forget();
    for (const MetaFile* table : {&attributes_, &inUse_, &security_})
        table->writeBack();
}

WindowsPath Machine::currentFolder() const
{
    std::lock_guard lock(currentFolderMutex_);
    // Returns a copy made under the lock, so a later setCurrentFolder on another thread cannot
    // change what the caller holds.
    return currentFolder_;
}

void Machine::setCurrentFolder(const WindowsPath& folder)
{
    std::lock_guard lock(currentFolderMutex_);
    currentFolder_ = folder;
}

std::string Machine::environmentValue(std::string_view name) const
{
    for (const auto& [key, value] : environment_) {
        if (SameText(key, name))
            return value;
    }
    // An unknown name and an empty value look alike here. expandEnvironment has to tell them apart
    // and therefore runs its own search, answering nullopt for the unknown one.
    return {};
}

std::string Machine::expandEnvironment(std::string_view text) const
{
    return ReplaceDelimitedNames(text, '%', [this](std::string_view name) -> std::optional<std::string> {
        for (const auto& [key, value] : environment_) {
            if (SameText(key, name))
                return value;
        }
        return std::nullopt;
    });
}

fs::path Machine::volumeFolder(const WindowsPath& path) const
{
    if (!path.isShare()) {
        // A mount takes precedence over the folder below "drives". Whether the drive exists is not
        // tested here; locate asks hasDrive first.
        if (const auto mount = mounts_.find(path.drive); mount != mounts_.end())
            return mount->second;
        return root_ / "drives" / std::string(1, path.drive);
    }
    return findShareFolder(path).value_or(fs::path());
}

std::vector<fs::directory_entry> Machine::listHostFolder(const fs::path& folder)
{
    struct Listed {
        std::u32string key;
        std::string name;
        fs::directory_entry entry;
    };
    std::vector<Listed> listed;
    std::error_code error;
    // An error ends the loop without raising: a folder that cannot be opened gives an empty list,
    // and a failure midway gives the entries read so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // Braced initialisers run from left to right, so the key is computed before the name is
        // moved away.
        listed.push_back({UpperCaseCodePoints(name), std::move(name), *it});
    }
    // The directory iterator promises no order. Names that differ only in case share a key, and on
    // a host that holds both "a.txt" and "A.txt" the exact name settles their order.
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.key != b.key ? a.key < b.key : a.name < b.name; });
    std::vector<fs::directory_entry> entries;
    entries.reserve(listed.size());
    for (Listed& each : listed)
        entries.push_back(std::move(each.entry));
    return entries;
}

bool Machine::insideMachine(const fs::path& host, bool followLink) const
{
    // The folder's real path is resolved once in a batch; only a link as the last component is
    // resolved every time.
    std::optional<fs::path> real = folderIndex_.realPathOf(host.parent_path());
    // Without followLink only the folder's real path counts, so a link lying in a volume can be
    // reached itself even when its target is outside. With it, the target must lie inside as well.
    if (real && followLink) {
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(host, error))) {
            real = fs::weakly_canonical(host, error);
            if (error)
                return false;
        } else {
            *real /= host.filename();
        }
    }
    // When no real path could be found for the folder, the answer is false and locate refuses the
    // path.
    return real && std::any_of(allowedFolders_.begin(), allowedFolders_.end(), [&](const fs::path& folder) { return within(*real, folder); });
}

std::optional<fs::path> Machine::findShareFolder(const WindowsPath& path) const
{
    // Matches by the case rule and passes over plain files; only folders stand for servers and
    // shares.
    const auto findIn = [](const fs::path& folder, const std::string& name) -> std::optional<fs::path> {
        for (const fs::directory_entry& entry : listHostFolder(folder)) {
            if (entry.is_directory() && SameText(entry.path().filename().string(), name))
                return entry.path();
        }
        return std::nullopt;
    };
    const std::optional<fs::path> server = findIn(root_ / "unc", path.server);
    if (!server) {
        // The two errors tell an unknown server from a known server without that share.
        SetLastError(ERROR_BAD_NETPATH);
        return std::nullopt;
    }
    const std::optional<fs::path> share = findIn(*server, path.share);
    if (!share)
        SetLastError(ERROR_BAD_NET_NAME);
    return share;
}

void Machine::createStandardFolders() const
{
    std::vector<std::string> folders = {"%SystemRoot%\\Temp", "%TEMP%"};
    if (profile_.isNativeArchitecture64Bit())
        folders.push_back("%CommonProgramW6432%");
    for (const ShellFolder& folder : ShellFolders())
        folders.emplace_back(folder.placeOn(profile_.isNativeArchitecture64Bit()));
    // The places are named as they are, System32 included.
    const bool redirected = ThreadFsRedirectionEnabled();
    SetThreadFsRedirection(false);
    for (const std::string& folder : folders) {
        // A folder that cannot be located is passed over, and so is one that cannot be created;
        // neither stops the machine from opening.
        if (const std::optional<Location> location = locate(expandEnvironment(folder))) {
            std::error_code error;
            fs::create_directories(location->host, error);
        }
    }
    // Redirection is a setting of the thread, so the caller gets back the one it had.
    SetThreadFsRedirection(redirected);
}

void Machine::buildEnvironment()
{
    // On a 64-bit machine the plain names show the 32-bit view: ProgramFiles is "C:\Program Files
    // (x86)" and PROCESSOR_ARCHITECTURE stays "x86". The native values are added below under the
    // W6432 names.
    const bool wide = profile_.isNativeArchitecture64Bit();
    const std::string profileFolder = "C:\\Users\\" + profile_.userName;
    const std::string programFiles = wide ? "C:\\Program Files (x86)" : "C:\\Program Files";
    environment_ = {
        {"ALLUSERSPROFILE", "C:\\ProgramData"},
        {"APPDATA", profileFolder + "\\AppData\\Roaming"},
        {"CommonProgramFiles", programFiles + "\\Common Files"},
        {"COMPUTERNAME", profile_.machineName},
        {"ComSpec", "C:\\Windows\\system32\\cmd.exe"},
        {"HOMEDRIVE", "C:"},
        {"HOMEPATH", "\\Users\\" + profile_.userName},
        {"LOCALAPPDATA", profileFolder + "\\AppData\\Local"},
        {"NUMBER_OF_PROCESSORS", std::to_string(profile_.processors)},
        {"OS", "Windows_NT"},
        {"Path", "C:\\Windows\\system32;C:\\Windows;C:\\Windows\\System32\\Wbem;C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\"},
        {"PATHEXT", ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC"},
        {"PROCESSOR_ARCHITECTURE", "x86"},
        {"ProgramData", "C:\\ProgramData"},
        {"ProgramFiles", programFiles},
        {"PUBLIC", "C:\\Users\\Public"},
        {"SystemDrive", "C:"},
        {"SystemRoot", "C:\\Windows"},
        {"TEMP", profileFolder + "\\AppData\\Local\\Temp"},
        {"TMP", profileFolder + "\\AppData\\Local\\Temp"},
        {"USERDOMAIN", profile_.userDomain},
        {"USERNAME", profile_.userName},
        {"USERPROFILE", profileFolder},
        {"windir", "C:\\Windows"},
    };
    if (wide) {
        environment_.push_back({"CommonProgramFiles(x86)", "C:\\Program Files (x86)\\Common Files"});
        environment_.push_back({"CommonProgramW6432", "C:\\Program Files\\Common Files"});
        environment_.push_back({"PROCESSOR_ARCHITEW6432", architectureName(profile_.architecture)});
        environment_.push_back({"ProgramFiles(x86)", "C:\\Program Files (x86)"});
        environment_.push_back({"ProgramW6432", "C:\\Program Files"});
    }
    // Sorted after the 64-bit names are added, so they fall into place among the others. The
    // lookups walk the whole list and do not depend on this order.
    std::sort(environment_.begin(), environment_.end(), [](const auto& a, const auto& b) { return CompareText(a.first, b.first) < 0; });
}
