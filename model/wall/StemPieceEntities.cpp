// A stem section's drawing entities. Local x runs from the section's toe-side face toward the
// heel and y up from its bottom; in a wall a point moves to the wall's frame, while the
// elevation view, centred on x = 0, takes only the height.

#include "model/wall/StemPiece.h"

#include "framework/materials/RebarSize.h"
#include "model/wall/BarPositions.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"

#include <cassert>

namespace {

using enum CGraphicsEntityProvider::EPlacement;

// The leg of a bar hooked into the heel.
constexpr double kHeelHookLeg = 12.0;

// The footing top plus the heights of the sections below this one in the wall's list.
double GetBaseLevel(const CStemPiece& section)
{
    assert(section.m_Wall != nullptr && "a section in a wall");
    const CRetWall& wall = *section.m_Wall;
    double level = wall.m_FootingThickness;
    for (int i = 0; i < wall.m_StemSections.GetCount() && wall.m_StemSections[i] != &section; ++i)
        level += wall.m_StemSections[i]->m_Height;
    return level;
}

int GetIndexInWall(const CStemPiece& section)
{
    assert(section.m_Wall != nullptr && "a section in a wall");
    const CStemPieceCollection& sections = section.m_Wall->m_StemSections;
    for (int i = 0; i < sections.GetCount(); ++i) {
        if (sections[i] == &section)
            return i;
    }
    return -1;
}

double GetBarDiameter(const CStemPiece& section)
{
    return GetRebarSize(section.m_BarSize).GetDiameter();
}

// How the bars end below the section: hooked only from the bottom section.
int GetBarEnd(const CStemPiece& section)
{
    const int type = section.m_BaseEmbedmentType;
    const bool hooked = type == STEM_BARS_HOOK_INTO_HEEL || type == STEM_BARS_HOOK_INTO_TOE;
    return section.m_IsBottom && hooked ? type : STEM_BARS_STRAIGHT;
}

void AppendBarLine(const CStemPiece& section, TArrayRealPoints& endpoints)
{
    const CRetWall& wall = *section.m_Wall;
    const double db = GetBarDiameter(section);
    const double base = GetBaseLevel(section);
    const double x = wall.m_ToeLength + section.GetBarDepth();
    const double above = section.m_IsTop ? 0.0 : section.m_EmbedmentAbove;
    endpoints.Add({x, base + section.m_Height + above});
    const double hookLevel = db / 2.0 + wall.m_ToeBarCover;
    switch (GetBarEnd(section)) {
    case STEM_BARS_HOOK_INTO_TOE:
        AppendPointTwice(endpoints, {x, hookLevel});
        endpoints.Add({wall.m_ToeBarCover, hookLevel});
        break;
    case STEM_BARS_HOOK_INTO_HEEL:
        AppendPointTwice(endpoints, {x, hookLevel + db});
        endpoints.Add({x + kHeelHookLeg, hookLevel});
        break;
    default: endpoints.Add({x, base - section.m_EmbedmentBelow}); break;
    }
}

// Bars of an even-numbered section whose neighbour has the same spacing are drawn beside that
// neighbour's, not on top of them.
double GetElevationBarOffset(const CStemPiece& section)
{
    const int k = GetIndexInWall(section);
    if (k < 0 || k % 2 != 0)
        return 0.0;
    const CStemPieceCollection& sections = section.m_Wall->m_StemSections;
    const bool below = k > 0 && sections[k - 1]->m_BarSpacing == section.m_BarSpacing;
    const bool above = k + 1 < sections.GetCount() && sections[k + 1]->m_BarSpacing == section.m_BarSpacing;
    return below || above ? 2.0 * GetBarDiameter(section) : 0.0;
}

void AppendElevationBars(const CStemPiece& section, TArrayRealPoints& endpoints)
{
    const CRetWall& wall = *section.m_Wall;
    const double base = GetBaseLevel(section);
    const double top = base + section.m_Height + section.m_EmbedmentAbove;
    const bool hooked = GetBarEnd(section) != STEM_BARS_STRAIGHT;
    const double bottom = hooked ? wall.m_ToeBarCover : base - section.m_EmbedmentBelow;
    const double dx = GetElevationBarOffset(section);
    for (const double position : GetBarPositions(section.GetElevationWidth() / 2.0, section.m_BarSpacing)) {
        for (const double x : {dx + position, dx - position}) {
            endpoints.Add({x, top});
            endpoints.Add({x, bottom});
        }
    }
}

CRealPoint GetLocalPoint(const CStemPiece& section, int id)
{
    using enum CStemPiece::EEntity;
    const double t = section.GetEffectiveThickness();
    const double h = section.m_Height;
    const double halfWidth = section.GetElevationWidth() / 2.0;
    switch (id) {
    case POINT_BOTTOM_HEEL: return {t, 0.0};
    case POINT_TOP_HEEL: return {t, h};
    case POINT_TOP_TOE: return {0.0, h};
    case POINT_THICKNESS_TOE: return {0.0, h / 5.0};
    case POINT_THICKNESS_HEEL: return {t, h / 5.0};
    case POINT_ELEVATION_BOTTOM_LEFT: return {-halfWidth, 0.0};
    case POINT_ELEVATION_BOTTOM_RIGHT: return {halfWidth, 0.0};
    case POINT_ELEVATION_TOP_RIGHT: return {halfWidth, h};
    case POINT_ELEVATION_TOP_LEFT: return {-halfWidth, h};
    case ENTITY_BAR_ANCHOR: return {section.GetBarDepth(), h / 2.0};
    case ENTITY_ELEVATION_ANCHOR: return {0.0, h / 2.0};
    default: return {}; // the bottom toe-side corner is the origin
    }
}

// Points of the elevation keep their x, centred on the strip.
bool IsElevationPoint(int id)
{
    using enum CStemPiece::EEntity;
    return (id >= POINT_ELEVATION_BOTTOM_LEFT && id <= POINT_ELEVATION_TOP_LEFT) || id == ENTITY_ELEVATION_ANCHOR;
}

} // namespace

int CStemPiece::GetEntityKind(int id) const
{
    if (id >= POINT_BOTTOM_TOE && id <= POINT_ELEVATION_TOP_LEFT)
        return kindPoint;
    if (id == ENTITY_SECTION_OUTLINE || id == ENTITY_ELEVATION_OUTLINE)
        return kindOutline;
    if (id == ENTITY_HEIGHT_DIMENSION || id == ENTITY_THICKNESS_DIMENSION)
        return kindDimension;
    return kindNone;
}

CRealPoint CStemPiece::GetPoint(int id) const
{
    CRealPoint point = GetLocalPoint(*this, id);
    if (m_Wall == nullptr)
        return point;
    if (!IsElevationPoint(id))
        point.x += m_Wall->m_ToeLength;
    point.y += GetBaseLevel(*this);
    return point;
}

BOOL CStemPiece::GetOutline(int id, TArrayRealPoints& vertices) const
{
    // The cross-section from its bottom toe-side corner up the toe side, and the elevation strip.
    static constexpr int kOutlines[2][4] = {{POINT_BOTTOM_TOE, POINT_TOP_TOE, POINT_TOP_HEEL, POINT_BOTTOM_HEEL},
                                            {POINT_ELEVATION_BOTTOM_LEFT, POINT_ELEVATION_TOP_LEFT,
                                             POINT_ELEVATION_TOP_RIGHT, POINT_ELEVATION_BOTTOM_RIGHT}};
    if (id != ENTITY_SECTION_OUTLINE && id != ENTITY_ELEVATION_OUTLINE)
        return FALSE;
    for (const int point : kOutlines[id - ENTITY_SECTION_OUTLINE])
        vertices.Add(GetPoint(point));
    return TRUE;
}

BOOL CStemPiece::GetPointToPointDimension(int id, int& fromPointId, int& toPointId, CString& text, int& placement,
                                          int& tier) const
{
    struct TDimension {
        int id;
        int from;
        int to;
        ETTzqQuantity quantity;
        int placement;
    };
    // The height left of the toe-side face, the thickness along its line at a fifth of the height.
    static constexpr TDimension kDimensions[] = {
        {ENTITY_HEIGHT_DIMENSION, POINT_TOP_TOE, POINT_BOTTOM_TOE, TQ_WALL_HEIGHT, placeLeft},
        {ENTITY_THICKNESS_DIMENSION, POINT_THICKNESS_TOE, POINT_THICKNESS_HEEL, TQ_WALL_FOOTING_THICKNESS, placeAlong},
    };
    for (const TDimension& dimension : kDimensions) {
        if (dimension.id != id)
            continue;
        fromPointId = dimension.from;
        toPointId = dimension.to;
        text = FormatTzqQuantity(dimension.quantity, GetPointDistance(dimension.from, dimension.to));
        placement = dimension.placement;
        tier = 1;
        return TRUE;
    }
    return FALSE;
}

BOOL CStemPiece::GetLineSet(int id, TArrayRealPoints& endpoints, double& lineWidth) const
{
    if (m_Wall == nullptr)
        return FALSE;
    if (id == ENTITY_BARS)
        AppendBarLine(*this, endpoints);
    else if (id == ENTITY_ELEVATION_BARS)
        AppendElevationBars(*this, endpoints);
    else
        return FALSE;
    lineWidth = GetBarDiameter(*this);
    return TRUE;
}
