/*
 * Lays a multi-line edit under a painted hint strip and copies its text into a bound string on
 * each change. OnCreate makes the edit and both fonts, OnSize places the edit, and OnPaint draws
 * the ground and the hint. HintHeight serves both, so the edit starts below the strip that is
 * painted.
 */
#include "framework/ui/TextEntryWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/LogFont.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/PaintDC.h"

namespace {

constexpr COLORREF kGroundEdge = RGB(230, 230, 230);
constexpr COLORREF kGroundInside = RGB(210, 210, 210);
constexpr int kGroundBand = 25;
constexpr COLORREF kHintColor = RGB(0, 0, 128);
constexpr int kEditMargin = 5;

} // namespace

BEGIN_MESSAGE_MAP(CTextEntryWnd, CWnd)
    ControlEntry(EN_CHANGE, CTextEntryWnd::kEditId, &CTextEntryWnd::OnEditChange),
END_MESSAGE_MAP()

CTextEntryWnd::CTextEntryWnd(const CString& faceName, int pointSize) : m_faceName(faceName), m_pointSize(pointSize) {}

int CTextEntryWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN;
    if (m_horizontalScroll)
        style |= WS_HSCROLL;
    // This rectangle is only provisional; OnSize gives the edit its real place.
    if (!m_edit.Create(style, CRect(0, 50, 200, 200), this, kEditId))
        return -1;
    CreateMenuFont(m_hintFont);
    CClientDC dc(this);
    // CreatePointFont counts in tenths of a point, so size 10 is passed as 100. A face that cannot
    // be made falls back to the menu font.
    if (m_faceName.IsEmpty() || !m_editFont.CreatePointFont(m_pointSize * 10, m_faceName, dc))
        CreateMenuFont(m_editFont);
    m_edit.SetFont(&m_editFont);
    return 0;
}

void CTextEntryWnd::SetTextSource(CString* text)
{
    // Only the pointer is kept, so the string must outlive the binding. Unbinding leaves the shown
    // text in the edit.
    m_boundText = text;
    if (text != nullptr)
        m_edit.SetWindowText(*text);
}

void CTextEntryWnd::SetText(const CString& text)
{
    // A multi-line edit tells no change of the program's, so the bound text is kept here.
    m_edit.SetWindowText(text);
    OnEditChange();
}

void CTextEntryWnd::GetText(CString& text) const
{
    m_edit.GetWindowText(text);
}

void CTextEntryWnd::OnEditChange()
{
    if (m_boundText != nullptr)
        m_edit.GetWindowText(*m_boundText);
}

int CTextEntryWnd::HintHeight() const
{
    CClientDC dc(const_cast<CTextEntryWnd*>(this));
    // The fraction is cut off: 0.3 inch at 96 dpi is 28.8, which gives 28 pixels.
    return dc.GetDC() != nullptr ? static_cast<int>(dc->GetDeviceCaps(LOGPIXELSY) * m_hintHeightInches) : 0;
}

void CTextEntryWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    CRect area;
    GetClientRect(&area);
    area.top += HintHeight();
    area.DeflateRect(kEditMargin, kEditMargin);
    // A window smaller than the hint and margins turns the rectangle inside out; swapping the
    // sides back keeps the size from being negative. A width of 6 gives left 5 and right 1, which
    // becomes 1 to 5.
    area.NormalizeRect();
    m_edit.MoveWindow(&area, TRUE);
}

void CTextEntryWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc->SetBkMode(TRANSPARENT);
    // The erase handler paints nothing, so this fill has to cover the whole client area, with or
    // without a hint.
    TGradientFill(4, kGroundEdge, kGroundInside, kGroundBand).Fill(dc, client);
    if (m_hintText.IsEmpty())
        return;
    CRect hint(client.left, client.top, client.right, client.top + HintHeight());
    hint.DeflateRect(kEditMargin, kEditMargin);
    CSavedDC saved(dc);
    dc->SelectObject(m_hintFont);
    dc->SetTextColor(kHintColor);
    dc->DrawText(m_hintText, hint, DT_SINGLELINE | DT_VCENTER);
}
