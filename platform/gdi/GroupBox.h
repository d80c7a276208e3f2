#pragma once
// A group box: a frame whose top edge leaves a gap for its title, drawn at half the font's
// height inside the frame rectangle.

#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

class CDC;
class CFont;

// Draws the box in the frame rectangle and answers the usable rectangle inside it in inner
// (when given). With grow the frame's bottom first moves down by three font heights. The
// title is drawn in the font, centred in its gap; without a font nothing is drawn. The
// device's pen, font and text colour are put back.
void DrawGroupBox(CRect& frame, CDC* dc, RECT* inner, const CString& title, const CFont* font, COLORREF textColor,
                  COLORREF lineColor, BOOL grow);
