/*
 * Runs one Windows Installer job on a worker and turns the installer's code into the small result
 * number that the script commands store. The command functions fill an MsiJob and pass it to
 * RunMsiThread, which resets the two VESK_th variables, starts the worker and reads a shared
 * MsiOutcome once RunWorker returns. On the worker, execute prepares the package and its
 * properties file, then takes one of three ways: a session for a removal on the 9x family, a
 * patch, or an install call with a command line. A cancel travels through the variable
 * VESK_thCancelled, not through the outcome.
 */
#include "setup/operations/MsiRunThread.h"

#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/HiddenVariables.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardTitle.h"
#include "setup/engine/Workers.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/CommandResults.h"
#include "setup/operations/MsiCommandLine.h"
#include "setup/operations/MsiMessages.h"
#include "setup/operations/MsiPackage.h"
#include "setup/operations/MsiProductQueries.h"
#include "setup/operations/ShortcutPinning.h"
#include "setup/operations/SystemInfo.h"
#include "setup/operations/WindowsInstallerEngine.h"

#include <memory>

namespace {

// Pause between two attempts while the installer answers InstallerBusy.
constexpr std::int64_t BusyRetryMs = 3141;
constexpr std::string_view InstallerCaption = "Windows Installer";

// Filled by the worker, read by RunMsiThread afterwards. An error with an empty errorText is
// allowed: RunMsiThread then finds a text for it.
struct MsiOutcome {
    bool reboot = false;
    bool error = false;
    std::string errorText;
};

// The properties file of a run, deleted whatever happens.
class PropertiesFile {
public:
    // The path is the TEMP folder plus the bare product code, so two runs for the same product
    // would use the same file.
    PropertiesFile(const std::string& productCode, const std::string& text)
        : path_(IncludeTrailingBackslash(TheMachine().environmentValue("TEMP")) + productCode)
    {
        WriteMsiPropertiesFile(path_, text);
    }
    ~PropertiesFile() { DeleteFile(path_); }
    // A copy would delete the same file a second time, possibly while the first object still needs
    // it.
    PropertiesFile(const PropertiesFile&) = delete;
    PropertiesFile& operator=(const PropertiesFile&) = delete;

private:
    std::string path_;
};

// Polled from the worker; the value must be exactly "TRUE", in capitals.
bool cancelled()
{
    return Variables().GetItem("VESK_thCancelled") == "TRUE";
}

// The message settings come from the variables SILENT and TITLE.
void takeMessageSettings(const std::vector<std::string>& variables)
{
    MsiMessageSettings settings;
    // Names sit at even positions, values after them. Testing i + 1 < size() skips a last name
    // without a value and holds for an empty list, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < variables.size(); i += 2) {
        if (UpperCase(variables[i]) == "SILENT")
            settings.silent = UpperCase(variables[i + 1]) == "TRUE";
        else if (UpperCase(variables[i]) == "TITLE")
            settings.caption = variables[i + 1];
    }
    SetMsiMessageSettings(settings);
}

// Repeats the attempt until it answers something other than InstallerBusy. When the wait is broken
// off or the run is cancelled, InstallerBusy itself is returned, which the callers treat as a
// failure like other nonzero codes.
unsigned runWithBusyRetry(WorkerContext& worker, const std::function<unsigned()>& attempt)
{
    std::string dots;
    for (;;) {
        const unsigned result = attempt();
        if (result != InstallerBusy)
            return result;
        // The caption's dots run ".", "..", "..." and then start again at ".", so the user sees
        // that the wait goes on.
        dots = dots.empty() || dots == "..." ? "." : dots + ".";
        worker.report(std::string(InstallerCaption) + dots, 0, 100, 100);
        if (!worker.waitFor(BusyRetryMs) || cancelled())
            return result;
    }
}

constexpr std::uint32_t InstallerLogModes = 0x3FDF;
constexpr std::uint32_t InstallerLogAppendAndFlush = 3;
constexpr int RunModeRebootAtEnd = 6;
constexpr int RunModeRebootNow = 7;

// The shortcut step around a run, on the main thread.
void shortcutStep(WorkerContext& worker, bool merge, const std::vector<std::string>& listA, const std::vector<std::string>& listB)
{
    // The lists are captured by reference, so this relies on synchronise coming back only after
    // the call has run on the main thread.
    worker.synchronise([&] { ApplyShortcutSettings(merge, listA, listB, false); });
}

// NAME=value items of name and value pairs, a hidden value as the installer writes it.
std::string maskedCommaText(const std::vector<std::string>& pairs)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        items.push_back(pairs[i] + "=" + (IsHiddenVariable(pairs[i]) ? "**********" : pairs[i + 1]));
    return WriteCommaText(items);
}

// The run's header in the setup log, and the installer's own lines after it.
void startInstallerLog(const MsiJob& job, const MsiRunFolders& folders, const MsiPropertiesInputs& properties)
{
    // An empty LOGGED turns off both the header and the installer's own log.
    const std::string log = GetVariable("LOGGED");
    if (log.empty())
        return;
    WriteSetupLogRunHeader({"=== " + GetWizardTitle() + ": Applying Changes @" + CurrentDateTimeText() + " ===",
        "*** Variables ***\r\n" + maskedCommaText(Variables().GetPairs()), "*** Properties ***\r\n" + maskedCommaText(properties.properties),
        "*** MSI Database ***\r\n" + job.package, "*** GUID ***\r\n" + job.productCode, "*** Data Directory ***\r\n" + folders.data,
        "*** Media Directory ***\r\n" + folders.media, "*** MSI Directory ***\r\n" + folders.installer});
    // Appending matters here: the header is already in the log and a fresh start would lose it.
    MsiEnableLog(InstallerLogModes, log, InstallerLogAppendAndFlush);
}

// The removal of the 9x family: a session with the properties set one by one.
unsigned removeThroughSession(const MsiJob& job, const MsiRunFolders& folders, WorkerContext& worker, bool& reboot)
{
    const auto quoted = [](const std::string& text, bool quote) { return quote ? "\"" + text + "\"" : text; };
    // One session serves the whole removal, retries included. The properties must be set before
    // the INSTALL action, which reads them.
    MsiSession session = MsiOpenPackage(job.package);
    MsiSetProperty(session, "ALLUSERS", GetVariable("ALLUSERS") == "TRUE" ? "1" : "");
    MsiSetProperty(session, "REMOVE", "ALL");
    MsiSetProperty(session, "SRCDIR", quoted(folders.data, folders.quoteData));
    MsiSetProperty(session, "SOURCELIST", MsiSourceListText(folders));
    MsiSetProperty(session, "MEDIAPACKAGEPATH", quoted(folders.media, folders.quoteData));
    // "R" suppresses restarts, so the need for one has to be asked from the session after the
    // action.
    MsiSetProperty(session, "REBOOT", "R");
    const EngineState& state = TheEngineState();
    shortcutStep(worker, false, state.previousPinList, state.pinRequestList);
    const unsigned result = runWithBusyRetry(worker, [&] { return MsiDoAction(session, "INSTALL"); });
    // The run modes are asked only after a success; a failed removal never reports a restart.
    reboot = result == 0 && (MsiGetMode(session, RunModeRebootAtEnd) || MsiGetMode(session, RunModeRebootNow));
    if (result != 0)
        shortcutStep(worker, true, {}, state.previousPinList);
    return result;
}

// Works in a fixed order: folders, properties file, package edits, log, message handlers, then the
// run. It returns nothing; what RunMsiThread needs is left in the outcome.
void execute(const MsiJob& job, MsiOutcome& outcome, WorkerContext& worker)
{
    const EngineState& state = TheEngineState();
    PurgeTempPackages(job.productCode);
    // A package with the extension .msp is a patch even when job.patch is false, so the code below
    // has to test this local value and not the job's.
    const bool patch = job.patch || SameText(ExtractFileExt(job.package), ".msp");
    if (!patch)
        CreateDirectoryTree(state.dataFolder);
    const MsiRunFolders folders = DeriveMsiRunFolders(job.package, state.dataFolder, state.dataFolder, patch);
    worker.report(InstallerCaption, 0, 100, 0);

    MsiPropertiesInputs properties;
    properties.patch = patch;
    // The patch test is needed because applyPatch leaves job.install false; without it a patch
    // would get the properties of a removal.
    properties.removal = !job.install && !patch;
    properties.folders = folders;
    properties.variables = VisibleVariablePairs();
    takeMessageSettings(properties.variables);
    // Must stay a named local: its destructor deletes the file when execute returns, by whichever
    // return, and the installer run has to come before that.
    const PropertiesFile file(job.productCode, MsiPropertiesFileText(properties));
    worker.report(InstallerCaption, 0, 100, 50);
    if (!patch)
        WriteQueuedProperties(job.package);
    worker.report(InstallerCaption, 0, 100, 100);
    AdjustPackagePlatform(job.package, state.scriptBitness);
    SetPackageWordCount(job.package);
    // State 5 is INSTALLSTATE_DEFAULT, an installed product. It is asked before the run, which may
    // change the answer.
    const bool installed = MsiQueryProductState(job.productCode) == 5;
    if (cancelled())
        return;
    startInstallerLog(job, folders, properties);

    if (!job.install && !patch)
        RedirectSourceLists(job.productCode, folders.installer, folders.data, folders.media);
    // Both handlers are set ahead of the split below, so that the session, the patch and the
    // install call all run with them.
    MsiSetExternalUIRecord(ExternalUiRecordHandler);
    MsiSetExternalUI([](std::uint32_t type, const std::string& message) { return ExternalUiHandler(true, type, message); });
    MsiCommandLineInputs inputs;
    // Patch is tested first, since a patch job also has install false and would otherwise become a
    // removal.
    inputs.kind = patch ? MsiRunKind::Patch : job.install ? MsiRunKind::Install : MsiRunKind::Remove;
    inputs.advertise = job.advertise;
    inputs.installed = installed;
    inputs.installedAdvertised = WasInstalledAdvertised(job.advertise);
    inputs.allUsers = GetVariable("ALLUSERS") == "TRUE";
    inputs.disableRollback = GetVariable("VESK_DISABLE_ROLLBACK") == "TRUE";
    inputs.disableRestartManager = GetVariable("VESK_DISABLE_VISTA_RESTART_MANAGER") == "TRUE";
    inputs.quotePatchSource = folders.quoteData;
    inputs.targetFolder = job.targetFolder;
    inputs.folders = folders;
    // This way builds no command line. The restart comes from the session's run modes and not from
    // codes 3010 and 1641, and the return skips the shortcut steps below because
    // removeThroughSession does its own.
    if (inputs.kind == MsiRunKind::Remove && !TheMachine().profile().isNt()) {
        bool reboot = false;
        const unsigned result = removeThroughSession(job, folders, worker, reboot);
        outcome.reboot = reboot;
        if (result != 0) {
            outcome.error = true;
            outcome.errorText = InstallerErrorText(result);
        }
        return;
    }
    const std::string commandLine = BuildMsiCommandLine(inputs);
    if (patch) {
        MsiSourceListAddSource(job.productCode, "", folders.patchSource);
        MsiSourceListAddSource(job.productCode, GetCurrentUserAccount(), folders.patchSource);
    }
    shortcutStep(worker, false, state.previousPinList, state.pinRequestList);
    // Only the install call waits for a busy installer; a patch is tried once.
    const unsigned result = patch ? MsiApplyPatch(job.package, commandLine)
                                  : runWithBusyRetry(worker, [&] { return MsiInstallProduct(job.package, commandLine); });
    // 3010 means success with a restart required, 1641 success with a restart already started.
    const bool succeeded = result == 0 || result == 3010 || result == 1641;
    const bool removal = inputs.kind == MsiRunKind::Remove;
    // Two cases need a second shortcut step: an install or patch that succeeded, with the
    // requested pins, and a removal that failed, with the previous ones.
    if (succeeded && !removal)
        shortcutStep(worker, true, {}, state.pinRequestList);
    if (!succeeded && removal)
        shortcutStep(worker, true, {}, state.previousPinList);
    // Examples: 0 sets neither flag, 3010 sets reboot, 1603 sets error and asks for its text.
    if (result == 3010 || result == 1641) {
        outcome.reboot = true;
    } else if (result != 0) {
        outcome.error = true;
        outcome.errorText = InstallerErrorText(result);
    }
}

}

int RunMsiThread(const MsiJob& job, std::string& errorText)
{
    TVariableManager& variables = Variables();
    variables.SetItem("VESK_thFinished", "FALSE");
    // Must be reset before the worker starts, or a cancel left from an earlier run would stop this
    // one at once.
    variables.SetItem("VESK_thCancelled", "FALSE");
    ClearLastMsiMessageText();
    auto outcome = std::make_shared<MsiOutcome>();
    TheEngineState().workerActive = true;
    // The job is copied and the outcome shared, so the worker never depends on the caller's
    // variables.
    RunWorker(WorkerKind::MsiThread, [job, outcome](WorkerContext& worker) {
        execute(job, *outcome, worker);
        worker.synchronise([] { Variables().SetItem("VESK_thFinished", "TRUE"); });
    });
    TheEngineState().workerActive = false;
    if (outcome->error && outcome->errorText.empty()) {
        std::string text = LastMsiMessageText();
        if (text.empty())
            text = UiText(UiTextLine::GeneralSetupFailure);
        // Drops a closing full stop only when it is the text's first one: "Disk full." becomes
        // "Disk full", while "Version 1.2 missing." stays as it is.
        if (const std::size_t dot = text.find('.'); dot != std::string::npos && dot + 1 == text.size())
            text.pop_back();
        outcome->errorText = text;
    }
    errorText = outcome->errorText;
    // With the cancel variable set, an error gives 0 instead of -1. Without an error the answer is
    // 1 or 2 as in other runs.
    if (variables.GetItem("VESK_thCancelled") == "TRUE")
        return outcome->error ? 0 : outcome->reboot ? 2 : 1;
    return outcome->error ? -1 : outcome->reboot ? 2 : 1;
}

namespace {

std::string packagePath()
{
    const EngineState& state = TheEngineState();
    if (state.script.package.empty())
        throw SetupError("no installer package");
    return IncludeTrailingBackslash(state.dataFolder) + state.script.package;
}

// The variable PRODUCTCODE wins over the script's own code.
std::string productCode()
{
    const std::string code = GetVariable("PRODUCTCODE");
    return code.empty() ? TheEngineState().script.productCode : code;
}

void applyPatch(const StatementCall& call)
{
    const std::string package = packagePath();
    MsiJob job;
    job.patch = true;
    // Swaps the extension: "C:\Data\app.msi" loses its last four characters and becomes
    // "C:\Data\app.msp".
    job.package = package.substr(0, package.size() - ExtractFileExt(package).size()) + ".msp";
    job.install = false;
    job.productCode = productCode();
    std::string errorText;
    const int result = RunMsiThread(job, errorText);
    if (result >= 1)
        RememberPinnedShortcuts(false);
    StoreChangesResult(call, 1, result, errorText);
}

}

void ApplyPackageChanges(const StatementCall& call)
{
    const bool install = TextIsTrue(ExpandVariables(call.param(3)));
    const bool remove = TextIsTrue(ExpandVariables(call.param(4)));
    MsiJob job;
    job.package = packagePath();
    // Neither flag set means advertise, which also counts as an install. Remove alone leaves both
    // false, which execute reads as a removal; with both set, install wins.
    job.advertise = !install && !remove;
    job.install = install || job.advertise;
    job.targetFolder = ExpandPathVariables("$TARGETDIR$");
    job.productCode = productCode();
    std::string errorText;
    const int result = RunMsiThread(job, errorText);
    if (result >= 1)
        RememberPinnedShortcuts(remove);
    StoreChangesResult(call, 2, result, errorText);
}

void RegisterMsiCommands(CommandRegistry& commands)
{
    commands.add("Apply Patch", applyPatch);
}
