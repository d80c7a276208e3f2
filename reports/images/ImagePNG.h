#pragma once
// PNG files through libpng: palette files keep their palette (2-bit ones widened to 8 bits a
// pixel), grey files become 8-bit images with a grey ramp, colour files 24-bit blue-green-red
// images; 16-bit channels are cut to 8 bits and transparency is composited onto the
// background colour (31, 127, 255), its grey 113 for grey files. Images are written with
// their depth and palette.

#include "reports/images/Image.h"

class CImagePNG : public CImage {
public:
    static constexpr COLORREF kBackground = RGB(31, 127, 255);
    static constexpr BYTE kGreyBackground = 113;

protected:
    // 0 for a damaged file; "Image too large" beyond the limits, "Unsupported image format" for
    // a palette of more than 256 entries.
    int Decode(FILE* file) override;
    int Encode(FILE* file) override;
};
