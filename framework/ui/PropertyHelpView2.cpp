/*
 * Lays out and paints the help text of a property page. One routine, Walk, serves both passes:
 * LayOut runs it without drawing to find the scroll height, and OnDraw runs it again with drawing
 * on, so the measured and the painted text break at the same places. A new provider or a new size
 * leads to a new layout, and painting makes up for one that is still due. The fonts are made on
 * first need and then shared by both passes.
 */
#include "framework/ui/PropertyHelpView2.h"

#include "framework/properties/PropertyItemGroup2.h"
#include "framework/properties/PropertyProvider2.h"
#include "framework/ui/PropertyCtrl2.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/SysColors.h"

#include <algorithm>

namespace {

constexpr int kNoteInset = 3;
constexpr double kNoteCornerInches = 0.1;
constexpr UINT kWrapped = DT_WORDBREAK | DT_NOPREFIX;

// Scales each channel and drops the fraction: 255 at 0.93 is 237.15 and becomes 237, and 237 at
// 0.8 is 189.6 and becomes 189. Factors above 1 could push a channel past 255.
COLORREF ScaledColor(COLORREF color, double factor)
{
    return RGB(static_cast<int>(GetRValue(color) * factor), static_cast<int>(GetGValue(color) * factor),
               static_cast<int>(GetBValue(color) * factor));
}

} // namespace

// The border is derived from the finished fill color, so m_noteFill must stay declared before
// m_noteBorder in the class.
CPropertyHelpView2::CPropertyHelpView2(const CPropertyCtrl2* grid)
    : m_grid(grid), m_noteFill(ScaledColor(GetSysColor(COLOR_INFOBK), 0.93)), m_noteBorder(ScaledColor(m_noteFill, 0.8))
{
}

void CPropertyHelpView2::SetProvider(CPropertyProvider2* provider)
{
    m_provider = provider;
    // The old height belongs to the old text. With a null provider LayOut returns early and the
    // flag stays false.
    m_laidOut = false;
    if (m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    Invalidate(TRUE);
}

// Derives the fonts from the menu font, each step building on the one before. With a text height
// of -12 the labels are also -12 but bold, the group headers -15 and bold, and the note -16 (from
// -16.5) and of normal weight.
void CPropertyHelpView2::MakeFonts()
{
    if (m_fontsMade)
        return;
    m_fontsMade = true;
    CreateMenuFont(m_textFont);
    LOGFONT font = m_textFont.GetLogFontRecord();
    font.lfWeight = FW_BOLD;
    m_labelFont.CreateFontIndirect(&font);
    font.lfHeight = static_cast<LONG>(font.lfHeight * 1.25);
    m_groupFont.CreateFontIndirect(&font);
    font.lfWeight = FW_NORMAL;
    font.lfHeight = static_cast<LONG>(font.lfHeight * 1.1);
    m_noteFont.CreateFontIndirect(&font);
}

bool CPropertyHelpView2::IsShown(const CPropertyItem2& item) const
{
    return !item.IsHiddenByMasters() && (m_grid == nullptr || !m_grid->IsItemHidden(&item));
}

// Measures the wrapped text from y downwards, draws it if asked, and answers its bottom edge,
// where the caller goes on.
int CPropertyHelpView2::WalkText(CDC* dc, const CString& text, const CFont& font, COLORREF color, const CRect& area,
                                 int y, bool draw)
{
    const CFont old = dc->SelectObject(font);
    CRect rect(area.left, y, area.right, y);
    dc->DrawText(text, rect, kWrapped | DT_CALCRECT);
    // DT_CALCRECT may change the right edge to fit the text; the full width is put back before
    // drawing.
    rect.right = area.right;
    if (draw) {
        dc->SetTextColor(color);
        dc->DrawText(text, rect, kWrapped);
    }
    dc->SelectObject(old);
    return rect.bottom;
}

int CPropertyHelpView2::Walk(CDC* dc, const CRect& area, bool draw)
{
    MakeFonts();
    int y = area.top;
    const CString note = m_provider->GetSubtitle();
    if (!note.IsEmpty()) {
        const CRect inner(area.left + kNoteInset, y, area.right - kNoteInset, y);
        // The note is measured first even when drawing, because the filled box must be painted
        // before the text that lies on it.
        const int bottom = WalkText(dc, note, m_noteFont, m_noteTextColor, inner, y, false);
        const CRect box(area.left, y, area.right, bottom);
        if (draw) {
            const int corner = static_cast<int>(dc->GetDeviceCaps(LOGPIXELSX) * kNoteCornerInches);
            const CPen pen(PS_SOLID, 1, m_noteBorder);
            const CBrush brush(m_noteFill);
            const CPen oldPen = dc->SelectObject(pen);
            const CBrush oldBrush = dc->SelectObject(brush);
            dc->RoundRect(box, CPoint(corner, corner));
            dc->SelectObject(oldBrush);
            dc->SelectObject(oldPen);
            WalkText(dc, note, m_noteFont, m_noteTextColor, inner, y, true);
        }
        y = box.bottom + m_margin;
    }
    // y already includes the gap before the next entry, while last is the bottom of the text
    // itself, so the result carries no gap after the final entry.
    int last = y;
    const auto entry = [&](const CPropertyItem2& item) {
        y = WalkText(dc, item.GetLabel(), m_labelFont, m_labelColor, area, y, draw);
        last = y = WalkText(dc, item.GetHelpText(), m_textFont, m_textColor, area, y, draw);
        y += m_margin;
    };
    for (int i = 0; i < m_provider->GetItemCount(); ++i) {
        const CPropertyItem2* item = m_provider->GetItem(i);
        if (item == nullptr || !IsShown(*item))
            continue;
        if (item->GetChildCount() == 0) {
            entry(*item);
            continue;
        }
        // An item with children that is not a group is passed over together with its children.
        if (dynamic_cast<const CPropertyItemGroup2*>(item) == nullptr)
            continue;
        last = y = WalkText(dc, item->GetLabel(), m_groupFont, RGB(0, 0, 0), area, y, draw);
        if (draw) {
            const CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
            const CPen old = dc->SelectObject(pen);
            // The rule runs along the bottom pixel row of the header text, so it adds no height.
            dc->MoveTo(area.left, y - 1);
            dc->LineTo(area.right, y - 1);
            dc->SelectObject(old);
        }
        y += m_margin;
        for (int c = 0; c < item->GetChildCount(); ++c) {
            const CPropertyItem2* child = item->GetChild(c);
            if (child != nullptr && IsShown(*child) && child->m_helpSuppressed == 0)
                entry(*child);
        }
    }
    return last;
}

int CPropertyHelpView2::MeasureHeight(CDC* dc, int width)
{
    if (m_provider == nullptr || dc == nullptr)
        return 0;
    // Walk does not use the bottom of the area, so its value has no effect on the height. At a
    // width of 200 and a margin of 5 the text wraps between 5 and 195.
    return Walk(dc, CRect(m_margin, m_margin, width - m_margin, 95), false) + m_margin;
}

void CPropertyHelpView2::OnInitialUpdate()
{
    // Placeholder sizes, to be replaced by LayOut once the text can be measured.
    SetScrollSizes(MM_TEXT, CSize(100, 100));
    CScrollView::OnInitialUpdate();
}

void CPropertyHelpView2::LayOut(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || m_provider == nullptr)
        return;
    CClientDC dc(this);
    if (dc.GetDC() == nullptr)
        return;
    // A line of the help text is a line of the scroll.
    MakeFonts();
    CSavedDC saved(dc.GetDC());
    dc->SelectObject(m_textFont);
    const int line = dc->GetTextExtent("Ag").cy;
    // The width of 1 keeps the view from scrolling sideways, since the text wraps to the window.
    SetScrollSizes(MM_TEXT, CSize(1, MeasureHeight(dc.GetDC(), cx)), sizeDefault, CSize(0, line));
    m_laidOut = true;
}

void CPropertyHelpView2::OnSize(UINT type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

void CPropertyHelpView2::OnDraw(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    if (!m_laidOut)
        LayOut(client.Width(), client.Height());
    if (!m_laidOut)
        return;
    const CSize total = GetTotalSize();
    const CRect page(0, 0, std::max<int>(total.cx, client.Width()), std::max<int>(total.cy, client.Height()));
    dc->FillSolidRect(page, GetSysColor(COLOR_INFOBK));
    if (m_provider == nullptr)
        return;
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->GetTextColor();
    // The same left and right edges as in MeasureHeight for this client width; other edges would
    // break the lines differently from the measured height.
    CRect area = client;
    area.DeflateRect(m_margin, m_margin);
    Walk(dc, area, true);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
}
