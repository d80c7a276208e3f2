/*
 * Installs, controls and configures Windows services from action records. Each action reports
 * progress, opens the service control manager and does each step that can fail under the thread's
 * error protocol. An aborted step returns false and ends the pass, while an ignored failure lets
 * the action go on to what still makes sense. Installing copies the files first and makes the
 * service from the last of them, with an undo record ahead of the change. The other three actions
 * open an existing service through openService; controlling it shares the start, stop and wait
 * helpers, and the two configuring actions fill a ServiceConfig2 for one changeConfig2 call.
 */
#include "setup/operations/NativeServiceActions.h"

#include "platform/win32/WinError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/MultiString.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextReplace.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/RegistryView.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/ServiceControlManager.h"
#include "setup/operations/ArchiveFileList.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeFileActions.h"
#include "setup/operations/NativeLogs.h"

#include <array>
#include <optional>

namespace {

// Text that is no number counts as 0, so an empty field picks whatever choice 0 stands for.
std::int64_t numberOf(const std::string& text)
{
    return IsDecimalInt64(text) ? ReadDecimalInt64(text) : 0;
}

DWORD serviceType(const NativeActionRecord& record)
{
    // Only "0" gives the service a process of its own; any other text, an empty one included,
    // means a shared process.
    const DWORD type = record.field(7) == "0" ? SERVICE_WIN32_OWN_PROCESS : SERVICE_WIN32_SHARE_PROCESS;
    return TextIsTrue(record.field(8)) ? type | SERVICE_INTERACTIVE_PROCESS : type;
}

DWORD startTypeOf(const std::string& text)
{
    if (text == "0")
        return SERVICE_AUTO_START;
    // Only "0" and "1" let the service start; anything else, an empty field included, makes it
    // disabled.
    return text == "1" ? SERVICE_DEMAND_START : SERVICE_DISABLED;
}

DWORD errorControlOf(const std::string& text)
{
    if (text == "0")
        return 0;
    // The numbers are those of Windows: 0 ignore, 1 normal, 2 severe. Any text other than "0" and
    // "1" gives 2.
    return text == "1" ? 1 : 2;
}

// The service control manager of this machine and one service of it, each opened under the
// error protocol; nothing when a failure was given up or aborted (`aborted` tells which).
std::optional<ServiceControlManager> openService(TNativeThread& thread, const std::string& name, const std::string& detail, bool& aborted)
{
    // Lives outside the protected calls, so that the manager opened by the first is there for the
    // second and for the caller.
    std::optional<ServiceControlManager> manager;
    ProtocolOutcome outcome = thread.protect(
        [&] {
            DWORD error = 0;
            manager = ServiceControlManager::open("", error);
            return OperationStatus{manager.has_value(), static_cast<long>(error)};
        },
        detail);
    // The manager is used only after the first step succeeded. Any failure to open the service is
    // reported as a service that does not exist, whatever code came back.
    if (outcome == ProtocolOutcome::Succeeded)
        outcome = thread.protect([&] { return OperationStatus{manager->openService(name) == 0, ERROR_SERVICE_DOES_NOT_EXIST}; }, detail);
    // Set on every path. Callers test it before the result: aborted ends the pass, while an empty
    // result without it means the failure was ignored and the service is left alone.
    aborted = outcome == ProtocolOutcome::Aborted;
    return outcome == ProtocolOutcome::Succeeded ? manager : std::nullopt;
}

// Polls while the service answers `pending`.
OperationStatus waitWhile(TNativeThread& thread, const ServiceControlManager& manager, const std::string& name, DWORD pending)
{
    for (int polls = 0;; ++polls) {
        DWORD state = 0;
        if (const DWORD error = manager.queryState(name, state))
            return {false, static_cast<long>(error)};
        // Any state but the pending one ends the wait as a success, whichever state it is.
        if (state != pending)
            return {true, 0};
        // The state is asked once more than the thread sleeps: with a limit of 3, there are
        // queries at polls 0 to 3 and sleeps of 1000 after the first three. A sleep that gives
        // false ends the wait with the same timeout code.
        if (polls == ServiceWaitPolls || !thread.Sleep(1000))
            return {false, ERROR_SERVICE_REQUEST_TIMEOUT};
    }
}

OperationStatus startAndWait(TNativeThread& thread, const ServiceControlManager& manager, const std::string& name, bool wait)
{
    const DWORD error = manager.start(name);
    // A service that already runs is no failure; with `wait`, the first query then finds it
    // running and returns at once.
    if (error != ERROR_SUCCESS && error != ERROR_SERVICE_ALREADY_RUNNING)
        return StatusOfCode(error);
    return wait ? waitWhile(thread, manager, name, SERVICE_START_PENDING) : OperationStatus{true, 0};
}

OperationStatus stopAndMaybeWait(TNativeThread& thread, const ServiceControlManager& manager, const std::string& name, bool wait)
{
    const DWORD error = manager.stop(name);
    // A service that is not running fails here with ERROR_SERVICE_NOT_ACTIVE; StopServiceAndWait
    // turns that into success.
    if (error != ERROR_SUCCESS)
        return {false, static_cast<long>(error)};
    return wait ? waitWhile(thread, manager, name, SERVICE_STOP_PENDING) : OperationStatus{true, 0};
}

// The position is the action number Windows uses: 0 none, 1 restart the service, 2 restart the
// computer, 3 run a command. The order must stay as it is.
constexpr std::array<std::string_view, 4> FailureActionNames = {"Take no action", "Restart the service", "Restart the computer", "Run a program"};

DWORD failureActionType(const std::string& text)
{
    for (std::size_t type = 0; type < FailureActionNames.size(); ++type) {
        if (SameText(text, FailureActionNames[type]))
            return static_cast<DWORD>(type);
    }
    // A name that is not in the table counts as "Take no action".
    return 0;
}

// Empty: no change; "[~]": cleared; else the text.
std::optional<std::string> optionalText(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return SameText(text, "[~]") ? std::string() : text;
}

bool vistaOrLater()
{
    // Windows Vista is version 6.0, so the 5.x versions are out.
    return TheMachine().profile().major > 5;
}

}

OperationStatus StopServiceAndWait(TNativeThread& thread, const ServiceControlManager& manager, const std::string& name)
{
    // For callers that need the service down, not stopped by them: one that was not active is as
    // good as one that stopped now. Other codes, the timeout of the wait included, stay failures.
    const OperationStatus stopped = stopAndMaybeWait(thread, manager, name, true);
    return stopped.code == ERROR_SERVICE_NOT_ACTIVE ? OperationStatus{true, 0} : stopped;
}

bool RunInstallService(TNativeThread& thread, const NativeActionRecord& record)
{
    thread.filePass = true;
    const ScopedWow64RedirectionOff redirection;
    const ScopedScriptRegistryView view;
    const std::string& name = record.field(1);
    const std::string& displayName = record.field(2);
    const std::string& description = record.field(3);
    const std::string folder = IncludeTrailingBackslash(record.field(6));
    std::string program;
    bool lastCopied = false;
    // Copies the block's files into the service's folder. `program` takes each file name in turn,
    // so the block's last file is the one the service runs, and its order matters.
    for (const ArchiveMember& member : ArchiveFileBlock(TheEngineState().script.archiveFileList(), record.field(0))) {
        const std::string target = folder + ExtractFileName(member.path);
        program = ExtractFileName(member.path);
        if (!thread.ReportNativeProgress(target, 0))
            return false;
        const ProtocolOutcome contained = CheckContainedPaths(thread, member.path, {}, ArchiveMemberSource(member.path));
        if (contained == ProtocolOutcome::Aborted)
            return false;
        // An ignored path is not copied; when it is the last of the block, no service is made.
        if (contained == ProtocolOutcome::Ignored) {
            lastCopied = false;
            continue;
        }
        const FileCopy copy = InstallFileCopy(thread, ArchiveMemberSource(member.path), target, {});
        if (copy.outcome == FileCopyOutcome::Stopped)
            return false;
        if (copy.outcome == FileCopyOutcome::Skipped)
            continue;
        lastCopied = copy.outcome == FileCopyOutcome::Copied;
        WriteSetupLog("        < " + target + " >");
    }
    // Also the way out for an empty block. True lets the pass go on without the service.
    if (!lastCopied)
        return true;
    const std::string detail = name + ", " + displayName + ", " + description;
    if (!thread.ReportNativeProgress(detail, 0))
        return false;
    ServiceConfig config;
    config.name = name;
    config.displayName = displayName;
    config.type = serviceType(record);
    config.startType = startTypeOf(record.field(9));
    config.errorControl = errorControlOf(record.field(10));
    // The program is quoted because its folder may hold blanks; arguments follow after one blank:
    // "C:\My App\svc.exe" -k.
    config.imagePath = "\"" + folder + program + "\"" + (record.field(13).empty() ? "" : " " + record.field(13));
    config.group = record.field(4);
    config.dependencies = BuildMultiStringValue(record.field(5));
    // The list is handed over without its closing NULs: "A\0B\0\0" becomes "A\0B", with the
    // separators between names kept.
    while (!config.dependencies.empty() && config.dependencies.back() == '\0')
        config.dependencies.pop_back();
    config.account = record.field(11);
    // Recorded ahead, as every change is; a service that was not made takes its record back.
    const bool recorded = AppendNativeLogRecord("Create Service", name);
    const ProtocolOutcome outcome = thread.protect(
        [&] {
            // One protected call covers opening the manager and making the service; `error` counts
            // only when the opening failed. Field 12 is given to create alone and is not part of
            // `detail`, so it does not reach the log line below.
            DWORD error = 0;
            const std::optional<ServiceControlManager> manager = ServiceControlManager::open("", error);
            return StatusOfCode(manager ? manager->create(config, record.field(12)) : error);
        },
        detail);
    // Withdrawing takes back the last record, so it must come before anything else can append one,
    // and before the abort return. An ignored failure withdraws too: without a new service, an
    // undo would have nothing of this run to remove.
    if (outcome != ProtocolOutcome::Succeeded && recorded)
        WithdrawNativeLogRecord();
    if (outcome == ProtocolOutcome::Aborted)
        return false;
    // The description is no part of `config`; it is written as a value of the service's registry
    // key, after that key's service was made.
    if (!description.empty() && !thread.WriteRegistryStringNested(HKEY_LOCAL_MACHINE, std::string(ServicesKey) + "\\" + name, "Description", description, false))
        return false;
    WriteSetupLog("        < " + detail + " >");
    return true;
}

bool RunControlService(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const ScopedScriptRegistryView view;
    const std::string& name = record.field(0);
    const std::string detail = name + ", " + record.field(1);
    if (!thread.ReportNativeProgress(detail, 0))
        return false;
    bool aborted = false;
    const std::optional<ServiceControlManager> manager = openService(thread, name, detail, aborted);
    if (aborted)
        return false;
    // Folds any number into 0 start, 1 stop, 2 stop and remove. C++ keeps the sign in a remainder,
    // hence the added 3: -1 gives (-1 + 3) % 3 = 2, and 4 gives 1.
    const std::int64_t operation = (numberOf(record.field(2)) % 3 + 3) % 3;
    const bool wait = TextIsTrue(record.field(3));
    ProtocolOutcome last = ProtocolOutcome::Ignored;
    // Without a manager the failure to open was ignored: only the log line is written.
    if (manager) {
        if (operation == 0)
            last = thread.protect([&] { return startAndWait(thread, *manager, name, wait); }, detail);
        else if (operation == 1)
            last = thread.protect([&] { return stopAndMaybeWait(thread, *manager, name, wait); }, detail);
        else
            last = thread.protect([&] { return StopServiceAndWait(thread, *manager, name); }, detail);
        if (last == ProtocolOutcome::Aborted)
            return false;
        const std::int64_t startType = numberOf(record.field(4));
        // Only 10, 20 and 30 change the start type; any other number, the 0 of an empty field
        // included, leaves it.
        if (startType == 10 || startType == 20 || startType == 30) {
            const DWORD type = startType == 10 ? SERVICE_AUTO_START : startType == 20 ? SERVICE_DEMAND_START : SERVICE_DISABLED;
            // `last` now holds this step's outcome, and the removal below goes by it.
            last = thread.protect([&] { return OperationStatus{manager->changeStartType(name, type) == 0, ERROR_SERVICE_DOES_NOT_EXIST}; }, detail);
            if (last == ProtocolOutcome::Aborted)
                return false;
        }
        // Removal needs the step before it to have succeeded; after an ignored failure the service
        // stays registered.
        if (operation == 2 && last == ProtocolOutcome::Succeeded) {
            const ProtocolOutcome removed = thread.protect(
                [&] { return StatusOfCode(manager->remove(name)); },
                detail);
            if (removed == ProtocolOutcome::Aborted)
                return false;
        }
    }
    WriteSetupLog("        < " + detail + " >");
    return true;
}

bool RunConfigureService(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const ScopedScriptRegistryView view;
    // Gives true, so that the pass goes on without this action on older Windows.
    if (!vistaOrLater())
        return true;
    const std::string& name = record.field(0);
    const std::int64_t setting = numberOf(record.field(1));
    const std::int64_t value = numberOf(record.field(2));
    const std::int64_t second = numberOf(record.field(3));
    const std::string text = ExpandPathVariables(record.field(4));
    if (!thread.ReportNativeProgress(name + "...", 0))
        return false;
    const std::string detail = name + ", " + text;
    bool aborted = false;
    const std::optional<ServiceControlManager> manager = openService(thread, name, detail, aborted);
    if (aborted)
        return false;
    if (manager) {
        ServiceConfig2 info;
        DWORD level = 0;
        // Picks the changeConfig2 level and the one member of `info` that it needs. An unknown
        // setting leaves the level at 0.
        switch (setting) {
        case 0:
        case 1:
            level = setting == 0 ? SERVICE_CONFIG_DELAYED_AUTO_START_INFO : SERVICE_CONFIG_FAILURE_ACTIONS_FLAG;
            info.number = value != 0 ? 1 : 0;
            break;
        case 2:
            level = SERVICE_CONFIG_SERVICE_SID_INFO;
            // Windows numbers a restricted service SID 3, not 2, so 2 is translated; 0 (none) and
            // 1 (unrestricted) pass as they are.
            info.number = value == 2 ? 3 : static_cast<DWORD>(value);
            break;
        case 3:
            level = SERVICE_CONFIG_REQUIRED_PRIVILEGES_INFO;
            // Windows takes the privileges as a NUL-separated list: "A[~]B" becomes "A\0B".
            info.privileges = ReplaceAll(text, "[~]", std::string(1, '\0'));
            break;
        case 4:
            level = SERVICE_CONFIG_PRESHUTDOWN_INFO;
            // This setting takes field 3, not field 2; Windows reads the number as a timeout in
            // milliseconds.
            info.number = static_cast<DWORD>(second);
            break;
        }
        const ProtocolOutcome outcome = thread.protect(
            [&] { return StatusOfCode(level == 0 ? ERROR_INVALID_PARAMETER : manager->changeConfig2(name, level, info)); },
            detail);
        if (outcome == ProtocolOutcome::Aborted)
            return false;
    }
    WriteSetupLog("        < " + name + ", " + std::to_string(setting) + ", " + std::to_string(value) + ", " + std::to_string(second) + ", " + text + " >");
    return true;
}

bool RunConfigureServiceFailure(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const ScopedScriptRegistryView view;
    if (!vistaOrLater())
        return true;
    const std::string& name = record.field(0);
    const std::string& rebootMessage = record.field(1);
    const std::string command = ExpandPathVariables(record.field(2));
    const std::string& list = record.field(4);
    if (!thread.ReportNativeProgress(name + "...", 0))
        return false;
    bool aborted = false;
    const std::optional<ServiceControlManager> manager = openService(thread, name, name + ", " + rebootMessage, aborted);
    if (aborted)
        return false;
    if (manager) {
        ServiceConfig2 info;
        // Windows counts this period in seconds and the delays of the actions below in
        // milliseconds.
        info.resetPeriod = static_cast<DWORD>(numberOf(record.field(3)));
        // The message is used as the record has it, while the command had its variables expanded
        // above.
        info.rebootMessage = optionalText(rebootMessage);
        info.command = optionalText(command);
        std::vector<std::string> items = SplitAtEvery(list, ',');
        // Groups of three: a label, the action, its delay; a remainder is ignored.
        for (std::size_t i = 0; i + 2 < items.size(); i += 3)
            info.actions.emplace_back(failureActionType(TrimBlanks(items[i + 1])), static_cast<DWORD>(numberOf(TrimBlanks(items[i + 2]))));
        // Reset period, message, command and actions go in one call, so they succeed or fail
        // together under the protocol.
        const ProtocolOutcome outcome = thread.protect(
            [&] { return StatusOfCode(manager->changeConfig2(name, SERVICE_CONFIG_FAILURE_ACTIONS, info)); },
            name + ", " + list);
        if (outcome == ProtocolOutcome::Aborted)
            return false;
    }
    WriteSetupLog("        < " + name + ", " + list + ", " + rebootMessage + ", " + command + ", " + record.field(3) + " >");
    return true;
}
