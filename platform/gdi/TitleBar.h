#pragma once
// TTitleBarStyle: a title bar with rounded upper corners over a body, as the report titles
// and the shell's panels draw them.

#include "platform/gdi/LogFont.h"
#include "platform/mfc/PointSizeRect.h"

class CDC;

struct TTitleBarStyle {
    enum EKind { kindFramed = 0, kindFilled = 1 };
    // The scheme that always draws a dark red bar over a pale body, whatever colours are set.
    static constexpr int kFixedScheme = 3;

    TTitleBarStyle();

    // Draws the bar at the top of the rectangle with the title centred in it and the body below,
    // and answers the body's usable rectangle in inner (when given). Nothing for an empty
    // rectangle or an unknown kind. The device's pen, brush, font, text colour and background
    // mode are put back.
    void Draw(CDC* dc, const CRect& rect, const CString& title, CRect* inner);

    int frameLineCount = 1;
    int barHeight = 25;
    CLogFont titleFont;
    COLORREF barColor = RGB(121, 136, 160);
    COLORREF bodyColor = RGB(135, 150, 173);
    COLORREF textColor = RGB(255, 255, 255);
    int kind = kindFilled;
    int scheme = kFixedScheme;
};
