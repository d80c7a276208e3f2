#pragma once
// CStemMomentCapacityCalcs: the flexural capacity of the stem along its height for both
// bending directions. Capacity points stand where the capacity can change (stem base and
// top, bar ends, ends of development, laps, section changes); between them the capacity is
// interpolated. Negative bending puts the backfill face in tension.

#include "analysis/stem/StemMomentCapacityEqnMgr.h"
#include "framework/drawing/PlotPointProvider.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/util/DoubleArray.h"

#include <memory>
#include <vector>

class CCriteria;
class CRetWall;
class CStemDevLengthCalcs;
class CStemForces;
class CStemMomentCapacityShare;

// The kinds of point; the flag marks one side of a section change whose sides differ.
enum ETStemCapacityPointKind : int {
    CAPACITY_POINT_STEM_BASE = 1,
    CAPACITY_POINT_BAR_END = 2,
    CAPACITY_POINT_DEVELOPMENT_END = 4,
    CAPACITY_POINT_STEM_TOP = 8,
    CAPACITY_POINT_SECTION_CHANGE = 16,
    CAPACITY_POINT_LAP = 32,
    CAPACITY_POINT_ONE_SIDE = 0x1000,
};

class CStemMomentCapacityPoint {
public:
    // The manager of a direction; it has a group when the point was calculated for it.
    CStemMomentCapacityEqnMgr& GetManager(bool positive) { return positive ? positiveBending : negativeBending; }
    const CStemMomentCapacityEqnMgr& GetManager(bool positive) const
    {
        return positive ? positiveBending : negativeBending;
    }
    bool HasCalculation(bool positive) const { return GetManager(positive).HasGroup(); }

    double height = 0.0;
    int kind = 0;
    CStemMomentCapacityEqnMgr negativeBending;
    CStemMomentCapacityEqnMgr positiveBending;
    // Variables 287 and 288 of each direction's concrete group.
    double negativeYield[2] = {0.0, 0.0};
    double positiveYield[2] = {0.0, 0.0};
};

class CStemMomentCapacityCalcs : public CPlotPointProvider {
public:
    CStemMomentCapacityCalcs();

    // What a calculation works out; the capacities of equal inputs share it.
    struct TWorkedOut {
        std::vector<std::unique_ptr<CStemMomentCapacityPoint>> points;
        CDisplayGroupedEquationCollection display;
        double maxNegative = 0.0;
        double maxPositive = 0.0;
        double stemLength = 0.0;
        bool calculable = false;
    };

    // The development calculations give the required lengths of each bar set; either force
    // set may be NULL (no axial force). With a share, capacities it holds for the same axial
    // forces are taken from it, and new ones are added to it.
    void Calculate(const CRetWall& wall, const CCriteria& criteria, const CStemDevLengthCalcs& developments,
                   const CStemForces* concreteForces, const CStemForces* masonryForces,
                   CStemMomentCapacityShare* share = nullptr);

    // 0 outside the stem and without points. Where two points share a height (the sides of a
    // section change), above it the upper side's point counts, below it the lower side's, and
    // at the height the smaller of the two.
    double GetMomentCapacityAt(bool positive, double height) const;
    // The heights of the points calculated for the direction, in point order.
    void GetCapacityPointHeights(bool positive, CDoubleArray& heights) const;

    int GetPointCount() const { return static_cast<int>(m_worked->points.size()); }
    const CStemMomentCapacityPoint& GetPoint(int index) const
    {
        return *m_worked->points[static_cast<std::size_t>(index)];
    }
    // False when the stem carries bars or sections for which the codes have no capacity group,
    // or when there is no stem member: its capacities cannot be compared with a demand.
    bool IsCalculable() const { return m_worked->calculable; }
    double GetMaxNegativeCapacity() const { return m_worked->maxNegative; }
    double GetMaxPositiveCapacity() const { return m_worked->maxPositive; }
    double GetStemLength() const { return m_worked->stemLength; }
    // Lists the groups of the points' managers, which own them.
    const CDisplayGroupedEquationCollection& GetDisplayCollection() const { return m_worked->display; }

    int IsPlotAvailable() const override { return 1; }
    void GetPlotPoints(TPlotPointArray& points, int curve) const override;
    void GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const override;
    void GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const override;
    BOOL IsHorizontal() const override { return FALSE; }
    BOOL IsVertical() const override { return TRUE; }

private:
    // Never NULL; never changed once calculated, so that other capacities may share it.
    std::shared_ptr<const TWorkedOut> m_worked;
};
