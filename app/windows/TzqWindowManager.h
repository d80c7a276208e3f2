#pragma once
// CTzqWindowManager: the wall program's window manager. It knows the root set and the three
// project sets in the home-screen window's slots, hands the wall drawer the shown project's
// inputs, results and selections, jumps to the page of a clicked check, and tells the drawer
// and the commands which window holds the shown input page's wall drawing.

#include "app/base/EngineeringWindowManager.h"
#include "app/windows/RootWindows.h"
#include "graphics/wall/RemoteDrawWindowProvider.h"

#include <array>

class CProjectWindowsCIP;
class CTreeViewEx;

class CTzqWindowManager : public CEngineeringWindowManager, public CRemoteDrawWindowProvider {
public:
    CTzqWindowManager();
    ~CTzqWindowManager() override;
    CTzqWindowManager(const CTzqWindowManager&) = delete;
    CTzqWindowManager& operator=(const CTzqWindowManager&) = delete;

    // The drawer gets the screen's and the printer's graphics preferences, published for the
    // report items too, and this manager as its window provider.
    void OnStartupComplete() override;
    // The root set gets the data; this manager hears every project of its project manager.
    void SetDocumentData(CZvtDocumentData* data) override;
    // Every project set lets go of its project.
    void ReleaseDocumentData() override;

    CWindowSetManager* GetRootWindowSet() override { return &m_rootWindows; }
    CWindowSetManager* GetCurrentProjectWindows() override;
    CHomeScreenSwitchedWnd* GetHomeScreenWnd() const override { return m_rootWindows.GetHomeScreenWnd(); }
    // The home page's project tree.
    void DeleteSelectedTreeItem() override;
    bool HasSelectedTreeItem() const override;
    // The sets of the three slots; their selectors heard; the family's colours.
    void OnWindowsCreated() override;
    // The drawer's context: the project's inputs and results with the set's load case,
    // strength and stability selections (-1 for none).
    void UpdateDrawingContext(CProject* project, CWindowSetManager* set) override;
    // The current project of that type, for the types 0 to 2; NULL otherwise.
    CProject* GetProjectById(int id) const override;
    // The side drawing and, unless only it, the checks summary repainted.
    void RedrawProjectViews(CWindowSetManager* set, BOOL sideDrawingOnly) override;
    // "Checks View" on the page of the check, with its selector on the combination.
    void ShowWindowForItem(int kind, int checkId, int combinationIndex, CSubject* sender) override;
    // Once all three sets exist: each set's Criteria grid that wide.
    void SetCriteriaGridWidth(double inches) override;
    void SelectLoadCase(int index) override;
    void ReleaseLoadCaseViews() override;
    // The drawing of the shown input page: the Footing's or Stem's drawing pane, the
    // cross-section or the elevation view; NULL for any other page.
    CRemoteDrawingWnd* GetRemoteDrawWindow() const;
    // The drawer's question: the same window.
    CRemoteDrawingWnd* GetCurrentRemoteDrawingWindow() const override { return GetRemoteDrawWindow(); }

    CProjectWindowsCIP* GetProjectWindows(int slot) const;

private:
    CProjectWindowsCIP* ShownProjectWindows() const;
    CTreeViewEx* ProjectTree() const;

    CRootWindows m_rootWindows;
    std::array<CProjectWindowsCIP*, CRootWindows::kProjectSetCount> m_projectWindows{};
};
