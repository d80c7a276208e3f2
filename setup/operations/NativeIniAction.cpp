#include "setup/base/CommaText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSearch.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/IniFile.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeConfigurationActions.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/PermissionOverride.h"

#include "platform/win32/LastError.h"

#include <optional>

namespace {

// The buffer the key's current text is read into (UTF-16 units with the terminator).
constexpr std::size_t IniReadBuffer = 266240;

enum IniOperation { SetKey = 0, SetWhenEmpty = 1, DeleteKey = 2, AddInFront = 3, RemoveFromList = 4 };

std::optional<int> iniOperation(const std::string& text)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '4')
        return std::nullopt;
    return text[0] - '0';
}

}

bool RunEditIniFile(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const std::string& file = record.field(0);
    const std::string& section = record.field(1);
    const std::string& key = record.field(2);
    const std::string& value = record.field(3);
    const std::optional<int> operation = iniOperation(record.field(4));
    const auto detail = [&](const std::string& newValue) { return file + ": [" + section + "] " + key + "=" + newValue; };
    if (!operation)
        return thread.protect([] { return OperationStatus{false, ERROR_INVALID_PARAMETER}; }, detail(value)) != ProtocolOutcome::Aborted;

    const bool recorded = *operation != DeleteKey && *operation != RemoveFromList
        && AppendNativeLogRecord("Edit INI File", WriteCommaText({file, section, key, *operation == AddInFront ? value : std::string()}));
    std::string newValue = value;
    if (*operation == RemoveFromList) {
        const std::string current = GetPrivateProfileString(section, key, "", file, IniReadBuffer);
        if (FindTextPos(value, current, false, true, 1) == 0)
            return true;
        const std::optional<std::string> removed = RemoveListItem(current, value, false);
        if (!removed)
            return true;
        newValue = *removed;
    } else if (*operation == SetWhenEmpty || *operation == AddInFront) {
        const std::string current = GetPrivateProfileString(section, key, "", file, IniReadBuffer);
        if (*operation == SetWhenEmpty && !current.empty()) {
            if (recorded)
                WithdrawNativeLogRecord();
            return true;
        }
        if (*operation == AddInFront && !current.empty())
            newValue = value + ", " + current;
    }
    const std::string text = detail(newValue);
    if (!thread.ReportNativeProgress(text, 10240))
        return false;
    std::optional<TSecurityStuff> saved = OverrideFilePermissions(file);
    const bool deleting = *operation == DeleteKey || (*operation == RemoveFromList && newValue.empty());
    const ProtocolOutcome outcome = thread.protect(
        [&] {
            const bool written = WritePrivateProfileString(section, key, deleting ? std::nullopt : std::optional<std::string>(newValue), file);
            return OperationStatus{written, written ? 0 : static_cast<long>(GetLastError())};
        },
        text);
    RestorePermissions(saved);
    return FinishNativeOperation(outcome, recorded, text);
}
