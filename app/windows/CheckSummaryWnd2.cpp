/*
 * Shows passed and failed checks as a clickable list. Rebuild reads the source's groups into the
 * link manager, and painting draws from the manager through an off-screen bitmap without asking
 * the source again. The two marks are drawn once, in the constructor, and handed to the links by
 * address, so they belong to the window and stay in place across rebuilds. Mouse events go to the
 * link manager first and then to the base class.
 */
#include "app/windows/CheckSummaryWnd2.h"

#include "framework/core/Hints.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontEx.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/gdi/SysColors.h"
#include "platform/wnd/PaintDC.h"

namespace {

constexpr COLORREF kMarkWhite = RGB(255, 255, 255);
constexpr double kMarkInset = 0.15;
constexpr int kListMargin = 2;
// The tick of Wingdings.
constexpr char kTick[] = "\xFC";

} // namespace

CCheckSummaryWnd2::CCheckSummaryWnd2(double markSize) : m_backgroundColor(GetSysColor(COLOR_WINDOW)), m_markSize(markSize)
{
    m_links.m_ownerMargin = kListMargin;
    CreateMarks();
}

void CCheckSummaryWnd2::CreateMarks()
{
    const std::unique_ptr<CDC> screen = OpenScreenDC();
    // Without a screen DC m_marksMade stays false, and Rebuild then adds the checks with no mark.
    if (screen == nullptr)
        return;
    const std::unique_ptr<CDC> memory = screen->CreateCompatibleDC();
    const int px = memory->GetDeviceCaps(LOGPIXELSX);
    const int py = memory->GetDeviceCaps(LOGPIXELSY);
    // Sizes are cut to whole pixels: at 96 pixels an inch a mark of 0.2 inches is 19 wide, its
    // inset 2, and the circle runs from 2 to 17.
    const int w = static_cast<int>(px * m_markSize);
    const int h = static_cast<int>(py * m_markSize);
    const int ix = static_cast<int>(w * kMarkInset);
    const int iy = static_cast<int>(h * kMarkInset);
    const CRect circle(ix, iy, w - ix, h - iy);
    const auto drawCircle = [&](CBitmap& mark, COLORREF fill, COLORREF edge) {
        mark.CreateCompatibleBitmap(memory.get(), w, h);
        memory->SelectObject(&mark);
        memory->FillSolidRect(CRect(0, 0, w, h), kMarkGround);
        memory->SelectObject(CBrush(fill));
        memory->SelectObject(CPen(PS_SOLID, 1, edge));
        memory->Ellipse(circle);
    };

    drawCircle(m_passMark, RGB(0, 200, 0), RGB(0, 175, 0));
    LOGFONT tick;
    InitLogFontDefaults(tick);
    tick.SetFaceName("Wingdings");
    tick.lfHeight = static_cast<LONG>(py * m_markSize);
    tick.lfQuality = NONANTIALIASED_QUALITY;
    CFontEx tickFont;
    tickFont.CreateFontIndirect(&tick);
    memory->SelectObject(tickFont);
    memory->SetTextColor(kMarkWhite);
    memory->SetBkMode(TRANSPARENT);
    memory->TextOut(ix, iy, kTick);

    // The memory DC draws on the bitmap selected last, so the tick has to be finished before
    // drawCircle selects the fail mark.
    drawCircle(m_failMark, RGB(255, 0, 0), RGB(200, 0, 0));
    memory->SelectObject(CPen(PS_SOLID, 1, kMarkWhite));
    // LineTo leaves out its end point, hence the uneven offsets. With a circle from 2 to 17 the
    // first arm covers 5,5 to 13,13 and the second 13,5 to 5,13, the same square.
    memory->MoveTo(circle.left + 3, circle.top + 3);
    memory->LineTo(circle.right - 3, circle.bottom - 3);
    memory->MoveTo(circle.right - 4, circle.top + 3);
    memory->LineTo(circle.left + 2, circle.bottom - 3);
    memory->SelectObject(static_cast<CBitmap*>(nullptr));
    m_marksMade = true;
}

// The window keeps its own copy for the empty message; after NULL that message is drawn in the
// memory DC's own font.
void CCheckSummaryWnd2::SetFont(const CFont* font)
{
    if (font != nullptr)
        m_font = *font;
    else
        m_font.reset();
    m_links.SetFont(font);
}

void CCheckSummaryWnd2::SetCheckSource(CCheckProvider* source)
{
    m_source = source;
    if (source == nullptr)
        return;
    // Every time: a new source can have the address of the one it replaced, which detached the
    // window when it went. A source attaches an observer once.
    source->Attach(this);
    Rebuild();
}

void CCheckSummaryWnd2::Rebuild()
{
    if (m_source == nullptr)
        return;
    m_links.RemoveAll();
    for (int i = 0; i < m_source->GetCheckGroupCount(); ++i) {
        const CCheckGroup* group = m_source->GetCheckGroup(i);
        if (group == nullptr)
            continue;
        // Links are tied to the index AddGroup returns, not to i, because null groups are skipped
        // and the two can drift apart.
        const int index = m_links.AddGroup(group->name, 0);
        // The group's name is also added as a link of its own, with the group's id in the place
        // where a check has its key.
        m_links.AddLink(index, group->name, group->id, nullptr, true);
        for (int d = 0; d < group->GetCheckDescriptorCount(); ++d) {
            const CCheckDescriptor* descriptor = group->GetCheckDescriptor(d);
            if (descriptor == nullptr)
                continue;
            CBitmap* mark = m_marksMade ? (descriptor->passed ? &m_passMark : &m_failMark) : nullptr;
            m_links.AddLink(index, descriptor->text, static_cast<int>(descriptor->key), mark, false);
        }
    }
    m_links.FitToWindow();
    // The list can be filled before the window is created; there is nothing to repaint then.
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CCheckSummaryWnd2::Update(int, CSubject* sender, int hint, DWORD_PTR, DWORD_PTR)
{
    // Only the source it shows: one the next calculation replaced may be gone.
    if (hint == HINT_GOVERNING_CHECKS_REBUILT && m_source != nullptr && dynamic_cast<CCheckProvider*>(sender) == m_source)
        Rebuild();
}

void CCheckSummaryWnd2::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    // All drawing goes to a bitmap that is copied over in one step. As OnEraseBkgnd clears
    // nothing, the bitmap must cover the whole client area.
    const std::unique_ptr<CDC> memory = dc->CreateCompatibleDC();
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, client.Width(), client.Height());
    CBitmap* previous = memory->SelectObject(&bitmap);
    memory->FillSolidRect(client, m_backgroundColor);
    // The colours are public fields that can change at any time, so they are passed on at each
    // paint.
    m_links.m_rowColor = m_rowColor;
    m_links.m_titleRowColor = m_links.m_separatorColor = m_titleColor;
    m_links.m_linkColor = m_textColor;
    CRect inside = client;
    inside.DeflateRect(kListMargin, kListMargin);
    if (m_links.GetLinkCount() == 0 && m_links.GetGroupCount() == 0) {
        CSavedDC saved(memory.get());
        if (m_font)
            memory->SelectObject(*m_font);
        memory->SetTextColor(m_textColor);
        memory->SetBkMode(TRANSPARENT);
        memory->DrawText(m_emptyMessage, inside, DT_CENTER | DT_WORDBREAK);
    } else {
        m_links.Draw(memory.get(), inside);
    }
    dc->BitBlt(0, 0, client.Width(), client.Height(), memory.get(), 0, 0, SRCCOPY);
    // The bitmap is declared after the DC and so destroyed before it; it must be deselected first.
    memory->SelectObject(previous);
}

// A new size can change which groups fit unfolded, so the list is fitted again here.
void CCheckSummaryWnd2::OnSize(UINT type, int cx, int cy)
{
    m_links.FitToWindow();
    CWnd::OnSize(type, cx, cy);
}

void CCheckSummaryWnd2::OnMouseMove(UINT flags, CPoint point)
{
    m_links.OnMouseMove(flags, point.x, point.y);
    CWnd::OnMouseMove(flags, point);
}

void CCheckSummaryWnd2::OnLButtonDown(UINT flags, CPoint point)
{
    m_links.OnLButtonDown(flags, point.x, point.y);
    CWnd::OnLButtonDown(flags, point);
}
