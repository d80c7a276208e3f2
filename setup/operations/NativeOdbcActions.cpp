#include "setup/operations/NativeOdbcActions.h"

#include "platform/win32/Registry.h"
#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextReplace.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/RegistryView.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/OdbcInstaller.h"
#include "setup/operations/ArchiveFileList.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeFileActions.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/RegistryFunctions.h"

namespace {

// SQLInstallerError's message buffer, less its terminator.
constexpr std::size_t InstallerMessageLimit = 511;

// Registers the driver with its file `driverFile` (and the member's setup line); FALSE when a
// nested write was cancelled.
bool registerDriver(TNativeThread& thread, const NativeActionRecord& record, const std::string& driverFile, const std::string& setupLine)
{
    const std::string& driver = record.field(1);
    const NameValueLists attributes = SplitNameValueText(record.field(3));
    if (!thread.ReportNativeProgress(driver, 0))
        return false;
    const std::string key = std::string(OdbcDriversKey) + "\\" + driver;
    DWORD usage = 0;
    if (RegKeyExistsEx(HKEY_LOCAL_MACHINE, key, "")) {
        DWORD error = 0;
        DWORD stored = 1;
        usage = RegValueExistsEx(HKEY_LOCAL_MACHINE, key, "UsageCount", "") && RegReadDword(HKEY_LOCAL_MACHINE, key, "UsageCount", error, stored) ? stored : 1;
    }
    ++usage;
    if (!thread.WriteRegistryStringNested(HKEY_LOCAL_MACHINE, key, "", "", true))
        return false;
    DWORD error = 0;
    RegDeleteValueEx(HKEY_LOCAL_MACHINE, key, "", "", error);
    if (!thread.WriteRegistryIntegerNested(HKEY_LOCAL_MACHINE, key, "UsageCount", static_cast<std::int32_t>(usage), true))
        return false;
    for (std::size_t i = 0; i < attributes.names.size(); ++i) {
        if (!thread.WriteRegistryStringNested(HKEY_LOCAL_MACHINE, key, attributes.names[i], attributes.values[i], true))
            return false;
    }
    if (!thread.WriteRegistryStringNested(HKEY_LOCAL_MACHINE, key, "Driver", driverFile, true))
        return false;
    const std::string setupFile = setupLine.empty() ? std::string() : IncludeTrailingBackslash(record.field(2)) + setupLine;
    if (!setupFile.empty() && !thread.WriteRegistryStringNested(HKEY_LOCAL_MACHINE, key, "Setup", setupFile, true))
        return false;
    if (!thread.WriteRegistryStringNested(HKEY_LOCAL_MACHINE, std::string(OdbcDriversKey) + "\\ODBC Drivers", driver, "Installed", true))
        return false;
    WriteSetupLog("        < " + driver + " >");
    AppendNativeLogRecord("Install ODBC Driver", WriteCommaText({driver, driverFile, setupFile}));
    return true;
}

// The installer's attribute string: "DSN=<name>", each attribute line, NUL after each, then
// one more NUL. Lines are CR LF (or "$NEWLINE$" as variables keep them).
std::string installerAttributes(const std::string& name, const std::string& attributes)
{
    const std::string lines = ReplaceAllIgnoringCase(attributes, "$NEWLINE$", "\r\n");
    return "DSN=" + name + std::string(1, '\0') + ReplaceAll(lines, "\r\n", std::string(1, '\0')) + std::string(2, '\0');
}

bool createDataSourceByRegistry(TNativeThread& thread, const NativeActionRecord& record)
{
    const HKEY root = TextIsTrue(record.field(2)) ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const std::string key = std::string(OdbcDataSourcesKey) + "\\" + record.field(0);
    const NameValueLists attributes = SplitNameValueText(ReplaceAll(record.field(3), "\r\n", "$NEWLINE$"));
    if (!thread.WriteRegistryStringNested(root, key, "", "", false))
        return false;
    DWORD error = 0;
    RegDeleteValueEx(root, key, "", "", error);
    for (std::size_t i = 0; i < attributes.names.size(); ++i) {
        if (!thread.WriteRegistryStringNested(root, key, attributes.names[i], attributes.values[i], false))
            return false;
    }
    return thread.WriteRegistryStringNested(root, std::string(OdbcDataSourcesKey) + "\\ODBC Data Sources", record.field(0), record.field(1), false);
}

}

bool RunInstallOdbcDriver(TNativeThread& thread, const NativeActionRecord& record)
{
    thread.filePass = true;
    const ScopedWow64RedirectionOff redirection;
    const ScopedScriptRegistryView view;
    bool registrationPending = true;
    for (const ArchiveMember& member : ArchiveFileBlock(TheEngineState().script.archiveFileList(), record.field(0))) {
        const std::string target = IncludeTrailingBackslash(record.field(2)) + ExtractFileName(member.path);
        if (!thread.ReportNativeProgress(target, 0))
            return false;
        const ProtocolOutcome contained = CheckContainedPaths(thread, member.path, member.second, ArchiveMemberSource(member.path));
        if (contained == ProtocolOutcome::Aborted)
            return false;
        // The driver's files are covered by the driver's own record.
        const FileCopy copy = contained == ProtocolOutcome::Succeeded ? InstallFileCopy(thread, ArchiveMemberSource(member.path), target, {false, false})
                                                                       : FileCopy{FileCopyOutcome::Failed, target, false};
        if (copy.outcome == FileCopyOutcome::Stopped)
            return false;
        if (copy.outcome == FileCopyOutcome::Skipped)
            continue;
        if (copy.outcome == FileCopyOutcome::Failed) {
            registrationPending = false;
            continue;
        }
        WriteSetupLog("        < " + target + " >");
        if (registrationPending) {
            registrationPending = false;
            if (!registerDriver(thread, record, target, member.second))
                return false;
        }
    }
    return true;
}

bool RunCreateOdbcDsn(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const ScopedScriptRegistryView view;
    const std::string& name = record.field(0);
    const std::string& driver = record.field(1);
    if (!thread.ReportNativeProgress(name, 5120))
        return false;
    if (TheMachine().profile().isNativeArchitecture64Bit() && TheEngineState().scriptBitness != "Win32")
        return createDataSourceByRegistry(thread, record);
    const int request = TextIsTrue(record.field(2)) ? ODBC_ADD_SYS_DSN : ODBC_ADD_DSN;
    const std::string attributes = installerAttributes(name, record.field(3));
    const ProtocolOutcome outcome = thread.protectWithMessage([&]() -> std::optional<NativeFailure> {
        if (SqlConfigDataSource(request, driver, attributes))
            return std::nullopt;
        DWORD code = 0;
        std::string message;
        SqlInstallerError(1, code, message);
        return NativeFailure{message.substr(0, InstallerMessageLimit) + "\r\r" + driver + "=" + attributes, static_cast<long>(code)};
    });
    if (outcome == ProtocolOutcome::Aborted)
        return false;
    if (outcome == ProtocolOutcome::Succeeded) {
        AppendNativeLogRecord("Create ODBC DSN", WriteCommaText({name, driver, record.field(2)}));
        WriteSetupLog("        < " + name + " >");
    }
    return true;
}
