#pragma once
// The detailed report: the printed calculation package of a project, built anew from the
// current results at every pagination under the detailed report options: the summary page,
// the concise results tables, the force calculations, the stability checks of each reported
// stability combination, the load-case-independent stem capacities and the toe, heel and stem
// checks of each reported strength combination, every calculation typeset. Drawings bound to
// a combination select it in the drawer just before they draw.

#include "framework/report/EngineeringReport.h"

#include <memory>
#include <vector>

class CCombinationSelector;
class CDisplayGroupedEquationCollection;
class CExtremeCheckManager;
class CGenericResultsContainer;
class CIntArray;
class CPropertyProvider2;
class CReportItemContainer;
class CResultsCIP;
class CStabilityResults;
class CStrengthResults;
class CStringProvider;
class CTzqConditions;

class CDetailedReport : public CEngineeringReport {
public:
    // What the report is built from; all borrowed. The printing manager sets them before every
    // pagination while the results hold a strength result, and clears them otherwise.
    struct TData {
        CPropertyProvider2* criteria = nullptr;
        const CStringProvider* notes = nullptr;
        CResultsCIP* results = nullptr;
        const CExtremeCheckManager* governingChecks = nullptr;
        const CDisplayGroupedEquationCollection* stemDevelopment = nullptr;
        const CDisplayGroupedEquationCollection* stemFlexuralCapacity = nullptr;
        const CDisplayGroupedEquationCollection* stemShearCapacity = nullptr;
        // Those of the strength combination last titled or drawn.
        const CDisplayGroupedEquationCollection* stemMomentChecks = nullptr;
        const CDisplayGroupedEquationCollection* stemShearChecks = nullptr;
        const CDisplayGroupedEquationCollection* stemMiscellaneousChecks = nullptr;
        const CGenericResultsContainer* summaryTable = nullptr;
        const CGenericResultsContainer* strengthTable = nullptr;
        const CGenericResultsContainer* stabilityTable = nullptr;
        const CTzqConditions* conditions = nullptr;
    };
    // What a drawing bound to a combination carries as its param.
    struct TCustomRemoteDrawItemData {
        int strengthIndex = -1;
        CStrengthResults* strengthResults = nullptr;
        int stabilityIndex = -1;
        CStabilityResults* stabilityResults = nullptr;
        CDetailedReport* report = nullptr;
    };

    CDetailedReport();
    ~CDetailedReport() override;

    // The data of the results (fields 1 to 7 and 11 to 14), and the stem check equations of
    // the first strength result; nothing of the results without them.
    void SetData(const TData& data) { m_data = data; }
    const TData& GetData() const { return m_data; }
    void ClearData() { m_data = TData(); }
    // Every field the build reads is set.
    bool IsReady() const;

    // The combinations whose sections are reported: the governing checks' (ascending, each
    // once) or every result's.
    void GetStabilityCombinationsToReport(CIntArray& combinations) const;
    void GetStrengthCombinationsToReport(CIntArray& combinations) const;
    // "Stability Checks  [name]" and its suffix; false, and nothing written, for an index
    // without a result.
    bool GetStabilitySectionTitle(int index, CString& title, CString& suffix) const;
    // The same for "Strength Checks"; also points the stem check equations at that result's.
    bool GetStrengthSectionTitle(int index, CString& title, CString& suffix);

protected:
    void BuildContent() override;
    // A drawing bound to a combination gets a record of it as its param and the callback that
    // selects it.
    void OnItemAdded(CReportItem* item) override;

private:
    template <class T>
    T* Register(std::unique_ptr<T> item);
    CRemoteDrawReportItem* Drawing(int id, double width, double height, INT_PTR param, bool fill);
    CReportItemContainer* Container(bool sideBySide);
    void Place(CReportItem* item);
    // The calculation items of the collection into the section, or a placeholder.
    void AddCalculations(CReportItemContainer& section, const CDisplayGroupedEquationCollection* source);
    void PointAtStemChecks(const CStrengthResults& results);

    void BuildSummaryPage();
    void BuildConciseResults();
    void BuildForceCalculations();
    void BuildStabilitySections();
    void BuildIndependentStrengthSections();
    void BuildStrengthSections(int combination, const CString& suffix);

    TData m_data;
    std::vector<std::unique_ptr<TCustomRemoteDrawItemData>> m_records;
    // The one-group collections the calculation items were made from; freed at the next build.
    std::vector<std::unique_ptr<CDisplayGroupedEquationCollection>> m_calculationGroups;
};
