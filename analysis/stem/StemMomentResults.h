#pragma once
// CStemMomentResults: the flexural results of the stem for one pair of combinations: the
// capacity along the stem, the check points, the governing values the stem checks read by
// identifier, the values at the stem base and the plot of the moment diagrams.

#include "analysis/stem/StemCheckPointMgr.h"
#include "analysis/stem/StemCheckPointPlot.h"
#include "analysis/stem/StemDiagramPlot.h"
#include "analysis/stem/StemMomentCapacityCalcs.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/mechanics/LineElementInternalForceCalculator.h"
#include "framework/model/DummyPageResultObject.h"

class CCriteria;
class CRetWall;
class CStemDevLengthCalcs;
class CStemForces;
class CStemMomentCapacityShare;

class CStemMomentResults : public CDummyPageResultObject {
    DECLARE_DYNCREATE(CStemMomentResults)
public:
    enum EValue {
        VALUE_GOVERNING_CAPACITY = 0,
        // The largest double when the demand cannot be compared with a capacity.
        VALUE_GOVERNING_DEMAND = 1,
        VALUE_GOVERNING_YIELD_287 = 2,
        VALUE_GOVERNING_YIELD_288 = 3,
        VALUE_BASE_NEGATIVE_CAPACITY = 4,
        VALUE_BASE_NEGATIVE_MOMENT = 5,
        VALUE_COUNT = 6,
    };

    CStemMomentResults();

    // The concrete forces are those of the strength combination, the masonry forces those of
    // the masonry combination (the same when the stem has no masonry). The capacities may come
    // from the share, or go into it.
    void Calculate(const CRetWall& wall, const CCriteria& criteria, const CStemDevLengthCalcs& developments,
                   CStemForces* concreteForces, CStemForces* masonryForces,
                   CStemMomentCapacityShare* capacities = nullptr);

    // The values are 0.0 before a calculation and after an edit of the page.
    const CStemMomentCapacityCalcs& GetCapacity() const { return m_capacity; }
    const CStemMomentCheckPointMgr& GetCheckPoints() const { return m_checkPoints; }
    // The capacities at the check points against their heights.
    const CPlotPointProvider& GetCheckPointPlot() const { return m_checkPointPlot; }
    double GetPositiveCapacityAtBase() const { return m_positiveCapacityAtBase; }
    double GetPositiveBaseMoment() const { return m_positiveBaseMoment; }
    const CDisplayGroupedEquationCollection& GetDisplayCollection() const { return m_display; }

    // The plot with the capacity envelope (curve 0, then the two moment diagrams), or without.
    CPlotPointProvider& GetMomentAndCapacityPlot() { return m_plot.ShowCapacity(true); }
    CPlotPointProvider& GetMomentPlot() { return m_plot.ShowCapacity(false); }

private:
    CStemMomentCapacityCalcs m_capacity;
    CStemMomentCheckPointMgr m_checkPoints;
    CStemCheckPointPlot m_checkPointPlot{m_checkPoints, "Moment Checks"};
    double m_positiveCapacityAtBase = 0.0;
    double m_positiveBaseMoment = 0.0;
    CDisplayGroupedEquationCollection m_display;
    CStemDiagramPlot m_plot{m_capacity, CLineElementInternalForceCalculator::componentMoment, "Moment"};
};

// Whether the demand of these forces cannot be compared with a capacity: a force set is
// missing or failed, or the stem carries load where the capacities are incomplete.
bool IsStemDemandNotCalculable(const CStemForces* concreteForces, const CStemForces* masonryForces,
                               bool capacitiesComplete);
