/*
 * Supplies the arrow as the default cursor and turns inches into whole device pixels, so 0.99 inch
 * at 96 dpi is 95.
 */
#include "app/controls/DrawingItem.h"

#include "platform/gdi/DC.h"
#include "platform/wnd/Cursor.h"

int CDrawingItem::GetCursorId() const
{
    return static_cast<int>(IDC_ARROW);
}

int InchesToPixelsX(const CDC* dc, double inches)
{
    return static_cast<int>(dc->GetDeviceCaps(LOGPIXELSX) * inches);
}

int InchesToPixelsY(const CDC* dc, double inches)
{
    return static_cast<int>(dc->GetDeviceCaps(LOGPIXELSY) * inches);
}
