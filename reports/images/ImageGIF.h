#pragma once
// GIF files, 87a and 89a: the first image of a file is read into an 8-bit palette image with
// the transparent index and delay of its graphic control extension; an image of 8 bits a
// pixel or fewer is written as one image with a global colour table and a graphic control
// extension. The LZW code stream is our own (GifLzw.h).

#include "reports/images/Image.h"

class CImageGIF : public CImage {
protected:
    // 0 for a file that does not start "GIF8", ends inside its header, colour tables or image
    // descriptor or inside the image's data, or has an image beyond the limits ("Image too
    // large"). Data that ends early otherwise (an end code, a bad code) leaves the rows it does
    // not reach as Create left them.
    int Decode(FILE* file) override;
    // "GIF Images must be 8 bit or less", "Can't open GIF for writing", "Write Error in GIF file".
    int Encode(FILE* file) override;
};
