/*
 * Composes pictures in memory as premultiplied pixels. Draw, FillRect and Blend mix each pixel
 * through Over, while CopyOpaque and CopyKeyed overwrite what is there; ToBitmap and DrawOn hand
 * the result on. The loops cover just the part where source and canvas overlap, so offsets may be
 * negative.
 */
#include "platform/gdi/TransparentCanvas.h"

#include "platform/gdi/DC.h"

#include <algorithm>

namespace {

std::uint32_t ScaleChannel(std::uint32_t value, std::uint32_t factor)
{
    // Adding 127 rounds to the nearest value: 100 by 128 gives 12927 / 255 = 50. A factor of 255
    // leaves the value unchanged.
    return (value * factor + 127) / 255;
}

std::uint32_t Premultiplied(COLORREF color, BYTE alpha)
{
    // A COLORREF holds red in its lowest byte and a pixel holds it in bits 16 to 23, so the
    // channels change places. Pure red at alpha 128 becomes 0x80800000.
    return (std::uint32_t(alpha) << 24) | (ScaleChannel(GetRValue(color), alpha) << 16) | (ScaleChannel(GetGValue(color), alpha) << 8)
        | ScaleChannel(GetBValue(color), alpha);
}

// The bitmap's pixels, or nothing when it has none yet (a PNG no device has decoded).
const std::vector<std::uint32_t>* ReadablePixels(const CBitmap& bitmap)
{
    const auto& pixels = bitmap.Pixels();
    // The callers index by row times width without checking again, so the count has to match the
    // size.
    if (pixels == nullptr || pixels->argb.size() != static_cast<std::size_t>(pixels->size.cx) * static_cast<std::size_t>(pixels->size.cy))
        return nullptr;
    return &pixels->argb;
}

} // namespace

// Negative sizes count as 0. The pixel count reads m_width and m_height, which must therefore stay
// declared before m_pixels.
TTransparentCanvas::TTransparentCanvas(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0)
{
}

std::uint32_t TTransparentCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void TTransparentCanvas::Clear()
{
    std::fill(m_pixels.begin(), m_pixels.end(), 0);
}

void TTransparentCanvas::Over(std::uint32_t& target, std::uint32_t source, BYTE alpha) const
{
    if (alpha == 0)
        return;
    std::uint32_t result = 0;
    const std::uint32_t sourceAlpha = ScaleChannel(source >> 24, alpha);
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t s = ScaleChannel((source >> shift) & 0xFF, alpha);
        const std::uint32_t d = (target >> shift) & 0xFF;
        // The target keeps the share that the source's alpha leaves, in the alpha channel as well.
        // 0x80800000 over opaque white gives 128 + 127 = 255 for red and 127 for green and blue.
        // The cap stops a channel greater than its alpha from spilling into the next one.
        result |= std::min<std::uint32_t>(255, s + ScaleChannel(d, 255 - sourceAlpha)) << shift;
    }
    target = result;
}

void TTransparentCanvas::Draw(const TTransparentCanvas& source, int x, int y, BYTE alpha)
{
    // A negative offset skips source rows: at y = -3 the loop starts with source row 3 on canvas
    // row 0.
    for (int row = std::max(0, -y); row < source.m_height && row + y < m_height; ++row)
        for (int column = std::max(0, -x); column < source.m_width && column + x < m_width; ++column)
            Over(m_pixels[static_cast<std::size_t>(row + y) * m_width + column + x],
                source.m_pixels[static_cast<std::size_t>(row) * source.m_width + column], alpha);
}

void TTransparentCanvas::FillRect(const CRect& rect, COLORREF color, BYTE alpha)
{
    // The alpha is worked into the pixel here, so Over is given 255; passing the alpha again would
    // apply it twice.
    const std::uint32_t pixel = Premultiplied(color, alpha);
    for (int row = std::max<int>(0, rect.top); row < std::min<int>(m_height, rect.bottom); ++row)
        for (int column = std::max<int>(0, rect.left); column < std::min<int>(m_width, rect.right); ++column)
            Over(m_pixels[static_cast<std::size_t>(row) * m_width + column], pixel, 255);
}

void TTransparentCanvas::CopyOpaque(const CBitmap& bitmap, int x, int y)
{
    // Without keys no pixel matches, so each one is copied and made opaque.
    CopyKeyed(bitmap, x, y, {});
}

void TTransparentCanvas::CopyKeyed(const CBitmap& bitmap, int x, int y, const std::vector<COLORREF>& keys, int band)
{
    const std::vector<std::uint32_t>* pixels = ReadablePixels(bitmap);
    if (pixels == nullptr)
        return;
    const CSize size = bitmap.GetSize();
    for (int row = std::max(0, -y); row < size.cy && row + y < m_height; ++row)
        for (int column = std::max(0, -x); column < size.cx && column + x < m_width; ++column) {
            const std::uint32_t source = (*pixels)[static_cast<std::size_t>(row) * size.cx + column];
            const COLORREF color = RGB(BYTE(source >> 16), BYTE(source >> 8), BYTE(source));
            // With band 2 a bitmap 10 pixels wide is keyed in columns 0, 1, 8 and 9 over its full
            // height, and in between just in the two top and two bottom rows.
            const bool inBand = band <= 0 || row < band || column < band || row >= size.cy - band || column >= size.cx - band;
            const bool keyed = inBand && std::find(keys.begin(), keys.end(), color) != keys.end();
            m_pixels[static_cast<std::size_t>(row + y) * m_width + column + x] = keyed ? 0 : (source | 0xFF000000);
        }
}

void TTransparentCanvas::Blend(const CBitmap& bitmap, int x, int y)
{
    const std::vector<std::uint32_t>* pixels = ReadablePixels(bitmap);
    if (pixels == nullptr)
        return;
    // Over adds the source channels without scaling them by their own alpha, so the bitmap's
    // pixels must be premultiplied.
    const CSize size = bitmap.GetSize();
    for (int row = std::max(0, -y); row < size.cy && row + y < m_height; ++row)
        for (int column = std::max(0, -x); column < size.cx && column + x < m_width; ++column)
            Over(m_pixels[static_cast<std::size_t>(row + y) * m_width + column + x], (*pixels)[static_cast<std::size_t>(row) * size.cx + column],
                255);
}

CBitmap TTransparentCanvas::ToBitmap() const
{
    CBitmap bitmap;
    bitmap.CreateFromPixels(CSize(m_width, m_height), m_pixels);
    return bitmap;
}

void TTransparentCanvas::DrawOn(CDC& dc, int x, int y, BYTE alpha) const
{
    if (alpha == 255) {
        dc.DrawBitmap(ToBitmap(), CRect(x, y, x + m_width, y + m_height));
        return;
    }
    TTransparentCanvas faded(m_width, m_height);
    // The new canvas is clear and adds nothing, so this leaves the pixels of this canvas scaled by
    // alpha, and the canvas itself stays unchanged.
    faded.Draw(*this, 0, 0, alpha);
    dc.DrawBitmap(faded.ToBitmap(), CRect(x, y, x + m_width, y + m_height));
}
