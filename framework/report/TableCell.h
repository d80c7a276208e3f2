#pragma once
// The cells of a report table: text written in a text format, or a bitmap resource stretched
// to a size. A cell draws itself into the content rectangle the table gives it (the cell's
// rectangle less its format's padding) and tells the height and width it needs, in inches.

#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

class CDC;
class CTextCellFormat;

class CTableCell {
public:
    virtual ~CTableCell() = default;

    virtual void Draw(CDC* dc, const CRect& content) = 0;
    // Only cells with content make their row taller.
    virtual bool HasContent() const { return true; }
    virtual double GetHeight() = 0;
    // 0 for a cell that takes whatever width it is given.
    virtual double GetWidth() { return 0.0; }
    // The width its table gives its content, in inches, once the table's width is known.
    virtual void SetRoom(double inches) {}
};

class CTextCell : public CTableCell {
public:
    // The format is not owned; NULL writes in the default text format.
    CTextCell(const CString& text, const CTextCellFormat* format) : m_text(text), m_lines(text), m_format(format) {}

    // The text as it is written: broken into lines to its room when its format word-breaks.
    const CString& GetText() const { return m_lines; }
    const CTextCellFormat* GetFormat() const { return m_format; }

    // Inside the format's margins, in its font and colour; a text taller than the room
    // between the margins spreads into them, half above and half below.
    void Draw(CDC* dc, const CRect& content) override;
    // One text height a line, or the height a device gives a line of the font where that is
    // more, and the top and bottom margins.
    double GetHeight() override;
    // The widest line, or the widest word when the format word-breaks, and the left and
    // right margins.
    double GetWidth() override;
    // A format with DT_WORDBREAK breaks the text at its blanks so that every line fits the
    // room less the margins; the lines are measured and written as they were broken.
    void SetRoom(double inches) override;

private:
    const CTextCellFormat& Format() const;
    bool BreaksWords() const;

    CString m_text;
    CString m_lines;
    const CTextCellFormat* m_format;
};

class CBitmapCell : public CTableCell {
public:
    // anchor 0-8: rows top, middle, bottom, each left, centre, right (4 is the middle).
    CBitmapCell(UINT bitmapId, int anchor, double width, double height)
        : m_bitmapId(bitmapId), m_anchor(anchor), m_width(width), m_height(height)
    {
    }

    UINT GetBitmapId() const { return m_bitmapId; }
    int GetAnchor() const { return m_anchor; }
    double GetWidth() override { return m_width; }

    // The registered bitmap, stretched to its size in inches at its anchor, never outside
    // the content.
    void Draw(CDC* dc, const CRect& content) override;
    double GetHeight() override { return m_height; }

private:
    UINT m_bitmapId;
    int m_anchor;
    double m_width;
    double m_height;
};
