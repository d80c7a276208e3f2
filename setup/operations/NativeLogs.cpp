#include "setup/operations/NativeLogs.h"

#include "platform/win32/LastError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineCache.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/NativeLogFiles.h"
#include "setup/operations/NativePassJournal.h"
#include "setup/operations/NativeProductState.h"

#include <array>
#include <atomic>
#include <cassert>
#include <iostream>
#include <optional>

namespace {

// The records in memory have no lock: the engine thread makes them while the main thread
// waits. Debug builds check that no two threads meet there.
class PendingRecordsInUse {
public:
    PendingRecordsInUse()
    {
        [[maybe_unused]] const bool busy = inUse().exchange(true);
        assert(!busy && "two threads touch the native log records at once");
    }
    ~PendingRecordsInUse() { inUse() = false; }
    PendingRecordsInUse(const PendingRecordsInUse&) = delete;
    PendingRecordsInUse& operator=(const PendingRecordsInUse&) = delete;

private:
    static std::atomic<bool>& inUse()
    {
        static std::atomic<bool> flag = false;
        return flag;
    }
};

struct UndoKind {
    std::string_view action;
    std::string_view kind;
    std::int64_t weight;
};

constexpr std::array<UndoKind, 12> UndoKinds = {{
    {"Write Registry", "Delete Registry", 512},
    {"Create File", "Delete File", 1024},
    {"Register File", "Unregister File", 102400},
    {"Share File", "Unshare File", 512},
    {"Share Self Registering File", "Unshare Self Registering File", 102912},
    {"Install Assembly", "Remove Assembly", 102400},
    {"Create Service", "Delete Service", 5120},
    {"Install ODBC Driver", "Delete ODBC Driver", 10240},
    {"Set Environment", "Delete Environment", 1024},
    {"Edit INI File", "Remove INI Entry", 10240},
    {"Create ODBC DSN", "Remove ODBC DSN", 5120},
    {"Create Folder", "Delete Folder", 1024},
}};

const UndoKind* undoKindOf(std::string_view action)
{
    for (const UndoKind& kind : UndoKinds) {
        if (kind.action == action)
            return &kind;
    }
    return nullptr;
}

bool loggingOff()
{
    return TextIsWord(GetVariable("NATIVE_LOGGING"), "FALSE");
}

constexpr std::int64_t LocalMachineHandle = -2147483646;
constexpr std::int64_t UsersHandle = -2147483645;

HKEY predefinedKey(std::int64_t handle)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<std::uint32_t>(handle)));
}

// The keys of the path that do not exist yet, deepest first, in the engine's registry view.
// A key that exists but cannot be opened, or a computer that cannot be reached, ends the walk.
std::vector<std::string> missingKeys(HKEY root, const std::string& computer, const std::string& key)
{
    MachineRegistry& registry = TheMachine().registry();
    HKEY base = root;
    if (!computer.empty() && registry.connect(computer, root, base) != ERROR_SUCCESS)
        return {};
    std::vector<std::string> missing;
    std::string path = ExcludeTrailingBackslash(key);
    for (;;) {
        HKEY opened = nullptr;
        const LONG status = registry.openKey(base, path, TheEngineState().registryViewFlag | KEY_READ, opened);
        if (status == ERROR_SUCCESS)
            registry.closeKey(opened);
        if (status != ERROR_FILE_NOT_FOUND)
            break;
        const std::size_t last = path.rfind('\\');
        const std::string parent = last == std::string::npos ? std::string() : path.substr(0, last);
        if (parent == path)
            break;
        missing.push_back(path);
        path = parent;
    }
    if (base != root)
        registry.closeKey(base);
    return missing;
}

// Root handle and kept computer (only HKEY_LOCAL_MACHINE and HKEY_USERS keep theirs), key,
// value name, then the keys the write will create.
std::vector<std::string> registryRecordFields(std::string_view data)
{
    const std::vector<std::string> given = ReadCommaText(data);
    const auto at = [&](std::size_t i) { return i < given.size() ? given[i] : std::string(); };
    const std::string& first = at(0);
    const std::size_t bar = first.find('|');
    const std::string rootText = first.substr(0, bar);
    std::string computer = bar == std::string::npos ? std::string() : first.substr(bar + 1);
    std::vector<std::string> fields = {rootText + "|", at(1), at(2)};
    if (!IsDecimalInt64(rootText))
        return fields;
    const std::int64_t handle = ReadDecimalInt64(rootText);
    if (handle != LocalMachineHandle && handle != UsersHandle)
        computer.clear();
    fields[0] += computer;
    for (std::string& key : missingKeys(predefinedKey(handle), computer, at(1)))
        fields.push_back(std::move(key));
    return fields;
}

// The folder above; a drive or share root is its own parent.
std::string parentFolder(const std::string& folder)
{
    std::string parent = ExtractFilePath(folder);
    if (parent.size() > 1 && parent.back() == '\\' && parent[parent.size() - 2] != ':' && parent[parent.size() - 2] != '\\')
        parent.pop_back();
    return parent;
}

std::vector<std::string> missingFolders(std::string_view data)
{
    std::vector<std::string> missing;
    std::string folder = ExcludeTrailingBackslash(data);
    while (!IsExistingDirectory(folder)) {
        const std::string parent = parentFolder(folder);
        if (parent == folder)
            break;
        missing.push_back(folder);
        folder = parent;
    }
    return missing;
}

}

bool AppendNativeLogRecord(std::string_view action, std::string_view data)
{
    if (loggingOff())
        return false;
    const UndoKind* kind = undoKindOf(action);
    assert(kind && "only the executor's twelve actions are recorded");
    if (!kind)
        return false;
    std::vector<std::string> fields;
    std::int64_t weight = kind->weight;
    if (action == "Write Registry") {
        fields = registryRecordFields(data);
        weight *= static_cast<std::int64_t>(fields.size() - 2);
    } else if (action == "Create Folder") {
        fields = missingFolders(data);
        if (fields.empty())
            return false;
        weight *= static_cast<std::int64_t>(fields.size());
    } else {
        fields = {std::string(data)};
    }
    const PendingRecordsInUse guard;
    EngineState& state = TheEngineState();
    const std::string line = WriteCommaText(fields);
    JournalNativeRecord(std::string(kind->kind), line, Int64ToText(weight), state.scriptBitness);
    state.nativeLogPending.append(std::string(kind->kind), line, Int64ToText(weight), state.scriptBitness);
    ++state.nativeOutcome.records;
    return true;
}

void WithdrawNativeLogRecord()
{
    if (loggingOff())
        return;
    const PendingRecordsInUse guard;
    EngineState& state = TheEngineState();
    if (state.nativeLogPending.empty())
        return;
    JournalNativeWithdraw();
    state.nativeLogPending.withdraw();
    --state.nativeOutcome.records;
}

std::string FlushNativeLogRecords(std::string_view base, bool registerProduct)
{
    const PendingRecordsInUse guard;
    NativeLogSet& pending = TheEngineState().nativeLogPending;
    const std::string folder = ExtractFilePath(base);
    std::string created;
    const bool newSet = !AnyNativeLogFileExists(base);
    if (!IsExistingDirectory(folder)) {
        if (pending.empty())
            return {};
        if (!CreateDirectoryTreeDurably(folder))
            throw InputOutputError(static_cast<int>(GetLastError()), "Cannot create the native log folder \"" + folder + "\"");
        created = folder;
    }
    // Before its first records reach it; a registration that failed is tried again.
    if (registerProduct && newSet && !pending.empty() && SameText(base, DefaultNativeLogBase()))
        RegisterNativeProductCache(folder);
    if (!pending.empty())
        AppendNativeLogFiles(base, pending);
    if (AnyNativeLogFileExists(base)) {
        RepairNativeLogFiles(base);
        SyncNativeLogFiles(base);
    }
    // The journal held the records until now.
    pending = {};
    JournalNativeFlush(std::string(base));
    return created;
}

void RepairNativeLogFiles(std::string_view base)
{
    NativeLogSet set = ReadNativeLogFiles(base);
    const std::size_t longest = set.longest();
    if (TrimNativeLogLists(set)) {
        SaveNativeLogFiles(base, set);
        WriteSetupLog("        < native log repaired: " + std::string(base) + ", " + std::to_string(longest - set.shortest()) + " records dropped >");
    }
    WriteNativeLogSeal(base);
}

bool PrepareNativeLogs(std::string_view base, bool create)
{
    if (ExtractFilePath(base).empty())
        return false;
    if (NativeLogFilesExist(base))
        return true;
    if (!create || AnyNativeLogFileExists(base))
        return false;
    bool made = true;
    for (std::size_t list = 0; made && list < NativeLogEndings.size(); ++list)
        made = WriteFileContents(NativeLogFileName(base, static_cast<NativeLogSet::List>(list)), "");
    if (made) {
        try {
            WriteNativeLogSeal(base);
            return true;
        } catch (const InputOutputError&) {
        }
    }
    for (std::size_t list = 0; list < NativeLogEndings.size(); ++list)
        DeleteFile(NativeLogFileName(base, static_cast<NativeLogSet::List>(list)));
    return false;
}

std::string DefaultNativeLogBase()
{
    return DefaultNativeLogBase(TextIsTrue(GetVariable("ALLUSERS")));
}

std::string DefaultNativeLogBase(bool machineWide)
{
    return GetEngineCacheRoot(machineWide) + GetVariable("REVISIONCODE") + "\\" + GetVariable("PRODUCTCODE");
}

std::string GetNativeLogBase()
{
    return GetNativeLogBase(TextIsTrue(GetVariable("ALLUSERS")));
}

std::string GetNativeLogBase(bool machineWide)
{
    const std::string value = GetVariable("NATIVE_LOGGING");
    if (!value.empty() && !TextIsWord(value, "FALSE") && IsExistingDirectory(ExtractFilePath(value)) && PrepareNativeLogs(value, false))
        return value;
    return DefaultNativeLogBase(machineWide);
}

void BeginNativeLogs()
{
    KeptNativeLogs kept{GetNativeLogBase(), {}};
    kept.set = ReadNativeLogFiles(kept.base);
    TrimNativeLogLists(kept.set);
    TheEngineState().nativeLogKept = std::move(kept);
}

void SaveNativeLogs()
{
    std::optional<KeptNativeLogs>& kept = TheEngineState().nativeLogKept;
    if (!kept)
        return;
    const std::string folder = ExtractFilePath(kept->base);
    if (!CreateDirectoryTree(folder))
        throw InputOutputError(static_cast<int>(GetLastError()), "Cannot create the native log folder \"" + folder + "\"");
    SaveNativeLogFiles(kept->base, kept->set);
    RepairNativeLogFiles(kept->base);
    kept.reset();
}

void KeepPendingNativeRecords()
{
    try {
        if (!loggingOff() && !TheEngineState().nativeLogPending.empty())
            FlushNativeLogRecords(GetNativeLogBase());
        EndNativePassJournal();
    } catch (const InputOutputError& error) {
        const std::string warning = "warning: the native records were not kept: " + std::string(error.what());
        std::cerr << warning << "\n";
        WriteSetupLog("        < " + warning + " >");
    }
}

std::string ChangeNativeLogging(const std::string& value)
{
    const bool off = TextIsWord(value, "FALSE");
    if (!off) {
        FlushNativeLogRecords(GetNativeLogBase());
        EndNativePassJournal();
    }
    if (off || value.empty())
        return value;
    return PrepareNativeLogs(value, true) ? value : std::string();
}
