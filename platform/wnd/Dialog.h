#pragma once
// CDialog: a window made from a registered dialog template (DialogTemplate.h), its controls
// placed in dialog units of its font, with the dialog's keys (DialogKeys.h) and data exchange
// (DataExchange.h). Its controls are objects of their classes (a "Button" item is a CButton,
// an "Edit" item a CEdit, ...), which go with their windows.

#include "platform/wnd/Wnd.h"

#include <vector>

class CDataExchange;
struct TDialogItemTemplate;
struct TDialogTemplate;

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

    // Makes the dialog hidden and initialises it (WM_INITDIALOG), centres it on its owner (the
    // parent's top-level window, else the main window; without one on the primary monitor's
    // work area) inside the work
    // area of the nearest monitor, shows it and runs its loop while the owner and the program's
    // other top-level windows are disabled; then enables them, activates the owner and destroys
    // the dialog. Answers the value given to EndDialog; -1 when the dialog could not be made
    // (an unknown template or control class is reported in one error box naming the id). A
    // dialog ended while it initialises never shows.
    virtual INT_PTR DoModal();
    // Makes the dialog modeless over the parent, centred as DoModal does; it shows at once when
    // its template has WS_VISIBLE.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends a modal dialog's loop with the value (a later call changes nothing); hides a modeless
    // dialog.
    void EndDialog(int result);
    // The default puts the members into the controls and answers TRUE: the focus goes to the
    // first tab stop. An override that placed the focus itself answers FALSE.
    virtual BOOL OnInitDialog();
    // TRUE: the controls into the members; FALSE: the members into the controls. Answers FALSE
    // when a value was refused (the control has the focus).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // A rectangle given by its edges in the dialog's units, in pixels.
    void MapDialogRect(LPRECT rect) const;
    // Gives the control the focus as Tab does (an edit's text selected).
    void GotoDlgCtrl(CWnd* control);
    void SetDlgItemText(int id, LPCTSTR text);
    // The control's text and its length (0 for a control the dialog does not have).
    int GetDlgItemText(int id, CString& text) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    // UpdateData(TRUE), then EndDialog(IDOK) when every value was taken.
    virtual void OnOK();
    virtual void OnCancel();
    // The close box is Cancel.
    void OnClose() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    // Makes the window and its controls from the template, hidden, and initialises it; false
    // when it could not (reported when the template or a class is unknown).
    bool MakeFromTemplate(UINT templateId, CWnd* owner);
    void CentreOn(CWnd* owner);

    CFont m_font;
    CSize m_baseUnits;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = -1;
};

// Makes the template's items as controls of the parent (each an object of its class, which goes
// with its window), placed by the base units and in the font; false when one could not be made.
bool MakeDialogControls(CWnd& parent, const std::vector<TDialogItemTemplate>& items, CFont& font, CSize baseUnits);
