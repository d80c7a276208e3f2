#pragma once
// CStemShearResults: shear in the stem for one pair of combinations: the capacity along the
// stem, the check points, the governing demand and capacity the stem checks read by
// identifier, and the plot of the shear diagrams.

#include "analysis/stem/StemCheckPointMgr.h"
#include "analysis/stem/StemCheckPointPlot.h"
#include "analysis/stem/StemDiagramPlot.h"
#include "analysis/stem/StemShearCapacityCalcs.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/mechanics/LineElementInternalForceCalculator.h"
#include "framework/model/DummyPageResultObject.h"

class CCriteria;
class CRetWall;
class CStemForces;
namespace NSConcrete {
class CConcMember;
}

class CStemShearResults : public CDummyPageResultObject {
    DECLARE_DYNCREATE(CStemShearResults)
public:
    enum EValue {
        VALUE_GOVERNING_CAPACITY = 0,
        // The largest double when the demand cannot be compared with a capacity.
        VALUE_GOVERNING_DEMAND = 1,
        VALUE_COUNT = 2,
    };

    CStemShearResults();

    // The member is the wall's stem as a concrete member, NULL when it has none.
    void Calculate(const CRetWall& wall, const NSConcrete::CConcMember* member, const CCriteria& criteria,
                   CStemForces* strength, CStemForces* masonry);

    // The values are 0.0 before a calculation and after an edit of the page.
    const CStemShearCapacityCalcs& GetCapacity() const { return m_capacity; }
    const CStemShearCheckPointMgr& GetCheckPoints() const { return m_checkPoints; }
    // The capacities at the check points against their heights.
    const CPlotPointProvider& GetCheckPointPlot() const { return m_checkPointPlot; }
    const CDisplayGroupedEquationCollection& GetDisplayCollection() const { return m_display; }

    CPlotPointProvider& GetShearAndCapacityPlot() { return m_plot.ShowCapacity(true); }
    CPlotPointProvider& GetShearPlot() { return m_plot.ShowCapacity(false); }

private:
    CStemShearCapacityCalcs m_capacity;
    CStemShearCheckPointMgr m_checkPoints;
    CStemCheckPointPlot m_checkPointPlot{m_checkPoints, "Shear Checks"};
    CDisplayGroupedEquationCollection m_display;
    CStemDiagramPlot m_plot{m_capacity, CLineElementInternalForceCalculator::componentShear, "Shear"};
};
