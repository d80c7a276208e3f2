#pragma once
// A strip of equally sized images loaded from a bitmap resource; the device context draws them.

#include "platform/mfc/PointSizeRect.h"

class CDC;

class CImageList {
public:
    CImageList() = default;
    CImageList(UINT bitmapId, CSize imageSize) : m_bitmapId(bitmapId), m_imageSize(imageSize) {}

    UINT GetBitmapId() const { return m_bitmapId; }
    CSize GetImageSize() const { return m_imageSize; }
    BOOL IsEmpty() const { return m_bitmapId == 0; }
    // Draws the image with its upper-left corner at the point; nothing for an empty list.
    BOOL Draw(CDC* dc, int image, const CPoint& point) const;

private:
    UINT m_bitmapId = 0;
    CSize m_imageSize;
};
