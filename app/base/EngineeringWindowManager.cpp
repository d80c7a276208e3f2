/*
 * Keeps the project windows, the selectors and the drawing context in step with the shown project.
 * Hints arrive in Update, which sends them on to a full refresh, a hand-over of the drawing
 * context, a repaint or a page jump. A full refresh binds the project to its window set first,
 * since the later steps read it from there, and holds a flag meanwhile so that selector hints do
 * not start further hand-overs. Functions given a null set fall back to the shown one, and do
 * nothing when there is none.
 */
#include "app/base/EngineeringWindowManager.h"

#include "framework/core/Hints.h"
#include "framework/project/Project.h"
#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/HomeScreenSwitchedWnd.h"
#include "framework/ui/WindowSetManager.h"

namespace {

constexpr double kCriteriaGridInches = 3.25;

// Clears the flag however the scope ends.
class CRefreshingScope {
public:
    // The flag is a plain 0 or 1 and not a depth count: an inner scope would clear it while the
    // outer one still runs, so scopes must not be nested.
    explicit CRefreshingScope(int& flag) : m_flag(flag) { m_flag = 1; }
    ~CRefreshingScope() { m_flag = 0; }
    CRefreshingScope(const CRefreshingScope&) = delete;
    CRefreshingScope& operator=(const CRefreshingScope&) = delete;

private:
    int& m_flag;
};

// A joined selector moves its whole set, each member telling of it; only the set's first
// member's word counts, so that one change hands over one drawing context.
bool SpeaksForItsSet(CSubject* sender)
{
    // A sender that is no selector, or a selector without a joined set, speaks for itself.
    const auto* selector = dynamic_cast<const CComboSwitchedWnd*>(sender);
    if (selector == nullptr || selector->GetSynchronizedSet() == nullptr || selector->GetSynchronizedSet()->empty())
        return true;
    return selector->GetSynchronizedSet()->front() == selector;
}

} // namespace

BOOL CEngineeringWindowManager::CreateWindows(CWnd* parent, UINT firstPaneId, LPCREATESTRUCT, CCreateContext*)
{
    if (CWindowSetManager* root = GetRootWindowSet())
        root->CreateWindows(parent, firstPaneId, this);
    if (CHomeScreenSwitchedWnd* home = GetHomeScreenWnd())
        home->Attach(this);
    OnWindowsCreated();
    SetCriteriaGridWidth(kCriteriaGridInches);
    return TRUE;
}

void CEngineeringWindowManager::Update(int, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    switch (hint) {
    case HINT_HOME_PAGE_SHOWN:
        // A null set to keep matches none of them, so every set lets go of its project.
        ReleaseOtherSets(nullptr);
        ResetAllStartPages();
        break;
    case HINT_RESULTS_RECALCULATED:
        RefreshProjectWindows(nullptr, nullptr);
        break;
    case HINT_TITLE_BLOCK_CHANGED:
        if (CWindowSetManager* set = GetCurrentProjectWindows())
            RedrawProjectViews(set, TRUE);
        break;
    case HINT_COMBO_SWITCHED:
        if (!IsRefreshing() && SpeaksForItsSet(sender))
            SyncDrawingContext(nullptr, nullptr);
        break;
    case HINT_SELECTION_CHANGED:
        if (!IsRefreshing())
            SyncDrawingContext(nullptr, nullptr);
        break;
    case HINT_CHECK_LINK_CLICKED: {
        // The three numbers are packed into one: bits 0-7 hold the kind, 8-15 the check and the
        // rest the combination. 0x00030A02 gives kind 2, check 10, combination 3.
        const auto key = static_cast<unsigned>(first);
        ShowWindowForItem(static_cast<int>(key & 0xFF), static_cast<int>((key >> 8) & 0xFF),
                          static_cast<int>(key >> 16), sender);
        break;
    }
    case HINT_BEFORE_WINDOW_SET_SHOWN:
        OnWindowSetActivating(static_cast<int>(first), reinterpret_cast<CWindowSetManager*>(second));
        break;
    default:
        break;
    }
}

bool CEngineeringWindowManager::IsModeFlagSet() const
{
    const CHomeScreenSwitchedWnd* home = GetHomeScreenWnd();
    // Without a home-screen window the answer is also true, so RefreshUnlessFlagged then repaints
    // nothing.
    return home == nullptr || home->IsHomePageShown() != FALSE;
}

void CEngineeringWindowManager::RefreshUnlessFlagged()
{
    if (IsModeFlagSet())
        return;
    if (CWindowSetManager* root = GetRootWindowSet())
        root->RedrawWindows();
}

void CEngineeringWindowManager::ShowHomeScreen()
{
    CHomeScreenSwitchedWnd* home = GetHomeScreenWnd();
    if (home == nullptr)
        return;
    home->ReleaseCurrentWindowSetData();
    home->ShowHomeScreen();
}

void CEngineeringWindowManager::RefreshProjectWindows(CWindowSetManager* set, CProject* project)
{
    if (set == nullptr)
        set = GetCurrentProjectWindows();
    if (set == nullptr)
        return;
    // Held to the end of the function, so hints sent while the lists refill are ignored. The
    // hand-over below is a direct call and does not pass the check in Update.
    const CRefreshingScope refreshing(m_refreshing);
    if (project == nullptr)
        project = static_cast<CProject*>(set->GetData());
    set->SetData(project);
    SyncDrawingContext(project, set);
    RedrawProjectViews(set, FALSE);
    set->RefreshLists();
}

void CEngineeringWindowManager::SyncDrawingContext(CProject* project, CWindowSetManager* set)
{
    if (set == nullptr)
        set = GetCurrentProjectWindows();
    if (set == nullptr)
        return;
    if (project == nullptr)
        project = static_cast<CProject*>(set->GetData());
    UpdateDrawingContext(project, set);
}

void CEngineeringWindowManager::OnWindowSetActivating(int index, CWindowSetManager* set)
{
    // The other sets let go before this one is bound, so only the set about to show holds a
    // project.
    ReleaseOtherSets(set);
    CProject* project = GetProjectById(index);
    RefreshProjectWindows(set, project);
    // The refresh accepts a null project and keeps the set's own, but the choice of start pages
    // needs a real one.
    if (project != nullptr && set != nullptr)
        set->SelectStartPages(project->IsUntouched());
}

void CEngineeringWindowManager::ResetAllStartPages()
{
    if (const CHomeScreenSwitchedWnd* home = GetHomeScreenWnd()) {
        for (CWindowSetManager* set : home->GetWindowSets())
            set->SelectStartPages(FALSE);
    }
}

void CEngineeringWindowManager::ReleaseOtherSets(const CWindowSetManager* kept)
{
    if (const CHomeScreenSwitchedWnd* home = GetHomeScreenWnd()) {
        for (CWindowSetManager* set : home->GetWindowSets()) {
            if (set != kept)
                set->ReleaseData();
        }
    }
}
