#pragma once
// BMP files: a file header ("BM", the size, the offset of the pixels) before the DIB, or a bare
// DIB; Windows information headers of 40 bytes or more and OS/2 headers of 12; 1, 4, 8 and
// 24 bits a pixel, uncompressed, rows bottom-up or (a negative height) top-down.

#include "reports/images/Image.h"

class CImageBMP : public CImage {
protected:
    // 0 for a file shorter than its header, palette or pixels say; run-length or bit-field
    // compression and 16 or 32 bits a pixel are refused ("Unsupported BMP format").
    int Decode(FILE* file) override;
    // The file header and the whole block.
    int Encode(FILE* file) override;
};
