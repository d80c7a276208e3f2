/*
 * Keeps a progress bar's range, position, step and state in the TProgressState behind its window
 * handle. Setters that alter what the bar displays announce it with ShowControlChange. Moves by
 * position, offset or step all end in SetPos, which holds the position within the range. Without a
 * control state, setters do nothing and getters return 0.
 */
#include "platform/wnd/ProgressCtrl.h"

#include <algorithm>
#include <utility>

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(PROGRESS_CLASS, "", style, rect, parent, id);
}

void CProgressCtrl::SetRange(short lower, short upper)
{
    SetRange32(lower, upper);
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    TProgressState* state = ControlStateOf<TProgressState>(m_hWnd);
    // An empty or reversed range is ignored, so lower stays below upper for the clamping here and
    // in SetPos.
    if (state == nullptr || lower >= upper)
        return;
    state->lower = lower;
    state->upper = upper;
    // A position outside the new range moves to its nearest end: 80 becomes 50 when the range
    // shrinks to 0-50.
    state->position = std::clamp(state->position, lower, upper);
    ShowControlChange(m_hWnd, CONTROL_VALUES);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    const TProgressState* state = ControlStateOf<TProgressState>(m_hWnd);
    lower = state != nullptr ? state->lower : 0;
    upper = state != nullptr ? state->upper : 0;
}

int CProgressCtrl::SetPos(int position)
{
    TProgressState* state = ControlStateOf<TProgressState>(m_hWnd);
    if (state == nullptr)
        return 0;
    const int previous = state->position;
    state->position = std::clamp(position, state->lower, state->upper);
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return previous;
}

int CProgressCtrl::GetPos() const
{
    const TProgressState* state = ControlStateOf<TProgressState>(m_hWnd);
    return state != nullptr ? state->position : 0;
}

int CProgressCtrl::OffsetPos(int offset)
{
    // Returns the position before the move, as SetPos does.
    return SetPos(GetPos() + offset);
}

int CProgressCtrl::SetStep(int step)
{
    TProgressState* state = ControlStateOf<TProgressState>(m_hWnd);
    // No change is announced, as the step matters only to the next StepIt.
    return state != nullptr ? std::exchange(state->step, step) : 0;
}

int CProgressCtrl::StepIt()
{
    const TProgressState* state = ControlStateOf<TProgressState>(m_hWnd);
    if (state == nullptr)
        return 0;
    const int next = state->position + state->step;
    // Passing either end wraps to the lower bound: with range 0-100 and step 30, 90 goes to 0,
    // while 70 lands on 100 and stays there.
    return SetPos(next > state->upper || next < state->lower ? state->lower : next);
}

int CProgressCtrl::SetState(int state)
{
    TProgressState* progress = ControlStateOf<TProgressState>(m_hWnd);
    // A value outside PBST_NORMAL to PBST_PAUSED leaves the state as it was and returns 0.
    if (progress == nullptr || state < PBST_NORMAL || state > PBST_PAUSED)
        return 0;
    const int previous = std::exchange(progress->barState, state);
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return previous;
}

int CProgressCtrl::GetState() const
{
    const TProgressState* progress = ControlStateOf<TProgressState>(m_hWnd);
    return progress != nullptr ? progress->barState : 0;
}

BOOL CProgressCtrl::SetMarquee(BOOL on, int interval)
{
    TProgressState* progress = ControlStateOf<TProgressState>(m_hWnd);
    if (progress == nullptr)
        return FALSE;
    progress->marqueeOn = on != FALSE;
    progress->marqueeInterval = interval;
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return TRUE;
}
