#pragma once
// The dialog in which a paragraph item's long text is edited: one multi-line edit, in which
// Enter makes a new line, above OK and Cancel. The caller sets the text, runs the dialog and
// reads the text back when it answers OK.

#include "platform/wnd/Dialog.h"

inline constexpr UINT IDD_TEXTENTRY = 115;
inline constexpr int IDC_TEXTENTRY_TEXT = 1021;

class CTextEntryDlg : public CDialog {
public:
    explicit CTextEntryDlg(CWnd* parent = nullptr);

    CString m_text;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
