/*
 * Undoes what a native install recorded, reading the record lists back from the log files and
 * taking their entries from last to first. UninstallNativeActions checks the seal, flushes pending
 * records, reads the set and validates it whole before the first change is made, because the undo
 * code dereferences lookups and indexes fields without testing them again. UndoPass then sends
 * each record to the method for its kind; these run their system calls through the thread's error
 * protocol and report progress by the record's weight. Script bitness, redirection, registry view
 * and progress are shared engine state, so scope objects switch them and put them back.
 */
#include "setup/operations/NativeUninstall.h"

#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSearch.h"
#include "setup/engine/EngineCache.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/RegistryView.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/IniFile.h"
#include "setup/machine/OdbcInstaller.h"
#include "setup/machine/ServiceControlManager.h"
#include "setup/operations/AssemblyCache.h"
#include "setup/operations/FileReplacement.h"
#include "setup/operations/LibraryRegistration.h"
#include "setup/operations/NativeLogFiles.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/NativeOdbcActions.h"
#include "setup/operations/NativeProductState.h"
#include "setup/operations/NativeServiceActions.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/ProgramStart.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/SystemFolders.h"

#include <array>
#include <limits>
#include <optional>

namespace {

// Windows keeps one DWORD per shared file here: the value's name is the full path, its data the
// number of products using the file.
constexpr std::string_view SharedDllsPath = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls";
// The buffer of an INI value read by the undo.
constexpr std::size_t IniValueBuffer = 266240;

// Ties the number a record stores for a root key to the real handle and to the name used in log
// lines and questions.
struct PredefinedKey {
    std::int64_t handle;
    HKEY key;
    std::string_view name;
};

// The numbers are the Win32 root handles read as signed 32-bit values: 0x80000002,
// HKEY_LOCAL_MACHINE, is written as -2147483646. A record naming another root is refused as
// malformed.
const std::array<PredefinedKey, 4> PredefinedKeys = {{
    {-2147483648LL, HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
    {-2147483647LL, HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {-2147483646LL, HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
    {-2147483645LL, HKEY_USERS, "HKEY_USERS"},
}};

// Answers null for text that is no decimal number and for a number outside the table. The undo
// methods dereference the result directly, which holds because fieldsWellFormed has already asked
// the same question of the same field.
const PredefinedKey* predefinedKeyOf(std::string_view text)
{
    if (!IsDecimalInt64(text))
        return nullptr;
    const std::int64_t handle = ReadDecimalInt64(text);
    for (const PredefinedKey& key : PredefinedKeys) {
        if (key.handle == handle)
            return &key;
    }
    return nullptr;
}

// What a record of each kind holds: its field count (`most` 0: no upper bound), whether its
// fields are one nested comma text, and which fields are machine paths.
struct KindShape {
    std::string_view kind;
    std::size_t least;
    std::size_t most;
    bool nested;
};

// The gate for the whole pass: a kind not listed here makes the log malformed. A new kind needs a
// row here, a branch in UndoPass::run, and a check in fieldsWellFormed if it holds paths or roots.
constexpr std::array<KindShape, 12> KindShapes = {{
    {"Delete Registry", 3, 0, true},
    {"Delete File", 1, 1, false},
    {"Unregister File", 1, 1, false},
    {"Unshare File", 1, 1, false},
    {"Unshare Self Registering File", 1, 1, false},
    {"Remove Assembly", 1, 1, false},
    {"Delete Service", 1, 1, false},
    {"Delete ODBC Driver", 3, 3, true},
    {"Delete Environment", 6, 6, true},
    {"Remove INI Entry", 4, 4, true},
    {"Remove ODBC DSN", 3, 3, true},
    {"Delete Folder", 1, 0, false},
}};

const KindShape* shapeOf(std::string_view kind)
{
    for (const KindShape& shape : KindShapes) {
        if (shape.kind == kind)
            return &shape;
    }
    return nullptr;
}

// Used both by the validation and by the undo itself, so the fields that were checked are split
// exactly like the fields that are acted on.
std::vector<std::string> recordFields(const KindShape& shape, std::string_view data)
{
    return shape.nested ? ReadNestedCommaText(data) : ReadCommaText(data);
}

// Accepts a drive path such as "C:\Data" or anything starting with two backslashes. "C:Data" and
// "\Data" are refused, since they would depend on the current folder or drive.
bool isAbsolutePath(std::string_view path)
{
    return (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && path[2] == '\\') || path.starts_with("\\\\");
}

// The paths and roots of a record that has its kind's field count.
bool fieldsWellFormed(std::string_view kind, const std::vector<std::string>& fields)
{
    if (kind == "Delete Registry") {
        // The first field is the root's number, optionally followed by a bar and a computer name.
        // Without a bar `find` gives npos and `substr` takes the whole field.
        const std::size_t bar = fields[0].find('|');
        return predefinedKeyOf(std::string_view(fields[0]).substr(0, bar)) != nullptr;
    }
    if (kind == "Delete Environment")
        return predefinedKeyOf(fields[0]) != nullptr;
    // The third field may be empty, for a driver with a single file; the undo skips it then.
    if (kind == "Delete ODBC Driver")
        return isAbsolutePath(fields[1]) && (fields[2].empty() || isAbsolutePath(fields[2]));
    if (kind == "Remove INI Entry")
        return isAbsolutePath(fields[0]);
    if (kind == "Delete Folder" || kind == "Delete File" || kind == "Unregister File" || kind == "Unshare File" || kind == "Unshare Self Registering File")
        return std::all_of(fields.begin(), fields.end(), [](const std::string& path) { return isAbsolutePath(path); });
    // The remaining kinds hold names rather than paths or roots, so their field count is the whole
    // check.
    return true;
}

}

std::optional<std::string> FindMalformedNativeLogRecord(const NativeLogSet& set, std::string_view base)
{
    for (std::size_t i = 0; i < set.shortest(); ++i) {
        const std::string line = ", line " + std::to_string(i + 1);
        const std::string& kind = set.lists[NativeLogSet::Elements][i];
        const KindShape* shape = shapeOf(kind);
        if (!shape)
            return NativeLogFileName(base, NativeLogSet::Elements) + line;
        const std::string& weight = set.lists[NativeLogSet::Weight][i];
        // The digits are tested before they are read. The limit of 2147483647 per record also
        // keeps the 64-bit total of the weights far from overflowing.
        if (!IsDecimalInt64(weight) || ReadDecimalInt64(weight) < 0 || ReadDecimalInt64(weight) > std::numeric_limits<std::int32_t>::max())
            return NativeLogFileName(base, NativeLogSet::Weight) + line;
        const std::string& bitness = set.lists[NativeLogSet::Bitness][i];
        if (bitness != "Win32" && bitness != "x64")
            return NativeLogFileName(base, NativeLogSet::Bitness) + line;
        const std::vector<std::string> fields = recordFields(*shape, set.lists[NativeLogSet::Data][i]);
        // The count is tested first because fieldsWellFormed indexes the fields by position.
        // "Delete ODBC Driver" with two fields, for example, stops at `least` 3 and its missing
        // third field is not touched.
        if (fields.size() < shape->least || (shape->most != 0 && fields.size() > shape->most) || !fieldsWellFormed(kind, fields))
            return NativeLogFileName(base, NativeLogSet::Data) + line;
    }
    return std::nullopt;
}

namespace {

// Takes the result of a call just made: the argument is evaluated first, so GetLastError is read
// right after it. Another API call put in between could replace the code.
OperationStatus statusOf(bool succeeded)
{
    return {succeeded, succeeded ? 0 : static_cast<long>(GetLastError())};
}

// Any failure to read the attributes counts as absent, and a folder counts as existing too.
bool exists(const std::string& path)
{
    return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES;
}

// The log line for a finished object, indented less than lineB's; which of the two is used depends
// on the kind of record.
void lineA(const std::string& object)
{
    WriteSetupLog("        < " + object + " >");
}

void lineB(const std::string& object)
{
    WriteSetupLog("          < " + object + " >");
}

// A key whose subkeys cannot be listed counts as empty. If it is already gone, the delete that
// follows answers ERROR_FILE_NOT_FOUND, which the caller takes as success. The default value is
// asked for separately, so a key holding nothing else is still kept.
bool keyIsEmpty(HKEY root, const std::string& key, const std::string& computer)
{
    std::string names;
    if (!RegListSubKeyNames(root, key, names, computer))
        return true;
    std::string values;
    RegListValueNames(root, key, values, computer);
    return names.empty() && values.empty() && !RegKeyHasDefaultValue(root, key, computer);
}

// A folder that yields no listing counts as empty, which leaves the decision to the attempt to
// remove it.
bool folderIsEmpty(const std::string& folder)
{
    const std::optional<std::vector<FindData>> entries = FindEntries(IncludeTrailingBackslash(folder) + "*");
    return !entries || entries->empty();
}

// One pass over the records: undoes them and tells when to stop.
class UndoPass {
public:
    UndoPass(TNativeThread& thread, bool cancellable) : thread_(thread), cancellable_(cancellable) { }

    // FALSE when the pass must stop here.
    bool undo(const std::string& kind, const std::vector<std::string>& fields, std::int64_t weight)
    {
        // Both are per record: an abort noted for an earlier record must not decide this one. The
        // result joins two signals, as some branches go on after an aborted step; "Delete File"
        // still reports progress, and only `aborted_` then stops the pass.
        weight_ = weight;
        aborted_ = false;
        const bool going = run(kind, fields);
        return going && !aborted_;
    }

private:
    // Compares the kind with each known name in turn. The last line needs no test, because
    // validation has let through only listed kinds and "Delete Folder" is the one left.
    bool run(const std::string& kind, const std::vector<std::string>& f)
    {
        if (kind == "Delete Registry")
            return deleteRegistry(f);
        if (kind == "Delete File") {
            if (removeFile(f[0], true))
                lineB(f[0]);
            return progress(f[0], weight_);
        }
        if (kind == "Unshare File" || kind == "Unshare Self Registering File")
            return unshare(f[0], kind == "Unshare Self Registering File");
        if (kind == "Unregister File") {
            // Progress comes first here, so a cancel at this point leaves the file registered.
            if (!progress("unregsvr32 " + f[0], weight_))
                return false;
            unregister(f[0]);
            return true;
        }
        if (kind == "Remove Assembly")
            return removeAssembly(f[0]);
        if (kind == "Delete Service")
            return deleteService(f[0]);
        if (kind == "Delete ODBC Driver")
            return deleteOdbcDriver(f);
        if (kind == "Remove ODBC DSN")
            return removeDataSource(f);
        if (kind == "Delete Environment")
            return deleteEnvironment(f);
        if (kind == "Remove INI Entry")
            return removeIniEntry(f);
        return deleteFolders(f);
    }

    // A progress step; FALSE when a cancellable pass was asked to end.
    bool progress(const std::string& text, std::int64_t weight) { return thread_.ReportNativeProgress(text, weight) || !cancellable_; }

    // A retried step; TRUE when it succeeded.
    bool step(const std::function<OperationStatus()>& operation, const std::string& object)
    {
        const ProtocolOutcome outcome = thread_.protect(operation, object);
        aborted_ = aborted_ || outcome == ProtocolOutcome::Aborted;
        return outcome == ProtocolOutcome::Succeeded;
    }

    bool deleteRegistry(const std::vector<std::string>& f)
    {
        // "-2147483646|SERVER" gives HKEY_LOCAL_MACHINE and the computer "\\SERVER". For roots
        // other than HKEY_LOCAL_MACHINE and HKEY_USERS the name is dropped, as Windows opens
        // neither HKEY_CURRENT_USER nor HKEY_CLASSES_ROOT on a remote machine this way.
        const std::size_t bar = f[0].find('|');
        const PredefinedKey& root = *predefinedKeyOf(std::string_view(f[0]).substr(0, bar));
        std::string computer = bar == std::string::npos ? std::string() : f[0].substr(bar + 1);
        if (root.key != HKEY_LOCAL_MACHINE && root.key != HKEY_USERS)
            computer.clear();
        if (!computer.empty() && !computer.starts_with("\\\\"))
            computer = "\\\\" + computer;
        const std::string& key = f[1];
        const std::string object = std::string(root.name) + "\\" + key + "\\" + f[2];
        // The key's permissions are overridden for the delete and restored before the abort is
        // looked at, so that leaving early does not skip the restore.
        std::optional<TSecurityStuff> saved = OverrideRegistryPermissions(root.key, key, computer);
        const bool deleted = step(
            [&] {
                DWORD error = 0;
                // A value that is already gone is what the undo wants, so it counts as done and
                // raises no question.
                const bool done = RegDeleteValueEx(root.key, key, f[2], computer, error) || error == ERROR_FILE_NOT_FOUND;
                return OperationStatus{done, static_cast<long>(error)};
            },
            object);
        RestorePermissions(saved);
        if (aborted_)
            return false;
        if (deleted)
            lineB(object);
        // Fields from the fourth on are keys to remove once empty. The test is made anew each
        // round, after the previous delete: with "Software\A\B" then "Software\A", the second
        // counts as empty only if B went and nothing else is in it. The first key still in use
        // ends the walk, so children have to come before their parents.
        for (std::size_t i = 3; i < f.size() && keyIsEmpty(root.key, f[i], computer); ++i) {
            std::optional<TSecurityStuff> keySecurity = OverrideRegistryPermissions(root.key, f[i], computer);
            const std::string keyObject = std::string(root.name) + "\\" + f[i];
            const bool removed = step(
                [&] {
                    DWORD error = 0;
                    const bool done = RegDeleteKeyView(root.key, f[i], error, computer) || error == ERROR_FILE_NOT_FOUND;
                    return OperationStatus{done, static_cast<long>(error)};
                },
                keyObject);
            if (aborted_)
                return false;
            // Permissions are put back only on a key that is still there; a removed key took its
            // own with it.
            if (removed)
                lineB(keyObject);
            else
                RestorePermissions(keySecurity);
        }
        return progress(object, weight_);
    }

    // Deletes a file; one in use is moved aside or deleted at the restart. TRUE when it went.
    bool removeFile(const std::string& path, bool ownRecord)
    {
        // Only a "Delete File" record overrides the file's permissions. Shared files and ODBC
        // driver files come with `ownRecord` false and leave them as they are.
        std::optional<TSecurityStuff> saved = ownRecord ? OverrideFilePermissions(path) : std::nullopt;
        const bool removed = step(
            [&] {
                // The operation may run several times under the protocol, so it starts by looking
                // again: a file removed while the question was open counts as success.
                if (!exists(path))
                    return OperationStatus{true, 0};
                // DeleteFile refuses a read-only file, so the attributes are cleared first.
                SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
                if (DeleteFile(path))
                    return OperationStatus{true, 0};
                // Kept at once, since the calls below can change the last error; this is the code
                // shown if moving the file aside fails too.
                const long code = static_cast<long>(GetLastError());
                if (!exists(path))
                    return OperationStatus{true, 0};
                // The override is taken back before ReleaseTargetFile works on the file, and
                // `saved` then takes over what that call saved. A retry or the restore at the end
                // thus uses the latest state.
                if (ownRecord)
                    RestorePermissions(saved);
                ReleasedTarget released = ReleaseTargetFile(path, true);
                if (ownRecord)
                    saved = std::move(released.savedSecurity);
                // A file in use cannot go now, so its removal is left to the restart and the
                // engine is told one is needed. The step counts as a success and the pass goes on.
                if (released.inUse) {
                    ScheduleMoveOnReboot(path, "");
                    TheEngineState().rebootRequired = true;
                    return OperationStatus{true, 0};
                }
                return OperationStatus{released.renamed || !exists(path), code};
            },
            path);
        // After a success there is no file left here to restore, or it is waiting for the restart.
        if (!removed && ownRecord)
            RestorePermissions(saved);
        return removed;
    }

    // Expects to be called with redirection disabled, as RecordBitness leaves it, and hands it
    // back in that state, so the revert in RecordBitness's destructor still has its counterpart.
    void unregister(const std::string& path)
    {
        EngineState& state = TheEngineState();
        const std::string bitness = state.scriptBitness;
        RevertWow64Redirection(true);
        if (!SameText(ExtractFileExt(path), ".EXE")) {
            // The file's own bitness decides here, not the record's: a 64-bit library in a "Win32"
            // record is handled as "x64". The bitness must be set before redirection is switched
            // and the system folder asked for, and the record's value is put back afterwards.
            state.scriptBitness = IsImage64Bit(path) ? "x64" : "Win32";
            DisableWow64Redirection(true);
            ExecuteProgram(IncludeTrailingBackslash(GetSystemFolder()) + "regsvr32.exe", "\"" + path + "\" /u /s", ExtractFilePath(path), false, true);
            RevertWow64Redirection(true);
            state.scriptBitness = bitness;
        } else {
            // A program unregisters itself, so it is run directly, without regsvr32 and under the
            // record's bitness.
            DisableWow64Redirection(true);
            RunServerRegistration(path, false);
            RevertWow64Redirection(true);
        }
        DisableWow64Redirection(true);
        lineA(path);
    }

    // Takes one user off the file's shared count. The file is unregistered and removed only when
    // the count reaches 0; a count of 3 is written back as 2 and the file stays.
    bool unshare(const std::string& path, bool selfRegistering)
    {
        const std::string object = "HKEY_LOCAL_MACHINE\\" + std::string(SharedDllsPath) + "\\" + path;
        if (!progress(object, weight_))
            return false;
        // Without a count there is nothing to give back, and the file is left alone.
        if (!RegValueExistsEx(HKEY_LOCAL_MACHINE, SharedDllsPath, path, ""))
            return true;
        DWORD error = 0;
        DWORD count = 10000;
        // A value that is there but cannot be read as a DWORD is taken as 10000 users, so it is
        // written back as 9999 and the file is kept. The count is set again because the failed
        // read was given the variable.
        if (!RegReadDword(HKEY_LOCAL_MACHINE, SharedDllsPath, path, error, count))
            count = 10000;
        --count;
        step(
            [&] {
                DWORD stepError = 0;
                const bool done = count == 0 ? RegDeleteValueEx(HKEY_LOCAL_MACHINE, SharedDllsPath, path, "", stepError)
                                             : RegWriteDword(HKEY_LOCAL_MACHINE, SharedDllsPath, path, "", stepError, count);
                return OperationStatus{done, static_cast<long>(stepError)};
            },
            object);
        if (aborted_)
            return false;
        if (count == 0) {
            if (selfRegistering) {
                // The record's weight was counted at the start, so this step changes the text with
                // a weight of 0.
                if (!progress("unregsvr32 " + path, 0))
                    return false;
                unregister(path);
            }
            removeFile(path, false);
            if (aborted_)
                return false;
        }
        lineA(path);
        return true;
    }

    // Does not go through the error protocol: an assembly that is not uninstalled raises no
    // question, leaves out the success line and still counts its weight.
    bool removeAssembly(const std::string& name)
    {
        TAssemblyCacheInfo cache;
        if (cache.UninstallAssembly(name, GetVariable("PRODUCTCODE"), false))
            lineA("GAC: " + name);
        return progress("GAC: " + name, weight_);
    }

    bool deleteService(const std::string& name)
    {
        std::optional<ServiceControlManager> manager;
        // The manager is opened inside a retried step and kept for the steps after it. The `&&`
        // matters: after an ignored failure `manager` is empty and must not be used. A service
        // that cannot be opened is passed over and only its progress is reported.
        if (step(
                [&] {
                    DWORD error = 0;
                    manager = ServiceControlManager::open("", error);
                    return OperationStatus{manager.has_value(), static_cast<long>(error)};
                },
                name)
            && manager->openService(name) == ERROR_SUCCESS) {
            // An ignored failure to stop does not prevent the removal; only an abort leaves here.
            step([&] { return StopServiceAndWait(thread_, *manager, name); }, name);
            if (aborted_)
                return false;
            const bool deleted = step(
                [&] { return StatusOfCode(manager->remove(name)); },
                name);
            if (deleted)
                lineA(name);
        }
        if (aborted_)
            return false;
        return progress(name, weight_);
    }

    bool deleteOdbcDriver(const std::vector<std::string>& f)
    {
        const std::string& driver = f[0];
        if (!progress(driver, weight_))
            return false;
        const std::string key = std::string(OdbcDriversKey) + "\\" + driver;
        // The key is gone: writing a count would make it again, so nothing is touched.
        if (!RegKeyExistsEx(HKEY_LOCAL_MACHINE, key, "")) {
            lineA(driver + ": driver key missing");
            return true;
        }
        DWORD error = 0;
        DWORD usage = 1;
        // A missing or unreadable count means one user, so it drops to 0 and the driver is
        // removed. With a count of 3, the branch below writes 2 and keeps the files and the key.
        if (!RegValueExistsEx(HKEY_LOCAL_MACHINE, key, "UsageCount", "") || !RegReadDword(HKEY_LOCAL_MACHINE, key, "UsageCount", error, usage))
            usage = 1;
        --usage;
        const std::string keyObject = "HKEY_LOCAL_MACHINE\\" + key;
        if (usage != 0) {
            const std::string object = keyObject + "\\UsageCount\\" + std::to_string(usage);
            if (step(
                    [&] {
                        DWORD stepError = 0;
                        return OperationStatus{RegWriteDword(HKEY_LOCAL_MACHINE, key, "UsageCount", "", stepError, usage), static_cast<long>(stepError)};
                    },
                    object))
                lineB(object);
            return !aborted_;
        }
        // Fields 1 and 2 are the driver's files. The loop tests `aborted_` itself, so an abort on
        // the first file leaves the second in place.
        for (std::size_t i = 1; i < 3 && !aborted_; ++i) {
            if (!f[i].empty() && removeFile(f[i], false))
                lineB(f[i]);
        }
        if (aborted_)
            return false;
        const bool keyDeleted = step(
            [&] {
                DWORD stepError = 0;
                return OperationStatus{RegDeleteKeyView(HKEY_LOCAL_MACHINE, key, stepError, "") || stepError == ERROR_FILE_NOT_FOUND, static_cast<long>(stepError)};
            },
            keyObject);
        // The driver's entry in the list of installed drivers goes only after its key did, so an
        // ignored failure on the key leaves the two together.
        if (keyDeleted) {
            const std::string list = std::string(OdbcDriversKey) + "\\ODBC Drivers";
            if (step(
                    [&] {
                        DWORD stepError = 0;
                        return OperationStatus{RegDeleteValueEx(HKEY_LOCAL_MACHINE, list, driver, "", stepError) || stepError == ERROR_FILE_NOT_FOUND,
                            static_cast<long>(stepError)};
                    },
                    "HKEY_LOCAL_MACHINE\\" + list + "\\" + driver))
                lineB(driver);
        }
        return !aborted_;
    }

    bool removeDataSource(const std::vector<std::string>& f)
    {
        if (!progress(f[0], weight_))
            return false;
        const int request = TextIsTrue(f[2]) ? ODBC_REMOVE_SYS_DSN : ODBC_REMOVE_DSN;
        // The attributes are a list of zero-terminated strings closed by an empty one, hence the
        // two explicit zero characters after the name; the text must be passed on with its full
        // length.
        if (SqlConfigDataSource(request, f[1], "DSN=" + f[0] + std::string(2, '\0')))
            lineA(f[0]);
        return true;
    }

    bool deleteEnvironment(const std::vector<std::string>& f)
    {
        const HKEY root = predefinedKeyOf(f[0])->key;
        const std::string& key = f[1];
        const std::string& name = f[2];
        // The value's type is kept when it is written back: "1" means a plain string, anything
        // else an expandable one, whose references such as %SystemRoot% must stay expandable.
        const bool plain = f[4] == "1";
        std::string value;
        // When the last field is true the whole variable goes and `value` stays empty. Otherwise
        // only the recorded text is cut out: "C:\A;C:\B" with ";C:\B" recorded becomes "C:\A". A
        // variable that is gone, empty or no longer holds the text is left as it is.
        if (!TextIsTrue(f[5])) {
            DWORD error = 0;
            std::string current;
            if (!(plain ? RegReadString(root, key, name, error, current) : RegReadExpandString(root, key, name, error, current)) || current.empty())
                return true;
            const std::size_t at = current.find(f[3]);
            if (f[3].empty() || at == std::string::npos)
                return true;
            value = current.erase(at, f[3].size());
        }
        const std::string object = name + "=" + value;
        const bool changed = step(
            [&] {
                DWORD error = 0;
                bool done = false;
                // Covers both the removal of the whole variable and a cut that left nothing, so no
                // empty variable stays behind.
                if (value.empty())
                    done = RegDeleteValueEx(root, key, name, "", error) || error == ERROR_FILE_NOT_FOUND;
                else
                    done = plain ? RegWriteString(root, key, name, "", error, value) : RegWriteExpandString(root, key, name, "", error, value);
                return OperationStatus{done, static_cast<long>(error)};
            },
            object);
        if (aborted_)
            return false;
        if (changed) {
            lineA(object);
            // Sent only after a real change, so that running programs can reread their
            // environment.
            thread_.BroadcastEnvironmentChange();
        }
        return progress(object, weight_);
    }

    bool removeIniEntry(const std::vector<std::string>& f)
    {
        const std::string& file = f[0];
        const std::string& appended = f[3];
        std::optional<std::string> value;
        // An empty fourth field means the whole entry was added, and `value` stays unset.
        // Otherwise only that list item is taken out of the present value, and an entry that no
        // longer holds it is left unchanged.
        if (!appended.empty()) {
            const std::string current = GetPrivateProfileString(f[1], f[2], "", file, IniValueBuffer);
            if (current.empty() || current.find(appended) == std::string::npos)
                return true;
            value = RemoveListItem(current, appended, true);
            if (!value)
                return true;
        }
        const std::string object = file + ": [" + f[1] + "] " + f[2] + "=" + value.value_or("");
        const bool changed = step(
            [&] {
                // An unset value deletes the entry in an INI file, whereas an empty one would
                // leave "name=" behind; a list that lost its last item is therefore treated like
                // an entry to delete.
                const std::optional<std::string> written = value && !value->empty() ? value : std::nullopt;
                return statusOf(WritePrivateProfileString(f[1], f[2], written, file));
            },
            object);
        if (aborted_)
            return false;
        if (changed)
            lineA(object);
        return progress(object, weight_);
    }

    bool deleteFolders(const std::vector<std::string>& f)
    {
        // A folder that is gone counts as removed; a folder that holds something ends the walk.
        for (const std::string& folder : f) {
            if (IsExistingDirectory(folder) && !folderIsEmpty(folder))
                break;
            // The folder is looked at again after a failed removal, so one that vanished in the
            // meantime raises no question. The order of the record matters: inner folders have to
            // come before the ones that hold them.
            const bool removed = step([&] { return statusOf(RemoveDirectory(folder) || !IsExistingDirectory(folder)); }, folder);
            if (aborted_)
                return false;
            if (removed)
                lineB(folder);
        }
        // At least one field is certain from the kind's shape, so the first folder can name the
        // step.
        return progress(f[0], weight_);
    }

    TNativeThread& thread_;
    bool cancellable_;
    std::int64_t weight_ = 0;
    bool aborted_ = false;
};

// The engine's bitness, progress and its maximum, put back however the pass ends.
class SavedPassState {
public:
    // NATIVE_PROGRESS is kept as the variable's text, so it goes back exactly as it was, without a
    // conversion.
    SavedPassState() : bitness_(TheEngineState().scriptBitness), maximum_(TheEngineState().nativeProgressMax), progress_(Variables().GetItem("NATIVE_PROGRESS")) { }
    ~SavedPassState()
    {
        Variables().SetItem("NATIVE_PROGRESS", progress_);
        TheEngineState().scriptBitness = bitness_;
        TheEngineState().nativeProgressMax = maximum_;
    }
    SavedPassState(const SavedPassState&) = delete;
    SavedPassState& operator=(const SavedPassState&) = delete;

private:
    std::string bitness_;
    std::int64_t maximum_;
    std::string progress_;
};

// A record's bitness with its redirection and registry view, switched back at its end.
class RecordBitness {
public:
    explicit RecordBitness(const std::string& bitness)
    {
        // The bitness has to be in place first, as neither call below is told which one to use.
        TheEngineState().scriptBitness = bitness;
        DisableWow64Redirection(true);
        UseScriptRegistryView();
    }
    ~RecordBitness()
    {
        // Undone in the reverse order of the constructor. The script bitness itself stays at this
        // record's value until the next record sets its own or SavedPassState restores it.
        UseDefaultRegistryView();
        RevertWow64Redirection(true);
    }
    RecordBitness(const RecordBitness&) = delete;
    RecordBitness& operator=(const RecordBitness&) = delete;
};

// Leaves the reason in the engine state for whoever reports the failed pass, logs it, and gives
// the -1 that UninstallNativeActions answers for a refused log.
int refuse(std::string_view where)
{
    const std::string message = "The native log cannot be undone: " + std::string(where);
    TheEngineState().nativePassErrorText = message;
    WriteSetupLogItem(8, message);
    return -1;
}

// The folder the pass's flush made goes, and the product registration the flush gave it.
void removeCreatedSet(const std::string& base, const std::string& folder)
{
    // The index doubles as the list's enumerator, so each of the set's files is named in turn. The
    // files and the seal go before the folder that holds them.
    for (std::size_t list = 0; list < NativeLogEndings.size(); ++list)
        DeleteFile(NativeLogFileName(base, static_cast<NativeLogSet::List>(list)));
    DeleteFile(NativeLogSealFileName(base));
    RemoveNativeSetFolder(folder);
}

}

// Answers 1 when every record was undone, 0 when the pass was stopped by a cancel or an abort, and
// -1 when the log was refused before anything was undone. Log files that are absent even after the
// flush raise an InputOutputError instead.
int UninstallNativeActions(TNativeThread& thread, bool cancellable, const std::string& base)
{
    EngineState& state = TheEngineState();
    // With no log file on disk there is nothing a seal could cover, so the pass goes on; the
    // records may still be waiting in memory for the flush below.
    const NativeLogSeal seal = AnyNativeLogFileExists(base) ? CheckNativeLogSeal(base) : NativeLogSeal::Matches;
    if (seal == NativeLogSeal::Broken || seal == NativeLogSeal::Missing)
        return refuse(NativeLogSealFileName(base) + ", line 1");
    // Has to happen before the flush, which would otherwise add the pending records after the part
    // being cut away.
    if (seal == NativeLogSeal::Extended)
        CutNativeLogsToSeal(base);
    // Names the folder if this flush had to create one, otherwise it is empty. Such a set exists
    // only for this pass and is removed again on a refusal and at the end.
    const std::string created = FlushNativeLogRecords(base, false);
    if (!NativeLogFilesExist(base))
        throw InputOutputError(ERROR_FILE_NOT_FOUND, "Cannot read the native log files at \"" + base + "\"");
    NativeLogSet set = ReadNativeLogFiles(base);
    TrimNativeLogLists(set);
    // The whole set is checked before the first undo, so one bad record among many refuses the log
    // with the machine still untouched.
    if (const std::optional<std::string> where = FindMalformedNativeLogRecord(set, base)) {
        if (!created.empty())
            removeCreatedSet(base, created);
        return refuse(*where);
    }
    std::int64_t total = 0;
    for (const std::string& weight : set.lists[NativeLogSet::Weight])
        total += ReadDecimalInt64(weight);
    int result = 1;
    {
        // The inner block ends the saved state's life before the clean-up below. The old values
        // are captured here, so this line must stay ahead of the two that reset the progress.
        const SavedPassState saved;
        Variables().SetItem("NATIVE_PROGRESS", "0");
        state.nativeProgressMax = total;
        UndoPass pass(thread, cancellable);
        // Last record first, so that what was built on earlier actions goes before them: three
        // records are undone as 2, 1, 0. The test reads the index before lowering it, so an empty
        // set runs no round and the unsigned index does not wrap inside the body.
        for (std::size_t i = set.shortest(); i-- > 0;) {
            const std::string& kind = set.lists[NativeLogSet::Elements][i];
            if (NativeUndoStepHook())
                NativeUndoStepHook()(kind);
            WriteSetupLog("        <" + kind + ">");
            bool going = true;
            {
                // Lives for this record only, so redirection and registry view are back to normal
                // before the next record or the clean-up.
                const RecordBitness recordBitness(set.lists[NativeLogSet::Bitness][i]);
                const std::vector<std::string> fields = recordFields(*shapeOf(kind), set.lists[NativeLogSet::Data][i]);
                WriteSetupLog("        < " + WriteCommaText(fields) + " >");
                going = pass.undo(kind, fields, ReadDecimalInt64(set.lists[NativeLogSet::Weight][i]));
                WriteSetupLog("        </" + kind + ">");
            }
            // The records not reached yet, which are the older ones, stay undone by this pass.
            if (!going) {
                result = 0;
                break;
            }
        }
    }
    if (!created.empty())
        removeCreatedSet(base, created);
    return result;
}

// Gives a reference to the one shared function object, so a caller sets the hook by assigning to
// it. It starts empty, and the pass tests it before each call; once set, it is called with the
// kind before that record is logged or undone.
std::function<void(std::string_view kind)>& NativeUndoStepHook()
{
    static std::function<void(std::string_view)> hook;
    return hook;
}
