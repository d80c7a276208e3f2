#pragma once
// How the text of a table cell is written: its font, the height of one of its lines, its
// margins inside the cell, its DrawText flags and its colour.

#include "platform/gdi/LogFont.h"

#include <optional>

class CTextCellFormat {
public:
    // "Arial", 15 units high, 0.15 in on the page, no margins, flags 0 (left, top), black.
    explicit CTextCellFormat(int formatId);
    virtual ~CTextCellFormat() = default;

    int GetFormatId() const { return m_formatId; }
    // The font, and its height in inches as the text height.
    void SetFont(const CLogFont& font);
    const CLogFont& GetFont() const { return m_font; }
    // The height of one line of text, for measuring cells.
    void SetTextHeight(double inches) { m_textHeight = inches; }
    double GetTextHeight() const { return m_textHeight; }
    // Left and right inset; a negative value is ignored.
    void SetHorizontalMargin(double inches);
    void SetVerticalMargins(double top, double bottom)
    {
        m_topMargin = top;
        m_bottomMargin = bottom;
    }
    double GetLeftMargin() const { return m_leftMargin; }
    double GetRightMargin() const { return m_rightMargin; }
    double GetTopMargin() const { return m_topMargin; }
    double GetBottomMargin() const { return m_bottomMargin; }
    // DrawText flags (alignment, word break); the cell adds DT_NOPREFIX and DT_END_ELLIPSIS.
    void SetTextFlags(UINT flags) { m_textFlags = flags; }
    UINT GetTextFlags() const { return m_textFlags; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    COLORREF GetTextColor() const { return m_textColor; }
    // A device font drawn with instead of one made from the font for each device.
    void SetReadyFont(const CFont& font) { m_readyFont = font; }
    const std::optional<CFont>& GetReadyFont() const { return m_readyFont; }

private:
    int m_formatId;
    CLogFont m_font;
    double m_textHeight = 0.15;
    double m_leftMargin = 0.0;
    double m_rightMargin = 0.0;
    double m_topMargin = 0.0;
    double m_bottomMargin = 0.0;
    UINT m_textFlags = 0;
    COLORREF m_textColor = RGB(0, 0, 0);
    std::optional<CFont> m_readyFont;
};

// The format of text cells that were given none.
const CTextCellFormat& GetDefaultTextCellFormat();
