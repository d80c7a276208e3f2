/*
 * Answers device capability queries from a printer's paper, margins and resolution.
 */
#include "platform/wnd/Printer.h"

#include "platform/gdi/DC.h"

#include <cmath>

int PrinterDeviceCaps(const TPrinterSettings& printer, int index)
{
    // Points are 1/72 inch: 612 at 600 dpi give 5100 units.
    const auto units = [&printer](double points) { return static_cast<int>(std::lround(points * printer.resolution / 72.0)); };
    // Landscape swaps the paper's sides but not the margins, which already describe the page as
    // printed.
    const double width = printer.landscape ? printer.paper.height : printer.paper.width;
    const double height = printer.landscape ? printer.paper.width : printer.paper.height;
    const double* margins = printer.margins;
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return printer.resolution;
    case PHYSICALWIDTH: return units(width);
    case PHYSICALHEIGHT: return units(height);
    case PHYSICALOFFSETX: return units(margins[0]);
    case PHYSICALOFFSETY: return units(margins[1]);
    // Subtracting the rounded values makes margins and printable area add up exactly to the
    // physical width.
    case HORZRES: return units(width) - units(margins[0]) - units(margins[2]);
    case VERTRES: return units(height) - units(margins[1]) - units(margins[3]);
    default: return 0;
    }
}
