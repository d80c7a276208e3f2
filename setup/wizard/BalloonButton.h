#pragma once
// TSxBalloonButton: a button the balloon draws on itself. Its picture comes by name from its
// suffix ("CLOSE", "POPUP"), its state (0 inactive, 1 under the mouse, 2 pushed) and the style
// (Aero or classic) and gives the button its size; the balloon passes it the mouse.

#include "platform/gdi/Bitmap.h"
#include "platform/mfc/PointSizeRect.h"

#include <functional>
#include <string>

// "IDB_SXBALLOON_BUTTON_<suffix>_<INACTIVE|ACTIVE|PUSHED>", with "_AERO" for the Aero style.
std::string BalloonButtonBitmapName(const std::string& suffix, int state, bool aero);

class TSxBalloonButton {
public:
    TSxBalloonButton(std::string suffix, bool aero, CPoint topLeft);

    int state() const { return state_; }
    const CBitmap& bitmap() const { return bitmap_; }
    // Each answers whether the state changed (the balloon then repaints the button).
    bool mouseMove(CPoint point);
    bool mouseDown();
    bool mouseLeft();
    // A release over the button that was pressed on it clicks it.
    void mouseUp(CPoint point);

    CRect bounds;
    std::string hint;
    bool showHint = true;
    std::function<void()> onClick;

private:
    bool setState(int state);
    void loadBitmap();

    std::string suffix_;
    bool aero_;
    int state_ = 0;
    bool pressed_ = false;
    CBitmap bitmap_;
};
