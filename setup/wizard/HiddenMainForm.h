#pragma once
// The hidden main form's timers on the engine's main queue: `TimerWin7` (314 ms after a
// template window is made or a dialog shown) gives the wizard window's taskbar button its
// thumbnail button once and re-applies the remembered overlay and interrupted progress;
// `Win7Timer` resumes the taskbar progress once; `Marechal` (100 ms, from Windows 8 on) gives
// each new shortcut the start-pin option for no pinning once its file exists. The thumbnail
// button shows the about box with the progress paused.

#include "platform/gdi/ImageList.h"

inline constexpr unsigned kThumbnailClicked = 0x1800;

class TTrayIcon;
class TSxTrayIcon;

// The form's image lists: the component tree's strip of six 16 x 16 pictures (not selected,
// selected and the menu's four), the 32 x 32 icons whose first is the taskbar's overlay icon,
// and the 24 x 24 pictures of the thumbnail toolbar.
CImageList ComponentImages();
CImageList OverlayIcons();
CImageList ThumbnailImages();

void InstallHiddenFormTimers();
// A template window was made or shown: on Windows 7 and later `TimerWin7` starts (once the
// timers are installed).
void StartThumbnailTimer();
void ShowThumbnailAbout();

// The notification-area icon of the hidden main form: whether it is shown, whether the wizard
// window went there, and the dialog that waits there to be shown when the wizard comes back.
struct TrayState {
    bool iconVisible = false;
    bool wizardHidden = false;
    HWND pendingDialog = nullptr;
};
TrayState& TheTrayState();
// Shows the waiting dialog, if any, as the wizard window, and forgets it.
void ShowPendingDialog();

// The form's two notification-area icons, made on first use: "Tray" (its clicks bring the
// wizard back) and the inactive "TrayEx".
TTrayIcon& HiddenTray();
TSxTrayIcon& HiddenTrayEx();
void FreeHiddenFormTrays();
// Shows the wizard window again (after hiding it in the notification area) and makes it the
// foreground window.
void BringWizardToFront();
// "Win7Timer" resumes the taskbar progress once after that many milliseconds.
void ResumeProgressAfter(int milliseconds);
