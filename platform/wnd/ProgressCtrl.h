#pragma once
// The progress bar: a range, a position inside it and a step. A step that would pass the upper
// bound starts the bar again from the lower bound.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

struct TProgressState : CControlState {
    int lower = 0;
    int upper = 100;
    int position = 0;
    int step = 10;
};

class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // A lower bound at or above the upper one is refused and the range kept.
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // Each answers the previous position; positions are kept inside the range.
    int SetPos(int position);
    int GetPos() const;
    int OffsetPos(int offset);
    // Answers the previous step.
    int SetStep(int step);
    int StepIt();
};
