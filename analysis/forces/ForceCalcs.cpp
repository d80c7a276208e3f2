#include "analysis/forces/ForceCalcs.h"

#include "model/criteria/Criteria.h"
#include "model/wall/RetWall.h"

IMPLEMENT_SERIAL(CForceCalcs, CObject, 0)

void CForceCalcs::Calculate(const CCriteria& criteria, const CRetWall& wall, const CLoadSet& loadSet, int concreteForm, int stabilityForm)
{
    backfill.Calculate(loadSet, criteria, wall, criteria.m_ExtendBackfillPressureToKeyBottom != FALSE);
    backfillToKeyBottom.Calculate(loadSet, criteria, wall, true);
    passive.Calculate(loadSet, criteria, wall);
    if (loadSet.m_HasWater)
        water.Calculate(loadSet, wall);
    if (loadSet.m_HasLateralPressure)
        lateral.SetFrom(loadSet);
    if (loadSet.m_SurchargeType != SURCHARGE_NONE)
        surcharge.Calculate(loadSet, criteria, wall);
    if (loadSet.m_LineStripType != LINE_STRIP_NONE)
        areaSurcharge.Calculate(loadSet, wall);
    if (loadSet.m_HasAxialLoad)
        axial.Calculate(loadSet);
    if (loadSet.m_HasSeismic)
        seismic.Calculate(criteria, wall, loadSet);
    wallWeights.Calculate(wall);
    soilWeights.Calculate(loadSet, criteria);
    bearing.Calculate(*this, wall, criteria, concreteForm, stabilityForm);
    friction.Calculate(criteria, bearing, wall);
}
