#pragma once
// Bitmaps as Qt images: a bitmap's pixels viewed as an image (decoding a loaded bitmap's PNG
// on first use), and image strips with their mask colour made transparent. Internal to the
// Qt devices.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/ImageList.h"

#include <QImage>

// An image over the bitmap's own pixels (drawing on it changes the bitmap); null when the
// bitmap is empty or its PNG does not decode.
QImage BitmapImage(TBitmapPixels& pixels);
// The strip of the image list with its mask colour transparent; null when it cannot be loaded.
const QImage& StripImage(const CImageList& images);
// A copy of the image with the pixels of that colour transparent.
QImage WithTransparentColor(const QImage& image, COLORREF color);
