/*
 * Carries out two script statements that drive a notification-area icon. SystemTray follows four
 * yes/no parameters: hide the wizard behind the icon, show the icon, bring the wizard back, take
 * the icon away. MessageBalloon fills the balloon fields of an icon and then shows the balloon.
 * TheTrayState() is the shared memory; its wizardHidden flag tells the restore step that a dialog
 * may have been waiting. A silent run shows neither icon nor balloon.
 */
#include "setup/wizard/TrayCommands.h"

#include "platform/wnd/Wnd.h"
#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/wizard/HiddenMainForm.h"
#include "setup/wizard/SxTrayIcon.h"
#include "setup/wizard/Taskbar.h"
#include "setup/wizard/TrayIcon.h"

#include <algorithm>

namespace {

CWnd* WizardWindow()
{
    // The stored handle can outlive its window, so it is tested first; callers must expect null.
    const HWND window = TheEngineState().wizardWindow;
    return IsWindow(window) ? CWnd::FromHandle(window) : nullptr;
}

// A dialog that waited while the wizard was hidden comes back in its place.
void RestoreWizardWindow()
{
    if (TheTrayState().wizardHidden) {
        TheTrayState().wizardHidden = false;
        ShowPendingDialog();
    }
    // Looked up after the pending dialog had its turn, so a handle stored meanwhile is the one
    // restored.
    CWnd* wizard = WizardWindow();
    if (wizard == nullptr)
        return;
    wizard->ShowWindow(SW_SHOW);
    // The two flags make the zeros meaningless; just the stacking order changes.
    wizard->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    wizard->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    wizard->SetActiveWindow();
}

void HideWizardInTray()
{
    if (CWnd* wizard = WizardWindow())
        wizard->ShowWindow(SW_HIDE);
    // Set even when there is no wizard window, so a silent run counts as hidden too.
    TheTrayState().wizardHidden = true;
}

// Shows the icon with "TITLE" as its tip and the taskbar's overlay; false when the shell
// refused the icon.
bool ShowTrayIcon()
{
    TTrayIcon& tray = HiddenTray();
    TheTrayState().iconVisible = true;
    try {
        tray.setVisible(true);
    } catch (const std::exception&) {
        // False keeps SystemTray from hiding the wizard with no icon to bring it back.
        return false;
    }
    tray.setHint(GetVariable("TITLE"));
    SetTaskbarOverlayIcon(true, false);
    return true;
}

void SystemTray(const StatementCall& call)
{
    const bool silent = TheEngineState().silentRun;
    // The four parameters are tested independently and in order: with the first and the fourth
    // both true, the wizard ends up restored.
    if (TextIsTrue(call.param(1))) {
        if (silent || ShowTrayIcon())
            HideWizardInTray();
    }
    if (TextIsTrue(call.param(2)) && !silent)
        ShowTrayIcon();
    if (TextIsTrue(call.param(3)))
        RestoreWizardWindow();
    if (TextIsTrue(call.param(4))) {
        TheTrayState().iconVisible = false;
        try {
            HiddenTray().setVisible(false);
        } catch (const std::exception&) {
            // The icon is gone from the shell either way.
        }
        SetTaskbarOverlayIcon(false, false);
        RestoreWizardWindow();
    }
}

void MessageBalloon(const StatementCall& call)
{
    if (TheEngineState().silentRun)
        return;
    const std::string title = ExpandVariables(call.param(1));
    const std::string text = ExpandVariables(call.param(2));
    const std::string kindText = call.param(3);
    const int kind = IsDecimalInt64(kindText) ? static_cast<int>(ReadDecimalInt64(kindText)) : 0;
    const std::string secondsText = ExpandVariables(call.param(4));
    // Seconds are pulled into 10 to 30: "5" gives 10, "60" gives 30, and text that is no number
    // gives 10.
    const std::int64_t seconds = std::clamp<std::int64_t>(IsDecimalInt64(secondsText) ? ReadDecimalInt64(secondsText) : 10, 10, 30);
    const int milliseconds = static_cast<int>(seconds * 1000);

    const SystemProfile& profile = TheMachine().profile();
    // Version 4.10 takes this branch; 4.90 and 5.0 go on to TTrayIcon below.
    if (profile.major < 4 || (profile.major == 4 && profile.minor < 90)) {
        TSxTrayIcon& tray = HiddenTrayEx();
        tray.setInfoText(text);
        tray.setInfoTitle(title);
        tray.setInfoTimeout(milliseconds);
        tray.setInfoFlags(kind == 1 ? TSxTrayIconInfoFlags::niifWarning
                : kind == 2        ? TSxTrayIconInfoFlags::niifError
                                   : TSxTrayIconInfoFlags::niifInfo);
        tray.showBalloon();
        return;
    }
    TTrayIcon& tray = HiddenTray();
    tray.setBalloonHint(text);
    tray.setBalloonTitle(title);
    tray.setBalloonFlags(kind == 1 ? TBalloonFlags::bfWarning : kind == 2 ? TBalloonFlags::bfError : TBalloonFlags::bfInfo);
    tray.setBalloonTimeout(static_cast<UINT>(milliseconds));
    TheTrayState().iconVisible = true;
    tray.setVisible(true);
    tray.setHint(GetVariable("TITLE"));
    SetTaskbarProgressState(true, false, false);
    ResumeProgressAfter(milliseconds);
    // Comes last, because the balloon is sent as a change to an icon the shell must already hold.
    tray.showBalloonTip();
}

} // namespace

void RegisterTrayCommands(CommandRegistry& commands)
{
    commands.add("System Tray", SystemTray);
    commands.add("MessageBalloon", MessageBalloon);
}
