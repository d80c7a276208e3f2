#pragma once
// A multi-line text: the label on a line of its own with a "..." button at its end that opens
// the text-entry dialog, and below it a box of lineCount lines edited in place.

#include "framework/properties/EditPropertyItem2.h"

class CParagraphPropertyItem2 : public CEditPropertyItem2 {
public:
    explicit CParagraphPropertyItem2(const CString& label) : CEditPropertyItem2(label) {}

    int Measure(CDC* dc, int width, int splitX) override;
    void Draw(CDC* dc, const CRect& row, int splitX) override;
    // The button opens the text-entry dialog, whose OK stores the text (notified when it
    // changed); a click in the box starts the in-place edit.
    BOOL OnLButtonDown(UINT flags, int x, int y) override;
    // Its label spans the row and its text wraps: nothing is cut.
    BOOL GetShownTextAt(CPoint, CString&, CRect&) const override { return FALSE; }
    DWORD GetEditStyle() const override;

    const CRect& GetButtonRect() const { return m_buttonRect; }

    int m_lineCount = 5;

private:
    int MeasureLabelLine(CDC* dc, int width) const;

    CRect m_buttonRect;
};
