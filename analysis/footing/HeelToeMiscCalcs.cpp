/*
 * Reads steel area and bar depth for the heel or the toe, then stores capacity, neutral axis and
 * stem base moment by identifier.
 */
#include "analysis/footing/HeelToeMiscCalcs.h"

#include "analysis/forces/StemForces.h"
#include "analysis/stem/StemMomentCapacityEqnMgr.h"
#include "model/wall/RetWall.h"

IMPLEMENT_DYNCREATE(CHeelToeMiscCalcs, CObject)

void CHeelToeMiscCalcs::Calculate(const CRetWall& wall, const CStemForces& stemForces, int code, bool heel)
{
    const double as = wall.GetValue(heel ? CRetWall::VALUE_HEEL_STEEL_AREA : CRetWall::VALUE_TOE_STEEL_AREA);
    const double d = wall.GetValue(heel ? CRetWall::VALUE_HEEL_BAR_DEPTH : CRetWall::VALUE_TOE_BAR_DEPTH);
    double c = 0.0;
    const double mr = CalcCsaStrainCompatibilityCapacity(code, as, d, wall.m_FootingThickness, wall.m_FootingFc, &c);
    const bool hasDiagram = stemForces.stemDiagram.GetResultCount() > 0;
    StoreValue(VALUE_MR, mr);
    StoreValue(VALUE_C, c);
    // With no stem results the moment is stored as 0.0 instead of being read from the diagram. A
    // moment of -12 at height 0 is stored as 12.
    StoreValue(VALUE_STEM_BASE_MOMENT, hasDiagram ? -stemForces.GetMomentAt(0.0) : 0.0);
}
