#pragma once
// CCmdUI: one enable query for a command (a menu item, a toolbar button, ...). The query is
// routed like the command; the answer shows on the menu item at m_nIndex of m_pMenu, or on
// the item of a derived class. A handler that inserts or removes menu items moves m_nIndex
// and m_nIndexMax with them, so that the frame's pass over the menu goes on after them.

#include "platform/mfc/String.h"

class CCmdTarget;
class CMenu;

class CCmdUI {
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetText(LPCTSTR text);
    // Lets the query go on to the next target after this handler.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Routes the query to the target. When no update handler enabled or disabled the item
    // and disableIfNoHandler is set, the item is enabled exactly when the target has a
    // handler for the command. Never runs the command. Answers whether the query was handled.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID;
    CMenu* m_pMenu = nullptr;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    BOOL m_bContinueRouting = FALSE;
    BOOL m_bEnableChanged = FALSE;
    // What the last calls set, for items without a look of their own (and for tests).
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    CString m_strText;
};
