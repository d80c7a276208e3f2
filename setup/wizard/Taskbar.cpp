/*
 * Records per window what the taskbar button shows, and reflects pauses and errors of the setup
 * through the variable PROGRESSMODE. The list and the last arguments live in one static record
 * that ResetTaskbar replaces. The two Set functions for state and overlay do nothing without a
 * list; otherwise they remember or recall their arguments and then write to the wizard window's
 * button if that window exists, so a reapply can serve a window made later.
 */
#include "setup/wizard/Taskbar.h"

#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/Machine.h"
#include "setup/wizard/HiddenMainForm.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/Wnd.h"

#include <memory>
#include <optional>

namespace {

struct TaskbarMemory {
    std::unique_ptr<TaskbarList> list;
    bool interrupted = false;
    bool error = false;
    bool overlayShown = false;
    // Holds a value only while interrupted; an empty optional is not the same as a saved mode that
    // is itself an empty text.
    std::optional<std::string> savedMode;
};

TaskbarMemory& Memory()
{
    static TaskbarMemory memory;
    return memory;
}

} // namespace

void TaskbarList::setProgressValue(HWND window, std::uint64_t completed, std::uint64_t total)
{
    TaskbarButton& button = buttons_[window];
    button.completed = completed;
    button.total = total;
}

void TaskbarList::setOverlayIcon(HWND window, const CImageList& icon, const std::string& description)
{
    TaskbarButton& button = buttons_[window];
    button.overlay = !icon.IsEmpty();
    button.overlayIcon = icon;
    button.overlayDescription = button.overlay ? description : "";
}

void TaskbarList::clickThumbnailButton(HWND window, UINT id) const
{
    ::PostMessage(window, WM_COMMAND, MAKEWPARAM(id, kThumbnailClicked), 0);
}

TaskbarButton TaskbarList::button(HWND window) const
{
    const auto found = buttons_.find(window);
    return found != buttons_.end() ? found->second : TaskbarButton{};
}

// 6.0 (Vista) gives null, 6.1 (Windows 7) the list. The static record owns it and ResetTaskbar
// destroys it, so a caller must not keep the pointer across that call.
TaskbarList* CreateTaskbarList()
{
    const SystemProfile& profile = TheMachine().profile();
    if (profile.major < 6 || (profile.major == 6 && profile.minor < 1))
        return nullptr;
    if (Memory().list == nullptr)
        Memory().list = std::make_unique<TaskbarList>();
    return Memory().list.get();
}

TaskbarProgress TaskbarProgressOfMode(const std::string& mode)
{
    if (SameText(mode, "MARQUEE"))
        return TaskbarProgress::Indeterminate;
    if (SameText(mode, "ERROR"))
        return TaskbarProgress::Error;
    if (SameText(mode, "PAUSE"))
        return TaskbarProgress::Paused;
    return TaskbarProgress::Normal;
}

void SetTaskbarProgressState(bool interrupted, bool error, bool reapply)
{
    TaskbarList* list = CreateTaskbarList();
    if (list == nullptr)
        return;
    TaskbarMemory& memory = Memory();
    if (reapply) {
        interrupted = memory.interrupted;
        error = memory.error;
    } else {
        memory.interrupted = interrupted;
        memory.error = error;
    }
    // With the mode MARQUEE, a pause saves MARQUEE and writes PAUSE; an error after it writes
    // ERROR but keeps the saved MARQUEE; resuming writes MARQUEE back, which shows as
    // Indeterminate. Saving again on the second call would store PAUSE and lose the real mode.
    if (interrupted) {
        if (!memory.savedMode)
            memory.savedMode = GetVariable("PROGRESSMODE");
        SetVariable("PROGRESSMODE", error ? "ERROR" : "PAUSE", "SetTaskbarProgressState");
    } else {
        SetVariable("PROGRESSMODE", memory.savedMode.value_or(""), "SetTaskbarProgressState");
        memory.savedMode.reset();
    }
    if (const HWND window = TheEngineState().wizardWindow)
        list->setProgressState(window, TaskbarProgressOfMode(GetVariable("PROGRESSMODE")));
}

void SetTaskbarOverlayIcon(bool show, bool reapply)
{
    TaskbarList* list = CreateTaskbarList();
    if (list == nullptr)
        return;
    if (reapply)
        show = Memory().overlayShown;
    else
        Memory().overlayShown = show;
    if (const HWND window = TheEngineState().wizardWindow)
        list->setOverlayIcon(window, show ? OverlayIcons() : CImageList(), show ? GetVariable("TITLE") : "");
}

bool TaskbarOverlayShown()
{
    return Memory().overlayShown;
}

bool TaskbarProgressInterrupted()
{
    return Memory().interrupted;
}

void ResetTaskbar()
{
    Memory() = {};
}
