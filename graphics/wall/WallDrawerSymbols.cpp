/*
 * Draws marks and text over the wall views: water table, lateral support, no-slide mark and
 * materials. The first two are sized from the device's dots per inch, whatever the view's scale,
 * while the no-slide mark grows with the wall. Methods that read the wall draw nothing when there
 * is none.
 */
#include "graphics/wall/WallDrawer.h"

#include "framework/drawing/GraphicText.h"
#include "model/project/UserInputsCIP.h"
#include "platform/gdi/DC.h"

#include <algorithm>

namespace {

constexpr COLORREF kWaterTableBlue = RGB(0, 0, 255);
constexpr COLORREF kNoSlideGrey = RGB(150, 150, 150);

void DrawSegment(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

} // namespace

// (x, y) is the left end of the water line. At 96 dots per inch w = 24, h = 12 and d = 2: the
// triangle stands with its tip on the line's middle at x + 12, and the three lines are 24, 20 and
// 16 long, each 2 lower.
void CWallDrawer::DrawWaterTableSymbol(CDC* dc, int x, int y)
{
    const int dpi = dc->GetDeviceCaps(LOGPIXELSX);
    const int w = static_cast<int>(0.25 * dpi);
    const int d = static_cast<int>(0.025 * dpi);
    const int h = w / 2;
    CSavedDC saved(dc);
    dc->SelectObject(CPen(PS_SOLID, 1, kWaterTableBlue));
    dc->MoveTo(x + h, y);
    dc->LineTo(x + h / 2, y - h);
    dc->LineTo(x + 3 * h / 2, y - h);
    dc->LineTo(x + h, y);
    for (int line = 0; line < 3; ++line)
        DrawSegment(dc, x + line * d, y + line * d, x + w - line * d, y + line * d);
}

void CWallDrawer::DrawLateralSupportSymbol(CDC* dc, const CGraphicsEngine& engine, double size)
{
    const CRetWall* wall = GetWall();
    if (wall == nullptr || !wall->m_HasLateralSupport)
        return;
    const CPoint p = engine.WorldToDevice(wall->GetPoint(CRetWall::POINT_LATERAL_SUPPORT));
    const int s = static_cast<int>(size * dc->GetDeviceCaps(LOGPIXELSX));
    const int a = static_cast<int>(0.4 * size * dc->GetDeviceCaps(LOGPIXELSX));
    const int h = static_cast<int>(0.4 * size * dc->GetDeviceCaps(LOGPIXELSY));
    // Tip first, at the support point, with the body to its left.
    const CPoint pentagon[] = {p, {p.x - a, p.y + h / 2}, {p.x - s, p.y + h / 2}, {p.x - s, p.y - h / 2},
                               {p.x - a, p.y - h / 2}};
    CSavedDC saved(dc);
    dc->SelectObject(CPen(PS_SOLID, 1, GetColor(colorLateralSupportOutline)));
    dc->SelectObject(CBrush(GetColor(colorLateralSupportFill)));
    dc->Polygon(pentagon, 5);
}

void CWallDrawer::DrawNoSlideMark(CDC* dc, const CGraphicsEngine& engine)
{
    const CRetWall* wall = GetWall();
    if (wall == nullptr)
        return;
    const CRealPoint bottom = wall->GetPoint(CRetWall::POINT_TOE_BOTTOM);
    const CRealPoint top = wall->GetPoint(CRetWall::POINT_TOE_TOP);
    CPoint mark = engine.WorldToDevice(CRealPoint(top.x, (bottom.y + top.y) / 2.0));
    // With s = 30 the mark moves 6 left of the toe's face, its upright is 30 high, the arrow 30
    // long and its barbs 9.
    const int s = engine.ToDeviceLength(std::max(wall->GetTotalHeight(), wall->GetFootingWidth()) / 15.0);
    mark.x -= static_cast<int>(0.2 * s);
    const int x = mark.x;
    const int y = mark.y;
    const int tip = static_cast<int>(0.3 * s);
    CSavedDC saved(dc);
    dc->SelectObject(CPen(PS_SOLID, 1, kNoSlideGrey));
    DrawSegment(dc, x, y - s / 2, x, y + s / 2);
    DrawSegment(dc, x - s, y, x, y);
    DrawSegment(dc, x, y, x - tip, y - tip);
    DrawSegment(dc, x, y, x - tip, y + tip);
    // Both words end at the upright, one above the arrow and one below; the trailing blanks hold
    // the letters clear of the arrowhead.
    for (const auto& [word, anchor] : {std::pair{"NO       ", CGraphicText::anchorBottomRight},
                                       std::pair{"SLIDE    ", CGraphicText::anchorTopRight}}) {
        CGraphicText text(word, dc, GetFont(fontAnnotation));
        text.m_textColor = kNoSlideGrey;
        text.m_anchor = anchor;
        text.DrawAt(x, y);
    }
}

void CWallDrawer::DrawMaterialsText(CDC* dc, const CRect& rect)
{
    const CRetWall* wall = GetWall();
    if (wall == nullptr)
        return;
    CStringArray lines;
    wall->GetMaterialsDescription(lines);
    CString text;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        text += lines[i] + "\n";
    CSavedDC saved(dc);
    dc->SetBkMode(TRANSPARENT);
    dc->SelectObject(*GetFont(fontAnnotation));
    dc->SetTextColor(GetColor(colorAnnotation));
    CRect area = rect;
    // Format 0 sets the text left and top and breaks lines just at the newlines added above.
    dc->DrawText(text, area, 0);
}
