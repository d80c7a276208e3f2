#pragma once
// Icon files: a directory of images, each a DIB whose header counts the colour bitmap and the
// transparency mask below it. The image of the image number is read, with 1, 4 or 8 bits a
// pixel (its mask is not read); one image of at most 255 x 255 pixels with a palette is
// written, with a mask of zeros.

#include "reports/images/Image.h"

class CImageIcon : public CImage {
public:
    static constexpr int kLargestWrittenSide = 255;

protected:
    // 0 for a directory of no images, an image number past them, a file shorter than its
    // directory or image, and images of more than 8 bits a pixel or in PNG form ("Unsupported
    // icon format").
    int Decode(FILE* file) override;
    // "Can't save this image as icon" for more than 8 bits a pixel or 255 pixels a side.
    int Encode(FILE* file) override;
};
