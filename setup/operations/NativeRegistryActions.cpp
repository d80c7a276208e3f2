/*
 * Carries out two native actions: writing one registry value, and registering a file type with its
 * extensions and verbs. Each takes its numbered fields from the action record, reports progress
 * and gives false when the pass must stop. RunWriteRegistry appends its undo record first, then
 * overrides the key's permissions, writes under the error protocol, restores the permissions and
 * lets FinishNativeOperation settle the outcome. RunCreateFileType builds its keys from the class
 * name and sends every value through the thread's nested string write, ending at the first that
 * gives false.
 */
#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/RegistryView.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeConfigurationActions.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/PermissionOverride.h"
#include "setup/operations/RegistryFunctions.h"

#include <array>
#include <limits>

namespace {

// One root key in the forms this code needs: the digit of the action record, the key to call with,
// the name for progress and log text, and the number for undo records.
struct PredefinedRoot {
    std::string_view digit;
    HKEY key;
    std::string_view name;
    // The key's handle read as a signed 32-bit number: 0x80000002 for HKEY_LOCAL_MACHINE gives
    // -2147483646.
    std::int64_t handle;
};

const std::array<PredefinedRoot, 4> PredefinedRoots = {{
    {"0", HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT", -2147483648LL},
    {"1", HKEY_CURRENT_USER, "HKEY_CURRENT_USER", -2147483647LL},
    {"2", HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE", -2147483646LL},
    {"3", HKEY_USERS, "HKEY_USERS", -2147483645LL},
}};

const PredefinedRoot* rootOfDigit(std::string_view digit)
{
    for (const PredefinedRoot& root : PredefinedRoots) {
        if (root.digit == digit)
            return &root;
    }
    // The whole text must match, so an empty one or "02" has no root; RunWriteRegistry turns the
    // null into an error under the protocol.
    return nullptr;
}

std::optional<DWORD> decimalDword(const std::string& text)
{
    if (!IsDecimalInt64(text))
        return std::nullopt;
    const std::int64_t number = ReadDecimalInt64(text);
    // The range is that of a signed 32-bit number, whose bits are then kept: "-1" becomes
    // 4294967295, while "3000000000" gives nothing.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<DWORD>(static_cast<std::int32_t>(number));
}

// The data joined to the existing multi-string items, or alone when the value is missing
// or of another type.
OperationStatus writeMultiString(HKEY root, const std::string& key, const std::string& value, const std::string& computer, const std::string& data,
    bool append)
{
    DWORD error = 0;
    DWORD type = REG_NONE;
    std::string existing;
    if (RegGetValueType(root, key, value, computer, type) && type == REG_MULTI_SZ) {
        // A failed read ends here without writing, so the items already there are not replaced by
        // the new data alone.
        if (!RegReadMultiStringValue(root, key, value, computer, error, existing))
            return {false, static_cast<long>(error)};
        // The closing NUL goes first so that exactly one separates old and new: "a\0b\0" becomes
        // "a\0b", and adding "c" gives "a\0b\0c" when appending or "c\0a\0b" when prepending.
        if (!existing.empty() && existing.back() == '\0')
            existing.pop_back();
        existing = append ? existing + '\0' : '\0' + existing;
    }
    const bool written = RegWriteMultiString(root, key, value, computer, error, append ? existing + data : data + existing);
    return {written, static_cast<long>(error)};
}

OperationStatus writeValue(HKEY root, const std::string& key, const std::string& value, const std::string& computer, const std::string& data,
    const std::string& type)
{
    // A fault function that is set runs before each write; a code other than 0 takes the place of
    // the write and is reported as its error.
    if (const long fault = NativeRegistryWriteFault() ? NativeRegistryWriteFault()() : 0)
        return {false, fault};
    DWORD error = 0;
    bool written = false;
    if (type == "STRING") {
        written = RegWriteString(root, key, value, computer, error, data);
    } else if (type == "EXPANDSTRING") {
        written = RegWriteExpandString(root, key, value, computer, error, data);
    } else if (type == "INTEGER") {
        const std::optional<DWORD> number = decimalDword(data);
        // Data that is no number in range fails before the registry is touched.
        if (!number)
            return {false, RPC_S_INVALID_STRING_BINDING};
        written = RegWriteDword(root, key, value, computer, error, *number);
    } else if (type == "BINARY") {
        written = RegWriteBinary(root, key, value, computer, error, HexTextToBytes(data));
    } else if (type == "APPEND" || type == "PREPEND") {
        return writeMultiString(root, key, value, computer, data, type == "APPEND");
    } else {
        // The type names are compared with their case; an unknown one fails with code 0, as no
        // system call was made.
        return {false, 0};
    }
    return {written, static_cast<long>(error)};
}

}

bool RunWriteRegistry(TNativeThread& thread, const NativeActionRecord& record)
{
    // Declared first, so that it lasts through the permission override, the write and the restore.
    const ScopedScriptRegistryView view;
    const SplitText rootField = SplitAtFirst(record.field(1));
    const PredefinedRoot* root = rootOfDigit(rootField.before);
    // Windows connects to another computer's registry through HKEY_LOCAL_MACHINE or HKEY_USERS;
    // for the other roots the computer is dropped and the local key is written.
    std::string computer = root && (root->key == HKEY_LOCAL_MACHINE || root->key == HKEY_USERS) ? rootField.after : std::string();
    // A bare name gets its leading backslashes: "SERVER1" becomes "\\SERVER1".
    if (!computer.empty() && !computer.starts_with("\\\\"))
        computer = "\\\\" + computer;
    const std::string& key = record.field(2);
    const std::string& value = record.field(3);
    const std::string& data = record.field(4);
    const std::string text = IncludeTrailingBackslash(root ? root->name : "") + IncludeTrailingBackslash(key) + IncludeTrailingBackslash(value) + data;
    // Stopping here comes before the undo record, so none is left for a write that was not tried.
    if (!thread.ReportNativeProgress(text, 512))
        return false;
    // Recorded before the write, so that a killed run can still undo it. "TRUE" in field 0 leaves
    // the record out. The first item joins handle and computer, as in "-2147483646|\\SERVER1", or
    // ends with the bar for the local machine.
    const bool recorded = root && !TextIsTrue(record.field(0))
        && AppendNativeLogRecord("Write Registry", WriteCommaText({Int64ToText(root->handle) + "|" + computer, key, value}));
    std::optional<TSecurityStuff> saved = root ? OverrideRegistryPermissions(root->key, key, computer) : std::nullopt;
    const ProtocolOutcome outcome = thread.protect(
        [&] {
            // Only the four predefined keys have a digit.
            if (!root)
                return OperationStatus{false, ERROR_INVALID_PARAMETER};
            return writeValue(root->key, key, value, computer, data, record.field(5));
        },
        text);
    // Runs for every outcome, an aborted one included, before the result is settled.
    RestorePermissions(saved);
    return FinishNativeOperation(outcome, recorded, text);
}

bool RunCreateFileType(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedScriptRegistryView view;
    const ScopedWow64RedirectionOff redirection;
    // ALLUSERS gives the default hive; field 8 forces the machine's and wins over field 9, which
    // forces the user's.
    HKEY root = TextIsTrue(GetVariable("ALLUSERS")) ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    if (TextIsTrue(record.field(8)))
        root = HKEY_LOCAL_MACHINE;
    else if (TextIsTrue(record.field(9)))
        root = HKEY_CURRENT_USER;
    const std::string prefix = "SOFTWARE\\Classes\\";
    const std::string& className = record.field(0);
    const std::string& program = record.field(1);
    const std::string& description = record.field(2);
    const std::string& icon = record.field(3);
    const std::string& iconIndex = record.field(4);
    const std::string text = prefix + className + ": " + description + "/" + program;
    if (!thread.ReportNativeProgress(text, 5120))
        return false;
    const auto write = [&](const std::string& key, const std::string& value, const std::string& data) {
        return thread.WriteRegistryStringNested(root, key, value, data, false);
    };
    const std::string classKey = prefix + className;
    if (!write(classKey, "", description))
        return false;
    // "app.exe" with index "2" is written as "app.exe,2". Without an icon the index is ignored and
    // no DefaultIcon key is made.
    if (!icon.empty() && !write(classKey + "\\DefaultIcon", "", iconIndex.empty() ? icon : icon + "," + iconIndex))
        return false;
    // An extension is used as it stands, so it must bring its dot: ".abc" gives
    // "SOFTWARE\Classes\.abc". An empty item is skipped because it would write the default value
    // of the Classes key itself.
    for (const std::string& extension : ReadCommaText(record.field(10))) {
        if (extension.empty())
            continue;
        if (!write(prefix + extension, "", className))
            return false;
        // Here the class name is the value's name and the data is empty, since Windows reads the
        // names under OpenWithProgIDs.
        if (TextIsTrue(record.field(5)) && !write(prefix + extension + "\\OpenWithProgIDs", className, ""))
            return false;
        if (TextIsTrue(record.field(6)) && !write(prefix + extension + "\\UserChoice", "ProgID", className))
            return false;
    }
    // Each item is itself comma text: verb, arguments, then the DDE message, application and
    // topic. The program is quoted so that a path with blanks stays one argument: "open" with the
    // argument "%1" in quotes gives "C:\My App\app.exe" "%1".
    for (const std::string& verbText : ReadCommaText(record.field(11))) {
        const NativeActionRecord verb = NativeActionRecord::fromText(verbText);
        if (verb.field(0).empty())
            continue;
        const std::string verbKey = classKey + "\\Shell\\" + verb.field(0);
        if (!write(verbKey + "\\Command", "", "\"" + program + "\" " + verb.field(1)))
            return false;
        // Without a DDE message the verb has its Command key alone.
        if (verb.field(2).empty())
            continue;
        if (!write(verbKey + "\\ddeexec", "", verb.field(2)) || !write(verbKey + "\\ddeexec\\application", "", verb.field(3))
            || !write(verbKey + "\\ddeexec\\topic", "", verb.field(4)))
            return false;
    }
    // Reached only when every write went through; an earlier return leaves the flag as it was.
    TheEngineState().associationsChanged = true;
    WriteSetupLog("        < " + text + " >");
    return true;
}

std::function<long()>& NativeRegistryWriteFault()
{
    // One function for the whole process, empty until assigned through the returned reference; it
    // stays in force until it is assigned again.
    static std::function<long()> fault;
    return fault;
}
