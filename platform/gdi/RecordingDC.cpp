/*
 * Stands in for a real device by computing text metrics from fixed numbers and appending a
 * TDrawCall to a list for each accepted drawing call. The drawing methods go through Record,
 * directly or by way of RecordRect, which copies the current drawing state first; the method then
 * fills in its own arguments. Calls rejected for missing or unusable arguments leave no entry.
 * CallsOf and DrawnTexts return filtered copies in drawing order.
 */
#include "platform/gdi/RecordingDC.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <ostream>

namespace {

// The names are indexed by the enum value, so the table must follow the order of EDrawOp, and a
// new operation needs its name at the same position.
const char* OpName(EDrawOp op)
{
    static const char* const kNames[] = {"Line", "Rectangle", "Polygon", "FillSolidRect", "Draw3dRect", "DrawText",
                                         "DrawImage", "Polyline", "Ellipse", "RoundRect", "FillRect", "DrawFocusRect",
                                         "FillRgn", "FrameRgn", "TextOut", "BitBlt", "TransparentBlt", "DrawBitmap", "Arc"};
    return kNames[static_cast<int>(op)];
}

CRect Normalized(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const TDrawCall& call)
{
    out << OpName(call.op) << " rect(" << call.rect.left << "," << call.rect.top << "," << call.rect.right << "," << call.rect.bottom << ")";
    for (const CPoint& point : call.points)
        out << " (" << point.x << "," << point.y << ")";
    // Only the text operations print their format; the raster operation of a BitBlt or the style
    // of a DrawImage does not appear.
    if (call.op == EDrawOp::DrawText || call.op == EDrawOp::TextOut)
        out << " \"" << call.text.GetString() << "\" format 0x" << std::hex << call.format << std::dec;
    // std::hex stays in force on the stream, so it is set only after the pen's style and width and
    // undone at the end for the caller's later numbers.
    return out << " pen(" << call.pen.GetStyle() << "," << call.pen.GetWidth() << ",0x" << std::hex << call.pen.GetColor()
               << ") brush 0x" << call.brush.GetColor() << " color 0x" << call.color << "/0x" << call.color2 << std::dec;
}

int CRecordingDC::GetDeviceCaps(int index) const
{
    return index == LOGPIXELSX || index == LOGPIXELSY ? m_pixelsPerInch : 0;
}

std::unique_ptr<CDC> CRecordingDC::CreateCompatibleDC() const
{
    // The new context shares the metrics but starts with its own empty call list, so what is drawn
    // into it does not show up in this one's Calls.
    return std::make_unique<CRecordingDC>(m_charWidth, m_pixelsPerInch, m_printing);
}

int CRecordingDC::LineHeight() const
{
    const int height = std::abs(GetCurrentFont().GetLogFontRecord().lfHeight);
    return height != 0 ? height : kDefaultLineHeight;
}

BOOL CRecordingDC::GetTextMetrics(TEXTMETRIC& metrics) const
{
    const int height = LineHeight();
    metrics.tmHeight = height;
    metrics.tmDescent = height / 5;
    // Taking the ascent as the remainder keeps ascent plus descent equal to the height despite
    // integer division: 16 splits into 13 and 3.
    metrics.tmAscent = height - metrics.tmDescent;
    metrics.tmAveCharWidth = m_charWidth;
    return TRUE;
}

CSize CRecordingDC::GetTextExtent(const CString& text) const
{
    return CSize(TextWidth(text), LineHeight());
}

int CRecordingDC::DrawText(const CString& text, CRect& rect, UINT format)
{
    // The call is recorded before the base class lays out the text, because rect is passed by
    // reference and could be changed there. The entry must also be complete by then, since any
    // further recording may invalidate the reference.
    TDrawCall& call = Record(EDrawOp::DrawText);
    call.rect = rect;
    call.text = text;
    call.format = format;
    return CDC::DrawText(text, rect, format);
}

BOOL CRecordingDC::TextOut(int x, int y, const CString& text)
{
    TDrawCall& call = Record(EDrawOp::TextOut);
    call.points = {CPoint(x, y)};
    call.text = text;
    return TRUE;
}

// Stores the rectangle with its edges in order, so (10,10,0,0) is recorded as (0,0,10,10).
// DrawText, FillSolidRect and Draw3dRect bypass this and keep the rectangle exactly as given.
TDrawCall& CRecordingDC::RecordRect(EDrawOp op, const CRect& rect)
{
    TDrawCall& call = Record(op);
    call.rect = Normalized(rect);
    return call;
}

BOOL CRecordingDC::Rectangle(const CRect& rect)
{
    RecordRect(EDrawOp::Rectangle, rect);
    return TRUE;
}

BOOL CRecordingDC::Ellipse(const CRect& rect)
{
    RecordRect(EDrawOp::Ellipse, rect);
    return TRUE;
}

BOOL CRecordingDC::RoundRect(const CRect& rect, const CPoint& corner)
{
    RecordRect(EDrawOp::RoundRect, rect).points = {corner};
    return TRUE;
}

BOOL CRecordingDC::Arc(const CRect& rect, const CPoint& start, const CPoint& end)
{
    RecordRect(EDrawOp::Arc, rect).points = {start, end};
    return TRUE;
}

BOOL CRecordingDC::Polygon(const CPoint* points, int count)
{
    // Two points are enough here, although CreatePolygonRgn asks for three.
    if (points == nullptr || count < 2)
        return FALSE;
    Record(EDrawOp::Polygon).points.assign(points, points + count);
    return TRUE;
}

BOOL CRecordingDC::Polyline(const CPoint* points, int count)
{
    if (points == nullptr || count < 2)
        return FALSE;
    Record(EDrawOp::Polyline).points.assign(points, points + count);
    return TRUE;
}

void CRecordingDC::FillRect(const CRect& rect, const CBrush* brush)
{
    // A null brush draws nothing, and as there is no return value the only sign is the missing
    // entry.
    if (brush != nullptr)
        RecordRect(EDrawOp::FillRect, rect).fill = *brush;
}

void CRecordingDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    TDrawCall& call = Record(EDrawOp::FillSolidRect);
    call.rect = rect;
    call.color = color;
}

void CRecordingDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    TDrawCall& call = Record(EDrawOp::Draw3dRect);
    call.rect = rect;
    call.color = topLeft;
    call.color2 = bottomRight;
}

void CRecordingDC::DrawFocusRect(const CRect& rect)
{
    RecordRect(EDrawOp::DrawFocusRect, rect);
}

BOOL CRecordingDC::FillRgn(const CRgn* region, const CBrush* brush)
{
    if (region == nullptr || brush == nullptr)
        return FALSE;
    TDrawCall& call = Record(EDrawOp::FillRgn);
    // The region and brush are copied into the entry, so the caller may change or destroy its own
    // afterwards.
    call.region = *region;
    call.fill = *brush;
    return TRUE;
}

BOOL CRecordingDC::FrameRgn(const CRgn* region, const CBrush* brush, int width, int height)
{
    if (region == nullptr || brush == nullptr)
        return FALSE;
    TDrawCall& call = Record(EDrawOp::FrameRgn);
    call.region = *region;
    call.fill = *brush;
    // The frame's thickness travels in points as a single (width, height) pair, not as a position.
    call.points = {CPoint(width, height)};
    return TRUE;
}

BOOL CRecordingDC::BitBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, DWORD rop)
{
    if (source == nullptr)
        return FALSE;
    TDrawCall& call = Record(EDrawOp::BitBlt);
    call.rect = CRect(CPoint(x, y), CSize(width, height));
    call.points = {CPoint(xSource, ySource)};
    // The raster operation uses the format field; the source's bitmap is not noted, so bitmapId
    // stays 0, unlike in TransparentBlt.
    call.format = rop;
    return TRUE;
}

BOOL CRecordingDC::TransparentBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, COLORREF transparent)
{
    if (source == nullptr)
        return FALSE;
    TDrawCall& call = Record(EDrawOp::TransparentBlt);
    call.rect = CRect(CPoint(x, y), CSize(width, height));
    call.points = {CPoint(xSource, ySource)};
    call.color = transparent;
    const CBitmap* bitmap = source->GetCurrentBitmap();
    // The id is taken at the time of the call, because the source may have another bitmap selected
    // later; 0 means that none was selected.
    call.bitmapId = bitmap != nullptr ? bitmap->GetResourceId() : 0;
    return TRUE;
}

BOOL CRecordingDC::DrawImage(const CImageList& images, int image, const CPoint& point, UINT style)
{
    // There is no check for an empty list or an image index out of range; CImageList::Draw filters
    // out empty lists before it gets here.
    TDrawCall& call = Record(EDrawOp::DrawImage);
    call.bitmapId = images.GetBitmapId();
    call.image = image;
    call.points = {point};
    call.format = style;
    return TRUE;
}

BOOL CRecordingDC::DrawBitmap(const CBitmap& bitmap, const CRect& rect)
{
    if (bitmap.IsEmpty())
        return FALSE;
    TDrawCall& call = RecordRect(EDrawOp::DrawBitmap, rect);
    call.bitmapId = bitmap.GetResourceId();
    return TRUE;
}

void CRecordingDC::DrawLine(const CPoint& from, const CPoint& to)
{
    Record(EDrawOp::Line).points = {from, to};
}

std::vector<TDrawCall> CRecordingDC::CallsOf(EDrawOp op) const
{
    // The entries are copied, so the result outlives Clear and later drawing.
    std::vector<TDrawCall> calls;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(calls), [op](const TDrawCall& call) { return call.op == op; });
    return calls;
}

std::vector<TDrawCall> CRecordingDC::DrawnTexts() const
{
    std::vector<TDrawCall> calls = CallsOf(EDrawOp::DrawText);
    // With DT_CALCRECT the text is only measured, yet DrawText records it like any other call, so
    // those entries are dropped here.
    std::erase_if(calls, [](const TDrawCall& call) { return (call.format & DT_CALCRECT) != 0; });
    return calls;
}

// Appends an entry holding the present drawing state and returns it for the caller to complete.
// The reference points into m_calls and holds only until the next Record or Clear, because the
// vector may move its elements when it grows.
TDrawCall& CRecordingDC::Record(EDrawOp op)
{
    TDrawCall& call = m_calls.emplace_back();
    call.op = op;
    call.pen = GetCurrentPen();
    call.brush = GetCurrentBrush();
    call.font = GetCurrentFont();
    call.bkMode = GetBkMode();
    call.bkColor = GetBkColor();
    call.textColor = GetTextColor();
    call.textAlign = GetTextAlign();
    call.polyFillMode = GetPolyFillMode();
    call.viewportOrg = GetViewportOrg();
    call.clip = GetClipRegion();
    return call;
}
