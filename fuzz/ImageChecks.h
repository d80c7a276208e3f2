#pragma once
// What the logo image harnesses share: bytes decoded in one format and, when they read,
// encoded and decoded again to the same header, palette and pixels.

#include "fuzz/FuzzSupport.h"
#include "reports/images/Image.h"
#include "reports/images/ImageMemory.h"

#include <cstring>
#include <vector>

inline void CheckImageRoundTrip(const std::uint8_t* data, std::size_t size, int format)
{
    CImage image;
    if (ReadImageBytes(image, data, size, format) == 0) {
        FUZZ_CHECK(!image.IsValid());
        return;
    }
    FUZZ_CHECK(image.IsValid());
    FUZZ_CHECK(image.GetSize() <= CImage::kLargestBlock);
    const std::vector<BYTE> written = WriteImageBytes(image, format);
    if (written.empty())
        return;
    CImage again;
    FUZZ_CHECK(ReadImageBytes(again, written.data(), written.size(), format) == 1);
    FUZZ_CHECK(std::memcmp(&again.GetHeader(), &image.GetHeader(), sizeof(BITMAPINFOHEADER)) == 0);
    FUZZ_CHECK(image.GetPaletteSize() == 0 ||
               std::memcmp(again.GetPalette(), image.GetPalette(), 4 * static_cast<std::size_t>(image.GetPaletteSize())) == 0);
    FUZZ_CHECK(std::memcmp(again.GetBits(), image.GetBits(), image.GetHeader().biSizeImage) == 0);
}
