/*
 * Lays out, draws and hit-tests foldable groups of links for a window it does not own. Draw
 * records where each icon and link ended up, and the mouse handlers test against those rectangles,
 * so a click is judged by the last drawing. The measuring methods repeat Draw's arithmetic without
 * drawing, and FitToWindow folds groups until the measured height fits; a change to the layout
 * must therefore be made in both. Without a base font nothing is measured or drawn.
 */
#include "app/windows/TextLink2Manager.h"

#include "embedded/CollapseIcons.h"
#include "framework/core/Hints.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/gdi/DC.h"
#include "platform/wnd/Cursor.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/Wnd.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF kIconMask = RGB(255, 0, 255);
constexpr int kIconSize = 12;
// A folded group's marks stand this far apart, each link's square this big.
constexpr int kFoldedMarkStep = 12;
constexpr int kFoldedMarkSquare = 14;
// The space below a link without a mark, in inches.
constexpr double kUnmarkedGapInches = 0.05;
constexpr double kTitleRowFactor = 1.25;

void RegisterCollapseIcons()
{
    // The static initialiser runs once, so further managers do not register the bitmap again.
    static const bool registered = RegisterBitmapResource(kCollapseIconsBitmap, kCollapseIconsPng);
    (void)registered;
}

int UnmarkedGap(CDC* dc)
{
    // The cast rounds down: at 96 dots per inch, 0.05 * 96 = 4.8 gives 4 pixels.
    return static_cast<int>(kUnmarkedGapInches * dc->GetDeviceCaps(LOGPIXELSY));
}

} // namespace

CTextLink2Manager::CTextLink2Manager(CWnd* owner) : m_owner(owner)
{
    // Must come before Create, which asks for the bitmap by the id registered here.
    RegisterCollapseIcons();
    m_icons.Create(kCollapseIconsBitmap, kIconSize, 0, kIconMask);
}

CTextLink2Manager::~CTextLink2Manager() = default;

int CTextLink2Manager::AddGroup(const CString& title, int column)
{
    // Groups and collapse states grow together, so one index serves both; the returned index is
    // the group number that AddLink expects.
    m_groups.push_back({title, column});
    m_collapseStates.push_back(expanded);
    return GetGroupCount() - 1;
}

void CTextLink2Manager::AddLink(int group, const CString& text, int id, CBitmap* mark, bool titleEntry)
{
    // Each link has its own allocation, so m_hovered stays valid when the vector grows.
    auto link = std::make_unique<CTextLink2>();
    link->text = text;
    link->mark = mark;
    link->titleEntry = titleEntry;
    link->group = group;
    link->id = id;
    m_links.push_back(std::move(link));
}

void CTextLink2Manager::RemoveAll()
{
    // A hovered link means the owner may hold the capture. It is given up only if the owner still
    // has it, so another window's capture is left alone.
    if (m_hovered != nullptr && m_owner != nullptr && CWnd::GetCapture() == m_owner)
        ReleaseCapture();
    // Cleared before the links are destroyed, or the next mouse move would write to a deleted
    // link.
    m_hovered = nullptr;
    while (!m_links.empty())
        m_links.pop_back();
    m_groups.clear();
    m_collapseStates.clear();
    m_headerRects.clear();
    m_expansionOrder.RemoveAll();
}

void CTextLink2Manager::SetFont(const CFont* font)
{
    if (font == nullptr) {
        m_baseFont.reset();
        m_fontsMade = false;
        return;
    }
    m_baseFont = *font;
    CreateFonts();
}

void CTextLink2Manager::CreateFonts()
{
    // One record is altered step by step: the hover font copies the base font, then weight and
    // underline are set for the two bold fonts.
    LOGFONT logFont = m_baseFont->GetLogFontRecord();
    m_hoverFont.CreateFontIndirect(&logFont);
    logFont.lfWeight = FW_BOLD;
    logFont.lfUnderline = 0;
    m_boldFont.CreateFontIndirect(&logFont);
    logFont.lfUnderline = 1;
    m_boldUnderlinedFont.CreateFontIndirect(&logFont);
    m_fontsMade = true;
}

void CTextLink2Manager::SelectLinkFont(CDC* dc, const CTextLink2& link)
{
    if (link.hovered) {
        dc->SetTextColor(m_hoverColor);
        dc->SelectObject(link.titleEntry ? m_boldUnderlinedFont : m_hoverFont);
    } else {
        dc->SetTextColor(m_linkColor);
        dc->SelectObject(link.titleEntry ? m_boldFont : *m_baseFont);
    }
}

int CTextLink2Manager::TitleRowHeight() const
{
    // lfHeight is negative when it gives the character height, hence the absolute value: -12 gives
    // 1.25 * 12 = 15 pixels.
    return static_cast<int>(kTitleRowFactor * std::abs(m_boldFont.GetLogFontRecord().lfHeight));
}

int CTextLink2Manager::RowHeight(CDC* dc, const CTextLink2& link)
{
    SelectLinkFont(dc, link);
    const int textHeight = dc->GetTextExtent(link.text).cy;
    // Only unmarked links get the gap. At 96 dots per inch a text 16 high takes 16 + 4 = 20
    // pixels; with a mark 18 high the row takes 18.
    return link.mark != nullptr ? std::max<int>(textHeight, link.mark->GetSize().cy) : textHeight + UnmarkedGap(dc);
}

int CTextLink2Manager::MeasureGroup(CDC* dc, int group)
{
    if (!m_baseFont)
        return 0;
    if (!m_fontsMade)
        CreateFonts();
    // What Draw fills: the title row and its separator, the rows (a folded group's marks stand
    // in one title row's height) and the closing separator.
    const int th = TitleRowHeight();
    // With a title row of 15 and separators of 1 this is 17; a folded group then measures 17 + 15
    // = 32, however many links it has.
    int height = th + 2 * m_separatorHeight;
    if (IsCollapsed(group))
        return height + th;
    // RowHeight selects fonts and colours into the context; this puts the caller's back.
    CSavedDC saved(dc);
    for (const auto& link : m_links) {
        if (link->group == group && !link->titleEntry)
            height += RowHeight(dc, *link);
    }
    return height;
}

int CTextLink2Manager::GetTotalHeight()
{
    if (m_owner == nullptr || m_owner->m_hWnd == nullptr)
        return 0;
    CClientDC dc(m_owner);
    if (dc.GetDC() == nullptr)
        return 0;
    int total = 0;
    for (int group = 0; group < GetGroupCount(); ++group)
        total += MeasureGroup(dc, group);
    return total;
}

void CTextLink2Manager::FitToWindow()
{
    if (m_owner == nullptr || m_owner->m_hWnd == nullptr)
        return;
    CRect client;
    m_owner->GetClientRect(&client);
    // An empty client area would fold every open group, so the states are left as they are.
    if (client.IsRectEmpty())
        return;
    // The groups folded to fit open again, and as few as are needed fold once more: a window
    // that grew shows them open.
    std::replace(m_collapseStates.begin(), m_collapseStates.end(), collapsedToFit, expanded);
    // Each pass folds one open group, so the loop ends even when the folded list is still too
    // high. With a client height of 300 and a margin of 5, the list may take 290.
    while (GetTotalHeight() > client.Height() - 2 * m_ownerMargin) {
        if (!CollapseOneMore())
            return;
    }
}

bool CTextLink2Manager::CollapseOneMore()
{
    int chosen = -1;
    // Groups in the plain expanded state go first, from the top. Those the user opened follow only
    // when none of these is left, and those the user folded are not considered.
    const auto firstUntouched = std::find(m_collapseStates.begin(), m_collapseStates.end(), expanded);
    if (firstUntouched != m_collapseStates.end()) {
        chosen = static_cast<int>(firstUntouched - m_collapseStates.begin());
    } else {
        // The one the user opened longest ago stands last.
        for (INT_PTR i = m_expansionOrder.GetSize() - 1; i >= 0 && chosen < 0; --i) {
            // The order also holds groups whose last click folded them, so the state has to be
            // checked as well.
            const int group = m_expansionOrder[i];
            if (group >= 0 && group < GetGroupCount() && GetCollapseState(group) == expandedByUser)
                chosen = group;
        }
    }
    if (chosen < 0)
        return false;
    // This overwrites expandedByUser too: when FitToWindow reopens such a group it is plain
    // expanded, and so among the first to be folded again.
    m_collapseStates[static_cast<std::size_t>(chosen)] = collapsedToFit;
    m_expansionOrder.RemoveValue(chosen);
    return true;
}

void CTextLink2Manager::Draw(CDC* dc, const CRect& rect)
{
    if (!m_baseFont)
        return;
    if (!m_fontsMade)
        CreateFonts();
    CSavedDC saved(dc);
    dc->SelectObject(*m_baseFont);
    // Refilled with one rectangle per group in group order, because OnLButtonDown takes the index
    // of the rectangle as the group number.
    m_headerRects.clear();
    dc->SetBkMode(TRANSPARENT);
    const int x = rect.left;
    const int w = rect.Width();
    const int th = TitleRowHeight();
    int y = rect.top;
    for (int group = 0; group < GetGroupCount(); ++group) {
        const bool collapsed = IsCollapsed(group);
        dc->FillSolidRect(CRect(x, y, x + w, y + th), m_titleRowColor);
        dc->SelectObject(m_boldFont);
        dc->SetTextColor(RGB(0, 0, 0));
        // The title stops one row height short of the right edge, leaving a square for the icon;
        // the whole square is clickable, not just the icon.
        CRect title(x, y, x + w - th, y + th);
        dc->DrawText(m_groups[static_cast<std::size_t>(group)].title, title, DT_NOPREFIX);
        m_icons.Draw(dc, collapsed ? 1 : 0, CPoint(x + w - th + 1, y + 1));
        m_headerRects.push_back(CRect(x + w - th, y, x + w, y + th));
        dc->FillSolidRect(CRect(x, y + th, x + w, y + th + m_separatorHeight), m_separatorColor);
        int ry = y + th + m_separatorHeight;
        int markX = x;
        for (const auto& link : m_links) {
            if (link->group != group || link->titleEntry)
                continue;
            if (!collapsed) {
                DrawLinkRow(dc, *link, ry, x, w);
                continue;
            }
            if (link->mark != nullptr) {
                DrawTransparentBitmap(dc, link->mark, markX, ry, kMarkGround);
                // The squares are wider than the step, so neighbours overlap by 2 pixels: marks at
                // 0 and 12 cover 0 to 13 and 12 to 25. HitTestLink gives the shared pixels to the
                // earlier link.
                link->rect = CRect(markX, ry, markX + kFoldedMarkSquare, ry + kFoldedMarkSquare);
            } else {
                // An empty rectangle contains no point, so a link that is not visible cannot be
                // hit through its place in an earlier drawing.
                link->rect = CRect(0, 0, 0, 0);
            }
            markX += kFoldedMarkStep;
        }
        // One title row's height for the marks, as MeasureGroup counts it.
        if (collapsed)
            ry += th;
        dc->FillSolidRect(CRect(x, ry, x + w, ry + m_separatorHeight), m_separatorColor);
        y = ry + m_separatorHeight;
    }
}

// ry comes in as the top of the row and goes out as the top of the next; it must advance by
// exactly what RowHeight returns, or fitting and drawing disagree.
void CTextLink2Manager::DrawLinkRow(CDC* dc, CTextLink2& link, int& ry, int x, int w)
{
    SelectLinkFont(dc, link);
    const CSize text = dc->GetTextExtent(link.text);
    const CSize mark = link.mark != nullptr ? link.mark->GetSize() : CSize(0, 0);
    dc->FillSolidRect(CRect(x, ry, x + w, ry + std::max<int>(text.cy, mark.cy)), m_rowColor);
    int textLeft = x;
    int bottom = 0;
    if (link.mark != nullptr) {
        DrawTransparentBitmap(dc, link.mark, x, ry, kMarkGround);
        link.rect = CRect(x, ry, x + mark.cx + text.cx, ry + text.cy);
        textLeft = x + mark.cx;
        bottom = ry + std::max<int>(text.cy, mark.cy);
    } else {
        link.rect = CRect(x, ry, x + text.cx, ry + text.cy);
        bottom = ry + text.cy + UnmarkedGap(dc);
    }
    // The text box ends at the list's right edge, which makes DrawText shorten a longer text with
    // an ellipsis.
    CRect shown(textLeft, ry, std::min<int>(x + w, textLeft + text.cx), bottom);
    dc->DrawText(link.text, shown, DT_NOPREFIX | DT_END_ELLIPSIS);
    ry = bottom;
}

CTextLink2* CTextLink2Manager::HitTestLink(CPoint point) const
{
    for (const auto& link : m_links) {
        if (!link->titleEntry && link->rect.PtInRect(point))
            return link.get();
    }
    return nullptr;
}

void CTextLink2Manager::RedrawLink(const CTextLink2* link)
{
    if (link == nullptr || m_owner == nullptr)
        return;
    m_owner->InvalidateRect(&link->rect, TRUE);
    // Paints at once rather than with the next paint message, so the link's hovered flag must be
    // set before this method is called.
    m_owner->UpdateWindow();
}

void CTextLink2Manager::OnMouseMove(UINT, int x, int y)
{
    CTextLink2* hit = HitTestLink(CPoint(x, y));
    if (hit == m_hovered)
        return;
    // The cursor the owner had before any link was hovered, kept once.
    static const HCURSOR original = GetCursor();
    if (m_owner != nullptr && m_owner->m_hWnd != nullptr) {
        if (hit != nullptr) {
            // With the capture, moves outside the owner still arrive here; without it a link would
            // stay lit when the mouse leaves the window directly from it.
            m_owner->SetCapture();
            SetCursor(LoadHandCursor());
        } else {
            if (CWnd::GetCapture() == m_owner)
                ReleaseCapture();
            SetCursor(original);
        }
    }
    CTextLink2* previous = m_hovered;
    if (previous != nullptr)
        previous->hovered = false;
    RedrawLink(previous);
    m_hovered = hit;
    if (hit != nullptr)
        hit->hovered = true;
    RedrawLink(hit);
}

void CTextLink2Manager::OnLButtonDown(UINT, int x, int y)
{
    const CPoint point(x, y);
    const auto header = std::find_if(m_headerRects.begin(), m_headerRects.end(),
                                     [point](const CRect& rect) { return rect.PtInRect(point); });
    if (header != m_headerRects.end()) {
        const int group = static_cast<int>(header - m_headerRects.begin());
        if (group < GetGroupCount()) {
            ETCollapseState& state = m_collapseStates[static_cast<std::size_t>(group)];
            // Folded for either reason becomes opened by the user, open for either reason becomes
            // folded by the user. IsCollapsed compares with >=, so the order of the enumerators
            // matters.
            state = IsCollapsed(group) ? expandedByUser : collapsedByUser;
            // Moved to the front before fitting, so the group just opened is the last candidate
            // for folding.
            m_expansionOrder.MoveToFront(group);
            FitToWindow();
            if (m_owner != nullptr && m_owner->m_hWnd != nullptr)
                m_owner->Invalidate(TRUE);
        }
    }
    // The id is passed by value and the link is not used after Notify.
    if (const CTextLink2* link = HitTestLink(point))
        Notify(HINT_CHECK_LINK_CLICKED, static_cast<DWORD_PTR>(link->id), 0);
}
