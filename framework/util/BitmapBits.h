#pragma once
// CBitmapBits: a copy of a bitmap in memory: its BITMAP header and width bytes x height bytes
// of its pixels (32 bits each, row by row from the top), from which a bitmap of the same size
// and pixels can be made again. A bitmap that was loaded and never drawn has no pixels yet, and
// copies as empty.

#include "platform/gdi/Bitmap.h"

#include <vector>

class CBitmapBits {
public:
    // An empty bitmap gives an empty copy.
    void CopyFrom(const CBitmap& bitmap);
    // FALSE, with the bitmap left empty, from an empty copy.
    BOOL CreateBitmap(CBitmap& bitmap) const;

    const BITMAP& GetHeader() const { return m_header; }
    const std::vector<BYTE>& GetBits() const { return m_bits; }
    bool IsEmpty() const { return m_bits.empty(); }

private:
    BITMAP m_header;
    std::vector<BYTE> m_bits;
};
