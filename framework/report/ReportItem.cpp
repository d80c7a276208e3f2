/*
 * Measures and draws an item as its content surrounded by a title and padding. GetSize adds those
 * extras to what MeasureContent answers, and Draw takes the same extras off the rectangle before
 * the content is drawn, so both computations have to change together. SetWidth comes before
 * measuring, because it decides how a title above the content wraps and how wide the content may
 * be. A process-wide list of living items lets one call forget every cached size.
 */
#include "framework/report/ReportItem.h"

#include "framework/report/TextFitting.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/GroupBox.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Not owning: each item is listed from its construction to its destruction.
std::vector<CReportItemImpl*>& LivingItems()
{
    static std::vector<CReportItemImpl*> items;
    return items;
}

// Turns negative, infinite and not-a-number lengths into 0, so one bad measurement cannot spoil
// the sums of a layout.
double MeasuredLength(double inches)
{
    return std::isfinite(inches) && inches > 0.0 ? inches : 0.0;
}

TSizeInches MeasuredSize(double width, double height)
{
    return {MeasuredLength(width), MeasuredLength(height)};
}

bool IsTitleAbove(int style)
{
    return style == CReportItemImpl::TITLE_ABOVE || style == CReportItemImpl::TITLE_UNDERLINED;
}

// Counts line breaks plus one: an empty text is one line, and a trailing break adds another.
int LineCount(const CString& text)
{
    return 1 + static_cast<int>(std::count(text.GetString(), text.GetString() + text.GetLength(), '\n'));
}

} // namespace

CReportItemImpl::CReportItemImpl()
{
    LivingItems().push_back(this);
}

CReportItemImpl::~CReportItemImpl()
{
    std::vector<CReportItemImpl*>& items = LivingItems();
    // The item may be missing from the list when ResetLivingItems ran during its life.
    const auto found = std::find(items.begin(), items.end(), this);
    if (found != items.end())
        items.erase(found);
}

void CReportItemImpl::Draw(CDC* dc, CRect rect, DWORD piece)
{
    // An inverted rectangle is refused but an empty one is drawn. These returns come before
    // SaveDC, so each save has its restore.
    if (dc == nullptr || rect.bottom < rect.top || rect.right < rect.left)
        return;
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    if (pixelsPerInch.cx <= 0 || pixelsPerInch.cy <= 0)
        return;
    const int saved = dc->SaveDC();
    const std::optional<CFont> font = GetTitleFont(dc);
    const CFont* titleFont = font ? &*font : nullptr;
    CRect title;
    CRect content;
    GetDrawRects(dc, rect, titleFont, title, content);
    DrawContent(dc, content, piece);
    DrawTitle(dc, titleFont, title, piece);
    dc->RestoreDC(saved);
}

// For an item that cannot be divided. The height goes out as the whole height, never negative,
// which tells Paginate that the item ends here even when it does not fit: 6 in with 5 in free
// answers FALSE and 6.
BOOL CReportItemImpl::FitPiece(DWORD& piece, double& height)
{
    piece = 0;
    const double whole = GetSize(0).height;
    const BOOL fits = whole <= height ? TRUE : FALSE;
    height = whole;
    return fits;
}

// With padding of 0.1 in at each side, a width of 7.5 in leaves the content 7.3 in. The cached
// size is not dropped here, so an item whose content depends on the width has to see to it in
// SetContentWidth or NeedsRemeasure.
void CReportItemImpl::SetWidth(double width)
{
    m_width = width;
    SetContentWidth(width - GetTitleAndPaddingSize().width);
}

TSizeInches CReportItemImpl::GetSize(DWORD piece)
{
    // Just piece 0, the whole item, is cached; other pieces are measured at each call.
    if (piece == 0 && m_sizeCached && !NeedsRemeasure())
        return m_cachedSize;
    const TSizeInches extra = GetTitleAndPaddingSize();
    const TSizeInches content = MeasureContent(piece);
    double width = MeasuredLength(content.width);
    // A title wider than the content widens the whole item: content of 2 in under a title of 3 in
    // counts as 3 in before the extras.
    if (piece == 0)
        width = std::max(width, MeasuredLength(GetTitleTextWidth()));
    const TSizeInches size = MeasuredSize(width + extra.width, MeasuredLength(content.height) + extra.height);
    if (piece == 0) {
        m_cachedSize = size;
        m_sizeCached = true;
    }
    return size;
}

void CReportItemImpl::SetGaps(double horizontal, double vertical)
{
    // A negative gap keeps the present one, so either can be set alone.
    if (horizontal >= 0.0)
        m_horizontalGap = horizontal;
    if (vertical >= 0.0)
        m_verticalGap = vertical;
}

void CReportItemImpl::SetTitle(const CString& title, const CLogFont* font, int style, UINT textFlags,
                               COLORREF frameColor)
{
    m_title = title;
    if (font != nullptr)
        m_titleFont = *font;
    m_titleStyle = style;
    m_titleTextFlags = textFlags;
    m_frameColor = frameColor;
}

void CReportItemImpl::SetPadding(double x, double y)
{
    m_paddingX = x;
    m_paddingY = y;
}

// A group box title 0.15 in high with padding of 0.1 in adds 0.45 + 0.2 = 0.65 in both ways. A
// title of two such lines above the content adds 0.3 + 0.2 = 0.5 in to the height and just the
// padding to the width.
TSizeInches CReportItemImpl::GetTitleAndPaddingSize()
{
    TSizeInches size;
    if (!GetTitle(0).IsEmpty()) {
        const double titleHeight = m_titleFont.GetHeightInches();
        if (IsTitleAbove(m_titleStyle)) {
            size.height += titleHeight * LineCount(GetTitleLines(0));
        } else if (m_titleStyle == TITLE_GROUP_BOX) {
            size.width += 3.0 * titleHeight;
            size.height += 3.0 * titleHeight;
        }
    }
    size.width += 2.0 * m_paddingX;
    size.height += 2.0 * m_paddingY;
    return size;
}

// Measures the title line by line as wrapped and answers the widest.
double CReportItemImpl::GetTitleTextWidth()
{
    double widest = 0.0;
    std::istringstream lines(GetTitleLines(0).str());
    for (std::string line; std::getline(lines, line);) {
        double width = 0.0;
        double height = 0.0;
        m_titleFont.GetScreenTextExtent(CString(line.c_str()), &width, &height);
        widest = std::max(widest, width);
    }
    return widest;
}

CString CReportItemImpl::GetTitleLines(DWORD piece)
{
    const CString title = GetTitle(piece);
    // Until a width is set, and for titles not above the content, the title keeps its own line
    // breaks.
    if (!IsTitleAbove(m_titleStyle) || !(m_width > 0.0))
        return title;
    return WrapToWidth(m_titleFont, title, m_width);
}

// Leaves the font selected on the device, also while the content is drawn; the RestoreDC in Draw
// undoes that.
std::optional<CFont> CReportItemImpl::GetTitleFont(CDC* dc)
{
    if (GetTitle(0).IsEmpty())
        return std::nullopt;
    CFont font;
    m_titleFont.CreateFont(font, dc);
    dc->SelectObject(font);
    return font;
}

void CReportItemImpl::GetDrawRects(CDC* dc, const CRect& rect, const CFont* font, CRect& title, CRect& content)
{
    title = rect;
    content = rect;
    if (!GetTitle(0).IsEmpty()) {
        if (IsTitleAbove(m_titleStyle)) {
            // The same line count as in GetTitleAndPaddingSize, here in device units, so the band
            // matches the height that was measured.
            title.bottom = rect.top + m_titleFont.GetLogFont(dc)->lfHeight * LineCount(GetTitleLines(0));
            content.top = title.bottom;
        } else if (m_titleStyle == TITLE_GROUP_BOX) {
            CRect frame = rect;
            // This step also draws the frame and its title, so it runs before the content and once
            // per drawing.
            DrawGroupBox(frame, dc, &content, GetTitle(0), font, m_titleColor, m_frameColor, FALSE);
        }
    }
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    content.DeflateRect(TruncToDeviceUnits(m_paddingX * pixelsPerInch.cx),
                        TruncToDeviceUnits(m_paddingY * pixelsPerInch.cy));
    // Padding wider than the rectangle would leave it inverted, so it is collapsed instead.
    NormalizeRect(&content);
}

void CReportItemImpl::DrawTitle(CDC* dc, const CFont* font, const CRect& title, DWORD piece)
{
    // A group box title has already been drawn by GetDrawRects.
    if (!IsTitleAbove(m_titleStyle) || GetTitle(0).IsEmpty() || font == nullptr)
        return;
    const CFont previousFont = dc->SelectObject(*font);
    const COLORREF previousColor = dc->SetTextColor(m_titleColor);
    // The text gets a copy, so the underline below still finds the band's own edges.
    CRect band = title;
    dc->DrawText(GetTitleLines(piece), band, m_titleTextFlags);
    dc->SetTextColor(previousColor);
    dc->SelectObject(previousFont);
    if (m_titleStyle != TITLE_UNDERLINED)
        return;
    const CPen previousPen = dc->SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    // One unit above the bottom edge, which keeps the line inside the title's band and off the
    // content.
    dc->MoveTo(title.left, title.bottom - 1);
    dc->LineTo(title.right, title.bottom - 1);
    dc->SelectObject(previousPen);
}

void CReportItemImpl::ForgetAllSizes()
{
    for (CReportItemImpl* item : LivingItems())
        item->m_sizeCached = false;
}

int CReportItemImpl::GetLivingItemCount()
{
    return static_cast<int>(LivingItems().size());
}

// Empties the list without deleting an item. Items still alive are no longer reached by
// ForgetAllSizes.
void CReportItemImpl::ResetLivingItems()
{
    LivingItems().clear();
}

// Collapses an inverted axis to its middle, each axis by itself: left 8 and right 2 both become 5.
void NormalizeRect(RECT* rect)
{
    if (rect->right < rect->left)
        rect->left = rect->right = static_cast<int>((static_cast<double>(rect->left) + rect->right) * 0.5);
    if (rect->bottom < rect->top)
        rect->top = rect->bottom = static_cast<int>((static_cast<double>(rect->top) + rect->bottom) * 0.5);
}
