#pragma once
// The window of a `TGlowLabel`: a label whose caption glows on glass, in the colours, font and
// background its parent answers as for a static. Its text is laid out as a label's (alignment,
// layout, word wrap, ellipsis, hot-key prefix unless ShowAccelChar is False, an empty caption
// measured as a blank); a disabled label is drawn embossed. With its glow the text stands the
// glow's margin in from the edges it is aligned with. Under SS_NOTIFY it tells its parent its
// clicks as a static does.

#include "platform/wnd/Wnd.h"

class FormComponent;

class TGlowLabelWnd : public CWnd {
public:
    explicit TGlowLabelWnd(const FormComponent& component) : component_(component) {}
    // A window that asks its parent for its colours and font as a static does.
    BOOL Create(const CString& caption, DWORD style, const CRect& rect, CWnd& parent, UINT id);

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The text through the glow: moved off the aligned edges by the glow's margin, glowing on
    // glass, plain elsewhere.
    void drawGlowText(CDC& dc, const CString& text, CRect rect, UINT format);

    const FormComponent& component_;
};
