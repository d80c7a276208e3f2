#pragma once
// The device context on US Letter portrait PDF pages without margins: printing, at a
// resolution of 600 dots per inch unless told otherwise. Drawing goes on the first page until
// a second StartPage begins a new one. The file is written when the device ends (EndDoc or
// destruction).

#include "platform/qt/PainterDC.h"

#include <memory>

class CPdfDC : public CPainterDC {
public:
    explicit CPdfDC(const CString& path, int resolution = 600);
    ~CPdfDC() override;

    BOOL IsPrinting() const override { return TRUE; }
    int GetDeviceCaps(int index) const override;
    const QImage* SourceImage() const override { return nullptr; }
    BOOL EndDoc();
    // The first call draws on the first page; every later one begins a new page.
    BOOL StartPage();
    BOOL EndPage();

protected:
    void Paint(const std::function<void(QPainter&)>& draw) override;

private:
    struct TPage;
    std::unique_ptr<TPage> m_page;
    int m_pagesStarted = 0;
};
