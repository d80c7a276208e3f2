/*
 * A placeholder view that paints a crossed box with its title in the middle, in a colour derived
 * from its control id.
 */
#include "app/core/TestView.h"

#include "platform/gdi/ColorMath.h"
#include "platform/gdi/DC.h"

#include <random>

namespace {

constexpr int kPenWidth = 3;
constexpr double kInnerShare = 0.25;

} // namespace

IMPLEMENT_DYNCREATE(CTestView, CView)

int CTestView::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CView::OnCreate(createStruct) == -1)
        return -1;
    const auto id = static_cast<std::uint_fast32_t>(GetDlgCtrlID());
    // The same id gives the same colour on every run. Id 1 seeds with 1 and draws 48271, or
    // 0x00BC8F: red 143, green 188, blue 0.
    std::minstd_rand generator(id * id * id);
    m_color = static_cast<COLORREF>(generator() & 0xFFFFFF);
    return 0;
}

void CTestView::OnDraw(CDC* dc)
{
    CRect box;
    GetClientRect(&box);
    COLORREF fill = m_color;
    LightenColor(fill, 0.5);
    CSavedDC saved(dc);
    dc->SelectObject(CBrush(fill));
    dc->SelectObject(CPen(PS_SOLID, kPenWidth, m_color));
    dc->Rectangle(box);
    dc->MoveTo(box.left, box.top);
    dc->LineTo(box.right, box.bottom);
    dc->MoveTo(box.right, box.top);
    dc->LineTo(box.left, box.bottom);
    CRect inner = box;
    inner.DeflateRect(static_cast<int>(kInnerShare * box.Width()), static_cast<int>(kInnerShare * box.Height()));
    // Drawn after the diagonals so that its fill covers their crossing and leaves the title
    // readable. A 200 by 100 box gives a centred 100 by 50 one.
    dc->Rectangle(inner);
    dc->SetBkMode(TRANSPARENT);
    CString text;
    text.Format("  %s  ", static_cast<const char*>(m_title));
    dc->DrawText(text, inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
