/*
 * Builds a typeset equation from formula text, one expression per output line, then measures and
 * draws it. SetEquation strips the markers, cuts the text into lines, parses each and turns its
 * term tree into expressions that share one format. Measuring and direct drawing hand that format
 * to the lines again first. Draw can go through a cached bitmap, which is rebuilt when the size,
 * colour or font height differs and dropped when the line texts change.
 */
#include "reports/equations/GraphicEquation.h"

#include "framework/util/StringEx.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "reports/equations/EquationParser.h"
#include "reports/equations/GraphicExpression.h"
#include "reports/equations/GraphicExpressionFormat.h"

#include <algorithm>

namespace {

using CTerm = CEquationParser::CTerm;

// Pixels of this colour are left out when the cached bitmap is copied to the target.
constexpr COLORREF kBitmapGround = RGB(255, 255, 255);

// '~' takes itself and the character after it out of the text (only itself at the end or
// before another '~').
CString WithoutMarkers(CString text)
{
    for (int at; (at = text.Find('~')) >= 0;) {
        const bool alone = at == text.GetLength() - 1 || text[at + 1] == '~';
        text.Delete(at, alone ? 1 : 2);
    }
    return text;
}

bool IsBlankName(const CTerm* term)
{
    if (term == nullptr || term->GetType() != CEquationParser::termVariable)
        return false;
    const CString& text = static_cast<const CEquationParser::CVariable*>(term)->m_text;
    return text.IsEmpty() || text == " ";
}

// The radicand without the brackets around it and without a product with a blank name.
const CTerm* Unwrapped(const CTerm* term)
{
    // In sqrt (x+1) the blank before the bracket is parsed as a name, so the operand is a product
    // of that blank and the group. The loop takes the group, then what is inside it, and stops at
    // x+1.
    while (term != nullptr) {
        if (term->GetType() == CEquationParser::termEncloser) {
            term = static_cast<const CEquationParser::CEncloser*>(term)->m_inner.get();
            continue;
        }
        const auto* operation = term->GetType() == CEquationParser::termOperation ? static_cast<const CEquationParser::COperation*>(term) : nullptr;
        if (operation == nullptr || operation->m_operator != '*')
            break;
        if (IsBlankName(operation->m_left.get()))
            term = operation->m_right.get();
        else if (IsBlankName(operation->m_right.get()))
            term = operation->m_left.get();
        else
            break;
    }
    return term;
}

// Declared ahead because BuildOperation and BuildExpression call each other down the term tree.
std::unique_ptr<CGraphicExpression> BuildExpression(const CTerm* term);

std::unique_ptr<CGraphicExpression> BuildOperation(const CEquationParser::COperation& operation)
{
    const char op = operation.m_operator;
    // The root is also in the function table, so it has to be handled before the general case,
    // which would set it as a name in front of its operand.
    if (op == CEquationParser::kSquareRoot) {
        if (operation.m_left == nullptr)
            return nullptr;
        auto root = std::make_unique<CSquareRootExpression>();
        root->SetRadicand(BuildExpression(Unwrapped(operation.m_left.get())));
        return root;
    }
    if (const CEquationParser::TFunction* function = CEquationParser::FunctionOf(op)) {
        auto application = std::make_unique<CBinaryExpression>(" ");
        application->SetOperands(std::make_unique<CTextExpression>(function->typesetName), BuildExpression(operation.m_left.get()));
        return application;
    }
    if (operation.m_left == nullptr || operation.m_right == nullptr)
        return nullptr;
    std::unique_ptr<CBinaryExpression> binary;
    // Only the fraction sign becomes a CDivisionExpression; '/' stays in the line as text with a
    // blank on each side, like '+' and '='.
    if (op == CEquationParser::kFraction) {
        binary = std::make_unique<CDivisionExpression>();
    } else if (op == '*') {
        binary = std::make_unique<CBinaryExpression>(" ");  // products by juxtaposition
    } else {
        CString text;
        text.Format(" %c ", op);
        binary = std::make_unique<CBinaryExpression>(text);
    }
    binary->SetOperands(BuildExpression(operation.m_left.get()), BuildExpression(operation.m_right.get()));
    return binary;
}

std::unique_ptr<CGraphicExpression> BuildExpression(const CTerm* term)
{
    if (term == nullptr)
        return nullptr;
    switch (term->GetType()) {
    case CEquationParser::termVariable:
        return std::make_unique<CTextExpression>(static_cast<const CEquationParser::CVariable*>(term)->m_text);
    case CEquationParser::termEncloser: {
        const auto* group = static_cast<const CEquationParser::CEncloser*>(term);
        std::unique_ptr<CGraphicExpression> inner = BuildExpression(group->m_inner.get());
        // Braces only group, as around a fraction.
        if (inner == nullptr || group->m_opening == '{')
            return inner;
        auto enclosing = std::make_unique<CEnclosingExpression>(CString(group->m_opening), CString(group->m_closing));
        enclosing->SetInner(std::move(inner));
        return enclosing;
    }
    default:
        return BuildOperation(*static_cast<const CEquationParser::COperation*>(term));
    }
}

} // namespace

CGraphicEquation::CGraphicEquation() : m_format(&GetDefaultExpressionFormat())
{
}

CGraphicEquation::~CGraphicEquation() = default;

// Stops with false at the first line that is too long or cannot be built; the lines before it stay
// in m_lines, while m_lineTexts holds the texts of all lines.
bool CGraphicEquation::SetEquation(const CString& text)
{
    const CStringArray previousTexts = m_lineTexts;
    PrepareLines(WithoutMarkers(text));
    // The cache is checked for size, colour and font height but not for text, so changed text has
    // to empty it here.
    if (!std::equal(previousTexts.begin(), previousTexts.end(), m_lineTexts.begin(), m_lineTexts.end()))
        m_bitmapCache = TBitmapCache();
    m_lines.clear();
    for (const CString& line : m_lineTexts) {
        if (line.GetLength() > kMaxLineLength)
            return false;
        const CEquationParser parser(line);
        std::unique_ptr<CGraphicExpression> expression = BuildExpression(parser.GetRoot());
        if (expression == nullptr)
            return false;
        expression->SetFormat(m_format);
        m_lines.push_back(std::move(expression));
    }
    return true;
}

void CGraphicEquation::PrepareLines(const CString& text)
{
    m_lineTexts.RemoveAll();
    if (!m_splitAtEquals || CStringEx(text).CountChar('=') < 2) {
        m_lineTexts.Add(text);
        return;
    }
    // a=b=c is cut into a, =b and =c; the second piece is joined to the first, which gives the
    // lines a=b and =c.
    CString rest = text;
    int pieces = 0;
    // The search starts at 1 because after a cut rest begins with the '=' it was cut at.
    for (int at; (at = rest.Find('=', 1)) >= 0; rest = rest.Mid(at)) {
        const CString piece = rest.Left(at);
        // The left side and the first expression share the first line.
        if (++pieces == 2 && m_lineTexts.GetSize() == 1) {
            // Reached only while the first piece is a single line; once AddLine has split it, the
            // second piece gets a line of its own.
            const CString joined = m_lineTexts[0] + piece;
            m_lineTexts.RemoveAll();
            AddLine(joined, m_splitLongLines != 0);
        } else {
            AddLine(piece, m_splitLongLines != 0);
        }
    }
    // The last piece may be split whatever m_splitLongLines says.
    AddLine(rest, true);
}

// A long text is cut once, before the last '+' within its first kLongLine characters; that '+'
// opens the second line, which is indented twice. Without a '+' there the text stays whole. The
// second part is not cut again, however long it is.
void CGraphicEquation::AddLine(const CString& text, bool splitLong)
{
    const CString indent = m_lineTexts.GetSize() == 0 ? CString() : m_indent;
    const int cut = text.Left(kLongLine).ReverseFind('+');
    if (!splitLong || text.GetLength() <= kLongLine || cut < 0) {
        m_lineTexts.Add(indent + text);
        return;
    }
    m_lineTexts.Add(indent + text.Left(cut));
    m_lineTexts.Add(m_indent + m_indent + text.Mid(cut));
}

void CGraphicEquation::SetFormat(CGraphicExpressionFormat* format)
{
    if (format == nullptr)
        return;
    m_format = format;
    for (const std::unique_ptr<CGraphicExpression>& line : m_lines)
        line->SetFormat(format);
}

// The lines are stacked, so the widest one gives the width and the heights add up. Without lines
// the caller's values stay as they were.
void CGraphicEquation::GetSize(double& width, double& height)
{
    if (m_lines.empty())
        return;
    width = 0.0;
    height = 0.0;
    for (const std::unique_ptr<CGraphicExpression>& line : m_lines) {
        double lineWidth = 0.0, lineHeight = 0.0, lineDescent = 0.0;
        line->SetFormat(m_format);
        line->GetSizeInches(lineWidth, lineHeight, lineDescent);
        width = std::max(width, lineWidth);
        height += lineHeight;
    }
}

void CGraphicEquation::Draw(CDC* dc, const RECT& rect)
{
    if (dc == nullptr || m_lines.empty())
        return;
    const CRect target(rect.left, rect.top, rect.right, rect.bottom);
    // The height comes from the lines and not from rect, so the bitmap has room for all lines even
    // when rect is lower.
    const CSize size(target.Width(), PixelHeight(dc));
    if (!m_useBitmapCache || dc->IsPrinting() || size.cx <= 0 || size.cy <= 0) {
        DrawDirectly(dc, target);
        return;
    }
    const int fontHeight = m_format->m_equationFont.GetLogFont(dc)->lfHeight;
    TBitmapCache& cache = m_bitmapCache;
    if (cache.bitmap.IsEmpty() || !(cache.size == size) || cache.color != m_format->m_color || cache.fontHeight != fontHeight) {
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(dc, size.cx, size.cy);
        const std::unique_ptr<CDC> memory = dc->CreateCompatibleDC();
        memory->SelectObject(&bitmap);
        DrawDirectly(memory.get(), CRect(CPoint(0, 0), size));
        // GDI allows a bitmap in only one DC at a time, and the copy below selects it into
        // another.
        memory->SelectObject(nullptr);
        cache = TBitmapCache{bitmap, size, m_format->m_color, fontHeight};
    }
    const std::unique_ptr<CDC> memory = dc->CreateCompatibleDC();
    memory->SelectObject(&cache.bitmap);
    dc->TransparentBlt(target.left, target.top, size.cx, size.cy, memory.get(), 0, 0, kBitmapGround);
}

void CGraphicEquation::DrawDirectly(CDC* dc, const RECT& rect)
{
    const COLORREF previousColor = dc->SetTextColor(m_format->m_color);
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    const int pixelsPerInch = GetPixelsPerInch(dc).cy;
    int top = rect.top;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        CGraphicExpression& line = *m_lines[i];
        line.SetFormat(m_format);
        line.Draw(dc, CRect(rect.left, top, rect.right, rect.bottom));
        double width = 0.0, height = 0.0, descent = 0.0;
        line.GetSizeInches(width, height, descent);
        // The height is converted as in PixelHeight; with a different rounding the last line could
        // drift out of the bitmap sized by that method.
        top = TruncToDeviceUnits(top + static_cast<double>(TruncToDeviceUnits(pixelsPerInch * height)));
    }
    dc->SetBkMode(previousMode);
    dc->SetTextColor(previousColor);
}

// Needs at least one line, because it calls back(); Draw checks this first.
int CGraphicEquation::PixelHeight(CDC* dc)
{
    const int pixelsPerInch = GetPixelsPerInch(dc).cy;
    double offset = 0.0;
    // These lines count with their inch heights converted to pixels, the steps DrawDirectly takes;
    // the last line is measured in pixels on the DC, as no line follows it.
    for (std::size_t i = 0; i + 1 < m_lines.size(); ++i) {
        double width = 0.0, height = 0.0, descent = 0.0;
        m_lines[i]->SetFormat(m_format);
        m_lines[i]->GetSizeInches(width, height, descent);
        offset += TruncToDeviceUnits(pixelsPerInch * height);
    }
    CSize last;
    int descent = 0;
    m_lines.back()->SetFormat(m_format);
    m_lines.back()->GetSizePixels(dc, last, descent);
    // A fraction's denominator is drawn one unit below its measured height.
    return TruncToDeviceUnits(offset + last.cy + 1);
}
