#pragma once
// A colour: the value cell is filled with it, and a click opens the colour dialog. A colour
// chosen there is stored and, as every change of the user's, notified (hint 13).

#include "framework/properties/BoundValue.h"
#include "framework/properties/PropertyItem2.h"
#include "platform/win32/WinTypes.h"

class CColorPropertyItem2 : public CPropertyItem2 {
public:
    explicit CColorPropertyItem2(const CString& label) : CPropertyItem2(label) {}

    int Measure(CDC* dc, int width, int splitX) override;
    void Draw(CDC* dc, const CRect& row, int splitX) override;
    BOOL OnLButtonDown(UINT flags, int x, int y) override;
    // The label is drawn, but the item answers none.
    CString GetLabel() const override { return CString(); }

    COLORREF GetColor() const { return m_color.Get(); }
    void SetColor(COLORREF color) { m_color.Set(color); }
    void BindValue(COLORREF* color) { m_color.Bind(color); }

    COLORREF m_frameColor = RGB(200, 200, 200);

private:
    TBoundValue<COLORREF> m_color{RGB(128, 128, 128)};
};
