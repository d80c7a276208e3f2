#pragma once
// The progress bar: a range, a position inside it and a step. A step that would pass the upper
// bound starts the bar again from the lower bound.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

// The marquee style: the bar shows activity, not a position.
inline constexpr DWORD PBS_MARQUEE = 0x08;
// The bar's states: its colour says normal, error or paused.
inline constexpr int PBST_NORMAL = 1;
inline constexpr int PBST_ERROR = 2;
inline constexpr int PBST_PAUSED = 3;

struct TProgressState : CControlState {
    int lower = 0;
    int upper = 100;
    int position = 0;
    int step = 10;
    int barState = PBST_NORMAL;
    bool marqueeOn = false;
    int marqueeInterval = 0;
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
    // Answers the previous state; an unknown state is refused (0).
    int SetState(int state);
    int GetState() const;
    // A marquee bar moves (a step every `interval` ms) or stops.
    BOOL SetMarquee(BOOL on, int interval);
};
