/*
 * Offers one checkable row per bar size and keeps the ticks in the list box until they are
 * accepted. OnInitDialog stores each size's number as its row's item data, and CheckAll and OnOK
 * get the size from that number, not from the row's position. m_choice is read at the start and
 * written only in OnOK, so Cancel leaves it as it was.
 */
#include "framework/ui/RebarCheckListDialog.h"

#include "framework/materials/RebarCheckListDlg.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/ListBox.h"

namespace {

// CCheckListBox paints its own boxes, so the list needs an owner-draw style, and LBS_HASSTRINGS to
// go on keeping the row texts.
const bool kRebarCheckListRegistered = RegisterDialogResource(
    IDD_REBAR_CHECK_LIST,
    {"Choose Available Bar Sizes", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8, 170, 222,
     {
         {WC_LISTBOX, "", IDC_REBAR_CHECK_LIST, 7, 7, 96, 208,
          WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOSEL | LBS_NOINTEGRALHEIGHT | WS_TABSTOP},
         {WC_BUTTON, "All &English", IDC_REBAR_ALL_ENGLISH, 110, 7, 53, 14, WS_VISIBLE | WS_TABSTOP},
         {WC_BUTTON, "All &Metric", IDC_REBAR_ALL_METRIC, 110, 25, 53, 14, WS_VISIBLE | WS_TABSTOP},
         {WC_BUTTON, "OK", IDOK, 110, 183, 53, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
         {WC_BUTTON, "Cancel", IDCANCEL, 110, 201, 53, 14, WS_VISIBLE | WS_TABSTOP},
     }});

CCheckListBox& CheckListOf(const CDialog& dialog)
{
    return *static_cast<CCheckListBox*>(dialog.GetDlgItem(IDC_REBAR_CHECK_LIST));
}

} // namespace

BEGIN_MESSAGE_MAP(CRebarCheckListDialog, CDialog)
    ControlEntry(BN_CLICKED, IDC_REBAR_ALL_ENGLISH, &CRebarCheckListDialog::OnAllEnglish),
    ControlEntry(BN_CLICKED, IDC_REBAR_ALL_METRIC, &CRebarCheckListDialog::OnAllMetric),
END_MESSAGE_MAP()

CRebarCheckListDialog::CRebarCheckListDialog(CRebarCheckListDlg& choice, CWnd* parent)
    : CDialog(IDD_REBAR_CHECK_LIST, parent), m_choice(choice)
{
}

BOOL CRebarCheckListDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CCheckListBox& list = CheckListOf(*this);
    for (ETRebarSize size = 0; size < REBAR_SIZE_COUNT; ++size) {
        const int index = list.AddString(GetRebarSize(size).GetName());
        list.SetItemData(index, static_cast<DWORD_PTR>(size));
        list.SetCheck(index, m_choice.GetCheck(size) ? 1 : 0);
    }
    return TRUE;
}

// Sets each row one way or the other, so ticks made by hand are lost: after "All Metric" an
// English row that was ticked is clear.
void CRebarCheckListDialog::CheckAll(bool metric)
{
    CCheckListBox& list = CheckListOf(*this);
    int last = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const bool chosen = GetRebarSize(static_cast<ETRebarSize>(list.GetItemData(i))).IsMetric() == metric;
        list.SetCheck(i, chosen ? 1 : 0);
        last = i;
    }
    list.SetTopIndex(metric ? last : 0);
}

void CRebarCheckListDialog::OnOK()
{
    const CCheckListBox& list = CheckListOf(*this);
    // The ticks are gathered in a scratch choice, which does the checking. A refusal therefore
    // leaves m_choice untouched and the ticks on screen as the user set them.
    CRebarCheckListDlg choice({});
    for (int i = 0; i < list.GetCount(); ++i)
        choice.SetCheck(static_cast<ETRebarSize>(list.GetItemData(i)), list.GetCheck(i) == 1);
    if (!choice.OnOK())
        return;
    m_choice = choice;
    EndDialog(IDOK);
}
