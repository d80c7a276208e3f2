#pragma once
// The printer a job goes to: a system printer by name, or the PDF printer that writes a file.
// Its device answers the printer's resolution and its paper in device units: the physical
// page, the unprintable margins and the printable area inside them.

#include "platform/mfc/String.h"

#include <string>

// The name under which the PDF printer is offered; it is always there.
inline constexpr const char* kPdfPrinterName = "Print to File (PDF)";

struct TPaper {
    CString name = "Letter";
    // Portrait, in points (1/72 inch).
    double width = 612.0;
    double height = 792.0;
};

struct TPrinterSettings {
    CString name = kPdfPrinterName;
    std::string pdfPath;  // the PDF printer's file (UTF-8); empty until one is chosen
    TPaper paper;
    bool landscape = false;
    int resolution = 600;  // dots per inch
    int copies = 1;
    // The unprintable margins of the page as printed, in points: left, top, right, bottom.
    double margins[4] = {0, 0, 0, 0};

    bool IsPdf() const { return name == kPdfPrinterName; }
};

// LOGPIXELSX/Y, PHYSICALWIDTH/HEIGHT, PHYSICALOFFSETX/Y and HORZRES/VERTRES of the printer's
// device; 0 for other indexes.
int PrinterDeviceCaps(const TPrinterSettings& printer, int index);
