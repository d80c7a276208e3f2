/*
 * Makes the in-place editors as children of one grid's window and sends each dialog request to a
 * single service shared by the whole program. The editors come back owned by the caller but hold a
 * reference to this host. The drawing context for measuring is made on first use and kept.
 */
#include "framework/ui/PropertyGridEditorHost.h"

#include "framework/ui/PropertyCtrl2.h"
#include "framework/ui/PropertyEditWnd.h"
#include "framework/ui/PropertyListBoxWnd.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/WindowSystem.h"

namespace {

// Not owned here: whoever installs the service must uninstall it before destroying it.
CPropertyDialogs* g_propertyDialogService = nullptr;

} // namespace

void SetPropertyDialogService(CPropertyDialogs* dialogs)
{
    g_propertyDialogService = dialogs;
}

CPropertyDialogs* GetPropertyDialogService()
{
    return g_propertyDialogService;
}

CPropertyGridEditorHost::CPropertyGridEditorHost(CPropertyCtrl2& grid) : m_grid(grid) {}

CPropertyGridEditorHost::~CPropertyGridEditorHost() = default;

std::unique_ptr<CPropertyEditCtrl2> CPropertyGridEditorHost::CreateEditCtrl(DWORD style, const CRect& rect)
{
    auto edit = std::make_unique<CPropertyEditWnd>(*this);
    // The visible bit is masked out, so the editor starts hidden whatever style was asked for, and
    // must be shown separately.
    edit->Create(style & ~WS_VISIBLE, rect, &m_grid, 0);
    return edit;
}

std::unique_ptr<CPropertyListBoxCtrl> CPropertyGridEditorHost::CreateListBox(DWORD style, const CRect& rect, UINT id)
{
    auto list = std::make_unique<CPropertyListBoxWnd>(*this);
    list->Create(style & ~WS_VISIBLE, rect, &m_grid, id);
    return list;
}

BOOL CPropertyGridEditorHost::DoColorDialog(COLORREF& color)
{
    // Without a service the result is FALSE and the caller's color stays untouched, so it reads as
    // a cancelled dialog. The other BOOL dialogs below follow the same pattern.
    return g_propertyDialogService != nullptr && g_propertyDialogService->DoColorDialog(color);
}

BOOL CPropertyGridEditorHost::DoFontDialog(LOGFONT& font)
{
    return g_propertyDialogService != nullptr && g_propertyDialogService->DoFontDialog(font);
}

BOOL CPropertyGridEditorHost::DoOpenFileDialog(CString& path)
{
    return g_propertyDialogService != nullptr && g_propertyDialogService->DoOpenFileDialog(path);
}

BOOL CPropertyGridEditorHost::DoFolderBrowser(CString& folder)
{
    return g_propertyDialogService != nullptr && g_propertyDialogService->DoFolderBrowser(folder);
}

BOOL CPropertyGridEditorHost::DoTextEntryDialog(CString& text)
{
    return g_propertyDialogService != nullptr && g_propertyDialogService->DoTextEntryDialog(text);
}

void CPropertyGridEditorHost::DoPropertyListDialog(CPropertyProviderCollection& collection, const TPropertyListSetup& setup)
{
    if (g_propertyDialogService != nullptr)
        g_propertyDialogService->DoPropertyListDialog(collection, setup);
}

BOOL CPropertyGridEditorHost::DoRebarCheckListDialog(CRebarCheckListDlg& dialog)
{
    return g_propertyDialogService != nullptr && g_propertyDialogService->DoRebarCheckListDialog(dialog);
}

BOOL CPropertyGridEditorHost::DoQuantityArrayChooserDialog(CQuantityArrayChooserDlg& dialog)
{
    return g_propertyDialogService != nullptr && g_propertyDialogService->DoQuantityArrayChooserDialog(dialog);
}

CDC* CPropertyGridEditorHost::GetScreenDC()
{
    // The choice is made once, on the first call. A grid without a window record gets a recording
    // DC, so there is a DC to measure with even then. The host owns the result; callers must not
    // delete it.
    if (m_screen == nullptr) {
        TWindowRecord* window = WindowSystem().Find(m_grid.m_hWnd);
        m_screen = window != nullptr ? window->peer->GetDC() : std::make_unique<CRecordingDC>();
    }
    return m_screen.get();
}
