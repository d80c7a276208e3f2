/*
 * Builds dialogs from registered templates and runs them, modal or modeless. DoModal and Create
 * both go through MakeFromTemplate, which checks the template, makes a hidden window, measures its
 * font, sizes it, makes the controls and sends WM_INITDIALOG, in that order since each step needs
 * the one before. EndDialog records the result in m_ended and m_result; it does not destroy the
 * window, which DoModal does once its loop is over. Handlers can end or destroy the dialog at
 * nearly any point, so handles are copied and tested again with IsWindow.
 */
#include "platform/wnd/Dialog.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/Exceptions.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/DataExchange.h"
#include "platform/wnd/DialogKeys.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/DialogUnits.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/MessageMap.h"
#include "platform/wnd/ModalScope.h"
#include "platform/wnd/Monitors.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/WindowSystem.h"

#include <memory>

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    CommandEntry(IDOK, &CDialog::OnOK),
    CommandEntry(IDCANCEL, &CDialog::OnCancel),
END_MESSAGE_MAP()

namespace {

// The platform's name of the dialog class: the button face behind the controls.
LPCTSTR DialogClassName()
{
    // The static's initialiser registers the class once, on the first dialog.
    static const bool registered = [] {
        RegisterWindowClass({"#32770", CS_DBLCLKS | CS_SAVEBITS, LoadCursor(nullptr, IDC_ARROW), CBrush(GetSysColor(COLOR_3DFACE))});
        return true;
    }();
    (void)registered;
    return "#32770";
}

// A control of a dialog, which goes with its window.
template <class TControl>
class CDialogItem : public TControl {
protected:
    // The object deletes itself when its window is gone, so it must come from new, and nothing may
    // use it after this call.
    void PostNcDestroy() override { delete this; }
};

std::unique_ptr<CWnd> MakeDialogItem(const CString& className, DWORD style)
{
    if (className.CompareNoCase(WC_EDIT) == 0)
        return std::make_unique<CDialogItem<CEdit>>();
    if (className.CompareNoCase(WC_BUTTON) == 0)
        return std::make_unique<CDialogItem<CButton>>();
    if (className.CompareNoCase(WC_STATIC) == 0)
        return std::make_unique<CDialogItem<CStatic>>();
    // Must come before the plain list box test, which would match the same class name.
    if (className.CompareNoCase(WC_LISTBOX) == 0 && (style & LBS_OWNERDRAWFIXED))
        return std::make_unique<CDialogItem<CCheckListBox>>();
    if (className.CompareNoCase(WC_LISTBOX) == 0)
        return std::make_unique<CDialogItem<CListBox>>();
    if (className.CompareNoCase(WC_COMBOBOX) == 0)
        return std::make_unique<CDialogItem<CComboBox>>();
    if (className.CompareNoCase(PROGRESS_CLASS) == 0)
        return std::make_unique<CDialogItem<CProgressCtrl>>();
    if (className.CompareNoCase(WC_TREEVIEW) == 0)
        return std::make_unique<CDialogItem<CTreeCtrl>>();
    // Any other registered class still works as a control, through a plain CWnd.
    return std::make_unique<CDialogItem<CWnd>>();
}

void ReportUnmadeDialog(const CString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

} // namespace

INT_PTR CDialog::DoModal()
{
    if (m_hWnd != nullptr)
        return -1;
    CWnd* owner = ModalOwnerOf(m_pParentWnd);
    // Set before the window is made: OnInitDialog may already call EndDialog, which goes by this
    // flag.
    m_modal = true;
    if (!MakeFromTemplate(m_nIDTemplate, owner)) {
        m_modal = false;
        return -1;
    }
    const HWND self = m_hWnd;
    // A dialog that ended itself during WM_INITDIALOG is never shown and runs no loop, but its
    // result still counts.
    if (!m_ended && ::IsWindow(self)) {
        CentreOn(owner);
        ShowWindow(SW_SHOW);
        // The scope ends with this block, before the dialog is hidden and destroyed below.
        const CModalScope scope(self, owner);
        RunModalLoop();
    }
    if (::IsWindow(self)) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    m_modal = false;
    // A window destroyed without EndDialog leaves no result, so the answer is -1.
    return m_ended ? m_result : -1;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    if (m_hWnd != nullptr)
        return FALSE;
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    CWnd* owner = ModalOwnerOf(parent);
    if (!MakeFromTemplate(templateId, owner))
        return FALSE;
    CentreOn(owner);
    // MakeFromTemplate strips WS_VISIBLE from the window's style, so the template is looked up
    // again to see whether to show the dialog.
    const TDialogTemplate* dialogTemplate = FindDialogResource(templateId);
    if (dialogTemplate != nullptr && (dialogTemplate->style & WS_VISIBLE) && !m_ended)
        ShowWindow(SW_SHOW);
    return ::IsWindow(m_hWnd);
}

bool CDialog::MakeFromTemplate(UINT templateId, CWnd* owner)
{
    m_ended = false;
    m_result = -1;
    const TDialogTemplate* dialogTemplate = FindDialogResource(templateId);
    CString problem;
    if (dialogTemplate == nullptr)
        problem.Format("Dialog %u cannot be shown: no template of that id was registered.", templateId);
    // Classes are checked before any window exists, and the search stops at the first unknown one,
    // so the user gets one message and no half-made dialog.
    for (std::size_t i = 0; dialogTemplate != nullptr && i < dialogTemplate->items.size() && problem.IsEmpty(); ++i) {
        if (FindWindowClass(dialogTemplate->items[i].className) == nullptr)
            problem.Format("Dialog %u cannot be shown: its control %d is of the unknown class \"%s\".", templateId,
                           dialogTemplate->items[i].id, dialogTemplate->items[i].className);
    }
    if (!problem.IsEmpty()) {
        ReportUnmadeDialog(problem);
        return false;
    }
    // The window stays hidden until it has its size, controls and position.
    const DWORD style = dialogTemplate->style & ~WS_VISIBLE;
    const DWORD exStyle = (dialogTemplate->style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    // The rectangle is empty for now: the size depends on the font's base units, and measuring
    // those takes a device of this very window.
    if (!CreateEx(exStyle, DialogClassName(), dialogTemplate->caption, style, CRect(), owner, 0))
        return false;
    {
        const std::unique_ptr<CDC> dc = WindowSystem().Find(m_hWnd)->peer->GetDC();
        m_font = PointFont(*dc, dialogTemplate->faceName, dialogTemplate->pointSize);
        m_baseUnits = GetDialogBaseUnits(*dc, m_font);
    }
    SetFont(&m_font, FALSE);
    // The template measures the client area in dialog units, a quarter of the base width across
    // and an eighth of the base height down: cx 200 at a base width of 6 is 300 pixels. The
    // frame's insets are then added on each side.
    const CRect client = DialogUnitsToPixels(CRect(0, 0, dialogTemplate->cx, dialogTemplate->cy), m_baseUnits);
    const CRect insets = GetNonClientInsets(style, exStyle);
    SetWindowPos(nullptr, 0, 0, client.Width() + insets.left + insets.right, client.Height() + insets.top + insets.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!MakeDialogControls(*this, dialogTemplate->items, m_font, m_baseUnits)) {
        DestroyWindow();
        return false;
    }
    const HWND self = m_hWnd;
    const HWND first = NextTabStop(self, nullptr, false);
    // TRUE from OnInitDialog asks for the focus on the first tab stop; FALSE means the handler has
    // placed it itself. Nothing is focused if the dialog ended or died meanwhile.
    if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0) && ::IsWindow(self) && !m_ended)
        FocusDialogControl(first);
    return ::IsWindow(self);
}

bool MakeDialogControls(CWnd& parent, const std::vector<TDialogItemTemplate>& items, CFont& font, CSize baseUnits)
{
    for (const TDialogItemTemplate& item : items) {
        std::unique_ptr<CWnd> control = MakeDialogItem(item.className, item.style);
        const CRect rect = DialogUnitsToPixels(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy), baseUnits);
        // WS_CHILD is added whatever the template says. The cast keeps the id to 16 bits, so an id
        // of -1 becomes 65535. On failure the controls made so far stay with the parent, which
        // MakeFromTemplate then destroys.
        if (!control->CreateEx(item.exStyle, item.className, item.text, WS_CHILD | item.style, rect, &parent,
                               static_cast<WORD>(item.id)))
            return false;
        // The control's window owns it now.
        control.release()->SetFont(&font, FALSE);
    }
    return true;
}

void CDialog::CentreOn(CWnd* owner)
{
    CRect window;
    GetWindowRect(&window);
    MONITORINFO primary;
    GetMonitorInfo(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary);
    // The primary monitor's work area is the fallback to centre on when there is no owner.
    CRect centre(primary.rcWork);
    if (owner != nullptr)
        owner->GetWindowRect(&centre);
    // Over an owner from x 100 to 500, a dialog 200 wide starts at 300 - 100 = 200.
    CRect placed(CPoint((centre.left + centre.right) / 2 - window.Width() / 2, (centre.top + centre.bottom) / 2 - window.Height() / 2),
                 window.Size());
    MONITORINFO nearest;
    // The monitor is chosen by where the dialog would land, and the dialog is moved into its work
    // area, clear of the taskbar.
    if (GetMonitorInfo(MonitorFromRect(&placed, MONITOR_DEFAULTTONEAREST), &nearest))
        placed = KeptInside(placed, nearest.rcWork);
    SetWindowPos(nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDialog::EndDialog(int result)
{
    // The first result stands; a second call, say from a close while OK is being handled, changes
    // nothing.
    if (m_ended)
        return;
    m_ended = true;
    m_result = result;
    if (m_modal)
        EndModalLoop(result);
    else
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    // The controls already exist here, so the members' values can go into them. An override that
    // skips this call starts with the controls as the template made them.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    try {
        // Only a refused value (CUserException) is caught; other exceptions pass on. Members
        // exchanged before the refusal keep their new values.
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::MapDialogRect(LPRECT rect) const
{
    if (rect != nullptr)
        *rect = DialogUnitsToPixels(CRect(*rect), m_baseUnits);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control != nullptr)
        FocusDialogControl(control->GetSafeHwnd());
}

void CDialog::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int CDialog::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so a missing control gives an empty text and length 0 and not the caller's
    // old string.
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}

void CDialog::CheckDlgButton(int id, UINT check)
{
    if (CWnd* item = GetDlgItem(id))
        SetButtonCheck(item->GetSafeHwnd(), static_cast<int>(check));
}

UINT CDialog::IsDlgButtonChecked(int id) const
{
    CWnd* item = GetDlgItem(id);
    return item != nullptr ? static_cast<UINT>(ButtonCheck(item->GetSafeHwnd())) : 0;
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // Dialog keys such as Tab, Enter and Esc are taken here before the message is translated and
    // dispatched.
    if (::IsDialogMessage(m_hWnd, msg))
        return TRUE;
    return CWnd::PreTranslateMessage(msg);
}

void CDialog::OnOK()
{
    // A refused value leaves the dialog open, with the focus where Fail put it.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    CWnd* cancel = GetDlgItem(IDCANCEL);
    // Closing acts as a press of Cancel, so a handler for IDCANCEL runs here too. The default for
    // WM_CLOSE would destroy the window at once, without a result.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, static_cast<int>(BN_CLICKED)),
                reinterpret_cast<LPARAM>(cancel != nullptr ? cancel->GetSafeHwnd() : nullptr));
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Caught ahead of the message map, so OnInitDialog's answer becomes the message's result, by
    // which MakeFromTemplate decides on the focus.
    if (message == WM_INITDIALOG) {
        *result = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}
