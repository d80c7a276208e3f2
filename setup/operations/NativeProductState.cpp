/*
 * Tells whether the product is installed, and writes and removes the registration that the answer
 * rests on. The check joins the log files at the native log base with the cache folder registered
 * under the Ident.Cache key; at start-up the installer's own answer is asked only when neither
 * scope settles it. ALLUSERS picks the hive and the cache root, PRODUCTCODE the key and
 * REVISIONCODE the folder. GetBootstrapProductState can change ALLUSERS, so what runs after it
 * works in the scope it found.
 */
#include "setup/operations/NativeProductState.h"

#include "platform/win32/WinError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCache.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/NativeEngineHooks.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/SystemErrorText.h"
#include "setup/engine/VariableManager.h"
#include "setup/operations/WindowsInstallerEngine.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/CommandResults.h"
#include "setup/operations/NativeLogFiles.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/NativePassJournal.h"
#include "setup/operations/RegistryFunctions.h"

#include <optional>

namespace {

// Read afresh at each call, since GetBootstrapProductState may switch ALLUSERS during the run.
bool forAllUsers()
{
    return TextIsTrue(GetVariable("ALLUSERS"));
}

// The log files' base is the folder plus the product code, so a folder holding another product's
// logs does not count.
bool isCompleteCacheFolder(const std::string& folder, const std::string& productCode)
{
    return IsExistingDirectory(folder) && NativeLogFilesExist(IncludeTrailingBackslash(folder) + productCode)
        && IsExistingFile(IncludeTrailingBackslash(folder) + "zub.lib");
}

std::string programFolderLibrary()
{
    return std::string(1, TheMachine().profile().setupDrive) + ":\\zub.lib";
}

// The product's Ident.Cache key, and its parents Ident.Cache, Varnoset and Tolvaren that are
// left empty.
void removeRegistration(HKEY root)
{
    // The parents are looked at only when the product's own key could be deleted.
    DWORD error = 0;
    if (!RegDeleteKeyView(root, std::string(IdentCacheKey) + GetVariable("PRODUCTCODE"), error, ""))
        return;
    // Climbs one key at a time and ends at "SOFTWARE", which is not deleted itself. A key that
    // still has subkeys, named values or a default value ends the climb, because another product
    // may be registered below it; so does a key whose subkeys cannot be listed.
    for (std::string key = ExcludeTrailingBackslash(IdentCacheKey); key != "SOFTWARE"; key = ExcludeTrailingBackslash(ExtractFilePath(key))) {
        std::string children;
        std::string values;
        if (!RegListSubKeyNames(root, key, children, "") || !children.empty() || (RegListValueNames(root, key, values, "") && !values.empty())
            || RegKeyHasDefaultValue(root, key, "") || !RegDeleteKeyView(root, key, error, ""))
            break;
    }
}

void addStateCommand(CommandRegistry& commands, std::string_view name, int (*state)(const std::string&))
{
    commands.add(name, [state](const StatementCall& call) {
        std::string productCode = ExpandVariables(call.param(1));
        if (productCode.empty())
            productCode = GetVariable("PRODUCTCODE");
        // Only state 5 stores "TRUE"; any other state, such as 2, stores "FALSE".
        StoreCommandResult(call, 2, BoolToText(state(productCode) == InstallStateDefault));
    });
}

}

namespace {

// NativeLogsExistForProduct for a setup of that scope.
bool nativeLogsExistFor(bool machineWide)
{
    if (!NativeLogFilesExist(GetNativeLogBase(machineWide)))
        return false;
    const std::string productCode = GetVariable("PRODUCTCODE");
    const HKEY first = machineWide ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    std::optional<std::string> folder = RegisteredCacheFolder(first, productCode);
    if (!folder || !isCompleteCacheFolder(*folder, productCode)) {
        // A registration without its files is no installed product: only the other root
        // may still name this revision's folder.
        folder = RegisteredCacheFolder(first == HKEY_LOCAL_MACHINE ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, productCode);
        if (!folder)
            return false;
    }
    // The folder's last part must be this revision: "C:\Cache\R1\" loses its backslash and gives
    // "R1", which matches only when REVISIONCODE is "R1". Another revision of the same product is
    // therefore not taken for this one.
    return ExtractFileName(ExcludeTrailingBackslash(*folder)) == GetVariable("REVISIONCODE");
}

}

bool NativeLogsExistForProduct()
{
    return nativeLogsExistFor(forAllUsers());
}

bool NativeLogsExistAt(const std::string& productCode)
{
    // Looser than NativeLogsExistForProduct: neither "zub.lib" nor REVISIONCODE is compared here.
    const std::string base = GetIdentCacheFolder(productCode);
    return !base.empty() && NativeLogFilesExist(base);
}

int GetBootstrapProductState(const std::string& productCode)
{
    const bool machineWide = forAllUsers();
    if (nativeLogsExistFor(machineWide))
        return InstallStateDefault;
    // Installed for the other scope: the run takes that scope (unless the command line pins
    // ALLUSERS), so that its maintenance finds the product's cache and logs.
    if (nativeLogsExistFor(!machineWide)) {
        SetVariableGuarded("ALLUSERS", machineWide ? "FALSE" : "TRUE", "BootStrap");
        // Reading ALLUSERS back shows whether the guarded change took hold. With ALLUSERS "TRUE"
        // and the logs found for the current user, it is set to "FALSE" and 5 is returned; if it
        // stays "TRUE", the other scope's installation is passed over and the installer is asked.
        if (forAllUsers() != machineWide)
            return InstallStateDefault;
    }
    return QueryMsiProductState(productCode);
}

int QueryMsiProductState(const std::string& productCode)
{
    return MsiQueryProductState(productCode);
}

int IsNativeSetupInstalled(const std::string& productCode)
{
    return NativeLogsExistAt(productCode) ? InstallStateDefault : InstallStateAbsent;
}

void RegisterNativeProductCache(const std::string& folder)
{
    // The folder is written as the key's default value (the value name is empty), with a trailing
    // backslash.
    DWORD error = 0;
    if (!RegWriteString(forAllUsers() ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, std::string(IdentCacheKey) + GetVariable("PRODUCTCODE"), "", "", error,
            IncludeTrailingBackslash(folder))) {
        std::string reason = SysErrorMessage(static_cast<long>(error));
        if (error == ERROR_CANTWRITE)
            reason += ": " + TheMachine().registry().lastSaveFailure();
        throw InputOutputError(static_cast<int>(error), "The product's cache folder " + folder + " cannot be registered: " + reason);
    }
    // nativeLogsExistFor accepts the first hive's folder only with this copy in it.
    if (IsExistingFile(programFolderLibrary()))
        CopyFile(programFolderLibrary(), IncludeTrailingBackslash(folder) + "zub.lib", false);
}

void RemoveNativeProductCache()
{
    // Asked before anything is deleted, because the answer needs the log files, "zub.lib" and the
    // registration that the steps below remove.
    const bool logsKept = NativeLogsExistForProduct();
    if (logsKept)
        BeginNativeLogs();
    const std::string revision = GetVariable("REVISIONCODE");
    // Names of dots and blanks alone would name the cache root itself once Windows trims them.
    const bool oneComponent = !revision.empty() && revision.find_first_of("\\/:") == std::string::npos
        && revision.find_first_not_of(". ") != std::string::npos;
    // The revision is joined to the cache root and the result deleted as a tree, so it must name
    // one folder directly below the root. "R1" passes; an empty text, "..", "a\b" and "C:" are
    // only logged.
    if (oneComponent)
        DeleteTreeLong(LongPathForm(GetEngineCacheRoot(forAllUsers()) + revision) + "\\*.*", false);
    else
        WriteSetupLog("        < cache folder not removed: " + revision + " >");
    // Comes after the folder's deletion, so that logs saved into it stay there.
    if (!TextIsTrueWord(GetVariable("NATIVE_ENGINE")) || !GetVariable("NATIVE_LOGGING").empty())
        SaveNativeLogs();
    else
        TheEngineState().nativeLogKept.reset();
    // Both hives are cleared, since the installed check also looks in the hive of the other scope.
    for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
        removeRegistration(root);
}

void RemoveNativeSetFolder(const std::string& folder)
{
    for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        // A registration that names a different folder stays. Both paths get a trailing backslash
        // and case is ignored, so "C:\Cache\R1" and "c:\cache\r1\" match.
        const std::optional<std::string> registered = RegisteredCacheFolder(root, GetVariable("PRODUCTCODE"));
        if (registered && SameText(IncludeTrailingBackslash(*registered), IncludeTrailingBackslash(folder)))
            removeRegistration(root);
    }
    if (IsExistingDirectory(folder))
        DeleteTreeLong(LongPathForm(ExcludeTrailingBackslash(folder)) + "\\*.*", false);
}

void RegisterNativeStateCommands(CommandRegistry& commands)
{
    addStateCommand(commands, "Is Native Setup Installed", IsNativeSetupInstalled);
    addStateCommand(commands, "Is MSI Setup Installed", QueryMsiProductState);
}

void InstallNativeEngineHooks()
{
    // The list is positional: its order must follow the order of the hooks' members.
    TheNativeEngineHooks() = {GetBootstrapProductState, ChangeNativeLogging, KeepPendingNativeRecords, RecoverInterruptedNativePass};
}
