#pragma once
// A list of values of one quantity, edited in a dialog: a value typed with its unit is added
// at the end of the list ("Add >>", the default button, so Enter adds), the selected one is
// removed, and OK hands the values back in the order they were added. It works on a
// CQuantityArrayChooserDlg, whose title it shows.

#include "platform/wnd/Dialog.h"

class CQuantityArrayChooserDlg;

inline constexpr UINT IDD_QUANTITY_ARRAY_CHOOSER = 503;
inline constexpr int IDC_QUANTITY_ARRAY_LIST = 1013;
inline constexpr int IDC_QUANTITY_ARRAY_VALUE = 1014;
inline constexpr int IDC_QUANTITY_ARRAY_ADD = 1015;
inline constexpr int IDC_QUANTITY_ARRAY_REMOVE = 1016;

class CQuantityArrayChooserDialog : public CDialog {
public:
    CQuantityArrayChooserDialog(CQuantityArrayChooserDlg& values, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAdd();
    void OnRemove();

    DECLARE_MESSAGE_MAP()

private:
    CQuantityArrayChooserDlg& m_values;
};
