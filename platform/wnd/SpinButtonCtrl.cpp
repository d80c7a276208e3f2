/*
 * Steps a position through a range held in the window's TSpinState, which each call looks up by
 * handle. Changes by the program only redraw the control, while UserStepSpin also sends the parent
 * a scroll message, after the new position is stored.
 */
#include "platform/wnd/SpinButtonCtrl.h"

#include "platform/wnd/ScrollView.h"

#include <algorithm>
#include <utility>

namespace {

// std::clamp needs its bounds in ascending order, so a range that runs downwards is sorted first:
// with lower 10 and upper 0, position 12 becomes 10.
int InsideRange(const TSpinState& state, int position)
{
    return std::clamp(position, std::min(state.lower, state.upper), std::max(state.lower, state.upper));
}

} // namespace

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(UPDOWN_CLASS, "", style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    TSpinState* state = ControlStateOf<TSpinState>(m_hWnd);
    if (state == nullptr)
        return;
    state->lower = lower;
    state->upper = upper;
    state->position = InsideRange(*state, state->position);
    ShowControlChange(m_hWnd, CONTROL_VALUES);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    const TSpinState* state = ControlStateOf<TSpinState>(m_hWnd);
    lower = state != nullptr ? state->lower : 0;
    upper = state != nullptr ? state->upper : 0;
}

int CSpinButtonCtrl::SetPos32(int position)
{
    TSpinState* state = ControlStateOf<TSpinState>(m_hWnd);
    if (state == nullptr)
        return 0;
    // The new value is computed from the state before the exchange replaces the position, so the
    // old position can be returned.
    const int previous = std::exchange(state->position, InsideRange(*state, position));
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return previous;
}

int CSpinButtonCtrl::GetPos32() const
{
    const TSpinState* state = ControlStateOf<TSpinState>(m_hWnd);
    return state != nullptr ? state->position : 0;
}

void UserStepSpin(HWND spin, int steps)
{
    TSpinState* state = ControlStateOf<TSpinState>(spin);
    const TWindowRecord* record = WindowSystem().Find(spin);
    if (state == nullptr || !IsWindowOfClass(spin, UPDOWN_CLASS))
        return;
    // Positive steps go towards upper whichever way the range runs: from 5, one step gives 6 in 0
    // to 10, but 4 in 10 to 0.
    const int position = InsideRange(*state, state->position + (state->upper >= state->lower ? steps : -steps));
    if (position == state->position)
        return;
    state->position = position;
    ShowControlChange(spin, CONTROL_VALUES);
    if (record->parent != WindowSystem().DesktopHandle())
        ::SendMessage(record->parent, (record->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                      MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(spin));
}
