/*
 * Copies a bitmap's pixels into a byte buffer beside its BITMAP header and builds a new bitmap
 * from the two.
 */
#include "framework/util/BitmapBits.h"

#include <cstring>

void CBitmapBits::CopyFrom(const CBitmap& bitmap)
{
    // Cleared first, so a source without pixels does not leave the previous picture behind.
    m_header = BITMAP();
    m_bits.clear();
    const auto& pixels = bitmap.Pixels();
    if (pixels == nullptr || pixels->argb.empty())
        return;
    bitmap.GetBitmap(&m_header);
    m_bits.resize(static_cast<std::size_t>(m_header.bmWidthBytes) * static_cast<std::size_t>(m_header.bmHeight));
    // The smaller size bounds the copy, so neither buffer is overrun if they differ.
    std::memcpy(m_bits.data(), pixels->argb.data(), std::min(m_bits.size(), pixels->argb.size() * sizeof(std::uint32_t)));
}

BOOL CBitmapBits::CreateBitmap(CBitmap& bitmap) const
{
    // The target's old content is gone even when FALSE is returned.
    bitmap.DeleteObject();
    if (IsEmpty())
        return FALSE;
    // Pixels start as zero, and stay so where fewer bytes are held than width × height × 4.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(m_header.bmWidth) * static_cast<std::size_t>(m_header.bmHeight));
    std::memcpy(argb.data(), m_bits.data(), std::min(m_bits.size(), argb.size() * sizeof(std::uint32_t)));
    return bitmap.CreateFromPixels(CSize(m_header.bmWidth, m_header.bmHeight), std::move(argb));
}
