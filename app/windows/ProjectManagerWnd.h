#pragma once
// CProjectManagerWnd: the home page. A heading band with the program's icon and title; on the
// left a link menu that starts a new project of each type and, once a project manager is set,
// a grid of the criteria all projects share; on the right a tree of the projects by type.
// A double click opens a project, the right-click menu renames or deletes it, Delete deletes
// it. Opening a project tells this window's observers hint (type << 16) + 26.

#include "app/controls/DrawingItemBaseWnd.h"
#include "app/controls/SimpleMenuWnd.h"
#include "app/windows/TreeViewEx.h"
#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "framework/ui/WindowPositionManager.h"

#include <memory>

class CDC;
class CProject;
class CProjectConfig;
class CProjectManager;
class CPropertyCtrlEx2;
class CRemoteDrawingWnd;

class CProjectManagerWnd : public CWindowPositionManager, public CTreeDataProvider, public CSubject, public CObserver {
public:
    enum EControlId : UINT {
        kHeadingId = 9,
        kTreeId = 10,
        kLinkMenuId = 11,
        kTreeCaptionId = 13,
        kMenuCaptionId = 14,
        kGridCaptionId = 130,
        kGridId = 9191,
    };
    // The second value of a tree node that is not a project.
    static constexpr int kNotAProject = -1;
    static constexpr int kNoImage = 999;

    CProjectManagerWnd();
    ~CProjectManagerWnd() override;

    // NULL is allowed: the tree then lists nothing and the grid shows no criteria.
    void SetProjectManager(CProjectManager* manager);
    void ShowCommonCriteria(CProjectManager* manager);
    void NotifyProjectOpened(int typeId);
    void DrawHeader(CDC* dc, CRect rect);

    void GetTreeNodes(std::vector<TTreeNode>& nodes, void* context) override;
    void OnItemDoubleClicked(int index, int typeId, void* context) override;
    void OnItemContextMenu(int index, int typeId, void* context, HTREEITEM item, int x, int y) override;
    bool CanDeleteItem(int index, int typeId, void* context) override;
    void OnItemDeleted(void* context) override;

    // A draw request of the heading window (hint 4) draws the heading.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    CTreeViewEx* GetTree() const { return m_tree; }
    CSimpleMenuWnd& GetLinkMenu() { return m_linkMenu; }
    CPropertyCtrlEx2* GetCommonCriteriaGrid() const { return m_grid.get(); }
    CRemoteDrawingWnd* GetHeading() const { return m_heading; }
    CProjectManager* GetProjectManager() const { return m_projectManager; }

    CProjectConfig* m_projectConfig = nullptr;
    int m_backgroundBitmapId = 0;
    int m_linkMenuBitmapId = 0;
    int m_treeBitmapId = 0;
    int m_gridColourScheme = 3;
    // -1: no icon.
    int m_headingIconId = -1;
    // Empty: the program's name.
    CString m_headingText;
    int m_backgroundHue = 153;
    int m_backgroundSaturation = 10;
    int m_headingHue = 45;
    COLORREF m_treeBackgroundColour;
    COLORREF m_linkColour = RGB(0, 0, 128);
    COLORREF m_colour1 = RGB(50, 75, 150);
    COLORREF m_captionColour = RGB(0, 0, 128);

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnPaint() override;
    LRESULT OnMenuLinkSelected(WPARAM typeId, LPARAM);
    void OnRenameProject();
    void OnDeleteProject();

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateCaption(CDrawingItemBaseWnd& caption, const char* text, UINT id);
    // The trimmed new name, asked again while it is blank or another project's of the type;
    // empty when the user cancels.
    CString AskNewName(const CProject& project, int typeId);

    CProjectManager* m_projectManager = nullptr;
    // The project of the last right click, and its type.
    CProject* m_pickedProject = nullptr;
    int m_pickedTypeId = 0;
    // Views: they delete themselves with their windows.
    CTreeViewEx* m_tree;
    CRemoteDrawingWnd* m_heading = nullptr;
    CSimpleMenuWnd m_linkMenu;
    std::unique_ptr<CPropertyCtrlEx2> m_grid;
    CDrawingItemBaseWnd m_treeCaption{nullptr};
    CDrawingItemBaseWnd m_menuCaption{nullptr};
    CDrawingItemBaseWnd m_gridCaption{nullptr};
};
