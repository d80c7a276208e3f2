/*
 * Runs the page on which designs are created, opened, renamed and deleted. OnCreate makes the
 * heading, link menu, tree and captions, while the criteria grid waits for a project manager. The
 * window is the tree's provider: it supplies the nodes, and the tree's callbacks bring back an
 * index and a type id that are looked up in the project manager. Opening or creating a design
 * makes it current before the observers are told. Nodes hold plain indices and copied names, so a
 * change to the projects is followed by a tree rebuild.
 */
#include "app/windows/ProjectManagerWnd.h"

#include "app/controls/TextDrawingItem.h"
#include "app/windows/ProjectTreeResources.h"
#include "framework/core/Hints.h"
#include "framework/project/Project.h"
#include "framework/project/ProjectConfig.h"
#include "framework/project/ProjectManager.h"
#include "framework/ui/NewProjectDlg.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "framework/ui/SimpleStringDlg.h"
#include "framework/util/IntArray.h"
#include "platform/gdi/ColorMath.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/LogFont.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Menu.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/WinApp.h"

namespace {

const UINT kMenuLinkSelected = MenuLinkSelectedMessage();

constexpr DWORD kVisibleChild = WS_CHILD | WS_VISIBLE;
constexpr int kHeadingIconSize = 48;
constexpr double kCaptionHeight = 0.18;
constexpr COLORREF kCaptionBackground = RGB(200, 200, 200);
constexpr COLORREF kGridBackground = RGB(232, 233, 234);
constexpr double kGridValueColumnRatio = 0.45;

// Where each window goes: "left,top,right,bottom" in inches from the named edges.
constexpr const char* kHeadingRule = "L0.3,T0.25,R0.3,T1.125";
// Each caption is 0.2 inches high and ends where its panel starts (1.475 or 4.125), so these
// numbers change together. The left column stays 4 inches wide, L0.3 to L4.3; the tree grows with
// the window both ways and the grid only downwards, as their far edges are measured from R and B.
constexpr const char* kMenuCaptionRule = "L0.3,T1.275,L4.3,T1.475";
constexpr const char* kTreeCaptionRule = "L4.6,T1.275,R0.3,T1.475";
constexpr const char* kLinkMenuRule = "L0.3,T1.475,L4.3,T3.775";
constexpr const char* kTreeRule = "L4.6,T1.475,R0.3,B0.25";
constexpr const char* kGridCaptionRule = "L0.3,T3.925,L4.3,T4.125";
constexpr const char* kGridRule = "L0.3,T4.125,L4.3,B0.25";

} // namespace

// The link menu's message number is got at run time, so it needs a registered entry. The two
// commands come from the tree's popup menu, which is tracked with this window as its owner.
BEGIN_MESSAGE_MAP(CProjectManagerWnd, CWindowPositionManager)
    RegisteredMessageEntry(kMenuLinkSelected, &CProjectManagerWnd::OnMenuLinkSelected),
    CommandEntry(ID_RENAME_PROJECT, &CProjectManagerWnd::OnRenameProject),
    CommandEntry(ID_DELETE_PROJECT, &CProjectManagerWnd::OnDeleteProject),
END_MESSAGE_MAP()

CProjectManagerWnd::CProjectManagerWnd()
    : m_treeBackgroundColour(HLSToRGB(153, 10, 230)), m_tree(nullptr), m_linkMenu(this, IDB_DEFAULT_MENU_LINKS, true)
{
    RegisterProjectTreeResources();
}

CProjectManagerWnd::~CProjectManagerWnd() = default;

int CProjectManagerWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    // The configuration is needed below for the menu's design types, so the page refuses to open
    // without one.
    if (CWindowPositionManager::OnCreate(createStruct) == -1 || m_projectConfig == nullptr)
        return -1;
    m_linkMenu.m_bitmapId = m_linkMenuBitmapId;
    auto tree = std::make_unique<CTreeViewEx>();
    tree->m_provider = this;
    tree->m_imageListBitmapId = static_cast<UINT>(m_treeBitmapId);
    // The heading and the tree stay in a unique_ptr until their Create succeeds, so an early
    // return frees them; after release() the members are plain pointers.
    auto heading = std::make_unique<CRemoteDrawingWnd>(nullptr, 0);

    const CRect none(0, 0, 0, 0);
    if (!heading->Create(nullptr, "", kVisibleChild, none, this, kHeadingId))
        return -1;
    m_heading = heading.release();
    // The heading does not know what to draw: it asks its observers, and Update answers by calling
    // DrawHeader.
    m_heading->Attach(this);
    if (!tree->Create(kVisibleChild, none, this, kTreeId))
        return -1;
    m_tree = tree.release();
    if (!m_linkMenu.Create(kVisibleChild, none, this, kLinkMenuId) ||
        !CreateCaption(m_treeCaption, " Current Designs in this File (double-click to open)", kTreeCaptionId) ||
        !CreateCaption(m_menuCaption, " Create a New Design", kMenuCaptionId))
        return -1;

    AddWindow(m_heading, kHeadingRule);
    AddWindow(&m_menuCaption, kMenuCaptionRule);
    AddWindow(&m_treeCaption, kTreeCaptionRule);
    AddWindow(&m_linkMenu, kLinkMenuRule);
    AddWindow(m_tree, kTreeRule);
    m_tree->SetBkColor(m_treeBackgroundColour);

    CIntArray typeIds;
    m_projectConfig->GetProjectTypeIds(typeIds);
    // The type id given here is what OnMenuLinkSelected expects back in its WPARAM; i picks the
    // type's picture.
    for (int i = 0; i < typeIds.GetSize(); ++i)
        m_linkMenu.AddMenuItem(typeIds[i], m_projectConfig->GetProjectTypeName(typeIds[i]), i);
    m_linkMenu.BuildMenu();
    m_linkMenu.GetBackground().m_fillColor = m_treeBackgroundColour;
    m_linkMenu.GetBackground().m_edgeColor = m_treeBackgroundColour;
    m_linkMenu.SetLinksColour(m_linkColour);
    return 0;
}

// Creates the caption with an empty rectangle; it gets its place only when the caller passes it to
// AddWindow with a rule.
BOOL CProjectManagerWnd::CreateCaption(CDrawingItemBaseWnd& caption, const char* text, UINT id)
{
    auto item = std::make_unique<CTextDrawingItem>(text, kCaptionHeight, "Arial Black", m_captionColour);
    item->m_drawFormat |= DT_SINGLELINE | DT_BOTTOM;
    caption.SetRootItem(item.release(), true);
    caption.m_roundedBackground = true;
    caption.m_backgroundColor = kCaptionBackground;
    return caption.Create(nullptr, "", kVisibleChild, CRect(0, 0, 0, 0), this, id);
}

void CProjectManagerWnd::SetProjectManager(CProjectManager* manager)
{
    m_projectManager = manager;
    // The picked project belongs to the manager being replaced, so a later rename must not reach
    // it.
    m_pickedProject = nullptr;
    if (manager != nullptr)
        ShowCommonCriteria(manager);
    else if (m_grid != nullptr)
        m_grid->SetProvider(nullptr);
    // With no manager GetTreeNodes supplies no nodes, so this also empties the tree.
    if (m_tree != nullptr)
        m_tree->RebuildTree();
}

// The grid is made once, at the first call with a manager while the window exists; later calls
// only give it another provider. OnCreate does not make it, so the manager is to be set after the
// window is created.
void CProjectManagerWnd::ShowCommonCriteria(CProjectManager* manager)
{
    if (m_grid == nullptr && m_hWnd != nullptr) {
        auto grid = std::make_unique<CPropertyCtrlEx2>();
        if (!grid->Create(nullptr, "", kVisibleChild, CRect(0, 0, 0, 0), this, kGridId))
            return;
        CAutoPropertyCtrl2* lines = grid->GetGrid();
        lines->SetColorScheme(m_gridColourScheme);
        lines->m_valueColumnRatio = kGridValueColumnRatio;
        lines->m_backgroundTop = kGridBackground;
        lines->m_backgroundBottom = kGridBackground;
        lines->m_customBackground = TRUE;
        grid->ShowSidePane(false);
        m_grid = std::move(grid);
        AddWindow(m_grid.get(), kGridRule);
        if (CreateCaption(m_gridCaption, " Common Criteria for Designs in this File", kGridCaptionId))
            AddWindow(&m_gridCaption, kGridCaptionRule);
        // The page may already have been laid out, and no resize need follow to give the two new
        // windows their places.
        RecalcLayout();
    }
    if (m_grid != nullptr) {
        if (CPropertyProvider2* criteria = manager->GetCommonCriteria())
            m_grid->SetProvider(criteria);
    }
}

void CProjectManagerWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int dpi = dc->GetDeviceCaps(LOGPIXELSY);
    const auto shade = [this](int luminance) {
        return HLSToRGB(static_cast<WORD>(m_backgroundHue), static_cast<WORD>(m_backgroundSaturation), static_cast<WORD>(luminance));
    };
    // Three bands run from top to bottom, and the first two join without a visible edge because
    // each ends in the luminance the next starts with (150, then 200). At 96 pixels an inch and
    // 600 high they cover 0 to 24, 24 to 588 and 588 to 600.
    const int topBandEnd = client.top + static_cast<int>(dpi * 0.25);
    const int bottomBandStart = client.bottom - static_cast<int>(dpi * 0.125);
    TGradientFill(1, shade(100), shade(150), 0).Fill(dc, CRect(client.left, client.top, client.right, topBandEnd));
    TGradientFill(1, shade(150), shade(200), 0).Fill(dc, CRect(client.left, topBandEnd, client.right, bottomBandStart));
    TGradientFill(1, shade(200), shade(100), 0).Fill(dc, CRect(client.left, bottomBandStart, client.right, client.bottom));
}

void CProjectManagerWnd::DrawHeader(CDC* dc, CRect rect)
{
    CSavedDC saved(dc);
    const auto shade = [this](int saturation, int luminance) {
        return HLSToRGB(static_cast<WORD>(m_headingHue), static_cast<WORD>(saturation), static_cast<WORD>(luminance));
    };
    // A square is kept free at each end, so the text keeps its place with or without an icon. In a
    // heading 84 high the left square shrinks to 2 to 82, the icon of 48 starts at 18, and the
    // text starts at 82.
    CRect leftSquare(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    leftSquare.DeflateRect(2, 2);
    CRect rightSquare(rect.right - rect.Height(), rect.top, rect.right, rect.bottom);
    rightSquare.DeflateRect(2, 2);
    CRect textRect(leftSquare.right, rect.top, rightSquare.left, rect.bottom);

    TGradientFill(0, shade(40, 140), shade(40, 190), 0).Fill(dc, rect);

    dc->SelectObject(CPen(PS_SOLID, 1, shade(150, 200)));
    // These border lines start at 0,0 whatever rect says, so the rectangle has to begin at the
    // DC's origin.
    dc->MoveTo(0, 0);
    dc->LineTo(rect.right - 1, 0);
    dc->MoveTo(0, rect.bottom - 1);
    dc->LineTo(rect.right, rect.bottom - 1);
    dc->MoveTo(0, 0);
    dc->LineTo(0, rect.bottom);
    dc->MoveTo(rect.right - 1, 0);
    dc->LineTo(rect.right - 1, rect.bottom - 1);

    CBitmap icon;
    // An icon id of -1 means no icon; one that fails to load is left out in the same way.
    if (m_headingIconId != -1 && icon.LoadBitmap(static_cast<UINT>(m_headingIconId))) {
        const int x = leftSquare.left + (leftSquare.Width() - kHeadingIconSize) / 2;
        const int y = leftSquare.top + (leftSquare.Height() - kHeadingIconSize) / 2;
        dc->DrawBitmap(icon, CRect(x, y, x + kHeadingIconSize, y + kHeadingIconSize));
    }

    CLogFont face("Tahoma", 30, FALSE, FALSE, FALSE);
    CFont font;
    face.CreateFont(font, dc);
    dc->SelectObject(font);
    dc->SetTextColor(shade(200, 50));
    dc->SetBkMode(TRANSPARENT);
    CString text = m_headingText;
    // With no heading text set, the application's name stands in, if there is one.
    if (text.IsEmpty() && AfxGetApp() != nullptr && AfxGetApp()->m_pszAppName != nullptr)
        text = AfxGetApp()->m_pszAppName;
    dc->DrawText(text, textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

void CProjectManagerWnd::Update(int, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR)
{
    // Only for this hint from the heading is the first parameter the address of a draw request;
    // the cast below relies on all these tests.
    if (hint != HINT_REMOTE_DRAW || m_heading == nullptr || sender != m_heading || first == 0)
        return;
    const auto* request = reinterpret_cast<const CRemoteDrawingWnd::TDrawRequest*>(first);
    DrawHeader(request->dc, CRect(request->rect));
}

void CProjectManagerWnd::NotifyProjectOpened(int typeId)
{
    // The type id goes in the upper 16 bits and the hint in the lower, so one number carries both:
    // type 3 adds 196608. This works while the hint stays below 65536.
    Notify((typeId << 16) + HINT_SHOW_WINDOW_SET, 0, 0);
}

// Each design type becomes a node with its projects below it. The image list is expected to hold
// the pictures of all types first and then those of their projects: with 3 types, type 1 uses
// image 1 and its projects image 4.
void CProjectManagerWnd::GetTreeNodes(std::vector<TTreeNode>& nodes, void*)
{
    if (m_projectManager == nullptr || m_projectConfig == nullptr)
        return;
    CIntArray typeIds;
    m_projectConfig->GetProjectTypeIds(typeIds);
    const int count = static_cast<int>(typeIds.GetSize());
    for (int i = 0; i < count; ++i) {
        const int typeId = typeIds[i];
        TTreeNode type{m_projectConfig->GetProjectTypeName(typeId), i, 0, kNotAProject, {}};
        for (int k = 0; k < m_projectManager->GetProjectCount(typeId); ++k) {
            // A missing project is skipped but k still counts it, so the stored index stays valid
            // for GetProject.
            if (const CProject* project = m_projectManager->GetProject(typeId, k))
                type.children.push_back({project->GetName(), count + i, k, typeId, {}});
        }
        // The placeholder carries kNotAProject, as the type nodes do, and so the handlers below do
        // not take it for a project.
        if (type.children.empty())
            type.children.push_back({"(none)", kNoImage, 0, kNotAProject, {}});
        nodes.push_back(std::move(type));
    }
}

void CProjectManagerWnd::OnItemDoubleClicked(int index, int typeId, void*)
{
    if (m_projectManager == nullptr || typeId == kNotAProject)
        return;
    // The project is made current before the notification, so observers that show its windows
    // already find it.
    m_projectManager->SetCurrentProject(typeId, m_projectManager->GetProject(typeId, index));
    NotifyProjectOpened(typeId);
}

void CProjectManagerWnd::OnItemContextMenu(int index, int typeId, void*, HTREEITEM item, int x, int y)
{
    if (m_tree == nullptr || item == nullptr || typeId == kNotAProject || m_projectManager == nullptr)
        return;
    // The pick is remembered because the menu command carries neither index nor type. Renaming
    // uses this pick, while deleting goes by the tree's own selection.
    m_pickedProject = m_projectManager->GetProject(typeId, index);
    m_pickedTypeId = typeId;
    CMenu menu;
    if (!menu.LoadMenu(IDR_PROJECT_TREE_MENUS))
        return;
    if (CMenu* popup = menu.GetSubMenu(kProjectTreePopupPosition))
        popup->TrackPopupMenu(TPM_LEFTALIGN, x, y, this);
}

// Does more than answer: it asks the user and removes the project itself, so true means that the
// project is already gone and the tree may drop its node.
bool CProjectManagerWnd::CanDeleteItem(int index, int typeId, void*)
{
    if (m_projectManager == nullptr)
        return false;
    if (typeId == kNotAProject) {
        AfxMessageBox("You must first select a project in the tree to delete!", MB_OK);
        return false;
    }
    if (AfxMessageBox("Are you sure you want to delete the selected project?", MB_YESNO) != IDYES)
        return false;
    // Cleared before the removal, while the pointers can still be compared; otherwise a later
    // rename could use a project that no longer exists.
    if (m_pickedProject == m_projectManager->GetProject(typeId, index))
        m_pickedProject = nullptr;
    return m_projectManager->RemoveProject(typeId, index) != FALSE;
}

void CProjectManagerWnd::OnItemDeleted(void*)
{
    // The remaining nodes hold indices that the removal shifted.
    m_tree->RebuildTree();
}

void CProjectManagerWnd::OnDeleteProject()
{
    // The question to the user and the removal are in CanDeleteItem, and OnItemDeleted refills the
    // tree.
    if (m_tree != nullptr)
        m_tree->DeleteSelectedItem();
}

LRESULT CProjectManagerWnd::OnMenuLinkSelected(WPARAM typeIdParam, LPARAM)
{
    if (m_projectManager == nullptr)
        return 0;
    const int typeId = static_cast<int>(typeIdParam);
    CNewProjectDlg dialog("Project", this);
    dialog.m_name = m_projectManager->GetUniqueProjectName(typeId);
    std::vector<CProject*> sources;
    // Null projects are left out of both lists, so the dialog's source index counts in sources and
    // not in the manager. With A, null, C, index 1 is C, where GetProject would give null.
    for (int k = 0; k < m_projectManager->GetProjectCount(typeId); ++k) {
        if (CProject* project = m_projectManager->GetProject(typeId, k)) {
            sources.push_back(project);
            dialog.m_existingNames.Add(project->GetName());
        }
    }
    if (dialog.DoModal() != IDOK)
        return 0;
    // Without a valid source index a new empty design is made instead of a copy.
    const bool copy = dialog.m_copy && dialog.m_sourceIndex >= 0 && dialog.m_sourceIndex < static_cast<int>(sources.size());
    CProject* project = copy ? m_projectManager->AddProjectCopy(typeId, *sources[static_cast<std::size_t>(dialog.m_sourceIndex)], dialog.m_name)
                             : m_projectManager->AddNewProject(typeId, dialog.m_name);
    if (project == nullptr)
        return 0;
    m_projectManager->SetCurrentProject(typeId, project);
    NotifyProjectOpened(typeId);
    if (m_tree != nullptr)
        m_tree->RebuildTree();
    return 0;
}

void CProjectManagerWnd::OnRenameProject()
{
    if (m_pickedProject == nullptr || m_projectManager == nullptr)
        return;
    const CString name = AskNewName(*m_pickedProject, m_pickedTypeId);
    // An empty name means that the user cancelled, so the project keeps its name.
    if (name.IsEmpty())
        return;
    m_pickedProject->SetName(name);
    if (m_tree != nullptr)
        m_tree->RebuildTree();
}

CString CProjectManagerWnd::AskNewName(const CProject& project, int typeId)
{
    CStringArray takenNames;
    for (int k = 0; k < m_projectManager->GetProjectCount(typeId); ++k) {
        const CProject* other = m_projectManager->GetProject(typeId, k);
        // The project's own name is not counted as taken, so confirming the dialog unchanged does
        // not clash with itself.
        if (other != nullptr && other != &project)
            takenNames.Add(other->GetName());
    }
    CSimpleStringDlg dialog(this);
    dialog.m_caption = "Rename Project";
    dialog.m_text = project.GetName();
    // The same dialog object is shown again after a rejected name, so the user can correct the
    // text typed before. The check sees the trimmed name, which is also the one returned: " A "
    // becomes "A".
    while (dialog.DoModal() == IDOK) {
        CString name = dialog.m_text;
        name.Trim();
        const char* problem = ProjectNameProblem(name, takenNames);
        if (problem == nullptr)
            return name;
        AfxMessageBox(problem, MB_OK | MB_ICONEXCLAMATION);
    }
    return "";
}
