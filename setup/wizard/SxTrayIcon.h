#pragma once
// TSxTrayIcon: a notification-area icon whose balloons go to the shell when it can show them,
// and otherwise (old Windows, a text too long for the shell, UseOwnInfo) to the drawn balloon
// next to the icon. Shell failures reach only OnFail, which may ask for another attempt.

#include "setup/wizard/ShellNotifyArea.h"
#include "setup/wizard/TrayMessageWindow.h"

#include "platform/mfc/PointSizeRect.h"

#include <functional>
#include <memory>
#include <string>

class TPopupMenu;
struct TSxBalloonClientFormClass;

enum class TSxTrayIconInfoFlags { niifError, niifInfo, niifNone, niifWarning, niifApplication };

class TSxTrayIcon {
public:
    TSxTrayIcon();
    ~TSxTrayIcon();
    TSxTrayIcon(const TSxTrayIcon&) = delete;
    TSxTrayIcon& operator=(const TSxTrayIcon&) = delete;

    // Adds the icon when true, removes it when false (also when unchanged).
    void setActive(bool active);
    bool active() const { return active_; }
    void setTip(const std::string& tip);
    void setIcon(HANDLE icon);
    void setInfoText(const std::string& text) { infoText_ = text; }
    void setInfoTitle(const std::string& title);
    void setInfoFlags(TSxTrayIconInfoFlags flags) { infoFlags_ = flags; }
    void setInfoTimeout(int milliseconds) { infoTimeout_ = milliseconds; }
    int infoTimeout() const { return infoTimeout_; }
    void setUseOwnInfo(bool own) { useOwnInfo_ = own; }
    void setFadeEffect(bool fade) { fadeEffect_ = fade; }
    // Pops up on a right click; its default item answers a double click (not owned).
    void setPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
    // The popup menu is open.
    bool inPopup() const { return inPopup_; }

    // The balloon of InfoText, InfoTitle and InfoFlags.
    void showBalloon();
    // A client form class other than the default one always gets the drawn balloon.
    void showBalloonMessage(const std::string& text, const std::string& title, TSxTrayIconInfoFlags kind,
        const TSxBalloonClientFormClass* clientClass = nullptr);
    // Empties the shell's balloon; with closeDrawn the drawn balloon closes at once first.
    void hideShellBalloon(bool closeDrawn);

    HWND window() const { return window_->GetSafeHwnd(); }
    // The record's identifier: 0 for the component's whole life.
    UINT iconId() const { return data_.uID; }
    // The icon's exact rectangle (never found here) and its centre.
    bool getIconRect(CRect& rect) const;
    CPoint getIconCenter() const;
    const NOTIFYICONDATAW& record() const { return data_; }

    void click();
    void dblClick();

    std::function<void()> onBalloonShow;
    std::function<void()> onBalloonHide;
    std::function<void()> onBalloonTimeout;
    std::function<void()> onBalloonUserClick;
    std::function<void(bool& doRetry)> onFail;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    TMouseEvent onMouseDown;
    TMouseEvent onMouseUp;
    TMouseMoveEvent onMouseMove;

private:
    std::optional<LRESULT> trayWndProc(UINT message, WPARAM wParam, LPARAM lParam);
    void mouseMessage(UINT message);
    void popupAtCursor(CPoint point);
    void fillNotifyData();
    void notifyShell(DWORD message);
    void addIcon();
    void deleteIcon();
    void modifyIcon();
    static void callEvent(const std::function<void()>& event);

    NOTIFYICONDATAW data_;
    std::unique_ptr<TrayMessageWindow> window_;
    bool active_ = false;
    std::string tip_;
    int infoTimeout_ = 10000;
    bool useOwnInfo_ = false;
    bool inPopup_ = false;
    unsigned pressedButtons_ = 0;
    TPopupMenu* popupMenu_ = nullptr;
    HANDLE icon_ = nullptr;
    std::string infoText_;
    std::string infoTitle_;
    TSxTrayIconInfoFlags infoFlags_ = TSxTrayIconInfoFlags::niifNone;
    // Starts as the system's tool-tip animation.
    bool fadeEffect_;
};
