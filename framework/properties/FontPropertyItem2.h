#pragma once
// A font, chosen in the font dialog; a new choice is stored and notified (hint 13).

#include "framework/properties/BoundValue.h"
#include "framework/properties/EllipsisPropertyItem2.h"
#include "platform/gdi/LogFont.h"

class CFontPropertyItem2 : public CEllipsisPropertyItem2 {
public:
    explicit CFontPropertyItem2(const CString& label) : CEllipsisPropertyItem2(label) {}

    void OpenEditor() override;
    // "Arial, 12 pt".
    CString GetValueText() const override { return GetFont().GetDisplayText(); }

    CLogFont GetFont() const { return m_font.Get(); }
    void SetFont(const CLogFont& font) { m_font.Set(font); }
    void BindValue(CLogFont* font) { m_font.Bind(font); }

private:
    TBoundValue<CLogFont> m_font;
};
