#pragma once
// A device context without a device, for tests: it has fixed, known font metrics and records
// every drawing call together with the drawing state at the time of the call.
//
// Metrics: every character is charWidth pixels wide; a line is as high as the selected
// font's |lfHeight| (16 pixels for the default font of height 0). Word breaks happen at
// blanks; a word wider than the rectangle stands on a line of its own.

#include "platform/gdi/DC.h"

#include <iosfwd>
#include <vector>

enum class EDrawOp { Line, Rectangle, Polygon, FillSolidRect, Draw3dRect, DrawText, DrawImage };

struct TDrawCall {
    EDrawOp op = EDrawOp::Line;
    CRect rect;                  // Rectangle, FillSolidRect, Draw3dRect; DrawText: the rectangle passed in
    std::vector<CPoint> points;  // Line: from and to; Polygon: the vertices; DrawImage: the position
    CString text;                // DrawText
    UINT format = 0;             // DrawText
    COLORREF color = 0;          // FillSolidRect; Draw3dRect: top-left
    COLORREF color2 = 0;         // Draw3dRect: bottom-right
    UINT bitmapId = 0;           // DrawImage
    int image = -1;              // DrawImage
    CPen pen;
    CBrush brush;
    CFont font;
    int bkMode = OPAQUE;
    COLORREF textColor = 0;
};

std::ostream& operator<<(std::ostream& out, const TDrawCall& call);

class CRecordingDC : public CDC {
public:
    static constexpr int kDefaultLineHeight = 16;

    explicit CRecordingDC(int charWidth = 8, int pixelsPerInch = 96) : m_charWidth(charWidth), m_pixelsPerInch(pixelsPerInch) {}

    int GetDeviceCaps(int index) const override;
    BOOL GetTextMetrics(TEXTMETRIC& metrics) const override;
    CSize GetTextExtent(const CString& text) const override;
    int DrawText(const CString& text, CRect& rect, UINT format) override;
    BOOL Rectangle(const CRect& rect) override;
    BOOL Polygon(const CPoint* points, int count) override;
    void FillSolidRect(const CRect& rect, COLORREF color) override;
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) override;
    BOOL DrawImage(const CImageList& images, int image, const CPoint& point) override;

    const std::vector<TDrawCall>& Calls() const { return m_calls; }
    std::vector<TDrawCall> CallsOf(EDrawOp op) const;
    // The DrawText calls that drew (not those that only measured).
    std::vector<TDrawCall> DrawnTexts() const;
    void Clear() { m_calls.clear(); }

    // The lines the text is laid out in for a rectangle of that width.
    std::vector<CString> LayoutLines(const CString& text, int width, UINT format) const;
    int LineHeight() const;

protected:
    void DrawLine(const CPoint& from, const CPoint& to) override;

private:
    TDrawCall& Record(EDrawOp op);
    int TextWidth(const CString& text) const { return text.GetLength() * m_charWidth; }

    int m_charWidth;
    int m_pixelsPerInch;
    std::vector<TDrawCall> m_calls;
};
