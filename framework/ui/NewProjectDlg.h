#pragma once
// The dialog in which the user names a new project (or load-combination set, by its type word)
// and may make it a copy of an existing one. Choosing the one to copy proposes "Copy of" its
// name until the user types a name. OK refuses a blank name and one that is already taken; the
// name handed back is trimmed of blanks at both ends.

#include "platform/mfc/StringArray.h"
#include "platform/wnd/Dialog.h"

inline constexpr UINT IDD_NEW_PROJECT = 114;
inline constexpr int IDC_NEW_PROJECT_NAME = 1015;
inline constexpr int IDC_NEW_PROJECT_NAME_LABEL = 1016;
inline constexpr int IDC_NEW_PROJECT_COPY = 1018;
inline constexpr int IDC_NEW_PROJECT_SOURCE = 1019;
inline constexpr int IDC_NEW_PROJECT_SOURCE_LABEL = 1020;

// The message that refuses a project name (already trimmed): blank, or one of the taken names
// (each trimmed); NULL when the name may be used.
const char* ProjectNameProblem(const CString& name, const CStringArray& takenNames);

class CNewProjectDlg : public CDialog {
public:
    CNewProjectDlg(const CString& typeWord, CWnd* parent = nullptr);

    CString m_name;
    BOOL m_copy = FALSE;
    int m_sourceIndex = -1;
    CStringArray m_existingNames;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnNameChanged();
    void OnCopyToggled();
    void OnSourceChanged();

    DECLARE_MESSAGE_MAP()

private:
    void SetNameText(const CString& text);
    void FocusName();

    BOOL m_nameEdited = FALSE;
    CString m_proposedName;
    CString m_typeWord;
};
