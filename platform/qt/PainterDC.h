#pragma once
// The device context on Qt's painter: every primitive of CDC drawn with the platform's pixel
// rules, fonts through the face substitution table, text from Windows-1252. A derived device
// gives the painter (an image, a PDF page) and its resolution.

#include "platform/gdi/DC.h"

#include <functional>

class QImage;
class QPainter;
struct TResolvedFont;

class CPainterDC : public CDC {
public:
    explicit CPainterDC(int pixelsPerInch) : m_pixelsPerInch(pixelsPerInch) {}

    int GetDeviceCaps(int index) const override;
    std::unique_ptr<CDC> CreateCompatibleDC() const override;
    BOOL GetTextMetrics(TEXTMETRIC& metrics) const override;
    CSize GetTextExtent(const CString& text) const override;
    BOOL TextOut(int x, int y, const CString& text) override;
    BOOL Rectangle(const CRect& rect) override;
    BOOL Ellipse(const CRect& rect) override;
    BOOL RoundRect(const CRect& rect, const CPoint& corner) override;
    BOOL Arc(const CRect& rect, const CPoint& start, const CPoint& end) override;
    BOOL Polygon(const CPoint* points, int count) override;
    BOOL Polyline(const CPoint* points, int count) override;
    void FillRect(const CRect& rect, const CBrush* brush) override;
    void FillSolidRect(const CRect& rect, COLORREF color) override;
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) override;
    void DrawFocusRect(const CRect& rect) override;
    BOOL FillRgn(const CRgn* region, const CBrush* brush) override;
    BOOL FrameRgn(const CRgn* region, const CBrush* brush, int width, int height) override;
    BOOL BitBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, DWORD rop) override;
    BOOL TransparentBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, COLORREF transparent) override;
    BOOL DrawImage(const CImageList& images, int image, const CPoint& point, UINT style = ILD_TRANSPARENT) override;
    BOOL DrawBitmap(const CBitmap& bitmap, const CRect& rect) override;

    // The pixels this device draws into; NULL when it has none (a PDF page, a memory device
    // without a bitmap).
    virtual const QImage* SourceImage() const = 0;

protected:
    int PixelsPerInch() const { return m_pixelsPerInch; }
    // Runs the drawing with a painter set up for the current state (viewport origin, clip);
    // nothing when the device has no target.
    virtual void Paint(const std::function<void(QPainter&)>& draw) = 0;
    void PaintSetUp(const std::function<void(QPainter&)>& draw, QPainter& painter);

    void DrawLine(const CPoint& from, const CPoint& to) override;
    void DrawTextLine(const CString& line, int underline, const CPoint& topLeft, const CRect* clip) override;

private:
    const TResolvedFont& Font() const;
    // The text's advance width in the current font, in device units; measured once a text.
    double TextWidth(const CString& text) const;
    void DrawTextAt(QPainter& painter, const CString& text, double x, double baseline, int underline);

    int m_pixelsPerInch;
};
