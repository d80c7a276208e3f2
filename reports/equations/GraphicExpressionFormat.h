#pragma once
// CGraphicExpressionFormat: the colour and fonts of typeset equations and of the report's
// equation cells. A typeset equation sets all its text in the equation font and draws its
// fraction bars, radical signs and brackets in the colour; the level fonts and their device
// fonts serve the equation cells.

#include "platform/gdi/LogFont.h"

class CGraphicExpressionFormat {
public:
    static constexpr int kLevels = 4;

    CGraphicExpressionFormat();
    virtual ~CGraphicExpressionFormat() = default;

    // Each device font made again from its level font for the device.
    void PrepareFonts(CDC* dc);

    COLORREF m_color = RGB(0, 0, 0);
    CLogFont m_levelFonts[kLevels];
    CFont m_deviceFonts[kLevels];
    DWORD m_values[kLevels] = {};
    CLogFont m_equationFont;
};

// The process's default format of typeset equations.
CGraphicExpressionFormat& GetDefaultExpressionFormat();
