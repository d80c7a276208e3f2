#pragma once
// The drawn balloon: a borderless top-most tool window with a rounded outline and a stem
// towards what it points at, an icon, a bold title, a word-wrapped text and a close button.
// It fades in and out and hides itself after its time-out on the engine's clock, and closes at
// once when the window it points at moves, is minimised, hidden, closed or covered. One
// balloon exists at a time: the manager closes the previous one before it builds the next.

#include "setup/wizard/SxTrayIcon.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Rgn.h"
#include "platform/wnd/Wnd.h"

#include <mutex>
#include <string>

class CDC;

// What a balloon points at: a tray icon (the balloon then belongs to it), a window, or nothing.
struct BalloonAnchor {
    TSxTrayIcon* trayIcon = nullptr;
    HWND window = nullptr;
};

// The close button: its bitmap by state (0 inactive, 1 under the mouse, 2 pushed) and style.
class TSxBalloonButton {
public:
    explicit TSxBalloonButton(bool aero);
    void setState(int state);
    int state() const { return state_; }
    const CBitmap& bitmap() const { return bitmap_; }
    CRect bounds;

private:
    void loadBitmap();

    bool aero_;
    int state_ = 0;
    CBitmap bitmap_;
};

// Where the parts of a presented balloon lie (form client coordinates) and where it points.
struct BalloonLayout {
    CRect title;
    CRect text;
    bool textVisible = false;
    CPoint icon;
    bool iconShown = false;
    int stemPosition = -1; // -1 without a stem
    CSize size;
};

class TSxBalloonForm : public CWnd {
public:
    TSxBalloonForm(bool trayAnchored, TSxTrayIcon* trayIcon);

    void present(const std::string& title, const std::string& text, TSxTrayIconInfoFlags kind, const CRect& anchor);
    void startBalloon(int timeoutSeconds, BYTE opacity, HWND watched, bool fade);
    void fadeOut();
    // Hides the balloon at once, runs the hide events, ends the watch and the timers; the
    // window goes on the next pass of the loop.
    void requestClose();
    void paintBalloon(CDC& dc, int dx, int dy);

    bool trayAnchored() const { return trayAnchored_; }
    TSxTrayIcon* trayIcon() const { return trayIcon_; }
    void forgetTrayIcon() { trayIcon_ = nullptr; }
    const BalloonLayout& layout() const { return layout_; }
    const CRgn& region() const { return region_; }
    const TSxBalloonButton& closeButton() const { return close_; }
    bool inUserClick() const { return inUserClick_; }
    bool closing() const { return closing_; }

protected:
    void OnPaint() override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void showFaded(BYTE opacity, bool fade);
    void fadeStep();
    void autoHide();
    void formClick();
    void watchAnchor(HWND anchor);
    void endWatch();
    void anchorMessage(const MSG& msg);
    CRect layoutForm(CDC& dc, const std::string& title, const std::string& text, bool iconShown, const CRect& anchor);
    CRect workArea_;

    bool trayAnchored_;
    TSxTrayIcon* trayIcon_;
    bool aero_;
    CFont font_;
    CFont titleFont_;
    COLORREF textColour_;
    COLORREF titleColour_;
    std::string titleText_;
    std::string bodyText_;
    CBitmap iconPicture_;
    TSxBalloonButton close_;
    BalloonLayout layout_;
    CRgn region_;
    HWND watched_ = nullptr;
    int hook_ = 0;
    BYTE opacity_ = 255;
    BYTE fadeTarget_ = 255;
    bool fadingOut_ = false;
    bool transparent_ = false;
    bool inUserClick_ = false;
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

void ShowBalloonAt(const std::string& title, const std::string& text, TSxTrayIconInfoFlags kind, bool fade, BYTE opacity,
    int timeoutSeconds, const BalloonAnchor& anchor);
void CloseActiveBalloon(bool instant);
// The tray icon goes: a balloon of its own no longer calls it.
void ForgetBalloonTrayIcon(const TSxTrayIcon* trayIcon);
