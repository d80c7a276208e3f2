/*
 * Opens the font dialog on a LOGFONT copy of the current font, so cancelling changes nothing; the
 * choice is converted back with the same screen DC and notified only if it differs.
 */
#include "framework/properties/FontPropertyItem2.h"

#include "framework/properties/PropertyEditorHost.h"
#include "framework/properties/PropertyGrid.h"

void CFontPropertyItem2::OpenEditor()
{
    if (m_owner == nullptr)
        return;
    CPropertyEditorHost& host = m_owner->GetEditorHost();
    CDC* screen = host.GetScreenDC();
    CLogFont font = GetFont();
    LOGFONT chosen = *font.GetLogFont(screen);
    if (!host.DoFontDialog(chosen))
        return;
    const CLogFont chosenFont(chosen, screen);
    const bool changed = !(chosenFont == font);
    SetFont(chosenFont);
    if (changed)
        NotifyValueChanged();
}
