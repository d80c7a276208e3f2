/*
 * Binds the windows built by the base class to one wall project. The base's SetData leads to
 * OnDataSet, which hands pages and pointers inside the project to the windows, so the project must
 * outlive the binding or ReleaseData must come first. Selector changes arrive at Update, which
 * passes them on and rebinds the Loads grid.
 */
#include "app/windows/ProjectWindowsCIP.h"

#include "analysis/results/ResultsCIP.h"
#include "app/windows/CheckSummaryWnd2.h"
#include "framework/core/Hints.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/TextEntryWnd.h"
#include "model/project/TzqProjectCIP.h"

BOOL CProjectWindowsCIP::CreateWindows(CWnd* parent, UINT id, CObserver* observer)
{
    const BOOL created = CProjectWindowsCIP_::CreateWindows(parent, id, observer);
    // The selector exists only after the base has built the windows, so attaching comes second.
    if (CComboSwitchedWnd* loads = GetLoadsSwitcher())
        loads->Attach(this);
    return created;
}

void CProjectWindowsCIP::ReleaseData()
{
    m_project = nullptr;
    CProjectWindowsCIP_::ReleaseData();
}

void CProjectWindowsCIP::OnDataSet(void* data)
{
    // The void pointer must have been made from a CProject*, as the first cast restores exactly
    // that type before the dynamic_cast checks the kind.
    auto* project = dynamic_cast<CTzqProjectCIP*>(static_cast<CProject*>(data));
    if (project == nullptr) {
        ReleaseData();
        return;
    }
    m_project = project;
    CUserInputsCIP& inputs = project->GetInputs();
    if (CPropertyCtrlEx2* grid = GetCriteriaGrid())
        grid->SetProvider(inputs.m_Criteria.GetPropertyPage());
    if (CPropertyCtrlEx2* grid = GetFootingGrid())
        grid->SetProvider(&inputs.m_Wall.GetFootingPage());
    if (CPropertyCtrlEx2* grid = GetStemGrid())
        grid->SetProvider(&inputs.m_Wall.GetStemPage());
    if (CTextEntryWnd* notes = GetNotes())
        notes->SetTextSource(&inputs.m_ProjectInfo.m_ExtraText);
    if (CAutoPropertyCtrl2* grid = GetProjectInfoGrid())
        grid->SetProvider(inputs.m_ProjectInfo.GetPropertyPage(), TRUE);
    auto* results = dynamic_cast<CResultsCIP*>(project->GetResults());
    if (CCheckSummaryWnd2* summary = GetCheckSummary())
        summary->SetCheckSource(results != nullptr ? &results->GetGoverningChecks() : nullptr);
    // Needs m_project, set above, and uses the index the selector shows now.
    SyncLoadsGrid();
    m_loadCaseNames = &inputs.m_LoadSets;
    m_strengthNames = results != nullptr ? &results->GetStrengthResultsCollection() : nullptr;
    m_stabilityNames = results != nullptr ? &results->GetStabilityResultsCollection() : nullptr;
}

void CProjectWindowsCIP::SyncLoadsGrid()
{
    CPropertyCtrlEx2* grid = GetLoadsGrid();
    if (m_project == nullptr || grid == nullptr)
        return;
    const CLoadSetCollection& loadSets = m_project->GetInputs().m_LoadSets;
    // The base makes the selector before the grid, so a grid implies a selector.
    const int index = GetLoadsSwitcher()->GetCurSel();
    CLoadSet* loadSet = index >= 0 && index < loadSets.GetCount() ? loadSets.GetAt(index) : nullptr;
    grid->SetProvider(loadSet != nullptr ? loadSet->GetPropertyPage() : nullptr);
}

void CProjectWindowsCIP::Update(int, CSubject* sender, int hint, DWORD_PTR, DWORD_PTR)
{
    if (hint != HINT_COMBO_SWITCHED)
        return;
    Notify(HINT_SELECTOR_CHANGED, 0, 0);
    // Both sides are compared as CSubject*, the type in which the sender arrives.
    if (sender != nullptr && sender == static_cast<CSubject*>(GetLoadsSwitcher()))
        SyncLoadsGrid();
}
