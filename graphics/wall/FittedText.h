#pragma once
// Headings and notes fitted to their rectangle, never cut: on one line where they fit, else
// broken at their runs of blanks and then between words, and in a smaller font while a word
// stays wider than the rectangle or more than one line runs past its foot.

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <vector>

class CDC;

// The lines and the font they are written in.
struct TFittedText {
    CFont font;
    std::vector<CString> lines;
    int lineHeight = 0;

    int Height() const { return lineHeight * static_cast<int>(lines.size()); }
};

TFittedText FitText(CDC* dc, const CRect& rect, const CString& text, const CFont& font);
// The text so fitted in the colour, each line placed by the format's DT_LEFT or DT_CENTER, from
// the rectangle's top or, with DT_VCENTER, about its middle; the y under the last line.
int DrawFittedText(CDC* dc, const CRect& rect, const CString& text, const CFont& font, COLORREF color, UINT format);
