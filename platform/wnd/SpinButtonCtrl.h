#pragma once
// The up-down control: two arrows that step a position through a range. A step of the user's
// tells the parent with WM_VSCROLL (WM_HSCROLL for a horizontal one), SB_THUMBPOSITION and the
// new position.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

inline constexpr DWORD UDS_HORZ = 0x0040;

struct TSpinState : CControlState {
    int lower = 0;
    int upper = 100;
    int position = 0;
};

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The range may run downwards (lower above upper); the position stays inside it.
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    // Answers the previous position.
    int SetPos32(int position);
    int GetPos32() const;
};

// The user stepped the position: positive steps towards the upper end, negative towards the lower.
void UserStepSpin(HWND spin, int steps);
