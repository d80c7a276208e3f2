/*
 * Measures and draws a typeset equation as a tree in which parents ask their children for sizes
 * and place them by these. Sizes carry a descent, so a row can line its parts up although a
 * fraction reaches below it. Drawing measures the subtree again on the same device, so a node's
 * rectangle must have the size GetSizePixels gives there. The tree must be built before SetFormat
 * is called on its root: the setters for children do not hand the format on, and a node without
 * one leaves sizes untouched and draws nothing.
 */
#include "reports/equations/GraphicExpression.h"

#include "framework/drawing/DeviceGeometry.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/FontCollection.h"
#include "platform/gdi/ScreenDC.h"
#include "reports/equations/GraphicExpressionFormat.h"

#include <algorithm>

namespace {

// The row bottom lies descent units above the lower edge, and Above is the part over it. A
// fraction 41 high with a descent of 10 rises 31 above the row.
struct TPixelSize {
    int width = 0;
    int height = 0;
    int descent = 0;
    int Above() const { return height - descent; }
};

struct TInchSize {
    double width = 0.0;
    double height = 0.0;
    double descent = 0.0;
};

// A child that could not be built measures as nothing.
TPixelSize PixelsOf(CGraphicExpression* expression, CDC* dc)
{
    CSize size;
    int descent = 0;
    if (expression != nullptr)
        expression->GetSizePixels(dc, size, descent);
    return {size.cx, size.cy, descent};
}

TInchSize InchesOf(CGraphicExpression* expression)
{
    TInchSize size;
    if (expression != nullptr)
        expression->GetSizeInches(size.width, size.height, size.descent);
    return size;
}

void DrawChild(CGraphicExpression* expression, CDC* dc, int left, int top, const TPixelSize& size)
{
    // The rectangle has exactly the child's measured size, which radicals and brackets rely on
    // because they place their parts from its right and bottom edges.
    if (expression != nullptr)
        expression->Draw(dc, CRect(left, top, left + size.width, top + size.height));
}

// The extent of a text in the font, on the device; the device's font is put back.
CSize TextExtentIn(CDC* dc, const CFont* font, const CString& text)
{
    const CFont previous = dc->SelectObject(*font);
    const CSize extent = dc->GetTextExtent(text);
    dc->SelectObject(previous);
    return extent;
}

} // namespace

void CGraphicExpression::SetFormat(CGraphicExpressionFormat* format)
{
    m_format = format;
}

const CFont* CGraphicExpression::EquationFont(CDC* dc) const
{
    // Callers check m_format first. The font is made for this device, so it must not be carried
    // over to another.
    return GetEquationFontCache().GetFont(*m_format->m_equationFont.GetLogFont(dc), TRUE);
}

CTextExpression::CTextExpression(const CString& text) : m_text(text), m_graphicText(text, nullptr, nullptr)
{
}

void CTextExpression::GetSizePixels(CDC* dc, CSize& size, int& descent)
{
    if (m_format == nullptr || dc == nullptr)
        return;
    m_graphicText.m_dc = dc;
    m_graphicText.SetFont(const_cast<CFont*>(EquationFont(dc)));
    size = CSize(m_graphicText.GetWidth(), m_graphicText.GetHeight());
    descent = 0;
}

// The width is measured in screen pixels and divided by the horizontal resolution: 48 pixels at 96
// per inch give 0.5. The height comes from the font's own size in inches, not from the pixels.
void CTextExpression::GetSizeInches(double& width, double& height, double& descent)
{
    const std::unique_ptr<CDC> screen = OpenScreenDC();
    const int pixelsPerInch = GetPixelsPerInch(screen.get()).cx;
    if (m_format == nullptr || pixelsPerInch == 0)
        return;
    CSize size;
    int pixelDescent = 0;
    GetSizePixels(screen.get(), size, pixelDescent);
    // The screen device ends with this call, so the text must not keep a pointer to it.
    m_graphicText.m_dc = nullptr;
    width = static_cast<double>(size.cx) / pixelsPerInch;
    height = m_format->m_equationFont.GetHeightInches();
    descent = 0.0;
}

void CTextExpression::Draw(CDC* dc, const RECT& rect)
{
    if (m_format == nullptr || dc == nullptr)
        return;
    m_graphicText.m_dc = dc;
    m_graphicText.SetFont(const_cast<CFont*>(EquationFont(dc)));
    m_graphicText.m_textColor = m_format->m_color;
    m_graphicText.m_anchor = CGraphicText::anchorTopLeft;
    m_graphicText.DrawAt(rect.left, rect.top);
}

void CBinaryExpression::SetFormat(CGraphicExpressionFormat* format)
{
    CGraphicExpression::SetFormat(format);
    for (CGraphicExpression* child : {m_left.get(), m_right.get()}) {
        if (child != nullptr)
            child->SetFormat(format);
    }
}

void CBinaryExpression::SetOperands(std::unique_ptr<CGraphicExpression> left, std::unique_ptr<CGraphicExpression> right)
{
    if (left != nullptr)
        m_left = std::move(left);
    if (right != nullptr)
        m_right = std::move(right);
}

// The greatest rise above the row and the greatest descent below it are found separately and then
// added. A name and an operator 20 high beside a fraction 41 high with descent 10 give 31 above
// and 10 below, so 41.
void CBinaryExpression::GetSizePixels(CDC* dc, CSize& size, int& descent)
{
    if (m_format == nullptr || dc == nullptr)
        return;
    const TPixelSize left = PixelsOf(m_left.get(), dc);
    const TPixelSize right = PixelsOf(m_right.get(), dc);
    const CSize op = TextExtentIn(dc, EquationFont(dc), m_operatorText);
    const int above = std::max({left.Above(), static_cast<int>(op.cy), right.Above()});
    // A fraction with an empty denominator can give a negative descent; the 0 keeps the row from
    // ending above the operator's bottom.
    descent = std::max({0, left.descent, right.descent});
    size = CSize(left.width + op.cx + right.width, above + descent);
}

void CBinaryExpression::GetSizeInches(double& width, double& height, double& descent)
{
    if (m_format == nullptr)
        return;
    double opWidth = 0.0;
    double opHeight = 0.0;
    m_format->m_equationFont.GetScreenTextExtent(m_operatorText, &opWidth, &opHeight);
    const TInchSize left = InchesOf(m_left.get());
    const TInchSize right = InchesOf(m_right.get());
    const double above = std::max({left.height - left.descent, opHeight, right.height - right.descent});
    descent = std::max({0.0, left.descent, right.descent});
    width = left.width + opWidth + right.width;
    height = above + descent;
}

void CBinaryExpression::Draw(CDC* dc, const RECT& rect)
{
    if (m_format == nullptr || dc == nullptr)
        return;
    CSize size;
    int ownDescent = 0;
    GetSizePixels(dc, size, ownDescent);
    // Each part's top is this line less its own rise. In a row 41 high with descent 10 it lies 31
    // below rect.top, so a name 20 high starts 11 below rect.top.
    const int rowBottom = rect.top + size.cy - ownDescent;
    const TPixelSize left = PixelsOf(m_left.get(), dc);
    const TPixelSize right = PixelsOf(m_right.get(), dc);
    const CFont* font = EquationFont(dc);
    const CSize op = TextExtentIn(dc, font, m_operatorText);

    DrawChild(m_left.get(), dc, rect.left, rowBottom - left.Above(), left);
    CRect box(rect.left + left.width, rowBottom - op.cy, rect.left + left.width + op.cx, rowBottom);
    const CFont previous = dc->SelectObject(*font);
    dc->DrawText(m_operatorText, box, DT_CENTER | DT_SINGLELINE);
    dc->SelectObject(previous);
    DrawChild(m_right.get(), dc, box.right, rowBottom - right.Above(), right);
}

// The left operand is the numerator, the right one the denominator. The descent sets the row
// bottom half the font height below the bar: with both parts 20 high and a font height of 20, the
// height is 41 and the descent 20 - 10 = 10.
void CDivisionExpression::GetSizePixels(CDC* dc, CSize& size, int& descent)
{
    if (m_format == nullptr || dc == nullptr)
        return;
    const TPixelSize numerator = PixelsOf(m_left.get(), dc);
    const TPixelSize denominator = PixelsOf(m_right.get(), dc);
    size = CSize(std::max(numerator.width, denominator.width), numerator.height + 1 + denominator.height);
    descent = denominator.height - m_format->m_equationFont.GetLogFont(dc)->lfHeight / 2;
}

void CDivisionExpression::GetSizeInches(double& width, double& height, double& descent)
{
    if (m_format == nullptr)
        return;
    const TInchSize numerator = InchesOf(m_left.get());
    const TInchSize denominator = InchesOf(m_right.get());
    width = std::max(numerator.width, denominator.width);
    height = numerator.height + denominator.height;
    descent = denominator.height - m_format->m_equationFont.GetHeightInches() / 2.0;
}

void CDivisionExpression::Draw(CDC* dc, const RECT& rect)
{
    if (m_format == nullptr || dc == nullptr)
        return;
    CSize size;
    int descent = 0;
    GetSizePixels(dc, size, descent);
    const TPixelSize numerator = PixelsOf(m_left.get(), dc);
    const TPixelSize denominator = PixelsOf(m_right.get(), dc);
    // The narrower part is centred on the wider one: 30 units in a fraction 50 wide start 10 from
    // the left.
    DrawChild(m_left.get(), dc, rect.left + (size.cx - numerator.width) / 2, rect.top, numerator);
    DrawLine(dc, rect.left, rect.top + numerator.height + 1, rect.left + size.cx, rect.top + numerator.height + 1,
             m_format->m_color, PS_SOLID, 1);
    DrawChild(m_right.get(), dc, rect.left + (size.cx - denominator.width) / 2, rect.top + numerator.height + 2, denominator);
}

void CSquareRootExpression::SetFormat(CGraphicExpressionFormat* format)
{
    CGraphicExpression::SetFormat(format);
    if (m_radicand != nullptr)
        m_radicand->SetFormat(format);
}

void CSquareRootExpression::SetRadicand(std::unique_ptr<CGraphicExpression> radicand)
{
    if (radicand != nullptr)
        m_radicand = std::move(radicand);
}

// The sign adds 0.4 of the radicand's height to the width, and the bar adds 0.05 inch to the
// height. A radicand of 50 by 20 at 100 units per inch gives 58 by 25. The descent is unchanged
// because the extra height is on top.
void CSquareRootExpression::GetSizePixels(CDC* dc, CSize& size, int& descent)
{
    if (m_format == nullptr || dc == nullptr || m_radicand == nullptr)
        return;
    const TPixelSize radicand = PixelsOf(m_radicand.get(), dc);
    size = CSize(radicand.width + TruncToDeviceUnits(0.4 * radicand.height),
                 radicand.height + TruncToDeviceUnits(0.05 * GetPixelsPerInch(dc).cy));
    descent = radicand.descent;
}

void CSquareRootExpression::GetSizeInches(double& width, double& height, double& descent)
{
    if (m_format == nullptr || m_radicand == nullptr)
        return;
    const TInchSize radicand = InchesOf(m_radicand.get());
    width = radicand.width + 0.4 * radicand.height;
    height = radicand.height + 0.05;
    descent = radicand.descent;
}

void CSquareRootExpression::Draw(CDC* dc, const RECT& rect)
{
    if (m_format == nullptr || dc == nullptr || m_radicand == nullptr)
        return;
    const TPixelSize radicand = PixelsOf(m_radicand.get(), dc);
    // The radicand sits against the right and bottom edges. What the rectangle leaves over at the
    // left becomes the sign and at the top the gap for the bar, so a rectangle of another size
    // would distort both.
    const int radicandLeft = rect.right - radicand.width;
    const int radicandTop = rect.bottom - radicand.height;
    DrawChild(m_radicand.get(), dc, radicandLeft, radicandTop, radicand);
    const int gap = radicandTop - rect.top;
    const int sign = radicandLeft - rect.left;
    const int height = rect.bottom - rect.top;
    const int barY = rect.top + gap / 2;
    // The pen goes from the bar's right end to the radicand, down to the foot, up to the peak of
    // the hook and out to its left tip. With a sign 20 wide, the foot is 10 and the peak 4 from
    // the left edge.
    const CPoint outline[] = {
        {rect.right, barY},
        {radicandLeft, barY},
        {rect.left + sign / 2, rect.bottom},
        {rect.left + TruncToDeviceUnits(0.2 * sign), rect.top + TruncToDeviceUnits(0.6 * height)},
        {rect.left, rect.top + TruncToDeviceUnits(0.7 * height)},
    };
    const CPen previous = dc->SelectObject(CPen(PS_SOLID, 1, m_format->m_color));
    dc->Polyline(outline, 5);
    dc->SelectObject(previous);
}

void CEnclosingExpression::SetFormat(CGraphicExpressionFormat* format)
{
    CGraphicExpression::SetFormat(format);
    if (m_inner != nullptr)
        m_inner->SetFormat(format);
}

void CEnclosingExpression::SetInner(std::unique_ptr<CGraphicExpression> inner)
{
    if (inner == nullptr)
        return;
    m_inner = std::move(inner);
    // The kept inch sizes belong to the expression just replaced, so the next request has to
    // measure again.
    m_measured = false;
}

void CEnclosingExpression::GetSizePixels(CDC* dc, CSize& size, int& descent)
{
    if (m_format == nullptr || dc == nullptr)
        return;
    const TPixelSize inner = PixelsOf(m_inner.get(), dc);
    // Each bracket's width is converted to units before it is doubled, so the total agrees with
    // the two equal brackets Draw places. An inner part 30 wide and 40 high gives 10 + 30 + 10 =
    // 50.
    size = CSize(inner.width + 2 * TruncToDeviceUnits(0.25 * inner.height), inner.height);
    descent = inner.descent;
}

void CEnclosingExpression::GetSizeInches(double& width, double& height, double& descent)
{
    if (m_format == nullptr)
        return;
    if (!m_measured) {
        const TInchSize inner = InchesOf(m_inner.get());
        m_width = inner.width + 0.5 * inner.height;
        m_height = inner.height;
        m_descent = inner.descent;
        m_measured = true;
    }
    width = m_width;
    height = m_height;
    descent = m_descent;
}

void CEnclosingExpression::Draw(CDC* dc, const RECT& rect)
{
    if (m_format == nullptr || dc == nullptr)
        return;
    const TPixelSize inner = PixelsOf(m_inner.get(), dc);
    const int bracketWidth = TruncToDeviceUnits(0.25 * inner.height);
    const int innerLeft = rect.left + bracketWidth;
    const int closingLeft = innerLeft + inner.width;
    if (m_inner != nullptr)
        m_inner->Draw(dc, CRect(innerLeft, rect.top, closingLeft, rect.bottom));
    // The pen is 1/288 inch wide but at least one unit: 600 units per inch give 2, while 96 would
    // give 0.
    const int penWidth = std::max(1, GetPixelsPerInch(dc).cy / 288);
    // An empty bracket text becomes '?', for which DrawBracket has no stroke, so that side stays
    // blank but keeps its width.
    DrawBracket(dc, CRect(rect.left, rect.top, innerLeft, rect.bottom), m_opening.IsEmpty() ? '?' : m_opening[0], penWidth);
    DrawBracket(dc, CRect(closingLeft, rect.top, closingLeft + bracketWidth, rect.bottom), m_closing.IsEmpty() ? '?' : m_closing[0],
                penWidth);
}

void CEnclosingExpression::DrawBracket(CDC* dc, CRect box, char bracket, int penWidth) const
{
    FitRectToAspect(box, 0.15);
    box.top += 3 * penWidth;
    box.bottom -= 3 * penWidth;
    const int quarter = box.Height() / 4;
    const int upper = box.top + quarter;
    const int lower = box.bottom - quarter;
    // Each bracket as the pen travels: from its top end down its side to its bottom end.
    struct TStroke {
        char bracket;
        bool openSide;   // the bracket's back is on the left
        bool square;
    };
    static constexpr TStroke kStrokes[] = {{'(', true, false}, {')', false, false}, {'[', true, true}, {']', false, true}};
    const auto* stroke = std::find_if(std::begin(kStrokes), std::end(kStrokes), [bracket](const TStroke& s) { return s.bracket == bracket; });
    if (stroke == std::end(kStrokes))
        return;
    const int back = stroke->openSide ? box.left : box.right;
    const int tips = stroke->openSide ? box.right : box.left;
    // A round bracket slants over its top and bottom quarters, while a square one turns at the
    // very ends. In a box 40 high the round back runs from 10 to 30, the square one from 0 to 40.
    const int cornerTop = stroke->square ? box.top : upper;
    const int cornerBottom = stroke->square ? box.bottom : lower;
    const CPen previous = dc->SelectObject(CPen(PS_SOLID, penWidth, m_format->m_color));
    dc->MoveTo(tips, box.top);
    dc->LineTo(back, cornerTop);
    dc->LineTo(back, cornerBottom);
    dc->LineTo(tips, box.bottom);
    // LineTo leaves out its end point, so the last stroke is drawn back from the bottom tip to set
    // the pixel there.
    dc->LineTo(back, cornerBottom);
    dc->SelectObject(previous);
}
