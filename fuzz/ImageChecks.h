#pragma once
// What the logo image harnesses share: bytes decoded in one format and, when they read,
// encoded and decoded again to the same header, palette and pixels (for a lossy format, to a
// picture of the same size).

#include "fuzz/FuzzSupport.h"
#include "reports/images/Image.h"
#include "reports/images/ImageMemory.h"

#include <cstring>
#include <vector>

// The pixels of each row match; the bits past the last pixel of a row may differ.
inline bool SamePixels(const CImage& a, const CImage& b)
{
    const std::size_t rowBits = static_cast<std::size_t>(a.GetWidth()) * a.GetBitsPerPixel();
    const std::size_t wholeBytes = rowBits / 8;
    const BYTE lastMask = static_cast<BYTE>(0xFF00 >> (rowBits % 8));
    for (int row = 0; row < a.GetHeight(); ++row) {
        const BYTE* left = a.GetBits() + static_cast<std::size_t>(row) * a.GetRowSize();
        const BYTE* right = b.GetBits() + static_cast<std::size_t>(row) * b.GetRowSize();
        if (std::memcmp(left, right, wholeBytes) != 0 ||
            (lastMask != 0 && ((left[wholeBytes] ^ right[wholeBytes]) & lastMask) != 0))
            return false;
    }
    return true;
}

inline void CheckImageRoundTrip(const std::uint8_t* data, std::size_t size, int format, bool lossy = false)
{
    CImage image;
    if (ReadImageBytes(image, data, size, format) == 0) {
        FUZZ_CHECK(!image.IsValid());
        return;
    }
    FUZZ_CHECK(image.IsValid());
    FUZZ_CHECK(image.GetSize() <= CImage::kLargestBlock);
    // Larger pictures are only read: writing and reading again a hundred million pixels takes
    // seconds under the fuzzer's instrumentation.
    constexpr long long kLargestRoundTrip = 1LL << 22;
    if (static_cast<long long>(image.GetWidth()) * image.GetHeight() > kLargestRoundTrip)
        return;
    const std::vector<BYTE> written = WriteImageBytes(image, format);
    if (written.empty())
        return;
    CImage again;
    FUZZ_CHECK(ReadImageBytes(again, written.data(), written.size(), format) == 1);
    if (lossy) {
        FUZZ_CHECK(again.GetWidth() == image.GetWidth() && again.GetHeight() == image.GetHeight());
        return;
    }
    FUZZ_CHECK(std::memcmp(&again.GetHeader(), &image.GetHeader(), sizeof(BITMAPINFOHEADER)) == 0);
    FUZZ_CHECK(image.GetPaletteSize() == 0 ||
               std::memcmp(again.GetPalette(), image.GetPalette(), 4 * static_cast<std::size_t>(image.GetPaletteSize())) == 0);
    FUZZ_CHECK(SamePixels(again, image));
}
