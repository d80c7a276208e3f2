#pragma once
// The PDF printer's device on a file: US Letter portrait pages without margins, at a resolution
// of 600 dots per inch unless told otherwise.

#include "platform/qt/PrinterDC.h"

class CPdfDC : public CPrinterDC {
public:
    explicit CPdfDC(const CString& path, int resolution = 600);
};
