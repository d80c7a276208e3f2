/*
 * Measures and draws one text with the same format flags, so that the height reserved suits what
 * is painted; without an owner it takes no height and paints nothing.
 */
#include "framework/properties/TextPropertyItem2.h"

#include "framework/properties/ItemLook.h"
#include "framework/properties/PropertyGrid.h"
#include "platform/gdi/DC.h"

int CTextPropertyItem2::Measure(CDC* dc, int width, int splitX)
{
    if (m_owner == nullptr)
        return 0;
    return MeasureInGridFont(dc, m_text, width, kTextFormat);
}

void CTextPropertyItem2::Draw(CDC* dc, const CRect& row, int splitX)
{
    if (m_owner == nullptr)
        return;
    CSavedDC saved(dc);
    dc->SelectObject(m_owner->GetFont());
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_textColor);
    CRect rect = row;
    dc->DrawText(m_text, rect, kTextFormat);
}
