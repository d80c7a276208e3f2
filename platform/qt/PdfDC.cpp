#include "platform/qt/PdfDC.h"

#include "platform/qt/FontMapping.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

struct CPdfDC::TPage {
    explicit TPage(const QString& path) : writer(path) {}
    QPdfWriter writer;
    QPainter painter;
};

namespace {

// US Letter, in inches.
constexpr double kPageWidth = 8.5;
constexpr double kPageHeight = 11.0;

} // namespace

CPdfDC::CPdfDC(const CString& path, int resolution) : CPainterDC(resolution), m_page(std::make_unique<TPage>(ToQString(path)))
{
    m_page->writer.setResolution(resolution);
    m_page->writer.setPageSize(QPageSize(QPageSize::Letter));
    m_page->writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    m_page->painter.begin(&m_page->writer);
}

CPdfDC::~CPdfDC()
{
    EndDoc();
}

BOOL CPdfDC::EndDoc()
{
    if (!m_page->painter.isActive())
        return FALSE;
    return m_page->painter.end() ? TRUE : FALSE;
}

BOOL CPdfDC::StartPage()
{
    if (!m_page->painter.isActive())
        return FALSE;
    if (m_pagesStarted++ > 0 && !m_page->writer.newPage())
        return FALSE;
    return TRUE;
}

BOOL CPdfDC::EndPage()
{
    return m_page->painter.isActive() ? TRUE : FALSE;
}

int CPdfDC::GetDeviceCaps(int index) const
{
    const int resolution = PixelsPerInch();
    switch (index) {
    case HORZRES:
    case PHYSICALWIDTH: return static_cast<int>(kPageWidth * resolution);
    case VERTRES:
    case PHYSICALHEIGHT: return static_cast<int>(kPageHeight * resolution);
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return 0;
    default: return CPainterDC::GetDeviceCaps(index);
    }
}

void CPdfDC::Paint(const std::function<void(QPainter&)>& draw)
{
    QPainter& painter = m_page->painter;
    if (!painter.isActive())
        return;
    painter.save();
    PaintSetUp(draw, painter);
    painter.restore();
}
