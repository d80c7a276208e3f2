/*
 * Holds the image lists, queue timers and tray state behind the wizard's taskbar button and
 * notification-area icon. StartThumbnailTimer starts a timer that later dresses the taskbar button
 * of the engine state's wizardWindow. A click on the tray icon calls BringWizardToFront, which may
 * first show a waiting dialog through ShowPendingDialog and so change wizardWindow.
 * InstallHiddenFormTimers has to run first: starting the thumbnail timer or the progress delay
 * does nothing until their timers exist.
 */
#include "setup/wizard/HiddenMainForm.h"

#include "embedded/ComponentImages.h"
#include "embedded/TaskbarOverlay.h"
#include "embedded/ThumbnailButtons.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/win32/MessageBoxCodes.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/NewShortcuts.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/ShellTools.h"
#include "setup/wizard/SxTrayIcon.h"
#include "setup/wizard/Taskbar.h"
#include "setup/wizard/TrayIcon.h"

#include "platform/wnd/Wnd.h"

#include <memory>
#include <span>

namespace {

constexpr UINT kComponentImages = 0x7E000001;
constexpr UINT kOverlayIcons = 0x7E000002;
constexpr UINT kThumbnailImages = 0x7E000003;

CImageList EmbeddedImageList(UINT id, std::span<const BYTE> png, int size)
{
    // The list is created from the resource id, so the bytes must be registered under it first.
    // Magenta is the mask colour that turns transparent.
    RegisterBitmapResource(id, png);
    CImageList images;
    images.Create(id, size, 0, RGB(255, 0, 255));
    return images;
}

constexpr const char* kTimerWin7 = "TimerWin7";
constexpr const char* kWin7Timer = "Win7Timer";

void TimerWin7Timer()
{
    MainQueue& queue = TheMainQueue();
    // Switched off before anything else, so the timer fires once per start even when the function
    // returns early.
    queue.disableTimer(kTimerWin7);
    TaskbarList* list = CreateTaskbarList();
    const HWND window = TheEngineState().wizardWindow;
    // Without a wizard window the next show starts the timer again.
    if (list == nullptr || window == nullptr)
        return;
    // The timer can run again for the same window, so the button is added only when none is there,
    // after the images it draws from.
    if (list->button(window).thumbnailButtons.empty()) {
        list->setThumbnailImages(window, ThumbnailImages());
        list->addThumbnailButton(window, {0, 0, "About Varnoset"});
    }
    if (TaskbarOverlayShown())
        SetTaskbarOverlayIcon(true, true);
    if (TaskbarProgressInterrupted())
        SetTaskbarProgressState(true, false, true);
}

std::unique_ptr<TTrayIcon>& TrayInstance()
{
    static std::unique_ptr<TTrayIcon> tray;
    return tray;
}

std::unique_ptr<TSxTrayIcon>& TrayExInstance()
{
    static std::unique_ptr<TSxTrayIcon> tray;
    return tray;
}

} // namespace

CImageList ComponentImages()
{
    static const CImageList images = EmbeddedImageList(kComponentImages, kComponentImagesPng, 16);
    return images;
}

CImageList OverlayIcons()
{
    static const CImageList icons = EmbeddedImageList(kOverlayIcons, kTaskbarOverlayPng, 32);
    return icons;
}

CImageList ThumbnailImages()
{
    static const CImageList images = EmbeddedImageList(kThumbnailImages, kThumbnailButtonsPng, 24);
    return images;
}

void InstallHiddenFormTimers()
{
    MainQueue& queue = TheMainQueue();
    queue.addTimer(kTimerWin7, 314, TimerWin7Timer);
    queue.addTimer(kMarechalTimer, 100, MarechalTimer);
    // ResumeProgressAfter sets the real interval before it enables this timer.
    queue.addTimer(kWin7Timer, 0, [] {
        TheMainQueue().disableTimer(kWin7Timer);
        SetTaskbarProgressState(false, false, false);
    });
}

void StartThumbnailTimer()
{
    if (TheMainQueue().hasTimer(kTimerWin7) && CreateTaskbarList() != nullptr)
        TheMainQueue().enableTimer(kTimerWin7);
}

TrayState& TheTrayState()
{
    static TrayState state;
    return state;
}

void ShowThumbnailAbout()
{
    SetTaskbarProgressState(true, false, false);
    TheMessageBoxes().show("Varnoset Wizard\r\nSetup engine: zubstub", "Varnoset Wizard", MB_ICONINFORMATION);
    SetTaskbarProgressState(false, false, false);
}

TTrayIcon& HiddenTray()
{
    // This refers to the shared pointer itself, so an icon made here is found by later calls.
    // After FreeHiddenFormTrays empties it the next call makes a new icon, and references handed
    // out earlier are no longer valid.
    std::unique_ptr<TTrayIcon>& tray = TrayInstance();
    if (tray == nullptr) {
        tray = std::make_unique<TTrayIcon>();
        tray->onClick = BringWizardToFront;
        tray->onDblClick = BringWizardToFront;
    }
    return *tray;
}

TSxTrayIcon& HiddenTrayEx()
{
    std::unique_ptr<TSxTrayIcon>& tray = TrayExInstance();
    if (tray == nullptr)
        tray = std::make_unique<TSxTrayIcon>();
    return *tray;
}

void FreeHiddenFormTrays()
{
    TrayInstance().reset();
    TrayExInstance().reset();
    TheTrayState() = {};
}

void ShowPendingDialog()
{
    const HWND window = TheTrayState().pendingDialog;
    // IsWindow is false both for no waiting dialog and for one destroyed meanwhile; either way the
    // handle is dropped.
    if (!IsWindow(window)) {
        TheTrayState().pendingDialog = nullptr;
        return;
    }
    CWnd* dialog = CWnd::FromHandle(window);
    if (auto* page = dynamic_cast<TPoolTemplate*>(dialog))
        page->hiddenByEngine = false;
    dialog->ShowWindow(SW_SHOW);
    dialog->SetFocus();
    LetMessagesRun();
    // Set before the thumbnail timer starts, since that timer works on wizardWindow.
    TheEngineState().wizardWindow = window;
    StartThumbnailTimer();
    TheTrayState().pendingDialog = nullptr;
}

void BringWizardToFront()
{
    const bool fromTray = TheTrayState().wizardHidden;
    if (fromTray) {
        // Cleared before ShowPendingDialog, which lets messages run, so a second click arriving
        // meanwhile does not take this branch again.
        TheTrayState().wizardHidden = false;
        ShowPendingDialog();
    }
    // Read only now, because ShowPendingDialog may have made another window the wizard window.
    const HWND window = TheEngineState().wizardWindow;
    CWnd* wizard = IsWindow(window) ? CWnd::FromHandle(window) : nullptr;
    if (wizard == nullptr)
        return;
    wizard->ShowWindow(SW_SHOW);
    wizard->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (fromTray)
        wizard->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    ForceForegroundWindow(window);
}

void ResumeProgressAfter(int milliseconds)
{
    MainQueue& queue = TheMainQueue();
    if (!queue.hasTimer(kWin7Timer))
        return;
    queue.disableTimer(kWin7Timer);
    queue.setTimerInterval(kWin7Timer, milliseconds);
    queue.enableTimer(kWin7Timer);
}
