#pragma once
// A value edited by a dialog that the "..." button at the right end of the value cell opens.

#include "framework/properties/PropertyItem2.h"
#include "platform/win32/WinTypes.h"

// The "..." button: a raised frame one pixel inside the rectangle, a face fill inside that and
// three dots on the middle line.
void DrawEllipsisButton(CDC* dc, const CRect& button);

class CEllipsisPropertyItem2 : public CPropertyItem2 {
public:
    explicit CEllipsisPropertyItem2(const CString& label) : CPropertyItem2(label) {}

    int Measure(CDC* dc, int width, int splitX) override;
    void Draw(CDC* dc, const CRect& row, int splitX) override;
    // The button opens the editor; no in-place edit starts.
    BOOL OnLButtonDown(UINT flags, int x, int y) override;
    BOOL GetShownTextAt(CPoint point, CString& text, CRect& room) const override
    {
        return ShownLabelOrValueAt(point, GetDisplayText(), m_buttonRect.left, text, room);
    }
    CString GetValueText() const override { return m_text; }

    virtual void OpenEditor() = 0;
    // The text drawn in the cell.
    virtual CString GetDisplayText() const { return GetValueText(); }

    const CRect& GetButtonRect() const { return m_buttonRect; }
    // The strip below the cell in which an editor can drop down.
    const CRect& GetPopupRect() const { return m_popupRect; }

    CString m_text;
    COLORREF m_frameColor = RGB(200, 200, 200);
    COLORREF m_backColor = RGB(255, 255, 255);
    BYTE m_pathEllipsis = 0;   // shorten the cell text in its middle, as a path

private:
    CRect m_buttonRect;
    CRect m_popupRect;
};
