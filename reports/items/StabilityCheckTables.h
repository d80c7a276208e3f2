#pragma once
// The tables of the stability checks of one stability result: overturning, sliding, wall-top
// displacement and bearing capacity, each titled in a group-box frame. Each is filled when
// built from the results, which it reads and never changes.

#include "reports/items/ResultsReportTable.h"

class CStabilityResults;

class CStabilityReportTableItemBase : public CResultsReportTable {
public:
    // The result is borrowed; screen chooses the titles' look.
    CStabilityReportTableItemBase(const CStabilityResults* results, bool screen);

    // In a group-box frame: in the default title font on the screen, in the calc outline font
    // of the screen's preferences when printing.
    void SetCheckTitle(const CString& title);

protected:
    // The factors with and without seismic loads differ (exactly).
    bool ShowsSeismic(double without, double with) const { return without != with; }

    const CStabilityResults* m_results;
    bool m_screen;
};

// Overturning and resisting moments with their totals, and the factor of safety; without and
// with seismic loads when the overturning factors differ.
class COverturningReportItem : public CStabilityReportTableItemBase {
public:
    using CStabilityReportTableItemBase::CStabilityReportTableItemBase;
    void Build();
};

// Sliding and resisting forces with their totals, and the factor of safety; without and with
// seismic loads when the sliding factors differ.
class CSlidingReportItem : public CStabilityReportTableItemBase {
public:
    using CStabilityReportTableItemBase::CStabilityReportTableItemBase;
    void Build();
};

// The wall top's movement from stem flexure and from settlement, and their sum.
class CWallTopDisplacementReportItem : public CStabilityReportTableItemBase {
public:
    using CStabilityReportTableItemBase::CStabilityReportTableItemBase;
    void Build();
};

// Two lines: the bearing pressure and the resultant's eccentricity against their limits.
class CBearingCapacityReportItem : public CStabilityReportTableItemBase {
public:
    using CStabilityReportTableItemBase::CStabilityReportTableItemBase;
    static constexpr double kWidth = 3.0;
    static constexpr double kHeight = 0.52;

    TSizeInches MeasureContent(DWORD piece) override { return {kWidth, kHeight}; }
    void DrawContent(CDC* dc, CRect rect, DWORD piece) override;
    // The two lines, joined by a line break.
    CString GetText() const;
};
