#pragma once
// The detailed report's fields as they are filled from a project before printing: its
// criteria, notes and conditions, its results with their governing checks and tables, the stem
// development equations and the stem capacities of the first strength result; the three stem
// check fields stay empty (the report points them at each combination it titles).

#include "reports/items/DetailedReport.h"

class CTzqProjectCIP;

// False, with the data untouched, while the project's results hold no strength result.
bool GetDetailedReportData(CTzqProjectCIP& project, CDetailedReport::TData& data);
