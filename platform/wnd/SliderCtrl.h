#pragma once
// The track bar: a thumb on a range. The user's move tells the parent with WM_HSCROLL (WM_VSCROLL
// for a vertical bar), TB_THUMBPOSITION and the new position, the bar's window as the scroll bar.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

inline constexpr DWORD TBS_VERT = 0x0002;
inline constexpr UINT TB_THUMBPOSITION = 4;

struct TSliderState : CControlState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
};

class CSliderCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // A minimum above the maximum is refused; the position is kept inside the range.
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int position);
    int GetPos() const;
};

// The user moved the thumb there (kept inside the range); the parent hears of a change only.
void UserMoveSlider(HWND slider, int position);
