/*
 * Treats a bitmap resource as one horizontal strip, keeping only its id, image size and mask; the
 * pixel size is looked up when needed and drawing is passed to the device context.
 */
#include "platform/gdi/ImageList.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/gdi/DC.h"

BOOL CImageList::Create(UINT bitmapId, int cx, int, COLORREF mask)
{
    const CSize size = PngSize(FindBitmapResource(bitmapId));
    // On failure the list becomes empty, losing its earlier strip.
    if (size.cx == 0 || cx <= 0) {
        *this = CImageList();
        return FALSE;
    }
    *this = CImageList(bitmapId, CSize(cx, size.cy), mask);
    return TRUE;
}

int CImageList::GetImageCount() const
{
    if (IsEmpty() || m_imageSize.cx <= 0)
        return 0;
    // Integer division drops a partial last image: 100 pixels at 16 each give 6.
    return PngSize(FindBitmapResource(m_bitmapId)).cx / m_imageSize.cx;
}

BOOL CImageList::Draw(CDC* dc, int image, const CPoint& point, UINT style) const
{
    if (IsEmpty() || dc == nullptr)
        return FALSE;
    return dc->DrawImage(*this, image, point, style);
}
