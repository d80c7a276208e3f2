#include "setup/wizard/HiddenMainForm.h"

#include "platform/win32/MessageBoxCodes.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/wizard/Taskbar.h"

namespace {

constexpr const char* kTimerWin7 = "TimerWin7";
constexpr const char* kWin7Timer = "Win7Timer";

void TimerWin7Timer()
{
    MainQueue& queue = TheMainQueue();
    queue.disableTimer(kTimerWin7);
    TaskbarList* list = CreateTaskbarList();
    const HWND window = TheEngineState().wizardWindow;
    // Without a wizard window the next show starts the timer again.
    if (list == nullptr || window == nullptr)
        return;
    if (list->button(window).thumbnailButtons.empty())
        list->addThumbnailButton(window, {0, "About Varnoset"});
    if (TaskbarOverlayShown())
        SetTaskbarOverlayIcon(true, true);
    if (TaskbarProgressInterrupted())
        SetTaskbarProgressState(true, false, true);
}

} // namespace

void InstallHiddenFormTimers()
{
    MainQueue& queue = TheMainQueue();
    queue.addTimer(kTimerWin7, 314, TimerWin7Timer);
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
