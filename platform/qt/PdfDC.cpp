/*
 * Turns a path and a resolution into printer settings, with the path converted from Windows-1252
 * to UTF-8, for CPrinterDC.
 */
#include "platform/qt/PdfDC.h"

#include "platform/mfc/Windows1252.h"

namespace {

TPrinterSettings PdfPrinterOf(const CString& path, int resolution)
{
    TPrinterSettings printer;
    printer.pdfPath = Windows1252ToUtf8(path.str());
    printer.resolution = resolution;
    return printer;
}

} // namespace

CPdfDC::CPdfDC(const CString& path, int resolution) : CPrinterDC(PdfPrinterOf(path, resolution)) {}
