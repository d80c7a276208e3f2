#pragma once
// The machine's taskbar as the setup sees it: per window, the button's progress state, value
// and total, and its overlay icon. There is no taskbar list before Windows 7. The state and
// overlay functions follow "PROGRESSMODE" and remember what they were last told.

#include "platform/gdi/ImageList.h"
#include "platform/win32/WinTypes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum class TaskbarProgress { None, Indeterminate, Normal, Error, Paused };

struct ThumbnailButton {
    UINT id = 0;
    int image = -1; // of the window's thumbnail images
    std::string tooltip;
};

struct TaskbarButton {
    TaskbarProgress state = TaskbarProgress::None;
    std::uint64_t completed = 0;
    std::uint64_t total = 0;
    bool overlay = false;
    CImageList overlayIcon; // its first image, while shown
    std::string overlayDescription;
    CImageList thumbnailImages;
    std::vector<ThumbnailButton> thumbnailButtons;
};

class TaskbarList {
public:
    void setProgressState(HWND window, TaskbarProgress state) { buttons_[window].state = state; }
    void setProgressValue(HWND window, std::uint64_t completed, std::uint64_t total);
    // The first image of the list with its description; an empty list removes the icon.
    void setOverlayIcon(HWND window, const CImageList& icon, const std::string& description);
    void setThumbnailImages(HWND window, const CImageList& images) { buttons_[window].thumbnailImages = images; }
    void addThumbnailButton(HWND window, ThumbnailButton button) { buttons_[window].thumbnailButtons.push_back(std::move(button)); }
    // The user clicks a thumbnail button: its window gets the click as a command.
    void clickThumbnailButton(HWND window, UINT id) const;
    // The record of the window's button; an untouched button for any other.
    TaskbarButton button(HWND window) const;

private:
    std::map<HWND, TaskbarButton> buttons_;
};

// The taskbar list, made on first use; nothing before Windows 7.
TaskbarList* CreateTaskbarList();
// The wizard window's state from "PROGRESSMODE"; interrupted saves the mode once and puts
// "ERROR" or "PAUSE" in its place, resuming puts the saved mode back. `reapply` takes the
// arguments remembered from the last call.
void SetTaskbarProgressState(bool interrupted, bool error, bool reapply);
// Icon 0 of the overlay image list on the wizard window's button, described by "TITLE".
void SetTaskbarOverlayIcon(bool show, bool reapply);
// What the last calls were told (re-apply takes them): the overlay shown, the progress
// interrupted.
bool TaskbarOverlayShown();
bool TaskbarProgressInterrupted();
// The state "PROGRESSMODE" stands for.
TaskbarProgress TaskbarProgressOfMode(const std::string& mode);
void ResetTaskbar();
