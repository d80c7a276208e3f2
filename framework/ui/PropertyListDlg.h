#pragma once
// CPropertyListDlg: a modal window holding one list window over a collection, with OK alone.
// When it closes it keeps the index of the row selected then (-1 for none).

#include "framework/ui/ModalWnd.h"

class CPropertyListWnd;
class CPropertyProviderCollection;

class CPropertyListDlg : public CModalWnd {
public:
    explicit CPropertyListDlg(CPropertyProviderCollection* source);
    ~CPropertyListDlg() override;

    // The list window: a view that goes with its window; set its columns and buttons before DoModal.
    CPropertyListWnd* GetListWnd() const { return m_list; }
    int GetSelectedIndex() const { return m_selectedIndex; }
    const CRect& GetListRect() const { return m_listRect; }

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnDestroy() override;
    void OnPaint() override;
    LRESULT OnButtonPressed(WPARAM, LPARAM id);

    DECLARE_MESSAGE_MAP()

private:
    CPropertyListWnd* m_list;
    bool m_listMade = false;
    int m_marginX = 10;
    int m_marginY = 10;
    CRect m_listRect;
    int m_selectedIndex = -1;
};
