#pragma once
// The cells of a report table: text written in a text format, or a bitmap stretched to a size.

#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

class CTextCellFormat;

class CTableCell {
public:
    virtual ~CTableCell() = default;
};

class CTextCell : public CTableCell {
public:
    // The format is not owned; NULL writes with the table's default.
    CTextCell(const CString& text, const CTextCellFormat* format) : m_text(text), m_format(format) {}

    const CString& GetText() const { return m_text; }
    const CTextCellFormat* GetFormat() const { return m_format; }

private:
    CString m_text;
    const CTextCellFormat* m_format;
};

class CBitmapCell : public CTableCell {
public:
    // alignment 0-8: rows top, middle, bottom, each left, centre, right (4 is the middle).
    CBitmapCell(UINT bitmapId, int alignment, double width, double height)
        : m_bitmapId(bitmapId), m_alignment(alignment), m_width(width), m_height(height)
    {
    }

    UINT GetBitmapId() const { return m_bitmapId; }
    int GetAlignment() const { return m_alignment; }
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }

private:
    UINT m_bitmapId;
    int m_alignment;
    double m_width;
    double m_height;
};
