/*
 * Shows a printed page at a reduced or enlarged size on a window's image. Paint lends the image
 * the printer's resolution while drawing, and PaintPage maps printer units to the page's place
 * before the shared PaintSetUp adds clip and origin.
 */
#include "platform/qt/PreviewDC.h"

#include <QPainter>

CPreviewDC::CPreviewDC(QImage* screen, const TPrinterSettings& printer, const CRect& page)
    : CPainterDC(printer.resolution), m_screen(screen), m_printer(printer), m_page(page)
{
}

void CPreviewDC::Paint(const std::function<void(QPainter&)>& draw)
{
    if (m_screen == nullptr || m_page.IsRectEmpty())
        return;
    // Fonts take their size from the device's resolution: the printer's while the page draws.
    const int screenDotsX = m_screen->dotsPerMeterX();
    const int screenDotsY = m_screen->dotsPerMeterY();
    const int printerDots = static_cast<int>(m_printer.resolution / 0.0254 + 0.5);
    m_screen->setDotsPerMeterX(printerDots);
    m_screen->setDotsPerMeterY(printerDots);
    {
        // The painter must end before the image gets its own resolution back, hence the inner
        // block.
        QPainter painter(m_screen);
        PaintPage(draw, painter);
    }
    m_screen->setDotsPerMeterX(screenDotsX);
    m_screen->setDotsPerMeterY(screenDotsY);
}

void CPreviewDC::PaintPage(const std::function<void(QPainter&)>& draw, QPainter& painter)
{
    // The clip is set while coordinates are still window pixels; PaintSetUp only narrows it.
    painter.setClipRect(QRect(m_page.left, m_page.top, m_page.Width(), m_page.Height()));
    painter.translate(m_page.left, m_page.top);
    // A place 425 pixels wide for a physical width of 5100 units scales by 1/12.
    painter.scale(static_cast<double>(m_page.Width()) / GetDeviceCaps(PHYSICALWIDTH),
                  static_cast<double>(m_page.Height()) / GetDeviceCaps(PHYSICALHEIGHT));
    // Device coordinates start at the printable area's corner.
    painter.translate(GetDeviceCaps(PHYSICALOFFSETX), GetDeviceCaps(PHYSICALOFFSETY));
    PaintSetUp(draw, painter);
}
