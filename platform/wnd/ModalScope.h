#pragma once
// While a modal window runs, the program's other windows take no input: its owner and every
// other enabled top-level window are disabled, and enabled again when it ends, the owner
// active again.

#include "platform/win32/WinTypes.h"

#include <vector>

class CWnd;

// The owner of a modal window opened over the parent: the parent's top-level window, else the
// application's main window; NULL without either.
CWnd* ModalOwnerOf(CWnd* parent);

// FALSE disables every enabled top-level window of the program but the one kept; TRUE enables
// again those that the matching FALSE disabled. Calls nest.
void EnableModeless(BOOL enable, HWND keep = nullptr);

// For its lifetime: the owner disabled (when it was enabled) and the other top-level windows
// but the modal one too; at its end they are enabled again, the owner is activated and the
// window that had the focus before gets it back when nothing has it.
class CModalScope {
public:
    CModalScope(HWND modal, CWnd* owner);
    ~CModalScope();
    CModalScope(const CModalScope&) = delete;
    CModalScope& operator=(const CModalScope&) = delete;

private:
    HWND m_modal;
    HWND m_owner;
    HWND m_focus;
    bool m_ownerDisabled = false;
};
