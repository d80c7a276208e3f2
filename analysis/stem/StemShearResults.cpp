#include "analysis/stem/StemShearResults.h"

#include "analysis/stem/StemForces.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "analysis/stem/StemMomentResults.h"

#include <algorithm>
#include <cfloat>

CStemShearResults::CStemShearResults()
{
    m_display.SetOwnsGroups(false);
}

void CStemShearResults::Calculate(const CRetWall& wall, const CCriteria& criteria, CStemForces* strength,
                                  CStemForces* masonry)
{
    m_plot.SetForces(strength, masonry);
    m_capacity.Calculate(wall, criteria, strength, masonry);
    m_checkPoints.Calculate(strength, masonry, m_capacity, wall, criteria);

    const TDemandCapacity governing = m_checkPoints.GetGoverningPointOfBothSides();
    m_capacityValue = governing.capacity;
    m_demandValue = IsStemDemandNotCalculable(strength, masonry, m_capacity.IsCalculable()) ? DBL_MAX : governing.demand;

    m_display.RemoveAll(false);
    AppendGroups(m_display, m_checkPoints.GetDisplayCollection());
    AppendGroups(m_display, m_capacity.GetDisplayCollection());
}

double CStemShearResults::GetValue(int id) const
{
    switch (id) {
    case VALUE_GOVERNING_CAPACITY: return m_capacityValue;
    case VALUE_GOVERNING_DEMAND: return m_demandValue;
    default: return 0.0;
    }
}
