#pragma once
// What the detailed report includes: eight options, all on at first. The two "only those that
// control" options show indented under the sections they narrow and share a label; the second
// is kept in the registry under a name of its own (read with the shared one as a fallback).

#include "reports/items/ReportContentOptions.h"

class CDetailedReportContent : public CReportContentOptions {
public:
    enum EOption {
        SUMMARY_PAGE,
        CONCISE_RESULTS,
        FORCE_CALCULATIONS,
        STABILITY_CHECKS,
        GOVERNING_STABILITY_ONLY,
        INDEPENDENT_STRENGTH_CHECKS,
        STRENGTH_CHECKS,
        GOVERNING_STRENGTH_ONLY,
        OPTION_COUNT
    };

    CDetailedReportContent();
};

// The program's one set of detailed report options.
CDetailedReportContent& GetDetailedReportContent();
