#pragma once
// CBitmap: a picture the devices draw, either made for a device (a compatible bitmap of a
// size, whose pixels a memory device draws into) or loaded from a PNG, registered as a
// resource or given as bytes.
// Its pixels are kept toolkit-free as 32-bit ARGB (premultiplied), shared between copies.

#include "platform/mfc/PointSizeRect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CDC;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
};

// The pixels of a bitmap, row by row from the top, 0xAARRGGBB premultiplied. A loaded
// bitmap's pixels are filled when a device first decodes its PNG bytes.
struct TBitmapPixels {
    TBitmapPixels() = default;
    TBitmapPixels(const TBitmapPixels&) = delete;
    TBitmapPixels& operator=(const TBitmapPixels&) = delete;

    CSize size;
    std::vector<std::uint32_t> argb;
    std::span<const BYTE> png;  // a loaded bitmap's PNG, decoded on first use
    std::vector<BYTE> ownPng;   // the PNG of a bitmap made from bytes, which png views
    bool decoded = false;
};

class CBitmap {
public:
    CBitmap() = default;

    // A bitmap of that size for drawing on (white); FALSE for a size without pixels.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // A bitmap of those pixels (row by row from the top, 0xAARRGGBB premultiplied); FALSE
    // for a size without pixels or a pixel count that does not match it.
    BOOL CreateFromPixels(CSize size, std::vector<std::uint32_t> argb);
    // The registered PNG of that id; FALSE for an unknown id or bytes that are not a PNG.
    BOOL LoadBitmap(UINT id);
    // The PNG of those bytes, kept with the pixels (gone with the last copy of the bitmap);
    // FALSE for bytes that are not a PNG.
    BOOL LoadPng(std::vector<BYTE> png);
    BOOL DeleteObject();
    int GetBitmap(BITMAP* bitmap) const;
    CSize GetSize() const;
    BOOL IsEmpty() const { return m_pixels == nullptr; }
    UINT GetResourceId() const { return m_resourceId; }
    // The shared pixels, NULL for an empty bitmap.
    const std::shared_ptr<TBitmapPixels>& Pixels() const { return m_pixels; }

private:
    std::shared_ptr<TBitmapPixels> m_pixels;
    UINT m_resourceId = 0;
};

// The width and height a PNG's header gives; (0, 0) when the bytes are not a PNG.
CSize PngSize(std::span<const BYTE> png);
