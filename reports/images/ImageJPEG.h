#pragma once
// JPEG files through libjpeg: grey files read as 8-bit images with a grey ramp, colour files
// as 24-bit blue-green-red images; images written as baseline colour JPEG at the image's JPEG
// quality. A library error ends the read or the write with 0, never the program.

#include "reports/images/Image.h"

class CImageJPEG : public CImage {
protected:
    // 0 for a damaged or cut file; CMYK and YCCK files "Unsupported image format"; sizes
    // beyond the limits "Image too large".
    int Decode(FILE* file) override;
    // Palette images are written as their colours.
    int Encode(FILE* file) override;
};
