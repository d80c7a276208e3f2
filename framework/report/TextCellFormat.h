#pragma once
// How the text of a table cell is written: its font, its text height and its place in the cell.

#include "platform/gdi/LogFont.h"

class CTextCellFormat {
public:
    enum EAlignment { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };

    // "Arial", 15 units high, 0.15 in on the page, no margins, left aligned.
    explicit CTextCellFormat(int formatId);

    int GetFormatId() const { return m_formatId; }
    // The face, the record and the height in inches.
    void SetFont(const CLogFont& font) { m_font = font; }
    const CLogFont& GetFont() const { return m_font; }
    double GetTextHeight() const { return m_font.GetHeightInches(); }
    // Left and right inset; a negative value is ignored.
    void SetHorizontalMargin(double inches);
    double GetLeftMargin() const { return m_leftMargin; }
    double GetRightMargin() const { return m_rightMargin; }
    double GetTopMargin() const { return m_topMargin; }
    double GetBottomMargin() const { return m_bottomMargin; }
    void SetHorizontalAlignment(int alignment) { m_alignment = alignment; }
    int GetHorizontalAlignment() const { return m_alignment; }

private:
    int m_formatId;
    CLogFont m_font;
    double m_leftMargin = 0.0;
    double m_rightMargin = 0.0;
    double m_topMargin = 0.0;
    double m_bottomMargin = 0.0;
    int m_alignment = ALIGN_LEFT;
};
