#pragma once
// "Choose Available Bar Sizes": the catalogue's bar sizes in a check list, with buttons that
// tick all English or all metric sizes. It shows the choice of a CRebarCheckListDlg and, on
// OK, hands the ticked sizes back to it; OK with none ticked is refused and the dialog stays.

#include "platform/wnd/Dialog.h"

class CRebarCheckListDlg;

inline constexpr UINT IDD_REBAR_CHECK_LIST = 502;
inline constexpr int IDC_REBAR_CHECK_LIST = 1010;
inline constexpr int IDC_REBAR_ALL_METRIC = 1011;
inline constexpr int IDC_REBAR_ALL_ENGLISH = 1012;

class CRebarCheckListDialog : public CDialog {
public:
    CRebarCheckListDialog(CRebarCheckListDlg& choice, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAllEnglish() { CheckAll(false); }
    void OnAllMetric() { CheckAll(true); }

    DECLARE_MESSAGE_MAP()

private:
    // Ticks the sizes of one system only and scrolls to the first of them.
    void CheckAll(bool metric);

    CRebarCheckListDlg& m_choice;
};
