/*
 * Creates the project tree page as a child window and hands it to the home screen as its home
 * page. Colours, bitmap ids and the project configuration are only stored here until OnCreate
 * copies them to the page, so they must be set before then.
 */
#include "app/windows/MultiProjectSwitchedWnd.h"

#include "framework/core/Hints.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNCREATE(CMultiProjectSwitchedWnd, CWnd)

CMultiProjectSwitchedWnd::CMultiProjectSwitchedWnd() = default;

CMultiProjectSwitchedWnd::~CMultiProjectSwitchedWnd()
{
    // The page goes before the home screen's part, which still observes its subject.
    if (m_projectTree != nullptr && m_projectTree->m_hWnd != nullptr)
        m_projectTree->DestroyWindow();
    m_projectTree.reset();
}

void CMultiProjectSwitchedWnd::SetColours(COLORREF colour1, COLORREF captionColour, COLORREF linkColour)
{
    m_colour1 = colour1;
    m_captionColour = captionColour;
    m_linkColour = linkColour;
}

void CMultiProjectSwitchedWnd::SetBitmaps(int linkMenuBitmapId, int treeBitmapId)
{
    m_linkMenuBitmapId = linkMenuBitmapId;
    m_treeBitmapId = treeBitmapId;
}

int CMultiProjectSwitchedWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    // This is the observers' last chance to set m_projectConfig: the page's own OnCreate fails on
    // a null one, and this window's creation fails with it.
    Notify(HINT_CREATING_PROJECT_TREE, 0, 0);
    if (CHomeScreenSwitchedWnd::OnCreate(createStruct) == -1)
        return -1;
    auto tree = std::make_unique<CProjectManagerWnd>();
    tree->m_projectConfig = m_projectConfig;
    tree->m_colour1 = m_colour1;
    tree->m_captionColour = m_captionColour;
    tree->m_linkColour = m_linkColour;
    tree->m_backgroundBitmapId = m_backgroundBitmapId;
    tree->m_linkMenuBitmapId = m_linkMenuBitmapId;
    tree->m_treeBitmapId = m_treeBitmapId;
    if (!tree->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kProjectTreeId))
        return -1;
    // Until Create has succeeded the local pointer owns the page and frees it on failure.
    m_projectTree = std::move(tree);
    SetHomePage(m_projectTree.get(), m_projectTree.get(), FALSE);
    return 0;
}

void CMultiProjectSwitchedWnd::OnWindowChanged()
{
    if (m_projectTree != nullptr && m_projectTree->GetTree() != nullptr)
        m_projectTree->GetTree()->RebuildTree();
}
