/*
 * Builds the long-text dialog from a template registered in code, and leaves it to the data
 * exchange to carry m_text into the edit and, on OK, back.
 */
#include "framework/ui/TextEntryDlg.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/DataExchange.h"
#include "platform/wnd/DialogTemplate.h"

namespace {

// Registered during static initialization, before the dialog is opened by its id. Without
// ES_WANTRETURN, Enter would press the default button OK.
const bool kTextEntryRegistered = RegisterDialogResource(
    IDD_TEXTENTRY, {"Enter Text", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Sans Serif", 8, 450, 350,
                    {
                        {WC_EDIT, "", IDC_TEXTENTRY_TEXT, 7, 7, 436, 316,
                         WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP},
                        {WC_BUTTON, "OK", IDOK, 338, 329, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
                        {WC_BUTTON, "Cancel", IDCANCEL, 393, 329, 50, 14, WS_VISIBLE | WS_TABSTOP},
                    }});

} // namespace

CTextEntryDlg::CTextEntryDlg(CWnd* parent) : CDialog(IDD_TEXTENTRY, parent) {}

void CTextEntryDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_TEXTENTRY_TEXT, m_text);
}
