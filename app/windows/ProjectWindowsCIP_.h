#pragma once
// CProjectWindowsCIP_: the windows of one open wall project, built from fixed tables: a vertical
// tab strip of three views ("Input View", "Force Calcs View", "Checks View"), each a row of
// pages (property grids, drawings, the project information with its notes), and on the right a
// small wall drawing above the checks summary. The load-case selectors move together, and so do
// the strength-combination selectors. The set refills the selectors from its three name lists;
// binding the windows to a project is CProjectWindowsCIP's.

#include "framework/ui/WindowSetManager.h"

#include <array>
#include <memory>
#include <vector>

class CAutoPropertyCtrl2;
class CCheckSummaryWnd2;
class CComboSwitchedWnd;
class CCustomTabSwitchedWnd;
class CFlatSplitterWnd;
class CIndexedStringProvider;
class CPropertyCtrlEx2;
class CRemoteDrawingWnd;
class CTextEntryWnd;
class CWindowPositionManager;

class CProjectWindowsCIP_ : public CWindowSetManager {
public:
    enum EView { viewInput = 0, viewForceCalcs = 1, viewChecks = 2, kViewCount = 3 };
    enum EInputPage {
        inputCriteria, inputLoads, inputFooting, inputStem, inputCrossSection, inputElevation, inputProjectInfo,
        kInputPageCount
    };
    enum ECheckPage {
        checkSummary, checkStability, checkToe, checkHeel, checkStemForces, checkStemMoment, checkStemShear,
        checkStemDevelopment, checkStemOther, kCheckPageCount
    };
    static constexpr int kForcePageCount = 9;

    CProjectWindowsCIP_();
    ~CProjectWindowsCIP_() override;
    CProjectWindowsCIP_(const CProjectWindowsCIP_&) = delete;
    CProjectWindowsCIP_& operator=(const CProjectWindowsCIP_&) = delete;

    CWnd* GetMainWindow() override;
    // The tree under the parent, the top window with the id; the observer hears the checks
    // summary's links.
    BOOL CreateWindows(CWnd* parent, UINT id, CObserver* observer) override;
    // Every window of the tree, with erasing.
    void RedrawWindows() override;
    // Keeps the data and binds the windows to it (OnDataSet).
    void SetData(void* data) override;
    void ReleaseData() override;
    // The selectors take the texts of the name lists: strength combinations, stability
    // combinations, load cases. An absent list ends the refill; an empty one is passed over;
    // a group keeps its entry when its number of entries stays, else goes to entry 0.
    void RefreshLists() override;
    // "Input View" on "Criteria" for an untouched project, else on "Footing"; the other views
    // on their first pages.
    void SelectStartPages(BOOL untouched) override;
    void* GetData() override { return GetProject(); }
    virtual void* GetProject() const { return m_data; }

    CWindowPositionManager* GetPositionManager() const { return m_positionManager.get(); }
    CCustomTabSwitchedWnd* GetMainTabs() const { return m_mainTabs.get(); }
    CCustomTabSwitchedWnd* GetViewTabs(EView view) const { return m_viewTabs[view].get(); }
    CRemoteDrawingWnd* GetSideDrawing() const { return m_sideDrawing; }
    CCheckSummaryWnd2* GetCheckSummary() const { return m_checkSummary.get(); }
    CPropertyCtrlEx2* GetCriteriaGrid() const { return m_criteriaGrid.get(); }
    CPropertyCtrlEx2* GetLoadsGrid() const { return m_loadsGrid.get(); }
    CPropertyCtrlEx2* GetFootingGrid() const { return m_footingGrid.get(); }
    CPropertyCtrlEx2* GetStemGrid() const { return m_stemGrid.get(); }
    CRemoteDrawingWnd* GetCrossSectionView() const { return m_crossSectionView; }
    CRemoteDrawingWnd* GetElevationView() const { return m_elevationView; }
    CFlatSplitterWnd* GetProjectInfoSplitter() const { return m_projectInfoSplitter.get(); }
    CAutoPropertyCtrl2* GetProjectInfoGrid() const { return m_projectInfoGrid; }
    CTextEntryWnd* GetNotes() const { return m_notes.get(); }
    CComboSwitchedWnd* GetLoadsSwitcher() const { return m_loadsSwitcher.get(); }
    CComboSwitchedWnd* GetForceSwitcher(int page) const;
    // NULL for the pages that are plain drawings (Summary, Stem Development).
    CComboSwitchedWnd* GetCheckSwitcher(ECheckPage page) const;
    // The drawing of a Force Calcs or Checks View page.
    CRemoteDrawingWnd* GetForceDrawing(int page) const;
    CRemoteDrawingWnd* GetCheckDrawing(ECheckPage page) const;
    // The selector groups, their first member first; empty before the windows exist.
    std::vector<CComboSwitchedWnd*> GetStrengthSwitchers() const;
    std::vector<CComboSwitchedWnd*> GetLoadCaseSwitchers() const;

protected:
    virtual void OnDataSet(void* data) {}

    // The name lists the selectors are refilled from; borrowed, NULL when absent.
    const CIndexedStringProvider* m_strengthNames = nullptr;
    const CIndexedStringProvider* m_stabilityNames = nullptr;
    const CIndexedStringProvider* m_loadCaseNames = nullptr;

private:
    struct TBuild;

    void BuildInputView(TBuild& build);
    void BuildForceCalcsView(TBuild& build);
    void BuildChecksView(TBuild& build);
    void JoinSelectors();

    std::unique_ptr<CWindowPositionManager> m_positionManager;
    std::unique_ptr<CCustomTabSwitchedWnd> m_mainTabs;
    std::array<std::unique_ptr<CCustomTabSwitchedWnd>, kViewCount> m_viewTabs;
    std::unique_ptr<CCheckSummaryWnd2> m_checkSummary;
    std::unique_ptr<CPropertyCtrlEx2> m_criteriaGrid;
    std::unique_ptr<CComboSwitchedWnd> m_loadsSwitcher;
    std::unique_ptr<CPropertyCtrlEx2> m_loadsGrid;
    std::unique_ptr<CPropertyCtrlEx2> m_footingGrid;
    std::unique_ptr<CPropertyCtrlEx2> m_stemGrid;
    std::unique_ptr<CFlatSplitterWnd> m_projectInfoSplitter;
    std::unique_ptr<CTextEntryWnd> m_notes;
    std::array<std::unique_ptr<CComboSwitchedWnd>, kForcePageCount> m_forceSwitchers;
    std::array<std::unique_ptr<CComboSwitchedWnd>, kCheckPageCount> m_checkSwitchers;
    // Views: they delete themselves with their windows.
    CRemoteDrawingWnd* m_sideDrawing = nullptr;
    CRemoteDrawingWnd* m_crossSectionView = nullptr;
    CRemoteDrawingWnd* m_elevationView = nullptr;
    CAutoPropertyCtrl2* m_projectInfoGrid = nullptr;
    std::array<CRemoteDrawingWnd*, kForcePageCount> m_forceDrawings{};
    std::array<CRemoteDrawingWnd*, kCheckPageCount> m_checkDrawings{};
    void* m_data = nullptr;
};
