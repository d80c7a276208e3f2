#pragma once
// A yes-or-no value shown as a check box at the left of the row, followed by the label. The
// value is the item's own or, while bound, a model BYTE or int; writes go to all of them.

#include "framework/properties/PropertyItem2.h"
#include "platform/win32/WinTypes.h"

class CCheckboxPropertyItem2 : public CPropertyItem2 {
public:
    explicit CCheckboxPropertyItem2(const CString& label) : CPropertyItem2(label) {}

    int Measure(CDC* dc, int width, int splitX) override;
    void Draw(CDC* dc, const CRect& row, int splitX) override;
    // A click in the box flips the value; no edit starts.
    BOOL OnLButtonDown(UINT flags, int x, int y) override;
    // The label, right of the box.
    BOOL GetShownTextAt(CPoint point, CString& text, CRect& room) const override;
    void Toggle() override;
    // "Yes" or "No"; text equal to "Yes" in any case checks the box.
    CString GetValueText() const override { return GetChecked() ? "Yes" : "No"; }
    void SetValueText(const CString& text) override;
    // "1" or "0"; any text but "0" (blanks trimmed) checks the box.
    CString GetValueString() const override { return GetChecked() ? "1" : "0"; }
    void SetValueString(const CString& text) override;
    int GetIntValue() const override { return GetChecked() ? 1 : 0; }

    bool GetChecked() const;
    void SetChecked(bool checked);

    // The box is the item's value cell.
    const CRect& GetBoxRect() const { return m_valueRect; }

    COLORREF m_frameColor = RGB(150, 150, 150);
    COLORREF m_backColor = RGB(255, 255, 255);
    COLORREF m_readOnlyBackColor = RGB(220, 220, 220);
    BYTE* m_boundByte = nullptr;
    int* m_boundInt = nullptr;
    BYTE m_readOnly = 0;

private:
    BYTE m_checked = 0;
};
