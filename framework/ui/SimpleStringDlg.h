#pragma once
// The small dialog that asks for one line of text under a prompt. The caller sets the
// caption, the prompt and the starting text, runs it and reads the text back after OK.

#include "platform/wnd/Dialog.h"

inline constexpr UINT IDD_SIMPLE_STRING = 112;
inline constexpr int IDC_SIMPLE_STRING_TEXT = 1015;
inline constexpr int IDC_SIMPLE_STRING_PROMPT = 1016;

class CSimpleStringDlg : public CDialog {
public:
    explicit CSimpleStringDlg(CWnd* parent = nullptr);

    CString m_text;
    CString m_prompt;
    CString m_caption;

protected:
    // The caption and the prompt shown, the focus in the edit with all its text selected.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
