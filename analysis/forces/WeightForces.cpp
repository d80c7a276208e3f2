/*
 * Turns the wall's concrete regions and the load set's soil regions into downward point forces,
 * keeping a polygon copy of each for drawing. Both calculations clear their lists first, so
 * repeated runs do not accumulate. Soil regions also get a line load on the footing top, which
 * starts from the same weight but can be missing for a region.
 */
#include "analysis/forces/WeightForces.h"

#include "analysis/forces/ForcePlace.h"
#include "framework/numerics/TrapezoidalDistribution.h"
#include "model/criteria/Criteria.h"
#include "model/wall/RetWall.h"

#include <cctype>
#include <memory>

namespace {

CString WeightName(const CString& region)
{
    CString name;
    name.Format("%s Weight", static_cast<const char*>(region));
    // "stem" becomes "Stem Weight". The cast to unsigned char matters because toupper is undefined
    // for negative char values.
    if (!name.IsEmpty())
        name.SetAt(0, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    return name;
}

} // namespace

CWeightForces::CWeightForces()
{
    // The set owns the copies that AddWeight allocates with new.
    polygons.ownsPolygons = TRUE;
}

BOOL CWeightForces::GetOutlines(int id, TArrayRealPoints& vertices, int& verticesPerOutline) const
{
    if (id != ENTITY_REGIONS)
        return FALSE;
    verticesPerOutline = kQuadrilaterals;
    for (int i = 0; i < polygons.GetCount(); ++i) {
        const CPolygon2D& region = *polygons.GetPolygon(i);
        const int count = region.GetVertexCount();
        if (count != 3 && count != 4)
            continue;
        // A triangle yields vertices 0, 1, 2, 2, which keeps the four-point stride.
        for (int vertex : {0, 1, 2, count == 4 ? 3 : 2}) {
            const CPoint2D point = region.GetVertex(vertex);
            vertices.Add(CRealPoint(point.x, point.y, 0.0));
        }
    }
    return TRUE;
}

void CWeightForces::Clear()
{
    weights.RemoveAll(TRUE);
    polygons.RemoveAll();
}

void CWeightForces::AddWeight(const TNamedPolygon& region)
{
    // An area of 1.2 at a unit weight of 25 gives a force of -30; a negative area turns the force
    // upward.
    const double weight = region.polygon.GetArea() * region.unitWeight;
    auto force = std::make_unique<CPointForce2D>(0.0, -weight, region.polygon.GetCentroid(),
                                                 GetForceQuantity(TQ_WALL_WEIGHT_RESULTANT));
    force->name = WeightName(region.name);
    weights.Add(force.release());
    polygons.Add(new CPolygon2D(region.polygon));
}

void CWallWeights::Calculate(const CRetWall& wall)
{
    Clear();
    TNamedPolygonArray regions;
    wall.GetConcretePolygons(regions);
    for (INT_PTR i = 0; i < regions.GetSize(); ++i)
        AddWeight(regions[i]);
}

CSoilWeights::CSoilWeights()
{
    distributedWeights.ownsForces = TRUE;
}

void CSoilWeights::Calculate(const CLoadSet& loadSet, const CCriteria& criteria)
{
    Clear();
    distributedWeights.RemoveAll(TRUE);
    const bool omitBackfill =
        loadSet.m_BackfillAnalysisType == BACKFILL_COULOMB_ACTIVE && criteria.m_NeglectBackfillWtForCoulomb;
    TNamedPolygonArray regions;
    loadSet.GetSoilPolygons(regions, omitBackfill);
    for (INT_PTR i = 0; i < regions.GetSize(); ++i) {
        const TNamedPolygon& region = regions[i];
        // Skipping here keeps negative weights out of both the point forces and the spread loads.
        if (region.polygon.GetArea() < 0.0)
            continue;
        AddWeight(region);
        AddDistributedWeight(loadSet, region.polygon, region.polygon.GetArea() * region.unitWeight);
    }
}

void CSoilWeights::AddDistributedWeight(const CLoadSet& loadSet, const CPolygon2D& region, double weight)
{
    double maxX = 0.0;
    double minX = 0.0;
    double maxY = 0.0;
    double minY = 0.0;
    region.GetExtents(maxX, minX, maxY, minY);
    // A battered stem face leaves no soil under its overhang on the footing top.
    const double faceAtSurface = GetLoadSetPoint(loadSet, CLoadSet::POINT_BACKFILL_AT_STEM).x;
    const double faceAtFooting = GetLoadSetPoint(loadSet, CLoadSet::POINT_HEEL_FACE_AT_FOOTING_TOP).x;
    // With the face at x = 1.3 at the surface and 1.5 at the footing, a region starting at 1.3 is
    // spread from 1.5. For a vertical face the two are equal and nothing moves.
    if (minX >= faceAtSurface && minX < faceAtFooting)
        minX = faceAtFooting;
    TTrapezoidalDistribution distribution;
    // The region keeps its point force when no distribution fits, so indexes in distributedWeights
    // need not match those in weights.
    if (!distribution.SetFromResultant(weight, region.GetCentroid().x, minX, maxX))
        return;
    const double footingTop = GetLoadSetPoint(loadSet, CLoadSet::POINT_HEEL_END_AT_FOOTING_TOP).y;
    distributedWeights.Add(new CLineForce2D(distribution.startIntensity, distribution.endIntensity,
                                            {distribution.start, footingTop}, {distribution.end, footingTop}, 0.0,
                                            GetForceQuantity(TQ_SOIL_PRESSURE)));
}
