#include "platform/gdi/RecordingDC.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <ostream>

namespace {

const char* OpName(EDrawOp op)
{
    static const char* const kNames[] = {"Line", "Rectangle", "Polygon", "FillSolidRect", "Draw3dRect", "DrawText", "DrawImage"};
    return kNames[static_cast<int>(op)];
}

// The pieces between line ends ("\n", with a "\r" before it dropped); an empty text is one line.
std::vector<CString> SplitAtLineEnds(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (int end = text.Find('\n'); end >= 0; end = text.Find('\n', start)) {
        CString line = text.Mid(start, end - start);
        line.TrimRight('\r');
        lines.push_back(line);
        start = end + 1;
    }
    lines.push_back(text.Mid(start));
    return lines;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const TDrawCall& call)
{
    out << OpName(call.op) << " rect(" << call.rect.left << "," << call.rect.top << "," << call.rect.right << "," << call.rect.bottom << ")";
    for (const CPoint& point : call.points)
        out << " (" << point.x << "," << point.y << ")";
    if (call.op == EDrawOp::DrawText)
        out << " \"" << call.text.GetString() << "\" format 0x" << std::hex << call.format << std::dec;
    return out << " pen(" << call.pen.GetStyle() << "," << call.pen.GetWidth() << ",0x" << std::hex << call.pen.GetColor()
               << ") brush 0x" << call.brush.GetColor() << " color 0x" << call.color << "/0x" << call.color2 << std::dec;
}

int CRecordingDC::GetDeviceCaps(int index) const
{
    return index == LOGPIXELSX || index == LOGPIXELSY ? m_pixelsPerInch : 0;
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
    metrics.tmAscent = height - metrics.tmDescent;
    metrics.tmAveCharWidth = m_charWidth;
    return TRUE;
}

CSize CRecordingDC::GetTextExtent(const CString& text) const
{
    return CSize(TextWidth(text), LineHeight());
}

std::vector<CString> CRecordingDC::LayoutLines(const CString& text, int width, UINT format) const
{
    if (format & DT_SINGLELINE)
        return {text};
    const std::vector<CString> paragraphs = SplitAtLineEnds(text);
    if (!(format & DT_WORDBREAK))
        return paragraphs;
    std::vector<CString> lines;
    for (const CString& paragraph : paragraphs) {
        CString line;
        int start = 0;
        for (CString word = paragraph.Tokenize(" ", start); !word.IsEmpty(); word = paragraph.Tokenize(" ", start)) {
            const CString longer = line.IsEmpty() ? word : line + " " + word;
            if (!line.IsEmpty() && TextWidth(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

int CRecordingDC::DrawText(const CString& text, CRect& rect, UINT format)
{
    TDrawCall& call = Record(EDrawOp::DrawText);
    call.rect = rect;
    call.text = text;
    call.format = format;
    const std::vector<CString> lines = LayoutLines(text, rect.Width(), format);
    const int height = static_cast<int>(lines.size()) * LineHeight();
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const CString& line : lines)
            widest = std::max(widest, TextWidth(line));
        if (!(format & DT_WORDBREAK) || widest > rect.Width())
            rect.right = rect.left + widest;
        rect.bottom = rect.top + height;
    }
    return height;
}

BOOL CRecordingDC::Rectangle(const CRect& rect)
{
    Record(EDrawOp::Rectangle).rect = rect;
    return TRUE;
}

BOOL CRecordingDC::Polygon(const CPoint* points, int count)
{
    if (points == nullptr || count < 2)
        return FALSE;
    Record(EDrawOp::Polygon).points.assign(points, points + count);
    return TRUE;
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

BOOL CRecordingDC::DrawImage(const CImageList& images, int image, const CPoint& point)
{
    TDrawCall& call = Record(EDrawOp::DrawImage);
    call.bitmapId = images.GetBitmapId();
    call.image = image;
    call.points = {point};
    return TRUE;
}

void CRecordingDC::DrawLine(const CPoint& from, const CPoint& to)
{
    Record(EDrawOp::Line).points = {from, to};
}

std::vector<TDrawCall> CRecordingDC::CallsOf(EDrawOp op) const
{
    std::vector<TDrawCall> calls;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(calls), [op](const TDrawCall& call) { return call.op == op; });
    return calls;
}

std::vector<TDrawCall> CRecordingDC::DrawnTexts() const
{
    std::vector<TDrawCall> calls = CallsOf(EDrawOp::DrawText);
    std::erase_if(calls, [](const TDrawCall& call) { return (call.format & DT_CALCRECT) != 0; });
    return calls;
}

TDrawCall& CRecordingDC::Record(EDrawOp op)
{
    TDrawCall& call = m_calls.emplace_back();
    call.op = op;
    call.pen = GetCurrentPen();
    call.brush = GetCurrentBrush();
    call.font = GetCurrentFont();
    call.bkMode = GetBkMode();
    call.textColor = GetTextColor();
    return call;
}
