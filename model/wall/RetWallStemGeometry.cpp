// The stem's faces, thickness and height, and the bar lines of a single stem.

#include "model/wall/RetWall.h"

#include "framework/geometry/Line2D.h"

#include <algorithm>

namespace {

// The corners of a single stem, as the wall's drawing numbers them: 2, 3, 5 and 6.
struct TStemCorners {
    CPoint2D toeBottom;
    CPoint2D toeTop;
    CPoint2D heelTop;
    CPoint2D heelBottom;
};

TStemCorners GetStemCorners(const CRetWall& wall)
{
    return {wall.GetPoint(CRetWall::POINT_STEM_TOE_BASE).ToPoint2D(),
            wall.GetPoint(CRetWall::POINT_STEM_TOP_TOE).ToPoint2D(),
            wall.GetPoint(CRetWall::POINT_STEM_TOP_HEEL).ToPoint2D(),
            wall.GetPoint(CRetWall::POINT_STEM_HEEL_BASE).ToPoint2D()};
}

void SetSingleStemHeight(CRetWall& wall, double h)
{
    switch (wall.m_HeightMeasuredFrom) {
    case HEIGHT_FROM_BACKFILL: wall.m_Height = h - wall.m_MaxBackfillHeight; break;
    case HEIGHT_FROM_FOOTING_BOTTOM: wall.m_Height = h + wall.m_FootingThickness; break;
    case HEIGHT_FROM_FOOTING_TOP: wall.m_Height = h; break;
    default: return;
    }
    wall.HandlePropertyChange(CRetWall::ITEM_HEIGHT);
}

// The top section takes the change while it stays above 0 high; a deeper cut scales every
// section. FALSE, changing nothing, when the stem lacks any of its sections.
bool SetSectionStemHeight(CRetWall& wall, double h, double current)
{
    const int count = wall.GetStemSectionCount();
    CStemPiece* top = wall.GetStemPiece(count - 1);
    if (top == nullptr)
        return false;
    if (h == current)
        return true;
    if (h > current || h > current - top->m_Height) {
        top->m_Height += h - current;
        top->HandlePropertyChange(CStemPiece::ITEM_HEIGHT);
        return true;
    }
    for (int i = 0; i < count; ++i) {
        CStemPiece* section = wall.GetStemPiece(i);
        section->m_Height *= h / current;
        section->HandlePropertyChange(CStemPiece::ITEM_HEIGHT);
    }
    return true;
}

} // namespace

void CRetWall::GetStemBackFacePointAtHeight(CPoint2D& out, double y) const
{
    if (!IsMultiSection()) {
        const TStemCorners corners = GetStemCorners(*this);
        out = CLine2D(corners.heelTop, corners.heelBottom).GetPointAtY(y);
        return;
    }
    const double h = std::max(0.0, std::min(y - m_FootingThickness, GetStemHeight()));
    if (const CStemPiece* section = GetStemPieceAtHeight(h, false))
        out = CPoint2D(m_ToeLength + section->GetEffectiveThickness(), y);
}

void CRetWall::GetStemFrontFacePointAtHeight(CPoint2D& out, double y) const
{
    if (IsMultiSection()) {
        out = CPoint2D(m_ToeLength, y);
        return;
    }
    const TStemCorners corners = GetStemCorners(*this);
    out = CLine2D(corners.toeTop, corners.toeBottom).GetPointAtY(y);
}

double CRetWall::GetStemThicknessAtHeight(double h) const
{
    const double stemHeight = GetStemHeight();
    if (h < 0.0 || h > stemHeight || stemHeight == 0.0)
        return 0.0;
    if (IsMultiSection()) {
        const CStemPiece* section = GetStemPieceAtHeight(h, true);
        return section != nullptr ? section->GetEffectiveThickness() : 0.0;
    }
    const double r = h / stemHeight;
    const double top = GetEffectiveStemTopThickness();
    const double base = top + GetEffectiveExtraThicknessAtToe() + GetEffectiveExtraThicknessAtHeel();
    return r * top + (1.0 - r) * base;
}

void CRetWall::SetStemHeight(double h)
{
    const double current = GetStemHeight();
    if (current <= 0.0)
        return;
    if (!IsMultiSection())
        SetSingleStemHeight(*this, h);
    else if (!SetSectionStemHeight(*this, h, current))
        return;
    InvalidateCachedValues();
}

void CRetWall::GetMainBarLine(CPoint2D& top, CPoint2D& bottom) const
{
    const TStemCorners corners = GetStemCorners(*this);
    top = corners.heelTop;
    bottom = corners.heelBottom;
    const double halfBar = GetRebarSize(m_VerticalBarSize).GetDiameter() / 2.0;
    switch (m_ReinforcementLayout) {
    case LAYOUT_SINGLE_CURTAIN:
    case LAYOUT_TWO_CURTAINS:
        top.x -= m_CoverBackfillSide + halfBar;
        bottom.x -= m_CoverBackfillSide + halfBar;
        break;
    case LAYOUT_CENTERED_CURTAIN:
        top.x = corners.heelTop.x - GetEffectiveStemTopThickness() / 2.0;
        bottom.x = top.x;
        break;
    case LAYOUT_RESTRAINED_SINGLE_CURTAIN:
        top.x = corners.toeTop.x + m_CoverToeSide + halfBar;
        bottom.x = corners.toeBottom.x + m_CoverToeSide + halfBar;
        break;
    default: break;
    }
}

void CRetWall::GetSecondBarLine(CPoint2D& top, CPoint2D& bottom) const
{
    const TStemCorners corners = GetStemCorners(*this);
    const double offset = m_CoverToeSide + GetRebarSize(m_SecondLayerBarSize).GetDiameter() / 2.0;
    top = corners.toeTop;
    bottom = corners.toeBottom;
    top.x += offset;
    bottom.x += offset;
}
