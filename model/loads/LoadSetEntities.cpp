// The load set's drawing entities in the wall's cross-section frame (x from the toe end
// toward the heel, y up from the footing bottom) and its soil polygons.

#include "model/loads/LoadSet.h"

#include "framework/geometry/Point2D.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"

#include <algorithm>
#include <iterator>

using enum CGraphicsEntityProvider::EPlacement;

namespace {

CRealPoint ToeFaceAt(const CRetWall& wall, double y)
{
    CPoint2D point;
    wall.GetStemFrontFacePointAtHeight(point, y);
    return {point.x, point.y};
}

CRealPoint HeelFaceAt(const CRetWall& wall, double y)
{
    CPoint2D point;
    wall.GetStemBackFacePointAtHeight(point, y);
    return {point.x, point.y};
}

double Height(const CLoadSet& l) { return l.GetBackfillHeightAboveFootingTop(); }
double HeightAboveFootingBottom(const CLoadSet& l) { return l.GetBackfillHeightAboveFootingBottom(); }
double RetainedHeight(const CLoadSet& l) { return l.GetRetainedHeight(); }
double HeightAtHeelEnd(const CLoadSet& l) { return l.GetValue(CLoadSet::VALUE_BACKFILL_HEIGHT_AT_HEEL_END); }
double StemAboveBackfill(const CLoadSet& l) { return l.GetStemHeightAboveBackfill(); }
double SoilOverToe(const CLoadSet& l) { return l.GetSoilDepthOverToe(); }
double WaterTableDepth(const CLoadSet& l) { return l.m_WaterTableDepth; }
double LineStripDepth(const CLoadSet& l) { return l.m_LineStripDepth; }
double LineStripDistance(const CLoadSet& l) { return l.m_LineStripDistance; }
double StripWidth(const CLoadSet& l) { return l.m_StripWidth; }

struct TLoadSetDimension {
    int id;
    int start;
    double (*length)(const CLoadSet&);
    ETTzqQuantity quantity;
    int placement;
    int tier;
};

using L = CLoadSet;

constexpr TLoadSetDimension kLoadSetDimensions[] = {
    {L::DIMENSION_BACKFILL_ABOVE_FOOTING_TOP, L::POINT_HEEL_FACE_AT_FOOTING_TOP, Height, TQ_SOIL_DEPTH, placeRight, 1},
    {L::DIMENSION_BACKFILL_AT_HEEL_END, L::POINT_HEEL_END, HeightAboveFootingBottom, TQ_SOIL_DEPTH, placeRight, 1},
    {L::DIMENSION_BACKFILL_ABOVE_FOOTING_BOTTOM, L::POINT_TOE_END, HeightAboveFootingBottom, TQ_SOIL_DEPTH, placeLeft, 2},
    {L::DIMENSION_RETAINED_HEIGHT, L::POINT_TOE_FACE_AT_LOWER_GRADE, RetainedHeight, TQ_SOIL_DEPTH, placeLeft, 1},
    {L::DIMENSION_BACKFILL_SURFACE_AT_HEEL_END, L::POINT_TOE_END, HeightAtHeelEnd, TQ_SOIL_DEPTH, placeLeft, 1},
    {L::DIMENSION_STEM_ABOVE_BACKFILL, L::POINT_TOE_FACE_AT_BACKFILL, StemAboveBackfill, TQ_SOIL_DEPTH, placeLeft, 1},
    {L::DIMENSION_BURIAL_DEPTH, L::POINT_TOE_END, SoilOverToe, TQ_SOIL_DEPTH, placeLeft, 1},
    {L::DIMENSION_WATER_TABLE_DEPTH, L::POINT_HEEL_END_AT_FOOTING_TOP, WaterTableDepth, TQ_SOIL_DEPTH, placeRight, 2},
    {L::DIMENSION_LINE_STRIP_DEPTH, L::POINT_STRIP_END, LineStripDepth, TQ_SOIL_DEPTH, placeRight, 1},
    {L::DIMENSION_LINE_STRIP_DISTANCE, L::POINT_LINE_STRIP_BELOW_BACKFILL, LineStripDistance, TQ_FOOTING_WIDTH, placeAbove, 1},
    {L::DIMENSION_STRIP_WIDTH, L::POINT_LINE_LOAD, StripWidth, TQ_FOOTING_WIDTH, placeBelow, 1},
};

} // namespace

int CLoadSet::GetEntityKind(int id) const
{
    if (id >= POINT_HEEL_FACE_AT_FOOTING_TOP && id <= POINT_BACKFILL_OVER_HEEL_FACE)
        return kindPoint;
    if (id == ENTITY_BACKFILL_OUTLINE)
        return kindOutline;
    if (id >= DIMENSION_BACKFILL_ABOVE_FOOTING_TOP && id <= DIMENSION_STRIP_WIDTH)
        return kindDimension;
    return kindNone;
}

CRealPoint CLoadSet::GetPoint(int id) const
{
    if (m_Wall == nullptr || m_Criteria == nullptr)
        return {};
    const CRetWall& wall = *m_Wall;
    const double B = wall.GetFootingWidth();
    const double HB = GetBackfillHeightAboveFootingBottom();
    const double KD = wall.GetEffectiveKeyDepth();
    const double HO = wall.GetTotalHeight();
    const double FT = wall.m_FootingThickness;
    const double lineStripY = HB - m_LineStripDepth;
    switch (id) {
    case POINT_HEEL_FACE_AT_FOOTING_TOP: return wall.GetPoint(CRetWall::POINT_STEM_HEEL_BASE);
    case POINT_TOE_END: return wall.GetPoint(CRetWall::POINT_TOE_BOTTOM);
    case POINT_HEEL_END: return wall.GetPoint(CRetWall::POINT_HEEL_BOTTOM);
    case POINT_HEEL_END_AT_FOOTING_TOP: return wall.GetPoint(CRetWall::POINT_HEEL_TOP);
    case POINT_TOE_FACE_AT_BACKFILL: return ToeFaceAt(wall, HB);
    case POINT_TOE_FACE_AT_LOWER_GRADE: return ToeFaceAt(wall, wall.m_BurialDepth);
    case POINT_LATERAL_LOAD_TOP: return ToeFaceAt(wall, HO - m_LateralTopBound);
    case POINT_LATERAL_LOAD_BOTTOM: return ToeFaceAt(wall, HO - m_LateralBottomBound);
    case POINT_BACKFILL_AT_STEM: return HeelFaceAt(wall, HB);
    case POINT_WATER_AT_STEM: return HeelFaceAt(wall, m_HasWater ? GetValue(VALUE_WATER_ABOVE_FOOTING_BOTTOM) : FT);
    case POINT_SATURATED_TOP_AT_STEM:
        return HeelFaceAt(wall, m_HasWater ? GetValue(VALUE_SATURATED_BACKFILL_HEIGHT) : FT);
    case POINT_BACKFILL_AT_HEEL_END: return {B, GetValue(VALUE_BACKFILL_HEIGHT_AT_HEEL_END)};
    case POINT_LOWER_GRADE_AT_TOE_END: return {0.0, wall.m_BurialDepth};
    case POINT_KEY_BOTTOM_AT_TOE_END: return {0.0, -KD};
    case POINT_WATER_AT_HEEL_END: return {B, GetValue(VALUE_WATER_ABOVE_FOOTING_BOTTOM)};
    case POINT_AXIAL_LOAD: {
        const CRealPoint top = wall.GetPoint(CRetWall::POINT_STEM_TOP_MIDDLE);
        return {top.x - m_AxialEccentricity, top.y};
    }
    case POINT_LINE_STRIP_AT_STEM: return HeelFaceAt(wall, lineStripY);
    case POINT_LINE_STRIP_BELOW_BACKFILL: return {HeelFaceAt(wall, HB).x, lineStripY};
    case POINT_LINE_LOAD: return {HeelFaceAt(wall, HB).x + m_LineStripDistance, lineStripY};
    case POINT_STRIP_END: return {HeelFaceAt(wall, HB).x + m_LineStripDistance + m_StripWidth, lineStripY};
    case POINT_PRESSURE_BASE_AT_HEEL_END: return {B, ExtendsBackfillPressureToKeyBottom() ? -KD : 0.0};
    case POINT_BACKFILL_OVER_HEEL_FACE: return {B - wall.m_HeelLength, HB};
    default: return {};
    }
}

BOOL CLoadSet::GetOutline(int id, TArrayRealPoints& vertices) const
{
    if (id != ENTITY_BACKFILL_OUTLINE)
        return FALSE;
    // Along the backfill surface to the heel end, down to the footing bottom and back.
    for (int point : {POINT_BACKFILL_AT_STEM, POINT_BACKFILL_AT_HEEL_END, POINT_HEEL_END, POINT_BACKFILL_AT_HEEL_END})
        vertices.Add(GetPoint(point));
    return TRUE;
}

BOOL CLoadSet::GetLengthDimension(int id, int& startPointId, double& length, CString& text, int& placement,
                                  int& tier) const
{
    const auto* row = std::find_if(std::begin(kLoadSetDimensions), std::end(kLoadSetDimensions),
                                   [id](const TLoadSetDimension& r) { return r.id == id; });
    if (row == std::end(kLoadSetDimensions))
        return FALSE;
    if (id == DIMENSION_STRIP_WIDTH && m_LineStripType != LINE_STRIP_STRIP)
        return FALSE;
    startPointId = row->start;
    length = row->length(*this);
    text = FormatTzqQuantity(row->quantity, length);
    placement = row->placement;
    tier = row->tier;
    return TRUE;
}

void CLoadSet::GetSoilPolygons(TNamedPolygonArray& polygons, bool omitBackfill) const
{
    if (m_Wall == nullptr || m_Criteria == nullptr)
        return;
    const CRealPoint backfillAtHeelEnd(m_Wall->GetFootingWidth(), GetBackfillHeightAboveFootingBottom());
    if (!omitBackfill) {
        AppendNamedPolygon(polygons, "backfill", m_BackfillUnitWeight,
                           {GetPoint(POINT_HEEL_FACE_AT_FOOTING_TOP), GetPoint(POINT_HEEL_END_AT_FOOTING_TOP),
                            backfillAtHeelEnd, GetPoint(POINT_BACKFILL_OVER_HEEL_FACE)});
        if (m_Wall->GetStemTaperAtHeel() > 0.0)
            AppendNamedPolygon(polygons, "backfill", m_BackfillUnitWeight,
                               {GetPoint(POINT_HEEL_FACE_AT_FOOTING_TOP), GetPoint(POINT_BACKFILL_OVER_HEEL_FACE),
                                GetPoint(POINT_BACKFILL_AT_STEM)});
        if (m_BackfillSlope > 0.0)
            AppendNamedPolygon(polygons, "backfill", m_BackfillUnitWeight,
                               {GetPoint(POINT_BACKFILL_AT_STEM), backfillAtHeelEnd,
                                GetPoint(POINT_BACKFILL_AT_HEEL_END)});
    }
    AppendNamedPolygon(polygons, "soil over toe", m_PassiveUnitWeight,
                       {m_Wall->GetPoint(CRetWall::POINT_TOE_TOP), m_Wall->GetPoint(CRetWall::POINT_STEM_TOE_BASE),
                        GetPoint(POINT_TOE_FACE_AT_LOWER_GRADE), GetPoint(POINT_LOWER_GRADE_AT_TOE_END)});
}
