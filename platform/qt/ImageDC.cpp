/*
 * Gives the Qt drawing code in CPainterDC an image to work on. The constructor chooses an owned
 * image, a borrowed one, or none, and with none Target() follows the currently selected bitmap.
 * Paint, GetPixel, GetDeviceCaps and SourceImage all go through Target(), so a null result makes
 * drawing do nothing. The screen device is a one-pixel image that carries a monitor's size for
 * measuring.
 */
#include "platform/qt/ImageDC.h"

#include "platform/gdi/ScreenDC.h"
#include "platform/qt/BitmapImages.h"
#include "platform/ui/UserInterface.h"

#include <QImage>
#include <QPainter>

namespace {

void SetResolution(QImage& image, int pixelsPerInch)
{
    // An inch is 0.0254 metres, and adding 0.5 rounds to nearest: 96 / 0.0254 is 3779.5, stored as
    // 3780.
    const int dotsPerMeter = static_cast<int>(pixelsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

} // namespace

CImageDC::CImageDC(int pixelsPerInch) : CPainterDC(pixelsPerInch) {}

CImageDC::CImageDC(CSize size, int pixelsPerInch)
    : CPainterDC(pixelsPerInch), m_ownImage(std::make_unique<QImage>(std::max(0, static_cast<int>(size.cx)), std::max(0, static_cast<int>(size.cy)),
                                                                     QImage::Format_ARGB32_Premultiplied))
{
    // A new QImage has undefined pixels until it is filled.
    m_ownImage->fill(Qt::white);
    SetResolution(*m_ownImage, pixelsPerInch);
    m_image = m_ownImage.get();
}

CImageDC::CImageDC(QImage* image, int pixelsPerInch) : CPainterDC(pixelsPerInch), m_image(image) {}

CImageDC::~CImageDC() = default;

QImage* CImageDC::Target() const
{
    if (m_image != nullptr)
        return m_image->isNull() ? nullptr : m_image;
    const CBitmap* bitmap = GetCurrentBitmap();
    if (bitmap == nullptr || bitmap->IsEmpty())
        return nullptr;
    TBitmapPixels* pixels = bitmap->Pixels().get();
    // The view is kept between calls and rebuilt when another pixel object is selected or when its
    // buffer has moved, since the old view would then show the wrong memory.
    if (m_bitmapView == nullptr || m_bitmapViewOf != pixels || m_bitmapView->constBits() != reinterpret_cast<const uchar*>(pixels->argb.data())) {
        m_bitmapView = std::make_unique<QImage>(BitmapImage(*pixels));
        m_bitmapViewOf = pixels;
        if (m_bitmapView->isNull())
            return nullptr;
        SetResolution(*m_bitmapView, PixelsPerInch());
    }
    return m_bitmapView->isNull() ? nullptr : m_bitmapView.get();
}

const QImage* CImageDC::SourceImage() const
{
    return Target();
}

COLORREF CImageDC::GetPixel(int x, int y) const
{
    const QImage* image = Target();
    if (image == nullptr || !image->rect().contains(x, y))
        return 0xFFFFFFFFU;
    const QRgb pixel = image->pixel(x, y);
    return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)), static_cast<BYTE>(qBlue(pixel)));
}

int CImageDC::GetDeviceCaps(int index) const
{
    const QImage* image = Target();
    // A size set by SetResolutionSize wins over the target's own; with neither, both answers are
    // zero.
    const CSize size = m_resolutionSize.cx > 0 ? m_resolutionSize : (image != nullptr ? CSize(image->width(), image->height()) : CSize());
    switch (index) {
    case HORZRES: return size.cx;
    case VERTRES: return size.cy;
    default: return CPainterDC::GetDeviceCaps(index);
    }
}

void CImageDC::Paint(const std::function<void(QPainter&)>& draw)
{
    QImage* image = Target();
    if (image == nullptr)
        return;
    QPainter painter(image);
    PaintSetUp(draw, painter);
}

std::unique_ptr<CDC> CreateScreenDC()
{
    auto screen = std::make_unique<CImageDC>(CSize(1, 1), 96);
    const std::vector<CRect> monitors = GetUserInterface().GetMonitorRects();
    if (!monitors.empty())
        screen->SetResolutionSize(monitors.front().Size());
    return screen;
}

void InstallScreenDC()
{
    SetScreenDCFactory(CreateScreenDC);
}
