/*
 * Carries one setup run from its command line to its exit code. startUp parses the arguments,
 * opens the machine, reads the appended script and archive, and prepares folders, variables and
 * components; runScript then interprets the script, and closeRun turns the outcome into the code.
 * They pass results through the engine state, the variables and the current machine, so startUp
 * has to finish before runScript. Standard exceptions end in run, which then still does the
 * cleanup. Two free functions reset the process-wide state and choose the default machine folder.
 */
#include "setup/engine/SetupRun.h"

#include "setup/base/BooleanText.h"
#include "setup/base/CompilerVariables.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/Utf8.h"
#include "setup/engine/AppendedData.h"
#include "setup/engine/ArchiveHooks.h"
#include "setup/engine/WizardHooks.h"
#include "setup/engine/CommandLine.h"
#include "setup/engine/Components.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/EngineStateFile.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/Interpreter.h"
#include "setup/engine/LanguageChoice.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/NativeEngineHooks.h"
#include "setup/engine/NativeRunOutcome.h"
#include "setup/engine/NewShortcuts.h"
#include "setup/engine/RegistryView.h"
#include "setup/engine/RunLeftovers.h"
#include "setup/engine/ScriptReader.h"
#include "setup/engine/SetupData.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/Translations.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardTitle.h"
#include "setup/engine/Workers.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view EngineSource = "Setup Engine";
// The bootstrapProductState answer that makes bootStrap set MAINTENANCE; with other answers it
// rebuilds the component list.
constexpr int InstalledNatively = 5;

class StartupFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Run {
public:
    explicit Run(const SetupInvocation& invocation) : invocation_(invocation) { }

    int run()
    {
        // A worker invocation leaves before the watchdog timers, the log and the support folder
        // exist, so it skips the cleanup below as well.
        if (!invocation_.arguments.empty() && invocation_.arguments.front() == OutOfProcessExtractWord)
            return runExtractionWorker();
        // Stays the result when either phase throws, because the assignment in the try block is
        // then never completed.
        int code = SetupExit::NotStarted;
        InstallWatchdogTimers();
        try {
            code = startUp() ? runScript() : cancelledAtStart();
        } catch (const CommandLineError& error) {
            // Parsing is the first thing startUp does, so a bad command line gets the usage text
            // on standard error only, with no message box and no log line.
            std::cerr << "zubstub: " << error.what() << "\n" << SetupUsage() << "\n";
        } catch (const StartupFailure& failure) {
            stop(UiText(UiTextLine::RuntimeErrorInInstall) + failure.what());
        } catch (const ScriptReadError& failure) {
            stop(UiText(UiTextLine::RuntimeErrorInInstall) + failure.what());
        } catch (const std::exception& failure) {
            stop(UiText(UiTextLine::RuntimeErrorInInstall) + failure.what());
        }
        // Workers abandoned by a watchdog end at their next wait; none may outlive the run.
        TheMainQueue().stop();
        JoinAllWorkers();
        // Also reached after a failed or cancelled start, so each step tests whether there is
        // anything to undo. The leftovers mark goes last, after the support folder it covers has
        // been removed.
        stage("Free", 2, [this] {
            if (TheWizardHooks().freeDialogs)
                TheWizardHooks().freeDialogs();
            if (engineFolderStarted_ && TheArchiveHooks().endEngineFolder)
                TheArchiveHooks().endEngineFolder();
            removeSupportFolder();
            leftovers_.unmark();
        });
        // Closes "Varnoset", which startUp opens and neither runScript nor stop closes, so that
        // "Free" is logged inside it.
        stages_.closeDownTo(0);
        return code;
    }

private:
    // Runs one step between its stage tags; a failure leaves the tags open for `stop`.
    void stage(std::string_view name, int indent, const std::function<void()>& step)
    {
        // When the step throws, close is skipped and the failure message lands inside the failed
        // stage: for "SupportDir" at indent 4 it is written at indent 6.
        stages_.open(name, indent);
        step();
        stages_.close();
    }

    // False when the user cancelled the setup before its script runs.
    bool startUp()
    {
        const SetupCommandLine line = ParseSetupCommandLine(invocation_.arguments);
        EngineState& state = TheEngineState();
        state.silentRun = line.silent;
        state.deferredMediaPath = line.deferredMediaPath;
        state.commandLine = line.flags;
        Variables().setSilentRun(line.silent);
        SetTheMachine(Machine::open(invocation_.machineRoot));
        // Nothing is changed on a machine whose registry cannot be read whole.
        if (const std::string damage = TheMachine().registry().damagedHive(); !damage.empty())
            throw StartupFailure("the registry of this machine is damaged: " + damage + ". Nothing was changed.");
        const char setupDrive = TheMachine().profile().setupDrive;
        // The program's own folder becomes the root of the setup drive. With drive D and a program
        // setup.exe, the path recorded below is "D:\setup.exe".
        TheMachine().mount(setupDrive, invocation_.programFile.parent_path());
        TheMachine().processes().setOwnProgramName(invocation_.programFile.filename().string());
        state.programPath = std::string(1, setupDrive) + ":\\" + invocation_.programFile.filename().string();
        UseDefaultRegistryView();
        if (line.logPath)
            SetVariable("LOGGED", *line.logPath, EngineSource);
        // Hands LOGGED to the log before the first tag is opened; while the log has no path, its
        // lines are dropped.
        refreshEngineCopies();
        stages_.open("Varnoset", 0);

        stage("SupportDir", 4, [this] { makeSupportFolder(); });
        SetupData data;
        stage("StubSize", 4, [&] { data = SplitSetupData(ReadAppendedData(invocation_.programFile)); });
        stage("StubData", 4, [&] {
            // SplitSetupData returns all data as the script when it finds no archive, so an empty
            // script means that nothing is appended to the program.
            if (data.script.empty())
                throw StartupFailure(UiText(UiTextLine::SetupResourceNotFound));
        });
        stage("GlobalLists", 4, [&] {
            // Has to come first: it fills in the revision code that the leftovers are given before
            // the abandoned ones are removed.
            readScript(data.script);
            leftovers_.setRevision(state.revisionCode);
            leftovers_.removeAbandoned();
        });
        const std::string translation = LoadAppendedTranslations(supportFolder_);
        if (!state.silentRun && TheWizardHooks().startInterface)
            TheWizardHooks().startInterface();
        // A refusal here leaves only "Varnoset" open, and run goes on to cancelledAtStart.
        if (!ChooseStartLanguage(translation))
            return false;
        stage("ResourcePath", 4, [this] {
            if (TheArchiveHooks().startEngineFolder) {
                leftovers_.setEngineFolder(TheArchiveHooks().startEngineFolder());
                // Set only once the hook has returned, so the cleanup does not end an engine
                // folder whose start threw.
                engineFolderStarted_ = true;
            }
        });
        if (wantsStartupWindows())
            stage("SetupSplash", 2, [this] { TheWizardHooks().showStartupWindows(supportFolder_); });
        stage("ExtractArchive", 4, [&] {
            extractSetupArchive(data.archive);
            if (TheWizardHooks().archiveExtracted)
                TheWizardHooks().archiveExtracted(supportFolder_);
        });
        stage("Dialogs", 4, [this] {
            if (TheWizardHooks().loadDialogs)
                TheWizardHooks().loadDialogs(supportFolder_);
        });

        // Left open when startUp returns; the second close in runScript ends it, or stop does
        // after a failure.
        stages_.open("RunScript", 2);
        stage("Variables", 4, [&] {
            for (const auto& [name, value] : line.presets) {
                SetVariableGuarded(name, value, VariableSource::CommandLineOverride);
                Variables().pinInSilentRuns(name);
            }
            SetVariable("SUPPORTDIR", IncludeTrailingBackslash(supportFolder_), EngineSource);
            // With setup drive D, EXEDIR is "D:\" and DATADIR is "D:\data\", both with the
            // trailing backslash.
            SetVariable("EXEDIR", std::string(1, setupDrive) + ":\\", EngineSource);
            state.dataFolder = std::string(1, setupDrive) + ":\\data\\";
            state.sourceFolder = state.dataFolder;
            SetVariable("DATADIR", state.dataFolder, EngineSource);
            SetVariable("PRODUCTCODE", state.productCode, EngineSource);
            SetVariable("REVISIONCODE", state.revisionCode, EngineSource);
        });
        stage("CompileScript", 4, [] {
            ClearComponents();
            DefineComponent(PredefinedComponent, "", true);
        });
        stage("BootStrap", 4, [this] {
            // An interrupted pass is recovered before bootStrap asks for the product state, so the
            // answer reflects the recovered machine.
            TheNativeEngineHooks().recoverInterruptedPass();
            bootStrap();
            LoadEngineStateFile();
        });
        return true;
    }

    // The splash and the preparing window show in interactive runs but an update's, unless
    // the script cloaks the dialogs' loading.
    static bool wantsStartupWindows()
    {
        const EngineState& state = TheEngineState();
        // The hook is tested here too, which is why startUp can call it without a check of its
        // own.
        return TheWizardHooks().showStartupWindows && !state.silentRun && !state.commandLine.update && !state.commandLine.updateSetup
            && !CompilerVariableIsTrue(state.script.compilerVariables, "CLOAK_DIALOG_LOADER");
    }

    // The user's Cancel before the script: the run ends with the stop code, no message box.
    int cancelledAtStart()
    {
        // Written out here rather than through report, which would show a message box in an
        // interactive run.
        const std::string message = UiText(UiTextLine::SetupCancelled);
        std::cerr << message << "\n";
        stages_.message(message);
        return SetupExit::Stopped;
    }

    void makeSupportFolder()
    {
        const std::string folder = IncludeTrailingBackslash(TheMachine().environmentValue("TEMP")) + NewGuidText();
        // The folder is marked before it is created, so no created folder is ever without its
        // mark.
        if (!leftovers_.markSupportFolder(folder) || !CreateDirectoryTree(folder))
            throw StartupFailure("the support folder " + folder + " cannot be created");
        // Stored only after both steps succeeded; until then the member is empty and
        // removeSupportFolder does nothing.
        supportFolder_ = folder;
    }

    // The setup's archive: copied into the support folder, extracted there and deleted.
    void extractSetupArchive(const std::string& archive) const
    {
        if (archive.empty() || !TheArchiveHooks().extractSetupArchive)
            return;
        const std::string file = IncludeTrailingBackslash(supportFolder_) + "setup.7z";
        if (!WriteFileContents(file, archive))
            throw StartupFailure("the setup archive cannot be copied to " + file);
        const std::string error = TheArchiveHooks().extractSetupArchive(file, supportFolder_);
        // Deleted before the error is examined, so the copy is removed whether or not the
        // extraction reported a failure.
        DeleteFile(file);
        if (!error.empty())
            throw StartupFailure("the setup archive cannot be extracted: " + error);
    }

    // The extraction worker of a setup's archive calls: the machine, the setup drive, the job.
    int runExtractionWorker() const
    {
        if (!TheArchiveHooks().extractionWorker)
            return SetupExit::NotStarted;
        try {
            SetTheMachine(Machine::open(invocation_.machineRoot));
            // Mounts the same folder on the same drive as startUp does, so paths on the setup
            // drive mean the same here as in the main run.
            TheMachine().mount(TheMachine().profile().setupDrive, invocation_.programFile.parent_path());
            // The first argument is the word that selected this mode; the hook gets only those
            // after it.
            return TheArchiveHooks().extractionWorker({invocation_.arguments.begin() + 1, invocation_.arguments.end()});
        } catch (const std::exception& failure) {
            std::cerr << "zubstub: " << failure.what() << "\n";
            return SetupExit::NotStarted;
        }
    }

    void readScript(const std::string& data)
    {
        EngineState& state = TheEngineState();
        // If reading throws, the assignment does not happen and the fields below keep their
        // earlier values.
        state.script = ReadInstallScript(data, *invocation_.commands, invocation_.programFile.string());
        const InstallScript& script = state.script;
        state.productCode = script.productCode;
        state.revisionCode = script.revisionCode;
        state.setupIdentifier = script.setupIdentifier;
        state.languageName = script.language;
        state.languagePrecedence = ExpandCompilerVariables("#LOCALIZATION_PRECEDENCE#", script.compilerVariables);
        state.nativeProgressMax = script.nativeProgressMax;
        state.components.sizes = script.componentSizes;
    }

    void bootStrap()
    {
        if (TheNativeEngineHooks().bootstrapProductState(TheEngineState().productCode) == InstalledNatively) {
            SetVariable("MAINTENANCE", "TRUE", EngineSource);
            return;
        }
        // The product is not in the state tested above, so the list starts over with the
        // predefined component alone.
        ClearComponents();
        DefineComponent(PredefinedComponent, "", true);
    }

    // Copies the variables that the engine reads from its own state. It runs once in startUp and
    // then before each statement, so a script that changes LOGGED moves the log from the next
    // statement on.
    static void refreshEngineCopies()
    {
        EngineState& state = TheEngineState();
        state.title = GetVariable("TITLE");
        state.logo = TextIsTrueWord(GetVariable("VESKLOGO"));
        state.setupLogPath = GetVariable("LOGGED");
        SetSetupLogPath(state.setupLogPath);
    }

    int runScript()
    {
        Interpreter interpreter(*invocation_.commands, TheEngineState().script);
        interpreter.beforeStatement = refreshEngineCopies;
        interpreter.afterStatement = SwitchLanguageWhenChanged;
        stages_.open("vesk", 4);
        const std::optional<ScriptStop> stopped = interpreter.run();
        // Reported while "vesk" is still open, so the message is logged inside that tag.
        if (stopped)
            report(stopped->message);
        stages_.close();
        // Runs after a stopped script as well, so the pending records and the engine state are
        // kept in both cases; an exception from the interpreter skips it.
        stage("ExitScript", 4, [] {
            TheNativeEngineHooks().keepPendingRecords();
            SaveEngineStateFile();
        });
        stages_.close();
        // A stopped script has already been reported and has a fixed code, so closeRun is left to
        // scripts that ran to their end.
        if (stopped)
            return SetupExit::Stopped;
        return closeRun();
    }

    // The run's last line on standard error and its exit code: what its changes came to.
    static int closeRun()
    {
        const EngineState& state = TheEngineState();
        MachineRegistry& registry = TheMachine().registry();
        // Registry save failures count towards the closing along with the native outcome and
        // LASTERROR, so a script that ran to its end can still close with an error line.
        const RunClosing closing = CloseRun(state.nativeOutcome, state.changesNotApplied, GetVariable("LASTERROR"), registry.saveFailures(), registry.lastSaveFailure());
        if (!closing.line.empty())
            std::cerr << closing.line << "\n";
        return closing.exitCode;
    }

    // A start-up failure: reported, and the stages it interrupted closed.
    void stop(const std::string& message)
    {
        report(message);
        // Keeps the outermost tag for the "Free" stage. With "Varnoset", "RunScript" and
        // "BootStrap" open, the last two are closed; with none open nothing happens.
        stages_.closeDownTo(std::min<std::size_t>(stages_.depth(), 1));
    }

    void report(const std::string& message)
    {
        std::cerr << message << "\n";
        stages_.message(message);
        // Silent runs get the message on standard error and in the log only, so nothing waits for
        // an answer.
        if (!TheEngineState().silentRun)
            TheMessageBoxes().show(message, GetWizardTitle(), MB_OK | MB_ICONERROR);
    }

    void removeSupportFolder() const
    {
        // The folder is empty when the start failed before creating it, and the pattern would then
        // not name the support folder at all.
        if (!supportFolder_.empty() && MachineIsOpen())
            DeleteTreeLong(LongPathForm(supportFolder_) + "\\*.*", false);
    }

    // A reference, not a copy: the caller's invocation has to outlive the run, as it does in
    // RunSetup.
    const SetupInvocation& invocation_;
    std::string supportFolder_;
    RunLeftovers leftovers_;
    bool engineFolderStarted_ = false;
    SetupLogStages stages_;
};

}

int RunSetup(const SetupInvocation& invocation)
{
    return Run(invocation).run();
}

// Returns the process-wide state to its start so that another run can follow in the same process.
// Message boxes are headless afterwards, until others are set.
void ResetSetupEngine()
{
    ResetWorkers();
    TheMainQueue().reset();
    ClearNewShortcutPaths();
    ResetEngineState();
    ResetSetupLog();
    Variables().reset();
    UiTexts().reset();
    SetMessageBoxes(std::make_unique<HeadlessMessageBoxes>());
}

fs::path DefaultMachineRoot()
{
    // An empty variable counts as unset here and for XDG_DATA_HOME. This one is used as it stands,
    // while the others get subfolders: HOME "/home/u" gives
    // "/home/u/.local/share/zubstub/machine".
    if (const char* root = std::getenv("ZUBSTUB_MACHINE"); root && *root)
        return root;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "zubstub" / "machine";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "zubstub" / "machine";
}
