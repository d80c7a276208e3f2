/*
 * Moves values between a dialog's members and its controls, in the direction m_bSaveAndValidate
 * gives. Each DDX_ function first prepares its control, which also notes it as the one Fail will
 * focus, and then reads or writes it.
 */
#include "platform/wnd/DataExchange.h"

#include "platform/mfc/Exceptions.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/DialogKeys.h"
#include "platform/wnd/ListItems.h"

namespace {

HWND ItemOf(CDataExchange& dx, int id)
{
    CWnd* item = dx.m_pDlgWnd != nullptr ? dx.m_pDlgWnd->GetDlgItem(id) : nullptr;
    return item != nullptr ? item->GetSafeHwnd() : nullptr;
}

void ExchangeListIndex(CDataExchange* dx, int id, int& index)
{
    const HWND list = dx->PrepareCtrl(id);
    // With no such control the index keeps its value in either direction.
    if (list == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        index = ListItems::Selection(list);
    else
        ListItems::SetSelection(list, index);
}

} // namespace

HWND CDataExchange::PrepareCtrl(int id)
{
    // Stored even when null, so a later Fail cannot send the focus back to an earlier control.
    m_lastControl = ItemOf(*this, id);
    return m_lastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    return PrepareCtrl(id);
}

void CDataExchange::Fail()
{
    FocusDialogControl(m_lastControl);
    // The exception skips the remaining DDX_ calls; CDialog::UpdateData catches it and answers
    // FALSE.
    throw CUserException();
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    const HWND control = dx->PrepareEditCtrl(id);
    CWnd* wnd = CWnd::FromHandle(control);
    if (wnd == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        wnd->GetWindowText(value);
    else
        wnd->SetWindowText(value);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    const HWND button = dx->PrepareCtrl(id);
    if (button == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        value = ButtonCheck(button);
    else
        SetButtonCheck(button, value);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeListIndex(dx, id, index);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeListIndex(dx, id, index);
}
