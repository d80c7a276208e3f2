#pragma once
// CResultsCIP: the results of one calculation of a project. Load set by load set it computes
// the forces and the stability of every stability combination; then it finds the governing
// checks and builds the results tables, and tells its observers.

#include "analysis/checks/ExtremeCheckManager.h"
#include "analysis/results/ForceCalcs.h"
#include "analysis/results/GenericResultsContainer.h"
#include "analysis/stability/StabilityResults.h"
#include "framework/core/Subject.h"
#include "model/project/ProjectResults.h"
#include "platform/mfc/StringArray.h"

#include <memory>
#include <vector>

class CLoadSet;
class CTzqConditions;

// The checks the run adds itself: a load set that yields no stability combination gets a
// failed "Bearing Pressure" that could not be calculated, so that it never reads as a pass.
class CMissingResultsChecks : public CDesignCheckManager {
public:
    bool HasInputs() const override { return true; }
    void AddMissingStability(const CString& loadSetName, double allowableBearing);
};

class CResultsCIP : public CProjectResults, public CSubject {
public:
    // Re-applies the code switches a results object ran with, for redrawing its equations;
    // the previous ones come back when the scope ends.
    class CCodeFlagsScope {
    public:
        explicit CCodeFlagsScope(const CResultsCIP& results);
        ~CCodeFlagsScope();
        CCodeFlagsScope(const CCodeFlagsScope&) = delete;
        CCodeFlagsScope& operator=(const CCodeFlagsScope&) = delete;

    private:
        bool m_tms402_16;
        bool m_aci19;
    };

    CResultsCIP();
    CResultsCIP(const CResultsCIP&) = delete;
    CResultsCIP& operator=(const CResultsCIP&) = delete;

    void Calculate(CUserInputsCIP& inputs) override;
    bool IsCalculated() const { return m_calculated; }

    // NULL outside the run's load sets (results).
    CForceCalcs* GetForceCalcs(int loadSetIndex) const;
    int GetForceCalcsCount() const { return m_forceCalcs.GetCount(); }
    CStabilityResults* GetStabilityResults(int index) const { return m_stabilityResults.GetAt(index); }
    int GetStabilityResultsCount() const { return m_stabilityResults.GetCount(); }
    const CStabilityResultsCollection& GetStabilityResultsCollection() const { return m_stabilityResults; }
    CExtremeCheckManager& GetGoverningChecks() { return m_governingChecks; }
    const CExtremeCheckManager& GetGoverningChecks() const { return m_governingChecks; }
    // Of the load set calculated last.
    const CStringArray& GetStabilityCombinationTexts() const { return m_stabilityTexts; }
    // NULL until calculated.
    const CGenericResultsContainer* GetSummaryTable() const { return m_summaryTable.get(); }
    const CGenericResultsContainer* GetStabilityTable() const { return m_stabilityTable.get(); }
    const IDisplayResultsProvider& GetSummaryValues() const { return m_summaryValues; }
    bool ranWithTms402_16References() const { return m_tms402_16; }
    bool ranInAci19Mode() const { return m_aci19; }

private:
    void CalculateStability(const CUserInputsCIP& inputs, const CLoadSet& loadSet, const CForceCalcs& forces,
                            CDesignCheckCollection& checks);
    void FindGoverningChecks(const CDesignCheckCollection& checks);
    void BuildResultsTables(const CUserInputsCIP& inputs);
    void DefineSummaryResultColumns(const CLoadSet& firstLoadSet);
    void DefineStabilityResultColumns(const CTzqConditions& conditions);
    CString Label(const CUserInputsCIP& inputs, const CLoadSet& loadSet, const CString& text) const;

    CExtremeCheckManager m_governingChecks;
    bool m_calculated = false;
    CForceCalcsCollection m_forceCalcs;
    CStabilityResultsCollection m_stabilityResults;
    CStringArray m_stabilityTexts;
    CMissingResultsChecks m_missingResults;
    std::unique_ptr<CGenericResultsContainer> m_summaryTable;
    std::unique_ptr<CGenericResultsContainer> m_strengthTable;
    std::unique_ptr<CGenericResultsContainer> m_stabilityTable;
    // Each results object keeps its own, so that another project's run never takes its ids.
    CResultsRegistry<CResultsCIP> m_summaryRegistry;
    CResultsRegistry<CStabilityResults> m_stabilityRegistry;
    CGenericNonLoadCaseResultsAccessor<CResultsCIP> m_summaryValues{m_summaryRegistry, *this};
    std::vector<std::unique_ptr<CGenericLoadCaseResultsAccessor<CStabilityResults>>> m_stabilityRows;
    bool m_tms402_16 = false;
    bool m_aci19 = false;
};

// Makes every project calculate into a CResultsCIP.
void InstallAnalysisResultsFactory();
