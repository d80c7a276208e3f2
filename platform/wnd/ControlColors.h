#pragma once
// Control colours, as the platform asks for them: before a static, a button, an edit or a list
// box paints, its parent gets the control colour message of the control's kind (OnCtlColor)
// with a device holding the control's font. The parent sets the text colour, the background
// mode and colour (and may select a font) on that device and answers the brush that fills the
// control; a hollow brush leaves the parent's painting behind the control. A backend paints the
// control with what the parent answered.

#include "platform/gdi/GdiObjects.h"
#include "platform/win32/WinTypes.h"

#include <optional>

class CDC;

struct TControlColors {
    COLORREF text = RGB(0, 0, 0);
    int bkMode = 2;  // OPAQUE: the text's cells are filled with the background colour
    COLORREF background = RGB(255, 255, 255);
    // The fill behind the control; none for a hollow brush.
    std::optional<COLORREF> brush;
    CFont font;
};

// The platform's answer when the parent does not choose: black text on the button face for
// statics, buttons and dialogs, on the window colour for edits and list boxes (set on the
// device when one is given).
HBRUSH DefaultControlColors(CDC* dc, UINT ctlColor);
// The kind of colour message the control sends (CTLCOLOR_): check boxes and group boxes are
// statics, as a read-only edit is; a window of another class the kind its class names (-1 for
// one that asks for none).
int ControlColorKind(HWND control);
// Asks the control's parent what to paint the control with.
TControlColors QueryControlColors(HWND control);
