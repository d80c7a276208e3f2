#pragma once
// The forces that bear on the soil under one load set, their sums, where their resultant
// stands, and the notes on a resultant outside the footing and on the reduced resultant the
// sliding check uses; framed as "Bearing Pressure Calculation".

#include "reports/items/ResultsReportTable.h"

class CBearingPressure;

class CBearingPressureTableReportItem : public CResultsReportTable {
public:
    // A force at or below this shows no offset.
    static constexpr double kNoForce = 1e-9;

    // The object is borrowed; the table is filled at once, in the printer's fonts when printing.
    CBearingPressureTableReportItem(const CBearingPressure* results, bool printing);

private:
    void Build();

    const CBearingPressure* m_results;
};
