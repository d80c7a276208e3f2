/*
 * Registers the dialog's template during static initialisation, under the id that the constructor
 * hands to CDialog. A test sets the public members before it shows the dialog and reads them after
 * OK. OnInitDialog fills the list, and DoDataExchange carries the other members to the controls
 * and back.
 */
#pragma once
// A dialog that names a new thing: a name, a check box to copy an existing one and the list to
// copy from, laid out in dialog units as the program's new-project dialog is, for the dialog
// tests of both backends. A blank name is refused.

#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/DataExchange.h"
#include "platform/wnd/Dialog.h"
#include "platform/wnd/DialogTemplate.h"

#include <vector>

inline constexpr UINT kNameDialog = 9114;
inline constexpr int kNameLabel = 1016;
inline constexpr int kNameEdit = 1015;
inline constexpr int kCopyCheck = 1018;
inline constexpr int kSourceLabel = 1020;
inline constexpr int kSourceCombo = 1019;

// Being an inline variable, it is initialised once per program however many sources include the
// header. The edit field, the combo box and Cancel all end at x = 203 (7 + 196, 51 + 152, 153 +
// 50), which leaves a margin of 7 in the width of 210.
inline const bool kNameDialogRegistered = RegisterDialogResource(
    kNameDialog, {"Create New Project",
                  DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                  "MS Sans Serif",
                  8,
                  210,
                  114,
                  {
                      {WC_STATIC, "Name (must be unique):", kNameLabel, 7, 7, 196, 8, WS_VISIBLE},
                      {WC_EDIT, "", kNameEdit, 7, 20, 196, 12, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
                      {WC_BUTTON, "&Create as a copy of an existing one", kCopyCheck, 7, 48, 127, 10,
                       WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP},
                      {WC_STATIC, "To copy:", kSourceLabel, 19, 64, 29, 8, WS_VISIBLE},
                      {WC_COMBOBOX, "", kSourceCombo, 51, 62, 152, 77, WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
                      {WC_BUTTON, "OK", IDOK, 96, 92, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
                      {WC_BUTTON, "Cancel", IDCANCEL, 153, 92, 50, 14, WS_VISIBLE | WS_TABSTOP},
                  }});

class CNameDialog : public CDialog {
public:
    explicit CNameDialog(CWnd* parent = nullptr) : CDialog(kNameDialog, parent) {}

    CString m_name;
    int m_copy = 0;
    // Index into m_sources; -1 means nothing is selected.
    int m_source = -1;
    std::vector<CString> m_sources;

    BOOL OnInitDialog() override
    {
        // The items must be in the list before the base call, whose data exchange selects
        // m_source. InsertString places each at its given index in spite of CBS_SORT, so list
        // positions and m_sources agree.
        auto* combo = static_cast<CComboBox*>(GetDlgItem(kSourceCombo));
        for (std::size_t i = 0; i < m_sources.size(); ++i)
            combo->InsertString(static_cast<int>(i), m_sources[i]);
        return CDialog::OnInitDialog();
    }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, kNameEdit, m_name);
        // Checked just on the way out of the controls, so the dialog can open with an empty name.
        // Fail() leaves the exchange by an exception, as in MFC, so m_copy and m_source keep their
        // earlier values.
        if (dx->m_bSaveAndValidate && m_name.IsEmpty()) {
            AfxMessageBox("Please enter a name.", MB_ICONWARNING);
            dx->Fail();
        }
        DDX_Check(dx, kCopyCheck, m_copy);
        DDX_CBIndex(dx, kSourceCombo, m_source);
    }
};
