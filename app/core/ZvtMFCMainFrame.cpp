#include "app/core/ZvtMFCMainFrame.h"

#include "app/base/ZvtAppConfig.h"
#include "app/base/ZvtWindowManager.h"
#include "app/commands/ZvtCommandHandler.h"
#include "framework/core/MonitorList.h"
#include "framework/core/RegistryKey.h"

#include <climits>

IMPLEMENT_DYNCREATE(CZvtMFCMainFrame, CFrameWndEx)

namespace {

CString WindowPositionKey()
{
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    CString key;
    key.Format("%s\\%s", config != nullptr ? config->GetRegistryKey().GetString() : "", "Window Position");
    return key;
}

} // namespace

CZvtMFCMainFrame::CZvtMFCMainFrame()
{
    if (CZvtAppConfig* config = CZvtAppConfig::GetInstance()) {
        m_windowManager = config->GetWindowManager();
        m_commandHandler.reset(config->CreateCommandHandler());
    }
}

CZvtMFCMainFrame::~CZvtMFCMainFrame()
{
    m_commandHandler.reset();
    if (CZvtAppConfig* config = CZvtAppConfig::GetInstance(); config != nullptr && m_windowManager != nullptr)
        config->ReleaseWindowManager(m_windowManager);
}

BOOL CZvtMFCMainFrame::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (m_commandHandler != nullptr && m_commandHandler->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return CFrameWndEx::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CZvtMFCMainFrame::OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context)
{
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    if (m_windowManager != nullptr)
        m_windowManager->CreateWindows(this, AFX_IDW_PANE_FIRST, createStruct, context);
    return TRUE;
}

void CZvtMFCMainFrame::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CFrameWndEx::OnGetMinMaxInfo(info);
    if (const CZvtAppConfig* config = CZvtAppConfig::GetInstance()) {
        int width = 0;
        int height = 0;
        config->GetMinWindowSize(width, height);
        info->ptMinTrackSize = CPoint(width, height);
    }
}

void CZvtMFCMainFrame::SaveWindowPosition()
{
    CRegistryKey key;
    if (key.Create(WindowPositionKey(), HKEY_CURRENT_USER) != ERROR_SUCCESS)
        return;
    CRect rect;
    GetWindowRect(&rect);
    key.SetInt("Left", rect.left);
    key.SetInt("Top", rect.top);
    key.SetInt("Width", rect.Width());
    key.SetInt("Height", rect.Height());
}

bool CZvtMFCMainFrame::RestoreWindowPosition()
{
    CRegistryKey key;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    if (key.Open(WindowPositionKey(), HKEY_CURRENT_USER) != ERROR_SUCCESS || key.QueryInt("Left", left) != ERROR_SUCCESS ||
        key.QueryInt("Top", top) != ERROR_SUCCESS || key.QueryInt("Width", width) != ERROR_SUCCESS ||
        key.QueryInt("Height", height) != ERROR_SUCCESS || width <= 0 || height <= 0 ||
        static_cast<long long>(left) + width > INT_MAX || static_cast<long long>(top) + height > INT_MAX)
        return false;
    const CRect rect(left, top, left + width, top + height);
    CMonitorList& monitors = CMonitorList::GetInstance();
    monitors.Refresh();
    if (monitors.FindMonitorContaining(rect) < 0)
        return false;
    MoveWindow(&rect, TRUE);
    return true;
}
