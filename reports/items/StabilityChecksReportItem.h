#pragma once
// The four stability check tables of one stability result, starting a page: on the screen one
// below the other under titles in the stability check header font and the equation header
// colour; when printing, overturning and sliding side by side above bearing and displacement.

#include "framework/report/ReportItemContainer.h"

class CStabilityResults;

class CStabilityChecksReportItem : public CReportItemContainer {
public:
    static constexpr double kPaddingDown = 0.125;

    // The result is borrowed; without one the item is empty.
    CStabilityChecksReportItem(const CStabilityResults* results, bool screen);

private:
    void Build();

    const CStabilityResults* m_results;
    bool m_screen;
};
