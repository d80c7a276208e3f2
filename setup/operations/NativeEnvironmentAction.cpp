/*
 * Sets, extends or deletes one environment variable by editing the registry key that holds it, for
 * the machine or for the current user. The record's fields choose the operation and the position,
 * the new text is worked out from the stored one, an undo record is added where asked for, and the
 * write runs under the thread's error protocol. A successful change is broadcast at the end.
 */
#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/DecimalText.h"
#include "setup/engine/RegistryView.h"
#include "setup/engine/SetupLog.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeConfigurationActions.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/RegistryFunctions.h"

#include <optional>

namespace {

constexpr std::string_view SystemEnvironmentKey = "System\\CurrentControlSet\\Control\\Session Manager\\Environment";

// A choice of 0, 1 or 2.
std::optional<int> smallChoice(const std::string& text)
{
    // Only these one-character texts pass, which is what makes the subtraction below valid; an
    // empty text or "01" gives no choice.
    if (text != "0" && text != "1" && text != "2")
        return std::nullopt;
    return text[0] - '0';
}

}

bool RunSetEnvironment(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedScriptRegistryView view;
    const bool system = TextIsTrue(record.field(5));
    const HKEY root = system ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const std::string key(system ? SystemEnvironmentKey : "Environment");
    const std::string& name = record.field(0);
    const std::string& given = record.field(1);
    const std::optional<int> operation = smallChoice(record.field(2));
    const std::optional<int> position = smallChoice(record.field(3));
    // A bad choice is put through the protocol as a failed operation, so it can be ignored, which
    // answers true, or abort the action.
    if (!operation || !position)
        return thread.protect([] { return OperationStatus{false, ERROR_INVALID_PARAMETER}; }, name + "=" + given) != ProtocolOutcome::Aborted;
    // Operation 1 leaves an existing value untouched and counts as completed.
    if (*operation == 1 && RegValueExistsEx(root, key, name, ""))
        return true;

    DWORD type = REG_SZ;
    std::string value = given;
    DWORD storedType = REG_NONE;
    // Position 0 puts the new text in front, 1 behind, 2 replaces. With "C:\A" stored and ";C:\B"
    // given, position 1 makes "C:\A;C:\B"; no separator is added here. If nothing can be read, the
    // given text stands alone.
    if (*position != 2 && RegGetValueType(root, key, name, "", storedType)) {
        DWORD error = 0;
        std::string existing;
        const bool read = storedType == REG_EXPAND_SZ ? RegReadExpandString(root, key, name, error, existing) : RegReadString(root, key, name, error, existing);
        if (read) {
            value = *position == 0 ? given + existing : existing + given;
            // An expandable value keeps its type, or its %NAME% parts would no longer be expanded.
            type = storedType == REG_EXPAND_SZ ? REG_EXPAND_SZ : REG_SZ;
        }
    }
    // The record holds the given piece, not the joined value. The two numbers are
    // HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER as signed 32-bit values.
    const bool recorded = TextIsTrue(record.field(4)) && *operation != 2
        && AppendNativeLogRecord("Set Environment", WriteCommaText({Int64ToText(root == HKEY_LOCAL_MACHINE ? -2147483646LL : -2147483647LL), key,
                                                                       name, given, std::to_string(type), BoolToText(*position == 2)}));
    const std::string text = name + "=" + value;
    if (!thread.ReportNativeProgress(text, 1024))
        return false;
    const ProtocolOutcome outcome = thread.protect(
        [&] {
            DWORD error = 0;
            bool done = false;
            if (*operation == 2)
                done = RegDeleteValueEx(root, key, name, "", error);
            else if (type == REG_EXPAND_SZ)
                done = RegWriteExpandString(root, key, name, "", error, value);
            else
                done = RegWriteString(root, key, name, "", error, value);
            return OperationStatus{done, static_cast<long>(error)};
        },
        text);
    // Sent only after a real change; an ignored failure has nothing to announce.
    if (outcome == ProtocolOutcome::Succeeded)
        thread.BroadcastEnvironmentChange();
    return FinishNativeOperation(outcome, recorded, text);
}
