#pragma once
// The print preview's device on Qt: its attribute side is the printer (its resolution, paper
// and margins, and printing), its output the page's place on a window's image, scaled from
// the printer's physical page to that place and clipped to it. Internal to the Qt backend.

#include "platform/qt/PainterDC.h"
#include "platform/wnd/Printer.h"

class CPreviewDC : public CPainterDC {
public:
    // Draws nothing with an empty place or without an image.
    CPreviewDC(QImage* screen, const TPrinterSettings& printer, const CRect& page);

    BOOL IsPrinting() const override { return TRUE; }
    int GetDeviceCaps(int index) const override { return PrinterDeviceCaps(m_printer, index); }
    const QImage* SourceImage() const override { return nullptr; }

protected:
    void Paint(const std::function<void(QPainter&)>& draw) override;

private:
    void PaintPage(const std::function<void(QPainter&)>& draw, QPainter& painter);

    QImage* m_screen;
    TPrinterSettings m_printer;
    CRect m_page;
};
