/*
 * Turns a tree of property items into a scrolling, painted and editable grid. AddItem fills the
 * list of top items, RebuildVisibleList flattens it into the rows the mouse and Tab can reach, and
 * LayOut turns the tree into rectangles. OnDraw stores those rectangles in the items, and hit
 * testing reads them back, so an item answers the mouse where it was last painted. At most one
 * item is the editing one; clicks, Tab and lost focus go through CommitEdit, and a refusal there
 * stops a move to another row. A value hint from an item comes back through Update, which rebuilds
 * the rows and notifies the grid's own observers.
 */
#include "framework/ui/PropertyCtrl2.h"

#include "framework/core/Hints.h"
#include "framework/properties/PropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/PropertyLayout.h"
#include "framework/ui/GridGlyphs.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/LogFont.h"
#include "platform/wnd/Cursor.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/VirtualKeys.h"

#include <algorithm>

namespace {

constexpr COLORREF kBorderColor = RGB(168, 168, 168);
constexpr COLORREF kErrorTipTextColor = RGB(180, 0, 0);
constexpr COLORREF kGlyphMask = RGB(255, 0, 255);
constexpr int kGlyphSize = 16;
// The boundary of labels and values answers the mouse this near; the value column starts
// between these shares of the width.
constexpr int kDividerReach = 3;
// In a client area 400 pixels wide the boundary can be dragged from x = 60 to x = 360.
constexpr double kLeastValueColumnRatio = 0.15;
constexpr double kMostValueColumnRatio = 0.9;
// A cut text's tip shows once the pointer has rested on it this long.
constexpr UINT_PTR kTextTipTimer = 1;
constexpr UINT kTextTipDelay = 500;

struct TGridColorScheme {
    int scheme;
    COLORREF backgroundTop;
    COLORREF backgroundBottom;
    COLORREF header;
    COLORREF band;
    COLORREF titleText;
    COLORREF line;
};

constexpr TGridColorScheme kGridColorSchemes[] = {
    {1, RGB(230, 230, 255), RGB(230, 255, 230), RGB(204, 236, 255), RGB(204, 255, 255), RGB(0, 0, 128), RGB(0, 0, 255)},
    {2, RGB(230, 240, 255), RGB(240, 240, 240), RGB(205, 225, 245), RGB(204, 255, 255), RGB(0, 0, 128), RGB(0, 0, 255)},
    {3, RGB(240, 220, 220), RGB(220, 220, 220), RGB(220, 200, 200), RGB(230, 210, 210), RGB(100, 0, 0), RGB(150, 0, 0)},
};

bool ContainsId(const CIntArray& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

BEGIN_MESSAGE_MAP(CPropertyCtrl2, CScrollView)
    ControlEntry(LBN_SELCHANGE, CDropListPropertyItem2::kListId, &CPropertyCtrl2::OnListSelChange),
    MessageEntry(WM_MOUSELEAVE, &CPropertyCtrl2::OnMouseLeave),
END_MESSAGE_MAP()

bool CPropertyCtrl2::CNotificationGuard::Pass()
{
    // Outside Suppress and End every hint passes. Between them, three value hints from one click
    // give one rebuild and one Notify in Update; End resets both flags for the next action.
    if (!m_suppressing)
        return true;
    if (m_passedOne)
        return false;
    m_passedOne = true;
    return true;
}

CPropertyCtrl2::CPropertyCtrl2()
{
    RegisterGridGlyphs();
    SetScrollSizes(MM_TEXT, CSize(1, 1));
}

CPropertyCtrl2::~CPropertyCtrl2()
{
    // Items that outlive the grid must not reach it any more.
    for (int i = 0; i < GetSubjectCount(); ++i) {
        // The subject list may hold subjects that are not items, hence the cast. The owner is
        // cleared only while it is still this grid, since an item may since have been given to
        // another one.
        if (auto* item = dynamic_cast<CPropertyItem2*>(GetSubject(i)); item != nullptr && item->m_owner == this)
            item->m_owner = nullptr;
    }
}

int CPropertyCtrl2::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CScrollView::OnCreate(createStruct) == -1)
        return -1;
    // The inch-sized fonts need a device context of the window, so they are made here and not in
    // the constructor.
    CClientDC dc(this);
    m_titleFont.CreateFontInches(0.16, "Verdana", dc, FW_BOLD);
    m_narrowFont.CreateFontInches(0.15, "Arial Narrow", dc, FW_NORMAL);
    CreateMenuFont(m_textFont);
    m_errorTip.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX);
    m_errorTip.SetTipTextColor(kErrorTipTextColor);
    TOOLINFO tool;
    // A tracking tip appears only on TrackActivate and at the position given to it; that position
    // is in screen coordinates, which is why the code that shows a tip converts with
    // ClientToScreen. The same tool record serves both tips.
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = m_hWnd;
    tool.lpszText = "Bad input";
    m_errorTip.AddTool(&tool);
    m_textTip.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX);
    tool.lpszText = "";
    m_textTip.AddTool(&tool);
    if (m_showExpandGlyphs)
        LoadGlyphs();
    return 0;
}

LRESULT CPropertyCtrl2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG relayed;
    relayed.hwnd = m_hWnd;
    relayed.message = message;
    relayed.wParam = wParam;
    relayed.lParam = lParam;
    m_errorTip.RelayEvent(&relayed);
    return CScrollView::WindowProc(message, wParam, lParam);
}

void CPropertyCtrl2::AddItem(CPropertyItem2* item)
{
    if (item == nullptr)
        return;
    item->m_owner = this;
    item->Attach(this);
    m_topItems.push_back(item);
    RebuildVisibleList(true);
    // The rebuild sets the owner of shown rows only. This pass also reaches groups themselves and
    // the children of collapsed or hidden groups.
    SetOwnerOfAll();
}

void CPropertyCtrl2::SetOwnerOfAll()
{
    for (CPropertyItem2* item : m_topItems) {
        item->m_owner = this;
        for (int i = 0; i < item->GetChildCount(); ++i)
            item->GetChild(i)->m_owner = this;
    }
}

void CPropertyCtrl2::RemoveAllItems()
{
    if (m_tipShown)
        HideErrorTip();
    // The pointers are just dropped: a pending value is neither committed nor cancelled here, so a
    // caller that wants it kept runs CommitEdit first.
    m_topItems.clear();
    m_selectedItem = nullptr;
    m_editingItem = nullptr;
    RebuildVisibleList(false);
}

void CPropertyCtrl2::RemoveAll()
{
    RemoveAllItems();
    m_hiddenIds.RemoveAll();
    m_showOnlyIds.RemoveAll();
}

void CPropertyCtrl2::DetachFromItems()
{
    // Walks the top items, so it has to run before RemoveAllItems, which empties that list and
    // would leave nothing to detach from.
    for (CPropertyItem2* item : m_topItems) {
        item->Detach(this);
        for (int i = 0; i < item->GetChildCount(); ++i)
            item->GetChild(i)->Detach(this);
    }
}

void CPropertyCtrl2::RebuildVisibleList(bool setOwner)
{
    m_visibleItems.clear();
    const auto append = [&](CPropertyItem2* item) {
        m_visibleItems.push_back(item);
        item->Attach(this);
        if (setOwner)
            item->m_owner = this;
    };
    // A group with children is not put in the list itself, only its shown children while it is
    // expanded. With a plain item A and a group holding B and a hidden C, the list is A, B; after
    // collapsing the group it is A. Clicks on group headers therefore need their own search in
    // OnLButtonDown.
    for (CPropertyItem2* item : m_topItems) {
        if (!IsPropertyItemShown(item, *this))
            continue;
        if (item->GetChildCount() == 0) {
            append(item);
            continue;
        }
        if (!item->IsExpanded())
            continue;
        for (int i = 0; i < item->GetChildCount(); ++i) {
            CPropertyItem2* child = item->GetChild(i);
            if (IsPropertyItemShown(child, *this))
                append(child);
        }
    }
    UpdateScrollSizes();
}

void CPropertyCtrl2::SetColorScheme(int scheme)
{
    // Only the number changes here. The colours follow in ApplyColorScheme at the next OnDraw, and
    // until then the colour getters still return the former ones.
    m_colorScheme = scheme;
    if (scheme == 3)
        m_glyphBitmap = kGlyphStripScheme3;
    LoadGlyphs();
}

void CPropertyCtrl2::LoadGlyphs()
{
    m_glyphs.Create(m_glyphBitmap, kGlyphSize, 10, kGlyphMask);
}

BOOL CPropertyCtrl2::SetGroupImageList(UINT bitmapId, int iconWidth, COLORREF transparent)
{
    // The width is kept even when the bitmap fails to load; GetGroupIconSize then still answers 0
    // as long as the image list is empty.
    m_groupIconWidth = iconWidth;
    return m_groupIcons.Create(bitmapId, iconWidth, 0, transparent);
}

void CPropertyCtrl2::ApplyColorScheme()
{
    // Runs at every paint, so with a scheme from the table a header, band, title or line colour
    // assigned directly to its member lasts only until the next OnDraw. The two background colours
    // can be kept with m_customBackground.
    const auto* found = std::find_if(std::begin(kGridColorSchemes), std::end(kGridColorSchemes),
                                     [this](const TGridColorScheme& entry) { return entry.scheme == m_colorScheme; });
    if (found == std::end(kGridColorSchemes))
        return;
    if (!m_customBackground) {
        m_backgroundTop = found->backgroundTop;
        m_backgroundBottom = found->backgroundBottom;
    }
    m_headerColor1 = m_headerColor2 = found->header;
    m_bandColor = found->band;
    m_titleTextColor = found->titleText;
    m_lineColor = found->line;
}

CRect CPropertyCtrl2::GetClientRect() const
{
    CRect client;
    CWnd::GetClientRect(&client);
    return client;
}

void CPropertyCtrl2::InvalidateItemRect(const CRect& rect)
{
    CRect shown = rect;
    // Row rectangles are in content coordinates, the window wants client ones: a row at y = 300
    // with the grid scrolled by 120 is invalidated at y = 180.
    const CPoint scroll = GetDeviceScrollPosition();
    shown.OffsetRect(-scroll.x, -scroll.y);
    CWnd::InvalidateRect(&shown, TRUE);
}

BOOL CPropertyCtrl2::IsItemHidden(const CPropertyItem2* item) const
{
    // The hidden list wins over the show-only list. With 7 as the only show-only id, a group 3
    // that has children 7 and 8 stays because of child 7, while child 8 is hidden. The reverse
    // does not hold: listing a group does not bring in its children.
    if (ContainsId(m_hiddenIds, item->m_id))
        return TRUE;
    if (m_showOnlyIds.IsEmpty() || ContainsId(m_showOnlyIds, item->m_id))
        return FALSE;
    for (int i = 0; i < item->GetChildCount(); ++i) {
        if (ContainsId(m_showOnlyIds, item->GetChild(i)->m_id))
            return FALSE;
    }
    return TRUE;
}

void CPropertyCtrl2::DrawExpandGlyph(CDC* dc, BOOL collapsed, int x, int y)
{
    m_glyphs.Draw(dc, collapsed ? 1 : 0, CPoint(x, y));
}

void CPropertyCtrl2::DrawGroupIcon(CDC* dc, int index, int x, int y)
{
    m_groupIcons.Draw(dc, index, CPoint(x, y));
}

void CPropertyCtrl2::SetIBeamCursor()
{
    SetCursor(LoadCursor(nullptr, IDC_IBEAM));
}

TPropertyLayout CPropertyCtrl2::LayOut(CDC* dc) const
{
    // Measuring for the scroll range and painting both come through here, so they share the same
    // margin and column ratio.
    return LayOutPropertyItems(dc, m_topItems, *this, GetClientRect(), m_margin, m_valueColumnRatio);
}

void CPropertyCtrl2::UpdateScrollSizes()
{
    // Items may be added before the window exists or has a width. Nothing can be measured then,
    // and OnSize calls again once there is a size.
    if (m_hWnd == nullptr || GetClientRect().Width() == 0)
        return;
    CClientDC dc(this);
    if (dc.GetDC() == nullptr)
        return;
    // A line of the scroll is a row of one line of text and its gap.
    CSavedDC saved(dc.GetDC());
    // The row height is measured with the font selected in the device context, so the grid's font
    // goes in first. Text 13 pixels high with a gap of 4 gives a scroll line of 17.
    dc->SelectObject(m_textFont);
    const int row = dc->GetTextExtent("Ag").cy + m_gap;
    SetScrollSizes(MM_TEXT, CSize(1, LayOut(dc).contentHeight), sizeDefault, CSize(0, row));
}

void CPropertyCtrl2::OnSize(UINT type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    UpdateScrollSizes();
}

void CPropertyCtrl2::OnDraw(CDC* dc)
{
    const CRect client = GetClientRect();
    const CSize total = GetTotalSize();
    std::unique_ptr<CDC> memory = dc->CreateCompatibleDC();
    CBitmap bitmap;
    // The bitmap holds the whole content, not just the part in view, so rows are drawn at their
    // content coordinates and copied from the origin in one step. It is at least as large as the
    // client area, so short content still covers the window.
    bitmap.CreateCompatibleBitmap(dc, std::max<int>(total.cx, client.Width()), std::max<int>(total.cy, client.Height()));
    CBitmap* previous = memory->SelectObject(&bitmap);
    ApplyColorScheme();
    const TPropertyLayout layout = LayOut(memory.get());
    CRect background = client;
    background.bottom = std::max<int>(background.bottom, layout.contentHeight);
    FillVerticalGradient(memory.get(), background, m_backgroundTop, m_backgroundBottom);
    if (m_drawRightBorder) {
        memory->SelectObject(CPen(PS_SOLID, 1, kBorderColor));
        memory->MoveTo(client.right - 1, client.top);
        memory->LineTo(client.right - 1, std::max<int>(total.cy, client.bottom));
    }
    for (const TPropertyRow& row : layout.rows) {
        // This is what places an item for VisibleItemAt and the error tip. After a rebuild the
        // items keep their former rectangles until the next paint.
        row.item->m_rowRect = row.rect;
        row.item->Draw(memory.get(), row.rect, layout.splitX);
    }
    dc->BitBlt(0, 0, bitmap.GetSize().cx, bitmap.GetSize().cy, memory.get(), 0, 0, SRCCOPY);
    // The bitmap is destroyed before the memory context, being declared after it, and GDI does not
    // delete a bitmap that is still selected. The former one therefore goes back first.
    memory->SelectObject(previous);
}

CPropertyItem2* CPropertyCtrl2::VisibleItemAt(CPoint contentPoint) const
{
    const auto found = std::find_if(m_visibleItems.begin(), m_visibleItems.end(),
                                     [contentPoint](const CPropertyItem2* item) { return item->m_rowRect.PtInRect(contentPoint); });
    return found != m_visibleItems.end() ? *found : nullptr;
}

void CPropertyCtrl2::Deselect()
{
    if (m_selectedItem == nullptr)
        return;
    m_selectedItem->m_selected = 0;
    m_selectedItem->Invalidate(FALSE);
    m_selectedItem = nullptr;
}

void CPropertyCtrl2::SelectItem(CPropertyItem2* item)
{
    // Does not clear the mark of the item selected before; Deselect has to run first when the
    // selection moves to another item.
    m_selectedItem = item;
    item->m_selected = 1;
    item->Invalidate(TRUE);
}

bool CPropertyCtrl2::IsOnDivider(CPoint content) const
{
    const CPropertyItem2* item = VisibleItemAt(content);
    if (item == nullptr)
        return false;
    // With the value starting at x = 200, positions 197 to 203 count as the boundary. Group
    // headers do not answer, as they are not among the visible items.
    const CRect& value = item->GetValueRect();
    // A check box's cell is its box at the row's left, with no label before it.
    return !value.IsRectEmpty() && value.left > item->m_rowRect.left && std::abs(content.x - value.left) <= kDividerReach;
}

void CPropertyCtrl2::OnLButtonDown(UINT flags, CPoint point)
{
    const CPoint scroll = GetDeviceScrollPosition();
    const CPoint content(point.x + scroll.x, point.y + scroll.y);
    ForgetRestingText();
    if (IsOnDivider(content)) {
        // A refused value keeps its editor, and the boundary stays.
        if (m_editingItem != nullptr && !CommitEdit())
            return;
        m_draggingDivider = true;
        SetCapture();
        return;
    }
    if (CPropertyItem2* hit = VisibleItemAt(content)) {
        // A refused value keeps its editor: the click goes nowhere.
        if (m_editingItem != nullptr && m_editingItem != hit && !CommitEdit())
            return;
        if (m_selectedItem != hit)
            Deselect();
        m_selectedItem = hit;
        // One click may change a value more than once while the item handles it; the guard lets
        // just the first of those hints reach Update.
        m_guard.Suppress();
        if (hit->OnLButtonDown(flags, content.x, content.y))
            m_editingItem = hit;
        m_guard.End();
        SelectItem(hit);
    } else {
        CommitEdit();
    }
    // Group headers are looked up here among the top items. The expanded state is compared before
    // and after, so the list is rebuilt only when the click really opened or closed the group.
    for (CPropertyItem2* item : m_topItems) {
        if (item->GetChildCount() == 0 || !IsPropertyItemShown(item, *this) || !item->m_rowRect.PtInRect(content))
            continue;
        const BOOL expanded = item->IsExpanded();
        item->OnLButtonDown(flags, content.x, content.y);
        if (item->IsExpanded() != expanded)
            RebuildVisibleList(false);
        break;
    }
    CScrollView::OnLButtonDown(flags, point);
}

BOOL CPropertyCtrl2::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    CPoint point;
    // WM_SETCURSOR carries no pointer position, so it is asked of the system and taken from screen
    // to client to content coordinates.
    GetCursorPos(&point);
    ScreenToClient(&point);
    const CPoint scroll = GetDeviceScrollPosition();
    if (m_draggingDivider || (hitTest == HTCLIENT && IsOnDivider(CPoint(point.x + scroll.x, point.y + scroll.y)))) {
        SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
        return TRUE;
    }
    return CScrollView::OnSetCursor(window, hitTest, message);
}

void CPropertyCtrl2::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_draggingDivider) {
        m_draggingDivider = false;
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    CScrollView::OnLButtonUp(flags, point);
}

void CPropertyCtrl2::OnMouseMove(UINT flags, CPoint point)
{
    const CPoint scroll = GetDeviceScrollPosition();
    const CPoint content(point.x + scroll.x, point.y + scroll.y);
    // The button may have been released without the grid being told. A move without the button
    // held ends the drag, and the rest is handled as an ordinary move.
    if (m_draggingDivider && !(flags & MK_LBUTTON))
        OnLButtonUp(flags, point);
    if (m_draggingDivider) {
        const CRect client = GetClientRect();
        // In a client area 400 wide, x = 100 gives 0.25, while x = 10 gives 0.025 and is raised to
        // 0.15. The lower limit of 1 on the width prevents a division by zero.
        const double ratio = std::clamp(static_cast<double>(point.x) / std::max(1, client.Width()), kLeastValueColumnRatio,
                                        kMostValueColumnRatio);
        if (ratio != m_valueColumnRatio) {
            m_valueColumnRatio = ratio;
            UpdateScrollSizes();
            CWnd::Invalidate(FALSE);
        }
        return;
    }
    if (!IsOnDivider(content)) {
        if (CPropertyItem2* item = VisibleItemAt(content))
            item->OnMouseMove(flags, content.x, content.y);
    }
    RestOn(content);
    CScrollView::OnMouseMove(flags, point);
}

void CPropertyCtrl2::RestOn(CPoint content)
{
    CString text;
    CRect room;
    const CPropertyItem2* item = VisibleItemAt(content);
    bool cut = item != nullptr && item->GetShownTextAt(content, text, room);
    if (cut) {
        CClientDC dc(this);
        CSavedDC saved(dc.GetDC());
        dc->SelectObject(m_textFont);
        // A text 130 pixels wide in a room of 100 is cut and gets a tip. Text that fits is handled
        // like no text at all: both are emptied below.
        cut = dc->GetTextExtent(text).cx > room.Width();
    }
    if (!cut) {
        text.Empty();
        room.SetRectEmpty();
    }
    // Without this return every small move over the same text would restart the delay. The room is
    // compared too, because two rows may show equal texts.
    if (text == m_restingText && room == m_restingRoom)
        return;
    HideTextTip();
    m_restingText = text;
    m_restingRoom = room;
    if (text.IsEmpty())
        return;
    SetTimer(kTextTipTimer, kTextTipDelay);
    // A leave request is used up once WM_MOUSELEAVE has been sent, so it is made anew for each
    // text that starts to wait.
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = m_hWnd;
    TrackMouseEvent(&track);
}

void CPropertyCtrl2::OnTimer(UINT_PTR id)
{
    if (id != kTextTipTimer) {
        CScrollView::OnTimer(id);
        return;
    }
    // Windows timers repeat until killed; this one is wanted once per resting text.
    KillTimer(kTextTipTimer);
    // The error tip keeps its place.
    if (m_restingText.IsEmpty() || m_tipShown)
        return;
    m_textTip.UpdateTipText(m_restingText, this);
    CRect shown = m_restingRoom;
    const CPoint scroll = GetDeviceScrollPosition();
    shown.OffsetRect(-scroll.x, -scroll.y);
    ClientToScreen(&shown);
    m_textTip.TrackPosition(shown.left, shown.bottom);
    m_textTip.TrackActivate(TRUE, this);
}

void CPropertyCtrl2::HideTextTip()
{
    KillTimer(kTextTipTimer);
    m_textTip.TrackActivate(FALSE, this);
}

void CPropertyCtrl2::ForgetRestingText()
{
    // Emptying the text makes the next RestOn see a change and start the delay again. HideTextTip
    // alone keeps it remembered, so the tip does not come back while the pointer stays on the same
    // text.
    m_restingText.Empty();
    m_restingRoom.SetRectEmpty();
    HideTextTip();
}

LRESULT CPropertyCtrl2::OnMouseLeave(WPARAM, LPARAM)
{
    ForgetRestingText();
    return 0;
}

void CPropertyCtrl2::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    switch (ch) {
    case '\t': MoveToNextItem(); break;
    case '\r': CommitEdit(); break;
    case 0x1B: CancelEdit(); break;
    case ' ':
        if (m_selectedItem != nullptr)
            m_selectedItem->Toggle();
        break;
    default: break;
    }
    CScrollView::OnChar(ch, repeatCount, flags);
}

BOOL CPropertyCtrl2::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    // Scrolling moves the rows under a still pointer, so the remembered text and its room no
    // longer fit the place.
    ForgetRestingText();
    CWnd* list = GetDlgItem(CDropListPropertyItem2::kListId);
    if (list != nullptr && list->IsWindowVisible())
        return static_cast<BOOL>(list->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(flags), delta), LParamFromPoint(point)));
    return CScrollView::OnMouseWheel(flags, delta, point);
}

void CPropertyCtrl2::MoveToNextItem()
{
    const BOOL backward = GetKeyState(VK_SHIFT) < 0;
    // The item may first move between parts of its own editor; the grid goes on to another row
    // only when it declines.
    if (m_selectedItem != nullptr && m_selectedItem->TabWithinEdit(backward))
        return;
    if (!CommitEdit())
        return;
    CPropertyItem2* previous = m_selectedItem;
    Deselect();
    // The position is looked up after the commit, which may have rebuilt the list through Update.
    // If the former item is no longer in it, the selection ends here.
    const auto found = std::find(m_visibleItems.begin(), m_visibleItems.end(), previous);
    if (previous == nullptr || found == m_visibleItems.end())
        return;
    const auto count = static_cast<std::ptrdiff_t>(m_visibleItems.size());
    const std::ptrdiff_t index = found - m_visibleItems.begin();
    // Wraps at both ends. With 5 items, forward from index 4 gives (4 + 1) % 5 = 0, and backward
    // from index 0 gives (0 + 4) % 5 = 4. Adding count - 1 instead of subtracting 1 keeps the
    // remainder from going negative.
    CPropertyItem2* next = m_visibleItems[static_cast<std::size_t>((index + (backward ? count - 1 : 1)) % count)];
    SelectItem(next);
    if (next->BeginEditFromTab(backward) || next->BeginEdit())
        m_editingItem = next;
}

BOOL CPropertyCtrl2::CommitEdit()
{
    if (m_editingItem != nullptr) {
        CString message;
        // On refusal the editing item stays set, so the next click, Tab or Enter tries the same
        // value again.
        if (!m_editingItem->CommitEdit(message)) {
            ShowErrorTip(message);
            return FALSE;
        }
    }
    if (m_tipShown)
        HideErrorTip();
    m_editingItem = nullptr;
    return TRUE;
}

void CPropertyCtrl2::CancelEdit()
{
    if (m_editingItem != nullptr)
        m_editingItem->EndEdit(FALSE, 0);
    if (m_tipShown)
        HideErrorTip();
    m_editingItem = nullptr;
}

BOOL CPropertyCtrl2::OnEditorFocusLost(CWnd* newFocus)
{
    // When the focus goes to the grid itself nothing is committed yet; its own mouse and key
    // handlers decide about that.
    return newFocus == this || CommitEdit();
}

void CPropertyCtrl2::ShowErrorTip(const CString& text)
{
    HideTextTip();
    m_errorTip.UpdateTipText(text, this);
    // Needs an editing item, whose row gives the tip its place; CommitEdit calls this before
    // clearing it.
    CRect shown = m_editingItem->m_rowRect;
    const CPoint scroll = GetDeviceScrollPosition();
    shown.OffsetRect(-scroll.x, -scroll.y);
    ClientToScreen(&shown);
    m_errorTip.TrackPosition(shown.left, shown.bottom);
    m_errorTip.TrackActivate(TRUE, this);
    m_tipShown = TRUE;
    // While the tip is up the grid holds the mouse, so a press past its edge can still reach
    // OnLButtonDown and try the commit again. HideErrorTip gives the capture back.
    SetCapture();
}

void CPropertyCtrl2::HideErrorTip()
{
    if (GetCapture() == this)
        ReleaseCapture();
    m_errorTip.TrackActivate(FALSE, this);
    m_tipShown = FALSE;
}

bool CPropertyCtrl2::AnyItemDependsOn(const CPropertyItem2* master) const
{
    const auto dependsOn = [master](const CPropertyItem2* item) { return item->DependsOn(master); };
    // The visible list covers children of expanded groups, the top list covers groups and top
    // items that are not shown at the moment.
    return std::any_of(m_visibleItems.begin(), m_visibleItems.end(), dependsOn) ||
           std::any_of(m_topItems.begin(), m_topItems.end(), dependsOn);
}

void CPropertyCtrl2::Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    // The hint is tested first, so other hints do not use up the one pass the guard grants.
    if (hint != HINT_ITEM_VALUE_CHANGED || !m_guard.Pass())
        return;
    if (auto* item = dynamic_cast<CPropertyItem2*>(sender)) {
        // Asked on both sides of the rebuild: a dependent child that disappears with the new value
        // is found only before it, one that appears only after it. Either way the rows below the
        // changed one may move, so the window is repainted from that row's bottom down.
        const bool before = AnyItemDependsOn(item);
        RebuildVisibleList(false);
        const bool after = AnyItemDependsOn(item);
        if ((before || after) && m_hWnd != nullptr) {
            CRect below = GetClientRect();
            below.top = item->m_rowRect.bottom - GetDeviceScrollPosition().y;
            CWnd::InvalidateRect(&below, FALSE);
        }
    }
    Notify(HINT_ITEM_VALUE_CHANGED, 0, 0);
}

void CPropertyCtrl2::OnListSelChange()
{
    // Walking the list with the arrow keys also changes its selection. While one of them is held
    // the choice is not final, and the list stays open.
    if (m_editingItem == nullptr || GetKeyState(VK_UP) < 0 || GetKeyState(VK_DOWN) < 0)
        return;
    CPropertyItem2* item = m_editingItem;
    m_guard.Suppress();
    item->EndEdit(TRUE, 0);
    m_guard.End();
    m_editingItem = nullptr;
}
