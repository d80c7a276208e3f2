#pragma once
// The device context of a printer (Printer.h): a system printer through Qt's print support, or
// the PDF printer, which writes through a temporary file beside its file that takes the file's
// name at EndDoc, so that a job aborted or failed leaves no file. Pages are the printer's
// paper at its resolution, drawn from the corner of the printable area. Drawing goes on the
// first page until a second StartPage begins a new one; the document ends with EndDoc or the
// device's destruction.

#include "platform/qt/PainterDC.h"
#include "platform/wnd/Printer.h"

#include <memory>

class CPrinterDC : public CPainterDC {
public:
    explicit CPrinterDC(const TPrinterSettings& printer);
    ~CPrinterDC() override;

    BOOL IsPrinting() const override { return TRUE; }
    int GetDeviceCaps(int index) const override;
    const QImage* SourceImage() const override { return nullptr; }
    // Names the document (before anything is drawn); 0 when the printer or its file cannot be
    // opened.
    int StartDoc(LPCTSTR name) override;
    // The first call draws on the first page; every later one begins a new page.
    BOOL StartPage() override;
    BOOL EndPage() override;
    BOOL EndDoc() override;
    BOOL AbortDoc() override;

protected:
    void Paint(const std::function<void(QPainter&)>& draw) override;

private:
    struct TDevice;
    // Opens the printer on first need; false when it cannot be or the document has ended.
    bool Begin();

    TPrinterSettings m_printer;
    CString m_title;
    std::unique_ptr<TDevice> m_device;
    int m_pagesStarted = 0;
    bool m_ended = false;
};
