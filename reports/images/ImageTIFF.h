#pragma once
// TIFF files through libtiff over the caller's C stream (closing the TIFF leaves the stream
// open): the directory of the image number is read, bilevel, 8-bit grey and palette images
// of 1, 4 or 8 bits into palette images and everything else through the library's RGBA
// reader into 24-bit images; images are written one row a strip at 72 dots per inch.

#include "reports/images/Image.h"

#include <cstdarg>

struct tiff;

class CImageTIFF : public CImage {
protected:
    // 0 with "Error encountered while opening TIFF file", "Error: page not present in TIFF
    // file", "Unsupported image format" (a colour map of more than 256 entries), "Image too
    // large", "No space for raster buffer" or "Corrupted TIFF file!" (a directory or strips
    // past the file's end, a palette image without its colour map).
    int Decode(FILE* file) override;
    // Black-and-white 1-bit images as bilevel CCITT group 4 images, other palette images with
    // their colour map (PackBits for 1 and 8 bits, uncompressed for 4), 24-bit images as RGB
    // PackBits; 0 with the library's message when it cannot write.
    int Encode(FILE* file) override;

private:
    // The library's errors become the last error; its warnings are dropped but for a tag it
    // could not read, which marks the file cut short.
    static int OnLibraryError(tiff* handle, void* image, const char* module, const char* format, va_list arguments);
    static int OnLibraryWarning(tiff* handle, void* image, const char* module, const char* format, va_list arguments);
    // The TIFF on the stream record (which must outlive it); NULL when it does not open.
    tiff* Open(void* stream, const char* mode);
    int ReadPalettePicture(tiff* handle, int width, int height, int bits, int samples, int photometric);
    int ReadColorPicture(tiff* handle, int width, int height);

    bool m_cutShort = false;
};
