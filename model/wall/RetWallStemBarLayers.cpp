// The stem's vertical bars at a height, as the layers of a cracked section.

#include "model/wall/RetWall.h"

#include <algorithm>
#include <cmath>

namespace {

using TStemBarLayers = CRetWall::TStemBarLayers;

// Bar lines of two sections closer than this are one line.
constexpr double kSameBarLine = 1e-5;

double PerInch(double barArea, double spacing)
{
    return spacing > 0.0 ? barArea / spacing : 0.0;
}

// Dowels count where they lap the bars; cut-off bars count below the cutoff point.
double GetMainBarArea(const CRetWall& wall, double y)
{
    const double spacing = wall.m_VerticalBarSpacing;
    const double bar = GetRebarSize(wall.m_VerticalBarSize).GetArea();
    double area = PerInch(bar, spacing);
    if (wall.m_LapWithDowels && wall.m_LapLength >= y)
        area = PerInch(std::max(wall.GetStemBaseBar().GetArea(), bar), spacing);
    if (wall.m_CutOffAlternateBars)
        area = area / 2.0 + (wall.m_CutoffLength >= y ? PerInch(bar, 2.0 * spacing) : 0.0);
    return area;
}

// t: the stem's thickness at y.
TStemBarLayers GetSingleStemBarLayers(const CRetWall& wall, double y, double t, bool fromBackfillFace)
{
    const double halfBar = GetRebarSize(wall.m_VerticalBarSize).GetDiameter() / 2.0;
    double fromToeFace = 0.0;
    switch (wall.m_ReinforcementLayout) {
    case LAYOUT_SINGLE_CURTAIN:
    case LAYOUT_TWO_CURTAINS: fromToeFace = t - wall.m_CoverBackfillSide - halfBar; break;
    case LAYOUT_CENTERED_CURTAIN: fromToeFace = t / 2.0; break;
    case LAYOUT_RESTRAINED_SINGLE_CURTAIN: fromToeFace = wall.m_CoverToeSide + halfBar; break;
    default: return {};
    }
    const auto depth = [&](double toeDepth) { return fromBackfillFace ? t - toeDepth : toeDepth; };
    const TStemBarLayers main{GetMainBarArea(wall, y), depth(fromToeFace)};
    if (wall.m_ReinforcementLayout != LAYOUT_TWO_CURTAINS)
        return main;
    const CRebarSize& second = GetRebarSize(wall.m_SecondLayerBarSize);
    const double secondArea = PerInch(second.GetArea(), wall.m_SecondLayerBarSpacing);
    const double secondDepth = depth(wall.m_CoverToeSide + second.GetDiameter() / 2.0);
    if (fromBackfillFace)
        return {secondArea, secondDepth, main.area1, main.depth1};
    return {main.area1, main.depth1, secondArea, secondDepth};
}

// The section below or above whose bars reach the height, the one whose bar line lies
// farther from the section's own when both do (the one above on a tie). Only the sections of
// the stem count, not those stored beyond it.
const CStemPiece* GetBarNeighbour(const CRetWall& wall, int index, double y)
{
    const CStemPiece* below = index > 0 ? wall.GetStemPiece(index - 1) : nullptr;
    const CStemPiece* above = index + 1 < wall.GetStemSectionCount() ? wall.GetStemPiece(index + 1) : nullptr;
    if (below != nullptr && !below->HasBarsAtHeight(y))
        below = nullptr;
    if (above != nullptr && !above->HasBarsAtHeight(y))
        above = nullptr;
    if (below == nullptr || above == nullptr)
        return below != nullptr ? below : above;
    const double own = wall.GetStemPiece(index)->GetBarDepth();
    return std::abs(own - below->GetBarDepth()) > std::abs(own - above->GetBarDepth()) ? below : above;
}

// The index of one of the stem's sections.
int GetSectionIndex(const CRetWall& wall, const CStemPiece* section)
{
    int index = 0;
    while (index + 1 < wall.GetStemSectionCount() && wall.GetStemPiece(index) != section)
        ++index;
    return index;
}

TStemBarLayers GetSectionStemBarLayers(const CRetWall& wall, double y, bool fromBackfillFace)
{
    const CStemPiece* section = wall.GetStemPieceAtHeight(y, false);
    if (section == nullptr)
        return {};
    // The sections share the toe-side face; from the backfill side, depths are measured across
    // this section rather than across the stem base.
    const double shift = fromBackfillFace ? section->GetEffectiveThickness() - wall.CalcStemBaseThickness() : 0.0;
    const auto [area, depth] = section->GetSectionBars(!fromBackfillFace);
    const CStemPiece* neighbour = GetBarNeighbour(wall, GetSectionIndex(wall, section), y);
    if (neighbour == nullptr)
        return {area, depth + shift};
    const auto [otherArea, otherDepth] = neighbour->GetSectionBars(!fromBackfillFace);
    if (std::abs(depth - otherDepth) < kSameBarLine)
        return {area + otherArea, depth + shift};
    if (otherDepth > depth)
        return {otherArea, otherDepth + shift, area, depth + shift};
    return {area, depth + shift, otherArea, otherDepth + shift};
}

} // namespace

CRetWall::TStemBarLayers CRetWall::GetStemBarLayersAtHeight(double y, bool fromBackfillFace) const
{
    return GetStemBarLayersAtHeight(y, fromBackfillFace, GetStemThicknessAtHeight(y));
}

CRetWall::TStemBarLayers CRetWall::GetStemBarLayersAtHeight(double y, bool fromBackfillFace, double thickness) const
{
    return IsMultiSection() ? GetSectionStemBarLayers(*this, y, fromBackfillFace)
                            : GetSingleStemBarLayers(*this, y, thickness, fromBackfillFace);
}
