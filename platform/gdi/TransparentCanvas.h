#pragma once
// A picture with per-pixel alpha for composing: 32-bit ARGB, premultiplied, row by row from
// the top. It starts fully transparent; other canvases and bitmaps are drawn onto it with a
// constant alpha, and it is drawn on a device as a bitmap.

#include "platform/gdi/Bitmap.h"
#include "platform/mfc/PointSizeRect.h"

#include <cstdint>
#include <vector>

class CDC;

class TTransparentCanvas {
public:
    TTransparentCanvas() = default;
    TTransparentCanvas(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // 0xAARRGGBB premultiplied; 0 outside the canvas.
    std::uint32_t Pixel(int x, int y) const;
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

    void Clear();
    // The source over this canvas at (x, y), its alpha scaled by `alpha` (0-255).
    void Draw(const TTransparentCanvas& source, int x, int y, BYTE alpha);
    // The rectangle (clipped to the canvas) in the colour with that alpha, over what is there.
    void FillRect(const CRect& rect, COLORREF color, BYTE alpha);
    // The bitmap's pixels at (x, y), replacing what is there, made opaque.
    void CopyOpaque(const CBitmap& bitmap, int x, int y);
    // As CopyOpaque, but pixels of a key colour become fully transparent; with `band` above 0
    // only within that many pixels of the bitmap's edges.
    void CopyKeyed(const CBitmap& bitmap, int x, int y, const std::vector<COLORREF>& keys, int band = 0);
    // The bitmap's pixels with their own alpha over this canvas at (x, y).
    void Blend(const CBitmap& bitmap, int x, int y);

    // A bitmap of the canvas's pixels (empty for a canvas without pixels).
    CBitmap ToBitmap() const;
    // Draws the canvas on the device at (x, y) with its alpha scaled by `alpha`.
    void DrawOn(CDC& dc, int x, int y, BYTE alpha) const;

private:
    void Over(std::uint32_t& target, std::uint32_t source, BYTE alpha) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};
