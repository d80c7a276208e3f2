/*
 * Edits m_values through a list box that mirrors it row for row. OnInitDialog copies the texts in;
 * after that OnAdd and OnRemove change m_values first and the list box second, so a row's index is
 * also its value's index. The match holds because the list box is created without LBS_SORT and a
 * new text goes to the end.
 */
#include "framework/ui/QuantityArrayChooserDialog.h"

#include "framework/units/QuantityArrayChooserDlg.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/ListBox.h"

namespace {

// The flag is only a vehicle for the call: static initialisation registers the template under the
// id that the constructor hands to CDialog.
const bool kQuantityArrayChooserRegistered = RegisterDialogResource(
    IDD_QUANTITY_ARRAY_CHOOSER,
    {"Title goes here", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8, 200, 150,
     {
         {WC_EDIT, "", IDC_QUANTITY_ARRAY_VALUE, 7, 7, 80, 12, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
         {WC_BUTTON, "Add >>", IDC_QUANTITY_ARRAY_ADD, 7, 23, 80, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
         {WC_BUTTON, "Remove Selected", IDC_QUANTITY_ARRAY_REMOVE, 7, 41, 80, 14, WS_VISIBLE | WS_TABSTOP},
         {WC_LISTBOX, "", IDC_QUANTITY_ARRAY_LIST, 94, 7, 99, 115,
          WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP},
         {WC_BUTTON, "OK", IDOK, 89, 129, 50, 14, WS_VISIBLE | WS_TABSTOP},
         {WC_BUTTON, "Cancel", IDCANCEL, 143, 129, 50, 14, WS_VISIBLE | WS_TABSTOP},
     }});

// Needs the dialog's controls to exist, so the earliest use is after CDialog::OnInitDialog.
CListBox& ValueListOf(const CDialog& dialog)
{
    return *static_cast<CListBox*>(dialog.GetDlgItem(IDC_QUANTITY_ARRAY_LIST));
}

} // namespace

BEGIN_MESSAGE_MAP(CQuantityArrayChooserDialog, CDialog)
    ControlEntry(BN_CLICKED, IDC_QUANTITY_ARRAY_ADD, &CQuantityArrayChooserDialog::OnAdd),
    ControlEntry(BN_CLICKED, IDC_QUANTITY_ARRAY_REMOVE, &CQuantityArrayChooserDialog::OnRemove),
END_MESSAGE_MAP()

CQuantityArrayChooserDialog::CQuantityArrayChooserDialog(CQuantityArrayChooserDlg& values, CWnd* parent)
    : CDialog(IDD_QUANTITY_ARRAY_CHOOSER, parent), m_values(values)
{
}

BOOL CQuantityArrayChooserDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_values.GetTitle());
    CListBox& list = ValueListOf(*this);
    for (int i = 0; i < m_values.GetValues().GetSize(); ++i)
        list.AddString(m_values.GetValueText(i));
    return TRUE;
}

// The row shows the text m_values makes of the new value, not the typed one. The value is the
// last, so with three values it is read at index 3 - 1 = 2.
void CQuantityArrayChooserDialog::OnAdd()
{
    CString text;
    GetDlgItemText(IDC_QUANTITY_ARRAY_VALUE, text);
    // A text that cannot be read is refused with its message; the edit keeps it either way.
    if (m_values.AddValue(text))
        ValueListOf(*this).AddString(m_values.GetValueText(static_cast<int>(m_values.GetValues().GetSize()) - 1));
}

void CQuantityArrayChooserDialog::OnRemove()
{
    CListBox& list = ValueListOf(*this);
    const int selected = list.GetCurSel();
    // GetCurSel gives LB_ERR, which is -1, when no row is selected.
    if (selected < 0)
        return;
    m_values.RemoveValue(selected);
    list.DeleteString(static_cast<UINT>(selected));
}

void CQuantityArrayChooserDialog::OnOK()
{
    // A false result keeps the dialog open with its list unchanged.
    if (m_values.OnOK())
        EndDialog(IDOK);
}
