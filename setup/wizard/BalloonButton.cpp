/*
 * Keeps the picture and the click logic of a small image button whose owner passes in the mouse
 * events. An event sets the state (0 idle, 1 under the pointer, 2 pressed), and setState loads the
 * matching bitmap by a name made from suffix, state and aero flag. Those bitmaps are PNGs
 * registered once under consecutive ids.
 */
#include "setup/wizard/BalloonButton.h"

#include "embedded/BalloonCloseActive.h"
#include "embedded/BalloonCloseActiveAero.h"
#include "embedded/BalloonCloseInactive.h"
#include "embedded/BalloonCloseInactiveAero.h"
#include "embedded/BalloonClosePushed.h"
#include "embedded/BalloonClosePushedAero.h"
#include "embedded/BalloonPopupActive.h"
#include "embedded/BalloonPopupActiveAero.h"
#include "embedded/BalloonPopupInactive.h"
#include "embedded/BalloonPopupInactiveAero.h"
#include "embedded/BalloonPopupPushed.h"
#include "embedded/BalloonPopupPushedAero.h"

#include "platform/gdi/BitmapResources.h"

#include <iterator>
#include <span>

namespace {

struct ButtonPicture {
    const char* name;
    std::span<const BYTE> png;
};

// A row's position fixes its id, and the names must match what BalloonButtonBitmapName builds.
const ButtonPicture kButtonPictures[] = {
    {"IDB_SXBALLOON_BUTTON_CLOSE_INACTIVE", kBalloonCloseInactivePng},
    {"IDB_SXBALLOON_BUTTON_CLOSE_ACTIVE", kBalloonCloseActivePng},
    {"IDB_SXBALLOON_BUTTON_CLOSE_PUSHED", kBalloonClosePushedPng},
    {"IDB_SXBALLOON_BUTTON_CLOSE_INACTIVE_AERO", kBalloonCloseInactiveAeroPng},
    {"IDB_SXBALLOON_BUTTON_CLOSE_ACTIVE_AERO", kBalloonCloseActiveAeroPng},
    {"IDB_SXBALLOON_BUTTON_CLOSE_PUSHED_AERO", kBalloonClosePushedAeroPng},
    {"IDB_SXBALLOON_BUTTON_POPUP_INACTIVE", kBalloonPopupInactivePng},
    {"IDB_SXBALLOON_BUTTON_POPUP_ACTIVE", kBalloonPopupActivePng},
    {"IDB_SXBALLOON_BUTTON_POPUP_PUSHED", kBalloonPopupPushedPng},
    {"IDB_SXBALLOON_BUTTON_POPUP_INACTIVE_AERO", kBalloonPopupInactiveAeroPng},
    {"IDB_SXBALLOON_BUTTON_POPUP_ACTIVE_AERO", kBalloonPopupActiveAeroPng},
    {"IDB_SXBALLOON_BUTTON_POPUP_PUSHED_AERO", kBalloonPopupPushedAeroPng},
};

// The twelve rows take 0x7E000020 to 0x7E00002B, so no other resource may use those ids.
constexpr UINT kButtonPictureIds = 0x7E000020;

bool RegisterButtonPictures()
{
    UINT id = kButtonPictureIds;
    for (const ButtonPicture& picture : kButtonPictures)
        RegisterBitmapResource(id++, picture.png);
    return true;
}

// The program's picture of that name; empty for a name it does not have.
CBitmap ButtonBitmap(const std::string& name)
{
    // A static local is initialised once, at the first call, so the ids exist before any
    // LoadBitmap below.
    static const bool registered = RegisterButtonPictures();
    (void)registered;
    CBitmap bitmap;
    for (std::size_t i = 0; i < std::size(kButtonPictures); ++i)
        if (name == kButtonPictures[i].name)
            bitmap.LoadBitmap(kButtonPictureIds + static_cast<UINT>(i));
    return bitmap;
}

} // namespace

// The state indexes the array unchecked and must be 0 to 2. CLOSE, 1 and true give
// IDB_SXBALLOON_BUTTON_CLOSE_ACTIVE_AERO.
std::string BalloonButtonBitmapName(const std::string& suffix, int state, bool aero)
{
    static const char* const kStates[] = {"INACTIVE", "ACTIVE", "PUSHED"};
    return "IDB_SXBALLOON_BUTTON_" + suffix + "_" + kStates[state] + (aero ? "_AERO" : "");
}

TSxBalloonButton::TSxBalloonButton(std::string suffix, bool aero, CPoint topLeft)
    : bounds(topLeft, CSize(16, 16)), suffix_(std::move(suffix)), aero_(aero)
{
    loadBitmap();
}

bool TSxBalloonButton::setState(int state)
{
    if (state == state_)
        return false;
    state_ = state;
    loadBitmap();
    return true;
}

void TSxBalloonButton::loadBitmap()
{
    bitmap_ = suffix_.empty() ? CBitmap() : ButtonBitmap(BalloonButtonBitmapName(suffix_, state_, aero_));
    // Without a bitmap the former size stays, at first the constructor's 16 by 16, so hit tests
    // still work.
    if (!bitmap_.IsEmpty())
        bounds = CRect(bounds.TopLeft(), bitmap_.GetSize());
}

// A pressed button stays in state 2 while the pointer is inside. Dragging out shows 0 and coming
// back shows 1, but pressed_ survives both, so a release inside still clicks.
bool TSxBalloonButton::mouseMove(CPoint point)
{
    const bool inside = bounds.PtInRect(point) != FALSE;
    if (inside && state_ == 0)
        return setState(1);
    if (!inside && state_ != 0)
        return setState(0);
    return false;
}

// Makes no position test, so the caller decides that the press is on this button.
bool TSxBalloonButton::mouseDown()
{
    pressed_ = true;
    return setState(2);
}

void TSxBalloonButton::mouseUp(CPoint point)
{
    const bool inside = bounds.PtInRect(point) != FALSE;
    const bool click = pressed_ && inside;
    pressed_ = false;
    setState(inside ? 1 : 0);
    // Runs last, so the handler finds the button already released and redrawn in its new state.
    if (click && onClick)
        onClick();
}

bool TSxBalloonButton::mouseLeft()
{
    return setState(0);
}
