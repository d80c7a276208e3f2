#pragma once
// A strip of equally sized images loaded from a bitmap resource, with the colour that stands
// for transparency (magenta, white, ...); the device context draws them.

#include "platform/mfc/PointSizeRect.h"

class CDC;

inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;
// The layer's own: the image greyed and faded, as a disabled button shows it.
inline constexpr UINT ILD_DISABLED = 0x00010000;
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

class CImageList {
public:
    CImageList() = default;
    CImageList(UINT bitmapId, CSize imageSize, COLORREF mask = CLR_NONE) : m_bitmapId(bitmapId), m_imageSize(imageSize), m_mask(mask) {}

    // The strip of the bitmap resource, images cx pixels wide, mask the transparent colour.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    UINT GetBitmapId() const { return m_bitmapId; }
    CSize GetImageSize() const { return m_imageSize; }
    COLORREF GetMaskColor() const { return m_mask; }
    BOOL IsEmpty() const { return m_bitmapId == 0; }
    // How many whole images the strip holds; 0 for an empty list.
    int GetImageCount() const;
    // Draws the image with its upper-left corner at the point; nothing for an empty list.
    BOOL Draw(CDC* dc, int image, const CPoint& point, UINT style = ILD_TRANSPARENT) const;

private:
    UINT m_bitmapId = 0;
    CSize m_imageSize;
    COLORREF m_mask = CLR_NONE;
};
