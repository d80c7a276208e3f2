/*
 * Builds the one-line prompt dialog from a template registered in code and fills it from the
 * caller's strings. DoDataExchange carries the text both ways, while the caption and prompt are
 * only written.
 */
#include "framework/ui/SimpleStringDlg.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/DataExchange.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/Edit.h"

namespace {

// The initializer runs at program start, so the template is known by its id before the dialog is
// opened.
const bool kSimpleStringRegistered = RegisterDialogResource(
    IDD_SIMPLE_STRING, {"Enter String", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Sans Serif", 8, 186, 60,
                        {
                            {WC_STATIC, "", IDC_SIMPLE_STRING_PROMPT, 7, 7, 172, 8, WS_VISIBLE | SS_LEFT},
                            {WC_EDIT, "", IDC_SIMPLE_STRING_TEXT, 7, 20, 172, 12, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
                            {WC_BUTTON, "OK", IDOK, 69, 38, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
                            {WC_BUTTON, "Cancel", IDCANCEL, 129, 38, 50, 14, WS_VISIBLE | WS_TABSTOP},
                        }});

} // namespace

CSimpleStringDlg::CSimpleStringDlg(CWnd* parent) : CDialog(IDD_SIMPLE_STRING, parent) {}

BOOL CSimpleStringDlg::OnInitDialog()
{
    // The base goes first: as in MFC it runs the data exchange that fills the edit, so the
    // selection below covers the starting text.
    CDialog::OnInitDialog();
    SetWindowText(m_caption);
    if (CWnd* edit = GetDlgItem(IDC_SIMPLE_STRING_TEXT)) {
        edit->SetFocus();
        SetEditSelection(edit->GetSafeHwnd(), 0, -1);
    }
    if (CWnd* prompt = GetDlgItem(IDC_SIMPLE_STRING_PROMPT))
        prompt->SetWindowText(m_prompt);
    // FALSE keeps the focus set above; TRUE would let the dialog manager choose the control.
    return FALSE;
}

void CSimpleStringDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_SIMPLE_STRING_TEXT, m_text);
}
