/*
 * Prints through one QPainter that stays open for the whole document. Begin opens the printer or
 * the PDF file on first need, and StartDoc, StartPage, Paint and EndDoc go through it, so the
 * title must be set before the others run. EndDoc and AbortDoc set m_ended and drop m_device,
 * after which nothing opens again.
 */
#include "platform/qt/PrinterDC.h"

#include "platform/qt/FontMapping.h"
#include "platform/qt/QtPrintDialog.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

// Members are destroyed in reverse order: the painter before the device it paints on, the device
// before the file it writes to. Another order would leave a destructor using a dead object.
struct CPrinterDC::TDevice {
    std::unique_ptr<QSaveFile> file;  // the PDF printer's
    std::unique_ptr<QPagedPaintDevice> device;
    QPainter painter;
};

CPrinterDC::CPrinterDC(const TPrinterSettings& printer) : CPainterDC(printer.resolution), m_printer(printer) {}

CPrinterDC::~CPrinterDC()
{
    EndDoc();
}

bool CPrinterDC::Begin()
{
    // A failed open keeps m_device with an inactive painter, so later calls return false here
    // without trying again.
    if (m_device != nullptr)
        return m_device->painter.isActive();
    if (m_ended)
        return false;
    m_device = std::make_unique<TDevice>();
    TDevice& device = *m_device;
    if (m_printer.IsPdf()) {
        device.file = std::make_unique<QSaveFile>(QString::fromStdString(m_printer.pdfPath));
        if (!device.file->open(QIODevice::WriteOnly))
            return false;
        auto writer = std::make_unique<QPdfWriter>(device.file.get());
        writer->setResolution(m_printer.resolution);
        writer->setTitle(ToQString(m_title));
        writer->setPageLayout(QtPageLayoutOf(m_printer));
        device.device = std::move(writer);
    } else {
        auto qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qprinter->setPrinterName(ToQString(m_printer.name));
        qprinter->setResolution(m_printer.resolution);
        qprinter->setDocName(ToQString(m_title));
        qprinter->setCopyCount(m_printer.copies);
        qprinter->setPageLayout(QtPageLayoutOf(m_printer));
        device.device = std::move(qprinter);
    }
    return device.painter.begin(device.device.get());
}

int CPrinterDC::StartDoc(LPCTSTR name)
{
    if (m_device == nullptr)
        m_title = name != nullptr ? CString(name) : CString();
    return Begin() ? 1 : 0;
}

BOOL CPrinterDC::StartPage()
{
    if (!Begin())
        return FALSE;
    // The count is tested before it rises: 0 on the first call, which uses the page opened with
    // the painter, 1 on the second, which needs newPage.
    if (m_pagesStarted++ > 0 && !m_device->device->newPage())
        return FALSE;
    return TRUE;
}

BOOL CPrinterDC::EndPage()
{
    return m_device != nullptr && m_device->painter.isActive() ? TRUE : FALSE;
}

BOOL CPrinterDC::EndDoc()
{
    if (m_ended)
        return FALSE;
    const bool begun = Begin();
    m_ended = true;
    // Ending the painter finishes the output, so it comes before the commit. If opening or ending
    // failed, the commit is skipped and the reset below discards the temporary file.
    bool written = begun && m_device->painter.end();
    if (m_device->file != nullptr)
        written = written && m_device->file->commit();
    m_device.reset();
    return written ? TRUE : FALSE;
}

BOOL CPrinterDC::AbortDoc()
{
    if (m_ended)
        return FALSE;
    m_ended = true;
    if (m_device != nullptr && m_device->painter.isActive()) {
        if (auto* qprinter = dynamic_cast<QPrinter*>(m_device->device.get()))
            qprinter->abort();
        m_device->painter.end();
    }
    // A save file never committed takes its temporary file with it.
    m_device.reset();
    return TRUE;
}

int CPrinterDC::GetDeviceCaps(int index) const
{
    return PrinterDeviceCaps(m_printer, index);
}

void CPrinterDC::Paint(const std::function<void(QPainter&)>& draw)
{
    if (!Begin())
        return;
    QPainter& painter = m_device->painter;
    // One painter serves every call, so what the set-up changes must not carry over to the next
    // drawing.
    painter.save();
    PaintSetUp(draw, painter);
    painter.restore();
}
