/*
 * Supplies the home screen's project tree: its project configuration in answer to the window's own
 * notification, its project manager and heading each time document data is set. ReleaseData takes
 * the manager away again. All three paths end without effect while the home-screen window does not
 * exist.
 */
#include "app/windows/RootWindows.h"

#include "app/base/ZvtAppConfig.h"
#include "app/windows/MultiProjectSwitchedWnd.h"
#include "framework/core/Hints.h"
#include "framework/project/EngineeringDocumentData.h"
#include "model/project/TzqProjectConfig.h"

namespace {

constexpr int kHeadingHue = 160;

} // namespace

void CRootWindows::Update(int, CSubject* sender, int hint, DWORD_PTR, DWORD_PTR)
{
    CMultiProjectSwitchedWnd* home = GetMultiProjectWnd();
    if (hint != HINT_CREATING_PROJECT_TREE || home == nullptr || sender != static_cast<CSubject*>(home))
        return;
    home->m_projectConfig = &GetTzqProjectConfig();
}

void CRootWindows::ReleaseData()
{
    CMultiProjectSwitchedWnd* home = GetMultiProjectWnd();
    if (CProjectManagerWnd* tree = home != nullptr ? home->GetProjectTree() : nullptr)
        tree->SetProjectManager(nullptr);
}

void CRootWindows::OnDataSet(CZvtDocumentData* data)
{
    CMultiProjectSwitchedWnd* home = GetMultiProjectWnd();
    CProjectManagerWnd* tree = home != nullptr ? home->GetProjectTree() : nullptr;
    if (tree == nullptr)
        return;
    // Null data, or data of another type, makes document null, and the tree then gets a null
    // manager instead of keeping the one from earlier data.
    auto* document = dynamic_cast<CEngineeringDocumentData*>(data);
    tree->SetProjectManager(document != nullptr ? document->GetProjectManager() : nullptr);
    if (const CZvtAppConfig* config = CZvtAppConfig::GetInstance()) {
        tree->m_headingIconId = config->GetMainFrameResourceId();
        tree->m_headingText = config->GetProductTitle();
    }
    tree->m_headingHue = kHeadingHue;
    if (tree->m_hWnd != nullptr)
        tree->Invalidate(TRUE);
}
