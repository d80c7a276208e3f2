/*
 * Connects the engine to the wizard's windows: RegisterWizardCommands installs the hooks for
 * start-up windows, language choice, dialog loading, progress and clean-up, and adds the dialog
 * and folder statements. LoadScriptDialogs loads the dialogs with their statement's index as key,
 * and DisplayDialog later finds them by the same key. DisplayDialog and HideDialog keep the
 * engine's wizardWindow and the variable WINDOWHANDLE in step. FreeScriptDialogs takes the windows
 * and dialogs down again.
 */
#include "setup/wizard/WizardCommands.h"

#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/InstallScript.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardHooks.h"
#include "setup/wizard/BalloonWindow.h"
#include "setup/wizard/BrowseForFolder.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/DialogFill.h"
#include "setup/wizard/HiddenMainForm.h"
#include "setup/wizard/ProgressDisplay.h"
#include "setup/wizard/SharedWindowLoop.h"
#include "setup/wizard/SmallForms.h"
#include "setup/wizard/Taskbar.h"
#include "setup/wizard/TrayCommands.h"

namespace {

// The dialog shown modally or hidden last, which the next show disarms first.
std::string& LastDialogKey()
{
    static std::string key;
    return key;
}

void DisplayDialog(const StatementCall& call)
{
    const std::string key = std::to_string(call.index());
    const std::string resultVariable = UpperCase(WithoutEnclosingDollars(call.param(2)));
    // Whatever is not FALSE means modal, so an unknown word makes the script wait for the user.
    const bool modal = !SameText(call.param(3), "FALSE");
    if (!LastDialogKey().empty())
        PrepareDialogForFill(LastDialogKey());
    FillDialogFromVariables(key);
    std::string resultText;
    const std::int64_t result = TheDialogEngine().showDialog(key, resultText, modal);
    // A result of -1 alone does not prove a failure; the error is raised when the engine also has
    // no dialog under this key.
    if (result == -1 && TheDialogEngine().getDialog(key, true) == nullptr) {
        const std::string failure = TheDialogEngine().loadFailureOf(key);
        throw SetupError("Dialog " + ExpandVariables(call.param(1)) + " could not be loaded" + (failure.empty() ? "" : ": " + failure));
    }
    // A modal dialog is over when showDialog returns, so 0 is stored and the result goes to
    // DialogResultWord instead. Otherwise the result is the window handle itself.
    const std::int64_t handle = modal ? 0 : result;
    TheEngineState().wizardWindow = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
    SetVariable("WINDOWHANDLE", std::to_string(handle), "Display Dialog");
    if (!resultVariable.empty())
        SetVariable(resultVariable, modal ? DialogResultWord(result, resultText) : "NOTMODAL", "Display Dialog");
    // The next DisplayDialog passes this key to PrepareDialogForFill. Showing a dialog that is not
    // modal leaves the earlier key in place.
    if (modal)
        LastDialogKey() = key;
}

void HideDialog(const StatementCall&)
{
    if (!TheEngineState().silentRun)
        TheDialogEngine().hideDialog("temp");
    // Cleared in a silent run too, so later statements find no wizard window.
    TheEngineState().wizardWindow = nullptr;
    SetVariable("WINDOWHANDLE", "0", "Hide Dialog");
}

void BrowseForFolderCommand(const StatementCall& call)
{
    const std::optional<std::string> folder = TheEngineState().silentRun
        ? std::nullopt
        : BrowseForFolder(ExpandVariables(call.param(1)), "", ExpandVariables(call.param(2)), nullptr);
    const std::string variable = UpperCase(WithoutEnclosingDollars(call.param(3)));
    // Set even when no folder came back, so the variable does not keep an earlier choice.
    if (!variable.empty())
        SetVariable(variable, folder.value_or(""), "Browse for Folder");
}

// The enabled "Display Dialog" statements of the script.
std::vector<int> DialogStatements()
{
    const InstallScript& script = TheEngineState().script;
    std::vector<int> dialogs;
    // Indexes start at 1 and include the count itself. They become the dialog keys, so they must
    // agree with what StatementCall::index() gives.
    for (int index = 1; index <= script.statementCount(); ++index) {
        const ScriptStatement& statement = script.statement(index);
        if (!statement.disabled && SameText(statement.command, "Display Dialog"))
            dialogs.push_back(index);
    }
    return dialogs;
}

// The splash and the preparing window, from start-up until the dialogs are loaded.
std::unique_ptr<StartupWindows>& TheStartupWindows()
{
    static std::unique_ptr<StartupWindows> windows;
    return windows;
}

void ShowStartupWindows(const std::string& supportFolder)
{
    JoinWindowLoop();
    // The first argument equals the number of dialogLoaded() calls that LoadScriptDialogs makes
    // when it runs to its end, since both come from DialogStatements().
    TheStartupWindows() = std::make_unique<StartupWindows>(static_cast<int>(DialogStatements().size()),
        ExtractFilePath(TheEngineState().programPath) + "setup.bmp", supportFolder);
}

// The extracted archive may hold a logo of its own.
void ReloadStartupLogo(const std::string& supportFolder)
{
    // There are no windows to update before ShowStartupWindows has run or after loading has
    // finished.
    if (TheStartupWindows() != nullptr)
        TheStartupWindows()->preparing().reloadLogo(supportFolder);
}

std::optional<std::string> ChooseLanguage(const std::vector<std::string>& names, const std::string& preselected)
{
    JoinWindowLoop();
    return ChooseSetupLanguage(names, preselected);
}

// Every enabled "Display Dialog" statement's dialog, keyed by its statement.
void LoadScriptDialogs(const std::string& supportFolder)
{
    DialogEngine& engine = TheDialogEngine();
    // The host, the timers and the cleared key are set up in a silent run too, ahead of the early
    // return.
    engine.createDialogHost(supportFolder);
    InstallHiddenFormTimers();
    LastDialogKey().clear();
    // A silent run shows nothing and makes no window.
    if (TheEngineState().silentRun)
        return;
    JoinWindowLoop();
    const InstallScript& script = TheEngineState().script;
    for (int index : DialogStatements()) {
        const StatementCall call(script, index);
        // Folder D:\Support and parameter welcome give D:\Support\welcome.dfm. The outcome is not
        // tested here: DisplayDialog reports a dialog that did not load once the script reaches
        // it, with the reason from loadFailureOf.
        engine.loadDialog(std::to_string(index), IncludeTrailingBackslash(supportFolder) + call.param(1) + ".dfm");
        if (TheStartupWindows() != nullptr)
            TheStartupWindows()->dialogLoaded();
    }
    TheStartupWindows().reset();
}

void FreeScriptDialogs()
{
    // Already empty after a finished load; a run that stopped earlier may still have these windows
    // open.
    TheStartupWindows().reset();
    LeaveWindowLoop();
    TheBalloonManager().reset();
    FreeHiddenFormTrays();
    TheDialogEngine().freeDialogs();
    ResetTaskbar();
    // A key left over would make the next show prepare a dialog that has been freed.
    LastDialogKey().clear();
}

} // namespace

void RegisterWizardCommands(CommandRegistry& commands)
{
    TheWizardHooks().chooseLanguage = ChooseLanguage;
    TheWizardHooks().showStartupWindows = ShowStartupWindows;
    TheWizardHooks().archiveExtracted = ReloadStartupLogo;
    TheWizardHooks().loadDialogs = LoadScriptDialogs;
    TheWizardHooks().freeDialogs = FreeScriptDialogs;
    TheWizardHooks().showProgress = ShowProgressOnDialog;
    // DialogStatements compares against the same name; change both together, or the dialogs are
    // not loaded.
    commands.add("Display Dialog", DisplayDialog);
    commands.add("Hide Dialog", HideDialog);
    commands.add("Browse for Folder", BrowseForFolderCommand);
    RegisterTrayCommands(commands);
}
