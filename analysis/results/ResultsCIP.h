#pragma once
// CResultsCIP: the results of one calculation of a project. For each load set, each on a core of
// its own where there are several, it computes the forces, the stability of every stability
// combination and the strength of every strength combination; then it takes them in the load
// sets' order, finds the governing checks, builds the results tables and tells its observers. Its stored form, which no
// file holds, is version 1 and its three extremes; its registry form holds nothing.

#include "analysis/checks/ExtremeCheckManager.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/GenericResultsContainer.h"
#include "analysis/results/StrengthResults.h"
#include "analysis/stability/StabilityResults.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "framework/model/ModelResultObject.h"
#include "model/project/ProjectResults.h"
#include "platform/mfc/StringArray.h"

#include <memory>
#include <vector>

class CLoadSet;
class CStemMomentCapacityShare;
class CTzqConditions;
struct TLoadSetRun;

// The checks the run adds itself, so that a load set without results never reads as a pass:
// without a stability combination a failed "Bearing Pressure", without a strength result a
// failed stem "Moment", neither of which could be calculated.
class CMissingResultsChecks : public CDesignCheckManager {
public:
    bool HasInputs() const override { return true; }
    void AddMissingStability(const CString& loadSetName, double allowableBearing);
    void AddMissingStrength(const CString& loadSetName);
};

class CResultsCIP : public CProjectResults, public CModelResultObject {
    DECLARE_SERIAL(CResultsCIP)
public:
    CResultsCIP();
    ~CResultsCIP() override;

    const CModelDescription& GetDescription() const override;
    void Serialize(CArchive& ar) override { SerializeWholeRecord(ar); }

    void Calculate(CUserInputsCIP& inputs) override;
    bool IsCalculated() const { return m_calculated; }

    // NULL outside the run's load sets (results).
    CForceCalcs* GetForceCalcs(int loadSetIndex) const;
    int GetForceCalcsCount() const { return m_forceCalcs.GetCount(); }
    CStabilityResults* GetStabilityResults(int index) const { return m_stabilityResults.GetAt(index); }
    int GetStabilityResultsCount() const { return m_stabilityResults.GetCount(); }
    const CStabilityResultsCollection& GetStabilityResultsCollection() const { return m_stabilityResults; }
    CStrengthResults* GetStrengthResults(int index) const override { return m_strengthResults.GetAt(index); }
    int GetStrengthResultsCount() const override { return m_strengthResults.GetCount(); }
    const CStrengthResultsCollection& GetStrengthResultsCollection() const { return m_strengthResults; }
    // The concrete combination's text of every strength result, in their order.
    void GetStrengthCombinationNames(CStringArray& out) const;
    const CStemDevLengthCalcs& GetStemDevLengthCalcs() const { return m_stemDevLengths; }
    // The strength result whose check of that id has the largest ratio, the first of equal
    // ones; NULL when no ratio is above 0.
    CStrengthResults* FindGoverningStrengthResults(int checkId) const;
    const CStemResultsFace* FindGoverningMomentResults() const override;
    // Without a "Min Steel" ratio above 0, the governing moment results.
    const CStemResultsFace* FindGoverningMinSteelResults() const override;
    // Of the strength result's load set, under its concrete combination and its stem forces.
    std::unique_ptr<CProjectFootingResults> CalculateHeel(const CUserInputsCIP& inputs,
                                                          const CProjectStrengthResults& of) const override;
    // With the heel forces of the strength result.
    std::unique_ptr<CProjectFootingResults> CalculateToe(const CUserInputsCIP& inputs,
                                                         const CProjectStrengthResults& of) const override;
    TStemFlexureDemands CalculateStemFlexure(const CUserInputsCIP& inputs, const CProjectStemResults& of) const override;
    TDesignDemand CalculateStemMinSteel(const CUserInputsCIP& inputs, const CProjectStemResults& of) const override;
    // The largest footing actions of the run and the stem's largest positive moment (which,
    // taken from the stem forces' minimum, stays 0.0).
    double GetStemExtreme() const { return m_stemExtreme; }
    double GetHeelExtreme() const { return m_heelExtreme; }
    double GetToeExtreme() const { return m_toeExtreme; }
    CExtremeCheckManager& GetGoverningChecks() { return m_governingChecks; }
    const CExtremeCheckManager& GetGoverningChecks() const { return m_governingChecks; }
    // Of the load set calculated last.
    const CStringArray& GetStabilityCombinationTexts() const { return m_stabilityTexts; }
    // NULL until calculated.
    const CGenericResultsContainer* GetSummaryTable() const { return m_summaryTable.get(); }
    const CGenericResultsContainer* GetStrengthTable() const { return m_strengthTable.get(); }
    const CGenericResultsContainer* GetStabilityTable() const { return m_stabilityTable.get(); }
    const IDisplayResultsProvider& GetSummaryValues() const { return m_summaryValues; }

protected:
    void* FieldOwner() override { return this; }

private:
    // Deletes the tables, the load sets' forces and the results, each load set's share of those
    // as a task of its own.
    void DeleteResults();
    // The load set's forces and the combinations to run; a load set's share, on any thread.
    void PrepareLoadSet(const CUserInputsCIP& inputs, TLoadSetRun& run) const;
    void CalculateStability(const CUserInputsCIP& inputs, TLoadSetRun& run,
                            const CDeflectionCalculator::CGeometryProvider* stemSections) const;
    void CalculateStrength(const CUserInputsCIP& inputs, TLoadSetRun& run,
                           CStemMomentCapacityShare& stemCapacities) const;
    // Takes the load set's forces and results, with their checks, after those of the load sets
    // before it.
    void TakeLoadSetRun(const CUserInputsCIP& inputs, TLoadSetRun& run, CDesignCheckCollection& checks);
    // Passes on the checks the missing-results manager added since it held `first` groups.
    void AppendMissingChecks(int first, CDesignCheckCollection& checks) const;
    void FindGoverningChecks(const CDesignCheckCollection& checks);
    void BuildResultsTables(const CUserInputsCIP& inputs);
    void DefineSummaryResultColumns(const CLoadSet& firstLoadSet);
    void DefineStrengthResultColumns(const CTzqConditions& conditions);
    void DefineStabilityResultColumns(const CTzqConditions& conditions);
    CString Label(const CUserInputsCIP& inputs, const CLoadSet& loadSet, const CString& text) const;

    CStemDevLengthCalcs m_stemDevLengths;
    CExtremeCheckManager m_governingChecks;
    bool m_calculated = false;
    double m_stemExtreme = 0.0;
    double m_heelExtreme = 0.0;
    double m_toeExtreme = 0.0;
    CForceCalcsCollection m_forceCalcs;
    CStabilityResultsCollection m_stabilityResults;
    CStrengthResultsCollection m_strengthResults;
    CStringArray m_strengthTexts;
    CStringArray m_stabilityTexts;
    CMissingResultsChecks m_missingResults;
    std::unique_ptr<CGenericResultsContainer> m_summaryTable;
    std::unique_ptr<CGenericResultsContainer> m_strengthTable;
    std::unique_ptr<CGenericResultsContainer> m_stabilityTable;
    // Each results object keeps its own, so that another project's run never takes its ids.
    CResultsRegistry<CResultsCIP> m_summaryRegistry;
    CResultsRegistry<CStrengthResults> m_strengthRegistry;
    CResultsRegistry<CStabilityResults> m_stabilityRegistry;
    CGenericNonLoadCaseResultsAccessor<CResultsCIP> m_summaryValues{m_summaryRegistry, *this};
    std::vector<std::unique_ptr<CGenericLoadCaseResultsAccessor<CStrengthResults>>> m_strengthRows;
    std::vector<std::unique_ptr<CGenericLoadCaseResultsAccessor<CStabilityResults>>> m_stabilityRows;
};

// Makes every project calculate into a CResultsCIP.
void InstallAnalysisResultsFactory();
