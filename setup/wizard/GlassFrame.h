#pragma once
// A dialog's glass frame (margins extended into the client, or one sheet of glass) and the
// questions the wizard asks about glass of the machine's profile: composition, visual styles,
// the Windows version. Glass is never composited here: where the profile has no composition
// the dialogs paint it themselves in the captions' gradient colours.

#include "platform/mfc/PointSizeRect.h"

class FormComponent;

struct TGlassFrame {
    bool enabled = false;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool sheetOfGlass = false;
};

// A form whose client may hold glass (a dialog, the preparing window): its glass frame.
class TGlassFrameHolder {
public:
    virtual ~TGlassFrameHolder() = default;
    TGlassFrame glassFrame;
};

// The GlassFrame.* properties of the form.
TGlassFrame ReadGlassFrame(const FormComponent& form);

// The client without the margins; for a sheet of glass a rectangle beyond the client, so
// every point of it is glass. Empty when the margins leave nothing.
CRect GlassInnerRect(const TGlassFrame& frame, const CRect& client);
// Whether a client point lies on glass (outside the inner rectangle of an enabled frame).
bool IsOnGlass(const TGlassFrame& frame, const CRect& client, CPoint point);
// Whether the glass reaches the control (its rectangle in the client): always on a sheet of
// glass, else when a corner of it lies outside the glass-free rectangle.
bool GlassReachesControl(const TGlassFrame& frame, const CRect& client, const CRect& control);
// Part 0 left, 1 top, 2 right, 3 bottom margin, 4 the whole sheet; empty when it does not apply.
CRect GetGlassArea(const TGlassFrame& frame, const CRect& client, int part);

bool IsVistaOrLater();
bool IsWindows10OrLater();
bool IsCompositionEnabled();
bool VisualStylesEnabled();
// Composition off with the visual styles on, Vista or later: the dialogs paint their glass.
bool NeedsGlassFallback();
// Before Vista never; else the frame's Enabled setting, and when it is set: with the style
// check whether the visual styles are on, without it whether composition is.
bool IsGlassActive(const TGlassFrame& frame, bool styleCheck);
