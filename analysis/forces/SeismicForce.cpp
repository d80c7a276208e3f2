#include "analysis/forces/SeismicForce.h"

#include "equations/common/retwall/RetainingWallVariables.h"

namespace {

using L = CLoadSet;

struct TSeismicValues {
    double top = 0.0;
    double bottom = 0.0;
    double inclination = 0.0;
};

bool ReadSeismicValues(CEquationManager::CEquationGroupData* group, TSeismicValues& values)
{
    return ReadPublishedValues(group, {{RWV_SIGMA_E_TOP, &values.top},
                                       {RWV_SIGMA_E_BOTTOM, &values.bottom},
                                       {RWV_ALPHA_P, &values.inclination}});
}

void LayPlace(CSeismicForce::CSeismicPlace& place, const TSeismicValues& values, const CPoint2D& bottom,
              const CPoint2D& top)
{
    LayEarthPressure(place.diagram, values.bottom, values.top, bottom, top, values.inclination,
                     GetForceQuantity(TQ_SOIL_PRESSURE));
    place.TakeResultant(GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT));
    place.components.SetFrom(place.resultant);
}

} // namespace

void CSeismicForce::Calculate(const CCriteria& criteria, const CRetWall& wall, const CLoadSet& loadSet)
{
    equations.CalculateFor({.criteria = &criteria, .wall = &wall, .loadSet = &loadSet});
    TSeismicValues heelValues;
    TSeismicValues stemValues;
    if (!ReadSeismicValues(equations.GetRecord(CSeismicPressureEqnMgr::HEEL_PLANE), heelValues) ||
        !ReadSeismicValues(equations.GetRecord(CSeismicPressureEqnMgr::STEM), stemValues))
        return;
    LayPlace(heelPlane, heelValues, GetLoadSetPoint(loadSet, L::POINT_PRESSURE_BASE_AT_HEEL_END),
             GetLoadSetPoint(loadSet, L::POINT_BACKFILL_AT_HEEL_END));
    const CPoint2D stemBottom = GetLoadSetPoint(loadSet, L::POINT_HEEL_FACE_AT_FOOTING_TOP);
    LayPlace(stem, stemValues, stemBottom,
             GetStemFaceLoadTop(wall, stemBottom, GetLoadSetPoint(loadSet, L::POINT_BACKFILL_AT_STEM)));
}
