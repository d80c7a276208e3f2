#include "platform/gdi/ImageList.h"

#include "platform/gdi/DC.h"

BOOL CImageList::Draw(CDC* dc, int image, const CPoint& point) const
{
    if (IsEmpty() || dc == nullptr)
        return FALSE;
    return dc->DrawImage(*this, image, point);
}
