/*
 * Asks for the name of a new project and, if wanted, for an existing one to copy. m_name and
 * m_existingNames must be set before the dialog opens, as OnInitDialog fills the controls from
 * them. m_nameEdited decides whether the dialog may still change the name: typing sets it, and
 * proposals go through SetNameText, which clears it again. OnOK closes the dialog only with a name
 * that ProjectNameProblem accepts.
 */
#include "framework/ui/NewProjectDlg.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/win32/MessageBoxCodes.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/DataExchange.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/Edit.h"

namespace {

// Registered while the program's statics are initialised, so the constructor needs just the id.
const bool kNewProjectRegistered = RegisterDialogResource(
    IDD_NEW_PROJECT,
    {"Create New Project", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Sans Serif", 8, 210, 114,
     {
         {WC_STATIC, "Name (must be unique):", IDC_NEW_PROJECT_NAME_LABEL, 7, 7, 196, 8, WS_VISIBLE | SS_LEFT},
         {WC_EDIT, "", IDC_NEW_PROJECT_NAME, 7, 20, 196, 12, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
         {WC_BUTTON, "Create as a copy of an existing one", IDC_NEW_PROJECT_COPY, 7, 48, 127, 10,
          WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP},
         {WC_STATIC, "To copy:", IDC_NEW_PROJECT_SOURCE_LABEL, 19, 64, 29, 8, WS_VISIBLE | SS_LEFT},
         {WC_COMBOBOX, "", IDC_NEW_PROJECT_SOURCE, 51, 62, 152, 77,
          WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
         {WC_BUTTON, "OK", IDOK, 96, 92, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
         {WC_BUTTON, "Cancel", IDCANCEL, 153, 92, 50, 14, WS_VISIBLE | WS_TABSTOP},
     }});

} // namespace

BEGIN_MESSAGE_MAP(CNewProjectDlg, CDialog)
    ControlEntry(EN_CHANGE, IDC_NEW_PROJECT_NAME, &CNewProjectDlg::OnNameChanged),
    ControlEntry(BN_CLICKED, IDC_NEW_PROJECT_COPY, &CNewProjectDlg::OnCopyToggled),
    ControlEntry(CBN_SELCHANGE, IDC_NEW_PROJECT_SOURCE, &CNewProjectDlg::OnSourceChanged),
END_MESSAGE_MAP()

CNewProjectDlg::CNewProjectDlg(const CString& typeWord, CWnd* parent) : CDialog(IDD_NEW_PROJECT, parent), m_typeWord(typeWord) {}

void CNewProjectDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_NEW_PROJECT_NAME, m_name);
    DDX_Check(dx, IDC_NEW_PROJECT_COPY, m_copy);
    // Read back whether or not the box is checked. As the first name is selected from the start,
    // the index means a source only together with m_copy.
    DDX_CBIndex(dx, IDC_NEW_PROJECT_SOURCE, m_sourceIndex);
}

BOOL CNewProjectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    // With the type word "Model" the caption becomes "Create New Model".
    caption.Replace("Project", m_typeWord);
    SetWindowText(caption);
    m_sourceIndex = -1;
    // Kept so that unchecking the copy box can bring it back after a "Copy of" proposal.
    m_proposedName = m_name;
    auto* sources = static_cast<CComboBox*>(GetDlgItem(IDC_NEW_PROJECT_SOURCE));
    if (m_existingNames.IsEmpty()) {
        GetDlgItem(IDC_NEW_PROJECT_COPY)->EnableWindow(FALSE);
    } else {
        // At each name's own index: the list keeps the caller's order although it sorts what is added.
        for (INT_PTR i = 0; i < m_existingNames.GetSize(); ++i)
            sources->InsertString(static_cast<int>(i), m_existingNames[i]);
        // Selecting from code sends no CBN_SELCHANGE, so no "Copy of" name is proposed yet.
        sources->SetCurSel(0);
    }
    // The name put into the edit above is the caller's, not the user's.
    m_nameEdited = FALSE;
    // Called by hand to bring the source list's enabled state in line with the check box.
    OnCopyToggled();
    FocusName();
    // FALSE keeps the focus set above; TRUE would let the dialog manager choose the control.
    return FALSE;
}

void CNewProjectDlg::FocusName()
{
    CWnd* edit = GetDlgItem(IDC_NEW_PROJECT_NAME);
    edit->SetFocus();
    // From 0 to -1 selects the whole text, so typing replaces it.
    SetEditSelection(edit->GetSafeHwnd(), 0, -1);
}

void CNewProjectDlg::SetNameText(const CString& text)
{
    // The edit tells of its new text as of the user's: that is no edit of the user's.
    SetDlgItemText(IDC_NEW_PROJECT_NAME, text);
    FocusName();
    // This has to come last: EN_CHANGE arrives during SetDlgItemText, and OnNameChanged has set
    // the flag by now.
    m_nameEdited = FALSE;
}

void CNewProjectDlg::OnNameChanged()
{
    m_nameEdited = TRUE;
}

void CNewProjectDlg::OnCopyToggled()
{
    const BOOL checked = IsDlgButtonChecked(IDC_NEW_PROJECT_COPY) == BST_CHECKED;
    GetDlgItem(IDC_NEW_PROJECT_SOURCE_LABEL)->EnableWindow(checked);
    GetDlgItem(IDC_NEW_PROJECT_SOURCE)->EnableWindow(checked);
    // Checking the box leaves the name alone until a source is picked; unchecking it restores the
    // caller's proposal unless the user has typed a name.
    if (!checked && !m_nameEdited)
        SetNameText(m_proposedName);
}

void CNewProjectDlg::OnSourceChanged()
{
    if (m_nameEdited)
        return;
    // The list holds the names in the order of m_existingNames, so its selection serves as an
    // index there; it is -1 with nothing selected.
    const int index = static_cast<CComboBox*>(GetDlgItem(IDC_NEW_PROJECT_SOURCE))->GetCurSel();
    if (index < 0 || index >= m_existingNames.GetSize())
        return;
    CString proposal;
    proposal.Format("Copy of %s", m_existingNames[index].GetString());
    SetNameText(proposal);
}

// Answers the text to show, or NULL for an acceptable name. The name must come in trimmed; the
// taken ones are trimmed here, on copies. Case counts: a taken "Tower " rules out "Tower" but not
// "tower".
const char* ProjectNameProblem(const CString& name, const CStringArray& takenNames)
{
    if (name.IsEmpty())
        return "Please enter a non-blank name.";
    for (INT_PTR i = 0; i < takenNames.GetSize(); ++i) {
        CString taken = takenNames[i];
        if (taken.Trim() == name)
            return "Please enter a unique name.  The current entry is the same as an existing one.";
    }
    return nullptr;
}

void CNewProjectDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Trimmed in a copy, so a name of blanks alone is refused as empty, and m_name takes the
    // trimmed text only once it has passed.
    CString name = m_name;
    name.Trim();
    if (const char* problem = ProjectNameProblem(name, m_existingNames)) {
        AfxMessageBox(problem, MB_OK | MB_ICONEXCLAMATION);
        // The dialog stays open with the refused name selected for retyping.
        FocusName();
        return;
    }
    m_name = name;
    EndDialog(IDOK);
}
