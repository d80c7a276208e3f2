#pragma once
// The drawn balloon: a borderless top-most tool window with a rounded outline and a stem
// towards what it points at, an icon, a bold title, a word-wrapped text, a close button and,
// with a client form, custom content below the text (and a popup button for its menu). It
// fades in and out and hides itself after its time-out on the engine's clock, and closes at
// once when the window it points at moves, is minimised, hidden, closed or covered, or when the
// program loses the user. One balloon exists at a time: the manager closes the previous one
// before it builds the next.

#include "setup/wizard/BalloonButton.h"
#include "setup/wizard/BalloonClientForm.h"
#include "setup/wizard/SxLabel.h"
#include "setup/wizard/SxTrayIcon.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Rgn.h"
#include "platform/wnd/ToolTipCtrl.h"

#include <memory>
#include <mutex>
#include <string>

class CDC;

// Where the balloon's text and client form start from its left edge.
inline constexpr int kBalloonTextLeft = 10;

// What a balloon points at: a tray icon (the balloon then belongs to it), a window, or nothing.
struct BalloonAnchor {
    TSxTrayIcon* trayIcon = nullptr;
    HWND window = nullptr;
};

// Where the parts of a presented balloon lie (form client coordinates) and where it points.
struct BalloonLayout {
    CRect title;
    CRect text;
    bool textVisible = false;
    CPoint icon;
    bool iconShown = false;
    CRect client;
    int stemPosition = -1; // -1 without a stem
    CSize size;
};

class TSxBalloonForm : public TSxBalloonCustomForm {
public:
    TSxBalloonForm(bool trayAnchored, TSxTrayIcon* trayIcon);

    // Lays the balloon out and places it; a client form with an anchor window of its own
    // changes the watched window.
    void present(const std::string& title, const std::string& text, TSxTrayIconInfoFlags kind,
        const TSxBalloonClientFormClass* clientClass, const CRect& anchor, HWND& watched);
    void startBalloon(int timeoutSeconds, BYTE opacity, HWND watched, bool fade);
    void fadeOut();
    // Hides the balloon at once, runs the hide events, ends the watch and the timers and gives
    // back the activation and focus an interactive client took; the window goes on the next
    // pass of the loop.
    void requestClose();
    // The click on the balloon's body: OnBalloonUserClick, then closing.
    void formClick();
    void paintBalloon(CDC& dc, int dx, int dy);

    // What a client form asks of the balloon.
    void addPopupButton();
    void setClickCloses(bool closes) { clickCloses_ = closes; }
    // The client's menu is open: no auto-hide, no popup hint, closing waits until it ends.
    void beginClientMenu();
    void endClientMenu();

    bool trayAnchored() const { return trayAnchored_; }
    TSxTrayIcon* trayIcon() const { return trayIcon_; }
    void forgetTrayIcon() { trayIcon_ = nullptr; }
    const BalloonLayout& layout() const { return layout_; }
    const CRgn& region() const { return region_; }
    const TSxBalloonButton& closeButton() const { return close_; }
    const TSxBalloonButton* popupButton() const { return popup_.get(); }
    TSxBalloonClientForm* clientForm() const { return client_.get(); }
    // The tip that shows a button's hint (no window before the first hint).
    const CToolTipCtrl& hintTip() const { return hint_; }
    COLORREF textColour() const { return textColour_; }
    bool inUserClick() const { return inUserClick_; }
    bool closing() const { return closing_; }

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void showFaded(BYTE opacity, bool fade);
    void fadeStep();
    void autoHide();
    void popupClick();
    void watchAnchor(HWND anchor);
    void endWatch();
    void anchorMessage(const MSG& msg);
    void makeClientForm(const TSxBalloonClientFormClass& clientClass);
    CRect layoutForm(const std::string& title, const std::string& text, bool iconShown, const CRect& anchor, HWND& watched);
    void repaintButton(const TSxBalloonButton& button);
    void updateHint(CPoint point);
    void cancelHint();
    TSxBalloonButton* pressedButton();

    CRect workArea_;
    bool trayAnchored_;
    TSxTrayIcon* trayIcon_;
    bool aero_;
    CFont font_;
    COLORREF textColour_;
    TSxLabel title_;
    TSxLabel text_;
    CBitmap iconPicture_;
    TSxBalloonButton close_;
    std::unique_ptr<TSxBalloonButton> popup_;
    std::unique_ptr<TSxBalloonClientForm> client_;
    CToolTipCtrl hint_;
    BalloonLayout layout_;
    CRgn region_;
    HWND watched_ = nullptr;
    HWND activeBefore_ = nullptr;
    HWND focusBefore_ = nullptr;
    int hook_ = 0;
    int timeoutSeconds_ = 0;
    BYTE opacity_ = 255;
    BYTE fadeTarget_ = 255;
    bool fadingOut_ = false;
    bool transparent_ = false;
    bool clickCloses_ = true;
    bool dragged_ = false;
    bool inUserClick_ = false;
    bool inClientMenu_ = false;
    bool releaseAfterMenu_ = false;
    bool closing_ = false;
};

class TSxBalloonManager {
public:
    // Takes the lock and makes the balloon after closing the previous one; false while another
    // balloon is being built. The lock stays held until endBalloon.
    bool beginBalloon(bool trayAnchored, TSxTrayIcon* trayIcon, TSxBalloonForm*& form);
    void endBalloon();
    void closeBalloon(bool instant);
    TSxBalloonForm* current() const { return current_; }
    void forget(const TSxBalloonForm* form);
    // The kind's stock icon (error, information and warning), cached; empty for the others.
    CBitmap stockIcon(TSxTrayIconInfoFlags kind);
    bool fadeAllowed() const { return fadeAllowed_; }
    // Destroys the current balloon at once (the program ends, tests).
    void reset();

private:
    std::recursive_mutex lock_;
    bool busy_ = false;
    bool fadeAllowed_ = true;
    TSxBalloonForm* current_ = nullptr;
};

TSxBalloonManager& TheBalloonManager();

// A client form class (none, or the default class, for no client form) adds its content.
void ShowBalloonAt(const std::string& title, const std::string& text, TSxTrayIconInfoFlags kind,
    const TSxBalloonClientFormClass* clientClass, bool fade, BYTE opacity, int timeoutSeconds, const BalloonAnchor& anchor);
void CloseActiveBalloon(bool instant);
// The tray icon goes: a balloon of its own no longer calls it.
void ForgetBalloonTrayIcon(const TSxTrayIcon* trayIcon);
