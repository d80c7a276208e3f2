/*
 * Brings together the stem's moment demands, capacities and check points for one pair of force
 * sets and stores their governing values. Capacities are calculated before the check points, which
 * are worked out against them; the yield and base values follow. A demand that cannot be judged is
 * stored as DBL_MAX, above any finite capacity.
 */
#include "analysis/stem/StemMomentResults.h"

#include "analysis/forces/StemForces.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"

#include <algorithm>
#include <cfloat>

// True if either force set is missing or uncalculated, whatever the capacities. With incomplete
// capacities it is true only if a moment or shear extreme differs from 0, since an unloaded stem
// has no demand to compare.
bool IsStemDemandNotCalculable(const CStemForces* concreteForces, const CStemForces* masonryForces,
                               bool capacitiesComplete)
{
    const CStemForces* sets[] = {concreteForces, masonryForces};
    for (const CStemForces* forces : sets) {
        if (forces == nullptr || !forces->IsCalculated())
            return true;
    }
    const auto carriesLoad = [](const CStemForces* forces) {
        return forces->maxMoment != 0.0 || forces->minMoment != 0.0 || forces->maxShear != 0.0 ||
               forces->minShear != 0.0;
    };
    return !capacitiesComplete && (carriesLoad(concreteForces) || carriesLoad(masonryForces));
}

IMPLEMENT_DYNCREATE(CStemMomentResults, CObject)

CStemMomentResults::CStemMomentResults() : CDummyPageResultObject(VALUE_COUNT)
{
    // The capacity groups listed here belong to the managers of their points, so owning them here
    // too would free them twice.
    m_display.SetOwnsGroups(false);
}

void CStemMomentResults::Calculate(const CRetWall& wall, const CCriteria& criteria,
                                   const CStemDevLengthCalcs& developments, CStemForces* concreteForces,
                                   CStemForces* masonryForces, CStemMomentCapacityShare* capacities)
{
    m_plot.SetForces(concreteForces, masonryForces);
    m_capacity.Calculate(wall, criteria, developments, concreteForces, masonryForces, capacities);
    m_checkPoints.Calculate(concreteForces, masonryForces, m_capacity, wall, criteria);

    const TDemandCapacity governing = m_checkPoints.GetGoverningPointOfBothSides();
    StoreValue(VALUE_GOVERNING_CAPACITY, governing.capacity);
    const bool notCalculable = IsStemDemandNotCalculable(concreteForces, masonryForces, m_capacity.IsCalculable());
    StoreValue(VALUE_GOVERNING_DEMAND, notCalculable ? DBL_MAX : governing.demand);

    std::vector<TDemandCapacity> yields;
    for (int i = 0; i < m_capacity.GetPointCount(); ++i) {
        const CStemMomentCapacityPoint& point = m_capacity.GetPoint(i);
        // The pair travels in the demand and capacity fields so that GetGoverningPoint can choose
        // among both directions of all points; the stores below unpack it in the same order.
        yields.push_back({point.negativeYield[0], point.negativeYield[1]});
        yields.push_back({point.positiveYield[0], point.positiveYield[1]});
    }
    const TDemandCapacity yield = GetGoverningPoint(yields);
    StoreValue(VALUE_GOVERNING_YIELD_287, yield.demand);
    StoreValue(VALUE_GOVERNING_YIELD_288, yield.capacity);

    const CStemPiece* basePiece = wall.GetStemPieceAtHeight(0.0, true);
    const bool masonryBase = wall.IsMultiSection() && basePiece != nullptr && basePiece->m_Type == STEM_MASONRY;
    const CStemForces* baseForces = masonryBase ? masonryForces : concreteForces;
    const double baseMoment = baseForces != nullptr ? baseForces->GetMomentAt(0.0) : 0.0;
    // Negative moments are stored by size: a base moment of -5000 gives 5000 here and 0 for the
    // positive side, +5000 the reverse.
    StoreValue(VALUE_BASE_NEGATIVE_MOMENT, baseMoment < 0.0 ? -baseMoment : 0.0);
    StoreValue(VALUE_BASE_NEGATIVE_CAPACITY, m_capacity.GetMomentCapacityAt(false, 0.0));
    m_positiveBaseMoment = std::max(0.0, baseMoment);
    m_positiveCapacityAtBase = m_capacity.GetMomentCapacityAt(true, 0.0);

    m_display.RemoveAll(false);
    AppendGroups(m_display, m_checkPoints.GetDisplayCollection());
    AppendGroups(m_display, m_capacity.GetDisplayCollection());
}
