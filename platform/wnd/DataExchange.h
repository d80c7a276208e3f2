#pragma once
// Dialog data exchange: a dialog's DoDataExchange moves each member to its control
// (UpdateData(FALSE)) or back from it (UpdateData(TRUE)) with one DDX_ call per control. A
// value that cannot be taken stops the exchange with Fail: the control gets the focus and the
// dialog stays open. A control the dialog does not have is passed over.

#include "platform/mfc/String.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // TRUE: from the controls into the members.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control the exchange works on now (NULL when the dialog has none of that id).
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // The last prepared control's value was refused (and the user told why): it gets the
    // focus, an edit with its whole text selected, and the exchange stops (CUserException).
    [[noreturn]] void Fail();

private:
    HWND m_lastControl = nullptr;
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
// 0 unchecked, 1 checked.
void DDX_Check(CDataExchange* dx, int id, int& value);
// The selected entry's index, -1 for none.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
