/*
 * Decodes PNG data into premultiplied 32-bit images and keeps the result, so that repeated drawing
 * does not decode again. A bitmap's pixels go into its own buffer, and the image handed out only
 * borrows them. Strips of image lists are kept in a map for the life of the program, with the mask
 * colour already cleared.
 */
#include "platform/qt/BitmapImages.h"

#include "platform/gdi/BitmapResources.h"

#include <cstring>
#include <map>
#include <tuple>

namespace {

QImage Decode(std::span<const BYTE> png)
{
    QImage image;
    if (!png.empty())
        image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage BitmapImage(TBitmapPixels& pixels)
{
    if (!pixels.decoded) {
        // Set before the attempt, so that a PNG that fails is not decoded again on every call.
        pixels.decoded = true;
        const QImage decoded = Decode(pixels.png);
        // The returned image is laid out by pixels.size, so a PNG of another size is refused and
        // the buffer stays empty.
        if (!decoded.isNull() && decoded.width() == pixels.size.cx && decoded.height() == pixels.size.cy) {
            pixels.argb.resize(static_cast<std::size_t>(decoded.width()) * static_cast<std::size_t>(decoded.height()));
            for (int y = 0; y < decoded.height(); ++y)
                std::memcpy(&pixels.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.width())], decoded.constScanLine(y),
                            static_cast<std::size_t>(decoded.width()) * 4);
        }
    }
    if (pixels.argb.empty())
        return QImage();
    // This constructor copies nothing: the image is valid only while argb is neither resized nor
    // freed.
    return QImage(reinterpret_cast<uchar*>(pixels.argb.data()), pixels.size.cx, pixels.size.cy, pixels.size.cx * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

QImage WithTransparentColor(const QImage& image, COLORREF color)
{
    // Colours are compared with straight alpha, as premultiplying would change those of
    // translucent pixels. Only fully opaque pixels can match the key.
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            if ((line[x] | 0xFF000000U) == key && qAlpha(line[x]) == 255)
                line[x] = 0;
        }
    }
    return copy.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const QImage& StripImage(const CImageList& images)
{
    // A strip that fails to load is kept too, as a null image. Entries are never removed, so the
    // returned references stay valid.
    static std::map<std::tuple<UINT, COLORREF>, QImage> strips;
    const auto key = std::make_tuple(images.GetBitmapId(), images.GetMaskColor());
    auto found = strips.find(key);
    if (found == strips.end()) {
        QImage strip = Decode(FindBitmapResource(images.GetBitmapId()));
        if (!strip.isNull() && images.GetMaskColor() != CLR_NONE)
            strip = WithTransparentColor(strip, images.GetMaskColor());
        found = strips.emplace(key, strip).first;
    }
    return found->second;
}
