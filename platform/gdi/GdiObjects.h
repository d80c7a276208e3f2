#pragma once
// The drawing objects a device context draws with: pens, brushes and fonts as small values,
// and the font records of the platform.

#include "platform/win32/WinTypes.h"

inline constexpr int LF_FACESIZE = 32;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;

struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};

    bool operator==(const LOGFONT&) const = default;
    // Copies at most 31 characters and clears the rest of the field.
    void SetFaceName(const char* face);
};

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmAveCharWidth = 0;
};

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

inline constexpr int BS_SOLID = 0;
inline constexpr int BS_NULL = 1;
inline constexpr int BS_HATCHED = 2;

inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;

// Stock objects (SelectStockObject).
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;

class CPen {
public:
    // The device's default pen: solid, one pixel, black.
    CPen() = default;
    CPen(int style, int width, COLORREF color) : m_style(style), m_width(width), m_color(color) {}
    BOOL CreatePen(int style, int width, COLORREF color)
    {
        *this = CPen(style, width, color);
        return TRUE;
    }

    int GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    COLORREF GetColor() const { return m_color; }
    bool operator==(const CPen&) const = default;

private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = RGB(0, 0, 0);
};

class CBrush {
public:
    // The device's default brush: solid white.
    CBrush() = default;
    explicit CBrush(COLORREF color) : m_color(color) {}
    // Lines of the colour in one of the HS_ patterns.
    CBrush(int hatch, COLORREF color) : m_style(BS_HATCHED), m_hatch(hatch), m_color(color) {}
    // The brush that fills nothing.
    static CBrush Null();

    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatch, COLORREF color);
    int GetStyle() const { return m_style; }
    int GetHatch() const { return m_hatch; }
    COLORREF GetColor() const { return m_color; }
    bool operator==(const CBrush&) const = default;

private:
    int m_style = BS_SOLID;
    int m_hatch = 0;
    COLORREF m_color = RGB(255, 255, 255);
};

// A brush as a window procedure answers it (the control colour messages): a pointer to a brush
// that lives at least until the caller has read it, NULL for none.
using HBRUSH = const CBrush*;

// WHITE_BRUSH, BLACK_BRUSH or NULL_BRUSH (HOLLOW_BRUSH), which live as long as the program; NULL
// for another index.
HBRUSH GetStockBrush(int stockObject);

class CDC;

class CFont {
public:
    // The device's default font (height 0: the device chooses).
    CFont() = default;
    explicit CFont(const LOGFONT& logFont) : m_logFont(logFont) {}

    BOOL CreateFontIndirect(const LOGFONT* logFont);
    // The face at that size in tenths of a point on the device (the screen without one):
    // lfHeight = -MulDiv(tenths, LOGPIXELSY, 720). FALSE, and nothing changed, without a device.
    BOOL CreatePointFont(int pointSizeTenths, const char* face, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* logFont) const;
    const LOGFONT& GetLogFontRecord() const { return m_logFont; }
    bool operator==(const CFont&) const = default;

private:
    LOGFONT m_logFont;
};
