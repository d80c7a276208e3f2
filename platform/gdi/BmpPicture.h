#pragma once
// Pictures in the BMP file format (a file header, an information header of 40 bytes or more,
// uncompressed rows of 8, 24 or 32 bits per pixel, bottom-up or top-down) as bitmaps.

#include "platform/gdi/Bitmap.h"

#include <span>

// The picture, opaque; an empty bitmap for bytes that are not such a picture (a cut file,
// another compression, a size beyond 16384 pixels a side).
CBitmap DecodeBmpPicture(std::span<const BYTE> bytes);
