#include "setup/base/CommaText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSearch.h"
#include "setup/base/Utf8.h"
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

// The current list without the first of `patterns` that occurs in it (by the case rule);
// nothing when none does.
std::optional<std::string> withoutFirst(const std::string& current, std::initializer_list<std::string> patterns)
{
    for (const std::string& pattern : patterns) {
        const int position = FindTextPos(pattern, current, false, true, 1);
        if (position == 0)
            continue;
        const std::u16string units = Utf8ToUtf16(current);
        const std::size_t at = static_cast<std::size_t>(position - 1);
        return Utf16ToUtf8(units.substr(0, at) + units.substr(at + Utf8ToUtf16(pattern).size()));
    }
    return std::nullopt;
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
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
        std::optional<std::string> removed = withoutFirst(current, {value + ", ", value + ","});
        if (!removed)
            removed = withoutFirst(current, {", " + value, "," + value});
        if (!removed && !SameText(trimmed(current), value))
            return true;
        newValue = removed.value_or("");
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
