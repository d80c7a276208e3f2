#pragma once
// A device context without a device, for tests: it has fixed, known font metrics and records
// every drawing call together with the drawing state at the time of the call.
//
// Metrics: every character is charWidth pixels wide; a line is as high as the selected
// font's |lfHeight| (16 pixels for the default font of height 0). DrawText lays text out by
// the shared rule and is recorded as one call.

#include "platform/gdi/DC.h"

#include <iosfwd>
#include <vector>

enum class EDrawOp {
    Line, Rectangle, Polygon, FillSolidRect, Draw3dRect, DrawText, DrawImage,
    Polyline, Ellipse, RoundRect, FillRect, DrawFocusRect, FillRgn, FrameRgn, TextOut, BitBlt, TransparentBlt, DrawBitmap,
    Arc
};

struct TDrawCall {
    EDrawOp op = EDrawOp::Line;
    CRect rect;                  // the rectangle drawn; DrawText: the rectangle passed in; blits: the target
    std::vector<CPoint> points;  // Line: from and to; Polygon, Polyline: the vertices; DrawImage, TextOut: the position;
                                 // RoundRect: the corner; blits: the source point; Arc: start and end
    CString text;                // DrawText, TextOut
    UINT format = 0;             // DrawText: the format; DrawImage: the style; BitBlt: the raster operation
    COLORREF color = 0;          // FillSolidRect; Draw3dRect: top-left; TransparentBlt: the transparent colour
    COLORREF color2 = 0;         // Draw3dRect: bottom-right
    UINT bitmapId = 0;           // DrawImage, DrawBitmap
    int image = -1;              // DrawImage
    CBrush fill;                 // FillRect, FillRgn, FrameRgn: the brush given
    CRgn region;                 // FillRgn, FrameRgn
    CPen pen;
    CBrush brush;
    CFont font;
    int bkMode = OPAQUE;
    COLORREF bkColor = 0;
    COLORREF textColor = 0;
    UINT textAlign = 0;
    int polyFillMode = ALTERNATE;
    CPoint viewportOrg;
    std::optional<CRgn> clip;
};

std::ostream& operator<<(std::ostream& out, const TDrawCall& call);

class CRecordingDC : public CDC {
public:
    static constexpr int kDefaultLineHeight = 16;

    explicit CRecordingDC(int charWidth = 8, int pixelsPerInch = 96, bool printing = false)
        : m_charWidth(charWidth), m_pixelsPerInch(pixelsPerInch), m_printing(printing)
    {
    }

    int GetDeviceCaps(int index) const override;
    BOOL IsPrinting() const override { return m_printing ? TRUE : FALSE; }
    std::unique_ptr<CDC> CreateCompatibleDC() const override;
    BOOL GetTextMetrics(TEXTMETRIC& metrics) const override;
    CSize GetTextExtent(const CString& text) const override;
    int DrawText(const CString& text, CRect& rect, UINT format) override;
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

    const std::vector<TDrawCall>& Calls() const { return m_calls; }
    std::vector<TDrawCall> CallsOf(EDrawOp op) const;
    // The DrawText calls that drew (not those that only measured).
    std::vector<TDrawCall> DrawnTexts() const;
    void Clear() { m_calls.clear(); }

    int LineHeight() const;

protected:
    void DrawLine(const CPoint& from, const CPoint& to) override;
    void DrawTextLine(const CString&, int, const CPoint&, const CRect*) override {}

private:
    TDrawCall& Record(EDrawOp op);
    TDrawCall& RecordRect(EDrawOp op, const CRect& rect);
    int TextWidth(const CString& text) const { return text.GetLength() * m_charWidth; }

    int m_charWidth;
    int m_pixelsPerInch;
    bool m_printing;
    std::vector<TDrawCall> m_calls;
};
