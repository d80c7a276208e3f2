#pragma once
// Small PNG pictures made by the tests and registered as bitmap resources, and the white
// the tests paint on.

#include "platform/gdi/BitmapResources.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <deque>

inline constexpr COLORREF kWhite = RGB(255, 255, 255);

// Registers the image as a PNG resource under the id (the bytes live for the whole run).
inline void RegisterTestImage(UINT id, const QImage& image)
{
    static std::deque<QByteArray> kept;
    QByteArray& bytes = kept.emplace_back();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    RegisterBitmapResource(id, std::span<const BYTE>(reinterpret_cast<const BYTE*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
}

// A strip of two 16 x 16 images on a magenta ground: a blue square in the first, a green
// frame in the second.
inline QImage TwoImageStrip()
{
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    QPainter painter(&strip);
    painter.fillRect(QRect(4, 4, 8, 8), QColor(0, 0, 255));
    painter.setPen(QColor(0, 160, 0));
    painter.drawRect(QRect(17, 1, 13, 13));
    return strip;
}
