#pragma once
// CStemShearCapacityCalcs: the shear capacity of the stem at its base, at every joint between
// sections, where alternate bars are cut off and at its top, for positive and negative shear;
// between them it is interpolated. A joint between sections of other thickness or construction
// and the cut-off get a point for each side.

#include "analysis/stem/CapacityLookup.h"
#include "analysis/stem/StemShearCapacityEqnMgr.h"
#include "framework/drawing/PlotPointProvider.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/util/DoubleArray.h"

#include <memory>
#include <vector>

class CCriteria;
class CRetWall;
class CStemForces;
namespace NSConcrete {
class CConcMember;
}

class CStemShearCapacityPoint {
public:
    CStemShearCapacityEqnMgr& GetManager(bool positive) { return positive ? positiveShear : negativeShear; }
    const CStemShearCapacityEqnMgr& GetManager(bool positive) const { return positive ? positiveShear : negativeShear; }

    double height = 0.0;
    CStemShearCapacityEqnMgr positiveShear;
    CStemShearCapacityEqnMgr negativeShear;
};

class CStemShearCapacityCalcs : public CPlotPointProvider {
public:
    CStemShearCapacityCalcs();

    // The member is the wall's stem as a concrete member, NULL when it has none.
    void Calculate(const CRetWall& wall, const NSConcrete::CConcMember* member, const CCriteria& criteria,
                   const CStemForces* strength, const CStemForces* masonry);

    // The heights of the points whose manager of that side has a group.
    void CollectPointHeights(bool positive, CDoubleArray& heights) const;
    // As the capacity points give it; 0 outside their range.
    double GetCapacityAt(bool positive, double height) const;
    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    const CStemShearCapacityPoint& GetPoint(int index) const { return *m_points[static_cast<std::size_t>(index)]; }
    // False without a stem member or when a point got no group for its section's code.
    bool IsCalculable() const { return m_calculable; }
    double GetStemLength() const { return m_stemLength; }
    const CDisplayGroupedEquationCollection& GetDisplayCollection() const { return m_display; }

    int IsPlotAvailable() const override { return 1; }
    void GetPlotPoints(TPlotPointArray& points, int curve) const override;
    void GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const override;
    void GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const override;
    BOOL IsHorizontal() const override { return FALSE; }
    BOOL IsVertical() const override { return TRUE; }

private:
    // The face whose bars give a capacity point its depth: that face, or the face the moment
    // there puts in tension and, where there is none, the face named after ELSE.
    enum class ETensionFace { BACKFILL, TOE, BY_MOMENT_ELSE_BACKFILL, BY_MOMENT_ELSE_TOE };

    void AddCapacityPoint(const NSConcrete::CConcMember& member, bool upperPiece, const CStemForces* strength,
                          const CStemForces* masonry, int concreteCode, int masonryCode, ETensionFace face,
                          double height);
    void BuildDisplay(bool singleCurtain);

    std::vector<std::unique_ptr<CStemShearCapacityPoint>> m_points;
    CDisplayGroupedEquationCollection m_display;
    double m_stemLength = 0.0;
    std::vector<TCapacityAt> m_positive;
    std::vector<TCapacityAt> m_negative;
    bool m_calculable = false;
};
