// The wall's cross-section as named polygons, each with the unit weight of its material, from
// which the wall's weights are taken.

#include "model/wall/RetWall.h"

#include "framework/materials/MasonryUnits.h"

namespace {

// Masonry sections weigh as fully grouted walls of the heaviest units.
constexpr int kHeaviestUnits = 2;
constexpr int kFullGrout = 0;

double GetSectionUnitWeight(const CRetWall& wall, const CStemPiece& section)
{
    if (section.m_Type != STEM_MASONRY)
        return wall.GetEffectiveStemUnitWeight();
    return GetMasonryWallWeightPerWidth(section.GetBlockThicknessIndex(), kHeaviestUnits, kFullGrout, TRUE);
}

// A band of the top thickness from the footing top to the stem top, and a triangle on each
// side that is tapered.
void AddSingleStem(const CRetWall& wall, TNamedPolygonArray& polygons)
{
    const double weight = wall.GetEffectiveStemUnitWeight();
    const double et = wall.GetEffectiveExtraThicknessAtToe();
    const double eh = wall.GetEffectiveExtraThicknessAtHeel();
    const double bandToe = wall.m_ToeLength + et;
    const CRealPoint bandToeFoot(bandToe, wall.m_FootingThickness);
    const CRealPoint bandHeelFoot(bandToe + wall.GetEffectiveStemTopThickness(), wall.m_FootingThickness);
    const CRealPoint toeFoot = wall.GetPoint(CRetWall::POINT_STEM_TOE_BASE);
    const CRealPoint toeTop = wall.GetPoint(CRetWall::POINT_STEM_TOP_TOE);
    const CRealPoint heelTop = wall.GetPoint(CRetWall::POINT_STEM_TOP_HEEL);
    const CRealPoint heelFoot = wall.GetPoint(CRetWall::POINT_STEM_HEEL_BASE);
    AppendNamedPolygon(polygons, "stem", weight, {heelTop, toeTop, bandToeFoot, bandHeelFoot});
    if (et > 0.0)
        AppendNamedPolygon(polygons, "stem", weight, {bandToeFoot, toeTop, toeFoot});
    if (eh > 0.0)
        AppendNamedPolygon(polygons, "stem", weight, {heelFoot, heelTop, bandHeelFoot});
}

// The sections stacked from the footing top, all against the toe-side face.
void AddSections(const CRetWall& wall, TNamedPolygonArray& polygons)
{
    const int count = wall.GetStemSectionCount();
    if (wall.m_StemSections.GetCount() < count)
        return;
    const double x = wall.m_ToeLength;
    double y = wall.m_FootingThickness;
    for (int i = 0; i < count; ++i) {
        const CStemPiece& section = *wall.m_StemSections[i];
        const double t = section.GetEffectiveThickness();
        const double h = section.m_Height;
        CString name;
        name.Format("stem section %d", i + 1);
        AppendNamedPolygon(polygons, name, GetSectionUnitWeight(wall, section),
                           {{x, y}, {x + t, y}, {x + t, y + h}, {x, y + h}});
        y += h;
    }
}

} // namespace

void CRetWall::GetConcretePolygons(TNamedPolygonArray& polygons) const
{
    AppendNamedPolygon(polygons, "footing", m_FootingUnitWeight,
                       {GetPoint(POINT_TOE_BOTTOM), GetPoint(POINT_HEEL_BOTTOM), GetPoint(POINT_HEEL_TOP),
                        GetPoint(POINT_TOE_TOP)});
    if (IsMultiSection())
        AddSections(*this, polygons);
    else
        AddSingleStem(*this, polygons);
    if (m_HasKey)
        AppendNamedPolygon(polygons, "key", m_FootingUnitWeight,
                           {GetPoint(POINT_KEY_TOE_TOP), GetPoint(POINT_KEY_TOE_BOTTOM),
                            GetPoint(POINT_KEY_HEEL_BOTTOM), GetPoint(POINT_KEY_HEEL_TOP)});
}
