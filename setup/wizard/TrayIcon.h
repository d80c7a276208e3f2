#pragma once
// TTrayIcon: one icon in the notification area with its tip, an animation through a list of
// icons on the engine's clock, the shell's balloon tips, and the user's mouse actions as
// events. The shell record is kept whole and re-sent on every change while the icon shows.

#include "setup/wizard/ShellNotifyArea.h"
#include "setup/wizard/TrayMessageWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TPopupMenu;

enum class TBalloonFlags { bfNone = 0, bfInfo = 1, bfWarning = 2, bfError = 3 };

// The icon the program shows when it has none of its own.
HANDLE ApplicationIcon();

class TTrayIcon {
public:
    TTrayIcon();
    ~TTrayIcon();
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    // Raise "Cannot create shell notification icon" / "Cannot remove shell notification
    // icon" when the shell refuses; the value is kept either way.
    void setVisible(bool visible);
    bool visible() const { return visible_; }
    void setHint(const std::string& hint);
    const std::string& hint() const { return hint_; }
    void setBalloonHint(const std::string& text);
    void setBalloonTitle(const std::string& title);
    void setBalloonFlags(TBalloonFlags flags) { balloonFlags_ = flags; }
    void setBalloonTimeout(UINT milliseconds) { data_.uTimeout = milliseconds; }
    UINT balloonTimeout() const { return data_.uTimeout; }
    void showBalloonTip();

    void setIcon(HANDLE icon);
    void setIcons(std::vector<HANDLE> icons);
    void setIconIndex(int index);
    int iconIndex() const { return iconIndex_; }
    void setAnimate(bool animate);
    void setAnimateInterval(unsigned milliseconds);
    // Pops up on a right click (not owned).
    void setPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    const NOTIFYICONDATAW& record() const { return data_; }
    HWND window() const { return window_->GetSafeHwnd(); }

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onAnimate;
    TMouseEvent onMouseDown;
    TMouseEvent onMouseUp;
    TMouseMoveEvent onMouseMove;

private:
    std::optional<LRESULT> handleTrayMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void mouseMessage(UINT message);
    bool callShellNotify(DWORD message);
    void updateTrayIcon();
    void useDefaultIcon();
    void advanceAnimation();

    NOTIFYICONDATAW data_;
    std::unique_ptr<TrayMessageWindow> window_;
    std::string timerName_;
    bool animate_ = false;
    bool clickPending_ = false;
    HANDLE currentIcon_ = nullptr;
    HANDLE icon_ = nullptr;
    std::vector<HANDLE> icons_;
    TPopupMenu* popupMenu_ = nullptr;
    std::string hint_;
    int iconIndex_ = 0;
    bool visible_ = false;
    std::string balloonHint_;
    std::string balloonTitle_;
    TBalloonFlags balloonFlags_ = TBalloonFlags::bfNone;
};
