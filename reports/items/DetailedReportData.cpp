#include "reports/items/DetailedReportData.h"

#include "analysis/results/ResultsCIP.h"
#include "analysis/results/StrengthResults.h"
#include "model/project/TzqProjectCIP.h"

bool GetDetailedReportData(CTzqProjectCIP& project, CDetailedReport::TData& data)
{
    auto* results = dynamic_cast<CResultsCIP*>(project.GetResults());
    const CStrengthResults* first = results != nullptr && results->GetStrengthResultsCount() > 0 ? results->GetStrengthResults(0) : nullptr;
    if (first == nullptr)
        return false;
    CUserInputsCIP& inputs = project.GetInputs();
    data = CDetailedReport::TData();
    data.criteria = inputs.m_Criteria.GetPropertyPage();
    data.notes = &inputs.m_ProjectInfo;
    data.results = results;
    data.governingChecks = &results->GetGoverningChecks();
    data.stemDevelopment = &results->GetStemDevLengthCalcs().GetDisplayCollection();
    data.stemFlexuralCapacity = &first->stem.GetMomentResults().GetCapacity().GetDisplayCollection();
    data.stemShearCapacity = &first->stem.GetShearResults().GetCapacity().GetDisplayCollection();
    data.summaryTable = results->GetSummaryTable();
    data.strengthTable = results->GetStrengthTable();
    data.stabilityTable = results->GetStabilityTable();
    data.conditions = project.GetConditions();
    return true;
}
