#pragma once
// The device context on an image: a memory device (drawing into the bitmap selected into it),
// an image of its own, or an image it is given (a window's back buffer). Not printing; 96
// logical pixels per inch unless told otherwise.

#include "platform/qt/PainterDC.h"

#include <memory>

class CImageDC : public CPainterDC {
public:
    // A memory device: it draws into the bitmap selected into it.
    explicit CImageDC(int pixelsPerInch = 96);
    // A white image of its own of that size.
    explicit CImageDC(CSize size, int pixelsPerInch = 96);
    // The image, which must outlive the device; while it is null the device draws nothing.
    explicit CImageDC(QImage* image, int pixelsPerInch = 96);
    ~CImageDC() override;

    const QImage* SourceImage() const override;
    // The image it draws into (NULL for a memory device without a bitmap), for a device that
    // draws on it too.
    QImage* TargetImage() const { return Target(); }
    // The pixel of the target (for tests and probes); 0xFFFFFFFF outside it.
    COLORREF GetPixel(int x, int y) const;
    // HORZRES and VERTRES answer these, when set (the screen).
    void SetResolutionSize(CSize size) { m_resolutionSize = size; }
    int GetDeviceCaps(int index) const override;

protected:
    void Paint(const std::function<void(QPainter&)>& draw) override;

private:
    QImage* Target() const;

    std::unique_ptr<QImage> m_ownImage;
    QImage* m_image = nullptr;
    mutable std::unique_ptr<QImage> m_bitmapView;  // the selected bitmap's pixels as an image
    mutable const void* m_bitmapViewOf = nullptr;
    CSize m_resolutionSize;
};

// A measuring device for the screen at 96 dpi that needs no display; HORZRES and VERTRES are
// those of the first monitor of the user interface.
std::unique_ptr<CDC> CreateScreenDC();
// Makes CreateScreenDC the process's screen device (OpenScreenDC): the program does so when
// it starts, the Qt test programs before their tests.
void InstallScreenDC();
