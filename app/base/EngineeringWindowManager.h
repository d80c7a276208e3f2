#pragma once
// The window manager of an engineering application: the home-screen window with the home page
// and one window set per project type. It rebinds and repaints the shown project's windows
// after every calculation, tells the drawing context which load case and load combinations
// are shown, and jumps to the page of a check clicked in the checks summary.

#include "app/base/ZvtWindowManager.h"

class CHomeScreenSwitchedWnd;
class CProject;
class CSubject;
class CWindowSetManager;

class CEngineeringWindowManager : public CZvtWindowManager {
public:
    // The root set builds the windows with this manager as their observer; the manager hears
    // the home-screen window; the criteria grids are 3.25 in wide.
    BOOL CreateWindows(CWnd* parent, UINT firstPaneId, LPCREATESTRUCT createStruct, CCreateContext* context) override;
    // Hint 31: every set released and on its start pages; 34: the shown project's windows refreshed; 37: its
    // side drawing repainted; 1 (from a joined set's first selector only) and 7: the drawing
    // context follows the selectors, not while refreshing; 28: the check's page; 32: the set
    // about to show is bound and refreshed, every other set released.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    virtual CWindowSetManager* GetRootWindowSet() { return nullptr; }
    // NULL while the home page shows.
    virtual CWindowSetManager* GetCurrentProjectWindows() { return nullptr; }
    virtual CHomeScreenSwitchedWnd* GetHomeScreenWnd() const { return nullptr; }
    virtual void OnWindowsCreated() {}
    virtual void UpdateDrawingContext(CProject* project, CWindowSetManager* set) {}
    virtual CProject* GetProjectById(int id) const { return nullptr; }
    virtual void RedrawProjectViews(CWindowSetManager* set, BOOL sideDrawingOnly) {}
    virtual void ShowWindowForItem(int kind, int checkId, int combinationIndex, CSubject* sender) {}
    virtual void SetCriteriaGridWidth(double inches) {}
    // The shown project's load-case selectors move to the index; nothing outside their entries.
    virtual void SelectLoadCase(int index) {}
    // The shown project's Loads grid and the drawing context let go of the load cases, before
    // one is removed; the next refresh binds them again.
    virtual void ReleaseLoadCaseViews() {}

    // True while the home page shows.
    virtual bool IsModeFlagSet() const;
    // Every window repainted, unless the home page shows.
    virtual void RefreshUnlessFlagged();
    // The current project's windows let go of its data and the home page shows.
    virtual void ShowHomeScreen();
    // The project tree deletes its selected project, when its data provider agrees.
    virtual void DeleteSelectedTreeItem() {}
    virtual bool HasSelectedTreeItem() const { return false; }

    // The set (the shown one when NULL) bound again to the project (its own when NULL), the
    // drawing context handed over once, the side drawing and summary repainted, the selectors
    // refilled without a further hand-over.
    void RefreshProjectWindows(CWindowSetManager* set, CProject* project);
    void SyncDrawingContext(CProject* project, CWindowSetManager* set);
    // The project of the set's type bound and refreshed, its start pages chosen.
    void OnWindowSetActivating(int index, CWindowSetManager* set);
    bool IsRefreshing() const { return m_refreshing != 0; }

private:
    void ResetAllStartPages();
    // Every set but the one kept lets go of its project.
    void ReleaseOtherSets(const CWindowSetManager* kept);

    int m_refreshing = 0;
};
