#include "reports/items/DetailedReportContent.h"

namespace {

constexpr const char* kOnlyControlling = "Only those that control (recommended)";

constexpr CReportContentOptions::TOption kDetailedReportOptions[] = {
    {"Include Summary Page"},
    {"Include Concise Results Table"},
    {"Include Force Calculations"},
    {"Include Stability Checks"},
    {kOnlyControlling, true},
    {"Include Strength Checks (load case-independent calcs)"},
    {"Include Strength Checks"},
    {kOnlyControlling, true, "Only those that control (recommended) 2"},
};

} // namespace

CDetailedReportContent::CDetailedReportContent() : CReportContentOptions(kDetailedReportOptions) {}

CDetailedReportContent& GetDetailedReportContent()
{
    static CDetailedReportContent content;
    return content;
}
