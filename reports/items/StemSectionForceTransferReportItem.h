#pragma once
// The shear a stem of sections passes down at each joint and at its base: "Location" and
// "Force" over a row a joint; framed as "Stem Joint Force Transfer" on the screen only.

#include "reports/items/ResultsReportTable.h"

class CStemSectionForceTransferResults;

class CStemSectionForceTransferReportItem : public CResultsReportTable {
public:
    // The results are borrowed; the table is filled at once (empty without entries), titled
    // on the screen, in the printer's fonts when printing.
    CStemSectionForceTransferReportItem(const CStemSectionForceTransferResults* results, bool screen);

private:
    void Build();

    const CStemSectionForceTransferResults* m_results;
};
