#include "analysis/stem/StemShearResults.h"

#include "analysis/forces/StemForces.h"
#include "analysis/stem/StemMomentResults.h"
#include "framework/equations/EquationDisplayGroup.h"

#include <algorithm>
#include <cfloat>

IMPLEMENT_DYNCREATE(CStemShearResults, CObject)

CStemShearResults::CStemShearResults() : CDummyPageResultObject(VALUE_COUNT)
{
    m_display.SetOwnsGroups(false);
}

void CStemShearResults::Calculate(const CRetWall& wall, const NSConcrete::CConcMember* member,
                                  const CCriteria& criteria, CStemForces* strength, CStemForces* masonry)
{
    m_plot.SetForces(strength, masonry);
    m_capacity.Calculate(wall, member, criteria, strength, masonry);
    m_checkPoints.Calculate(strength, masonry, m_capacity, wall, criteria);

    const TDemandCapacity governing = m_checkPoints.GetGoverningPointOfBothSides();
    const bool notCalculable = IsStemDemandNotCalculable(strength, masonry, m_capacity.IsCalculable());
    StoreValue(VALUE_GOVERNING_CAPACITY, governing.capacity);
    StoreValue(VALUE_GOVERNING_DEMAND, notCalculable ? DBL_MAX : governing.demand);

    m_display.RemoveAll(false);
    AppendGroups(m_display, m_checkPoints.GetDisplayCollection());
    AppendGroups(m_display, m_capacity.GetDisplayCollection());
}
