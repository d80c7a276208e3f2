#include "app/windows/TzqWindowManager.h"

#include "analysis/results/ResultsCIP.h"
#include "app/base/OrlanexCommonConfig.h"
#include "app/windows/CheckSummaryWnd2.h"
#include "app/windows/MultiProjectSwitchedWnd.h"
#include "app/windows/ProjectWindowsCIP.h"
#include "framework/project/EngineeringDocumentData.h"
#include "framework/project/ProjectManager.h"
#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/HomeScreenSwitchedWnd.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "graphics/wall/GraphicsPreferences.h"
#include "graphics/wall/WallDrawer.h"
#include "model/project/TzqProjectCIP.h"

namespace {

using EPage = CProjectWindowsCIP_::ECheckPage;

constexpr COLORREF kTitleBandColor = RGB(0, 0, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The Checks View page of a check and whether the strength group or the stability selector
// follows its combination.
struct TCheckPage {
    EPage page;
    bool strength;
    bool stability;
};

TCheckPage CheckPageOf(int checkId)
{
    if (checkId >= 0 && checkId <= 3)
        return {CProjectWindowsCIP_::checkStability, false, true};
    if (checkId >= 100 && checkId <= 107)
        return {CProjectWindowsCIP_::checkToe, true, false};
    if (checkId >= 200 && checkId <= 207)
        return {CProjectWindowsCIP_::checkHeel, true, false};
    if (checkId == 230 || checkId == 231)
        return {CProjectWindowsCIP_::checkStemMoment, true, false};
    if (checkId == 232)
        return {CProjectWindowsCIP_::checkStemShear, true, false};
    if (checkId >= 233 && checkId <= 242)
        return {CProjectWindowsCIP_::checkStemOther, true, false};
    if (checkId >= 100 && checkId <= 242)
        return {CProjectWindowsCIP_::checkSummary, true, false};
    return {CProjectWindowsCIP_::checkSummary, false, false};
}

int SelectionOf(const CComboSwitchedWnd* selector)
{
    return selector != nullptr ? selector->GetCurSel() : -1;
}

// The entry, when the selector has it.
void SelectIfPresent(CComboSwitchedWnd* selector, int index)
{
    if (selector != nullptr && index >= 0 && index < selector->GetComboBox().GetCount())
        selector->SetCurSel(index, FALSE);
}

} // namespace

CTzqWindowManager::CTzqWindowManager() = default;

CTzqWindowManager::~CTzqWindowManager()
{
    // The drawer outlives the windows and the projects they showed.
    if (GetRemoteDrawWindowProvider() == this)
        SetRemoteDrawWindowProvider(nullptr);
    GetWallDrawer().SetDrawingContext(nullptr, nullptr, -1, -1, -1);
}

void CTzqWindowManager::OnStartupComplete()
{
    CWallDrawer& drawer = GetWallDrawer();
    drawer.SetPreferencesProviders(GetScreenGraphicsPreferences(), GetPrinterGraphicsPreferences());
    PublishGraphicsPreferences();
    SetRemoteDrawWindowProvider(this);
}

void CTzqWindowManager::SetDocumentData(CZvtDocumentData* data)
{
    m_rootWindows.SetData(data);
    if (auto* document = dynamic_cast<CEngineeringDocumentData*>(data)) {
        if (CProjectManager* projects = document->GetProjectManager()) {
            projects->RemoveObserver(this);
            projects->AddObserver(this);
        }
    }
}

void CTzqWindowManager::ReleaseDocumentData()
{
    m_rootWindows.ReleaseData();
    for (CProjectWindowsCIP* set : m_projectWindows) {
        if (set != nullptr)
            set->ReleaseData();
    }
    GetWallDrawer().SetDrawingContext(nullptr, nullptr, -1, -1, -1);
}

CWindowSetManager* CTzqWindowManager::GetCurrentProjectWindows()
{
    return ShownProjectWindows();
}

CProjectWindowsCIP* CTzqWindowManager::ShownProjectWindows() const
{
    const CHomeScreenSwitchedWnd* home = GetHomeScreenWnd();
    if (home == nullptr || home->IsHomePageShown())
        return nullptr;
    return dynamic_cast<CProjectWindowsCIP*>(home->GetCurrentWindowSet());
}

CTreeViewEx* CTzqWindowManager::ProjectTree() const
{
    const CMultiProjectSwitchedWnd* home = m_rootWindows.GetMultiProjectWnd();
    const CProjectManagerWnd* page = home != nullptr ? home->GetProjectTree() : nullptr;
    return page != nullptr ? page->GetTree() : nullptr;
}

void CTzqWindowManager::DeleteSelectedTreeItem()
{
    if (CTreeViewEx* tree = ProjectTree())
        tree->DeleteSelectedItem();
}

bool CTzqWindowManager::HasSelectedTreeItem() const
{
    const CTreeViewEx* tree = ProjectTree();
    return tree != nullptr && tree->HasSelectedItem();
}

CProjectWindowsCIP* CTzqWindowManager::GetProjectWindows(int slot) const
{
    return slot >= 0 && slot < CRootWindows::kProjectSetCount ? m_projectWindows[static_cast<std::size_t>(slot)]
                                                              : nullptr;
}

void CTzqWindowManager::OnWindowsCreated()
{
    const CHomeScreenSwitchedWnd* home = GetHomeScreenWnd();
    if (home == nullptr)
        return;
    const std::array<COLORREF, 4>& colors = COrlanexCommonConfig::GetInstance().GetColorScheme();
    for (int slot = 0; slot < CRootWindows::kProjectSetCount; ++slot) {
        auto* set = dynamic_cast<CProjectWindowsCIP*>(home->GetWindowSet(slot));
        m_projectWindows[static_cast<std::size_t>(slot)] = set;
        if (set == nullptr)
            continue;
        std::vector<CComboSwitchedWnd*> selectors = set->GetStrengthSwitchers();
        selectors.push_back(set->GetCheckSwitcher(CProjectWindowsCIP_::checkStability));
        const std::vector<CComboSwitchedWnd*> loadCases = set->GetLoadCaseSwitchers();
        selectors.insert(selectors.end(), loadCases.begin(), loadCases.end());
        for (CComboSwitchedWnd* selector : selectors) {
            if (selector != nullptr)
                selector->Attach(this);
        }
        if (CCustomTabSwitchedWnd* tabs = set->GetMainTabs()) {
            tabs->m_titleBandColor = kTitleBandColor;
            tabs->m_rowStart = kBlack;
            tabs->m_rowEnd = kBlack;
        }
        if (CCheckSummaryWnd2* summary = set->GetCheckSummary()) {
            summary->m_backgroundColor = colors[3];
            summary->m_rowColor = colors[0];
            summary->m_titleColor = colors[2];
            summary->m_textColor = kBlack;
        }
    }
}

void CTzqWindowManager::UpdateDrawingContext(CProject* project, CWindowSetManager* set)
{
    auto* windows = dynamic_cast<CProjectWindowsCIP*>(set);
    if (windows == nullptr)
        return;
    auto* wallProject = dynamic_cast<CTzqProjectCIP*>(project);
    if (wallProject == nullptr) {
        // Nothing of a project that is gone stays in the drawer.
        GetWallDrawer().SetDrawingContext(nullptr, nullptr, -1, -1, -1);
        return;
    }
    const int stability = SelectionOf(windows->GetCheckSwitcher(CProjectWindowsCIP_::checkStability));
    const int strength = SelectionOf(windows->GetCheckSwitcher(CProjectWindowsCIP_::checkToe));
    const int loadCase = SelectionOf(windows->GetLoadsSwitcher());
    GetWallDrawer().SetDrawingContext(&wallProject->GetInputs(), dynamic_cast<CResultsCIP*>(wallProject->GetResults()),
                                      loadCase, strength, stability);
}

CProject* CTzqWindowManager::GetProjectById(int id) const
{
    if (id < 0 || id >= CRootWindows::kProjectSetCount)
        return nullptr;
    auto* document = dynamic_cast<CEngineeringDocumentData*>(m_rootWindows.GetDocumentData());
    CProjectManager* projects = document != nullptr ? document->GetProjectManager() : nullptr;
    return projects != nullptr ? projects->GetCurrentProjectOfType(id) : nullptr;
}

void CTzqWindowManager::RedrawProjectViews(CWindowSetManager* set, BOOL sideDrawingOnly)
{
    auto* windows = dynamic_cast<CProjectWindowsCIP*>(set);
    if (windows == nullptr)
        return;
    CCheckSummaryWnd2* summary = windows->GetCheckSummary();
    if (!sideDrawingOnly && summary != nullptr && summary->m_hWnd != nullptr)
        summary->Invalidate(TRUE);
    CRemoteDrawingWnd* side = windows->GetSideDrawing();
    if (side != nullptr && side->m_hWnd != nullptr)
        side->Invalidate(TRUE);
}

void CTzqWindowManager::ShowWindowForItem(int, int checkId, int combinationIndex, CSubject*)
{
    CProjectWindowsCIP* windows = ShownProjectWindows();
    if (windows == nullptr)
        return;
    windows->GetMainTabs()->SetActiveTab(CProjectWindowsCIP_::viewChecks);
    const TCheckPage target = CheckPageOf(checkId);
    windows->GetViewTabs(CProjectWindowsCIP_::viewChecks)->SetActiveTab(target.page);
    if (target.strength)
        SelectIfPresent(windows->GetCheckSwitcher(CProjectWindowsCIP_::checkHeel), combinationIndex);
    if (target.stability)
        SelectIfPresent(windows->GetCheckSwitcher(CProjectWindowsCIP_::checkStability), combinationIndex);
}

void CTzqWindowManager::SetCriteriaGridWidth(double inches)
{
    for (const CProjectWindowsCIP* set : m_projectWindows) {
        if (set == nullptr || set->GetCriteriaGrid() == nullptr)
            return;
    }
    for (const CProjectWindowsCIP* set : m_projectWindows)
        set->GetCriteriaGrid()->SetGridWidthInches(inches);
}

void CTzqWindowManager::SelectLoadCase(int index)
{
    if (CProjectWindowsCIP* windows = ShownProjectWindows())
        SelectIfPresent(windows->GetLoadsSwitcher(), index);
}

void CTzqWindowManager::ReleaseLoadCaseViews()
{
    if (CProjectWindowsCIP* windows = ShownProjectWindows())
        windows->GetLoadsGrid()->SetProvider(nullptr);
    GetWallDrawer().SetDrawingContext(nullptr, nullptr, -1, -1, -1);
}

CRemoteDrawingWnd* CTzqWindowManager::GetRemoteDrawWindow() const
{
    const CProjectWindowsCIP* windows = ShownProjectWindows();
    if (windows == nullptr || windows->GetMainTabs()->GetCurrentTab() != CProjectWindowsCIP_::viewInput)
        return nullptr;
    switch (windows->GetViewTabs(CProjectWindowsCIP_::viewInput)->GetCurrentTab()) {
    case CProjectWindowsCIP_::inputFooting:
        return windows->GetFootingGrid()->GetDrawingWindow();
    case CProjectWindowsCIP_::inputStem:
        return windows->GetStemGrid()->GetDrawingWindow();
    case CProjectWindowsCIP_::inputCrossSection:
        return windows->GetCrossSectionView();
    case CProjectWindowsCIP_::inputElevation:
        return windows->GetElevationView();
    default:
        return nullptr;
    }
}
