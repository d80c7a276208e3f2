/*
 * Keeps a track bar's range and position in the window's TSliderState, looked up anew by handle in
 * each call, so a missing state gives 0 or no effect. The program's setters store and redraw
 * silently; UserMoveSlider also tells the parent.
 */
#include "platform/wnd/SliderCtrl.h"

#include <algorithm>

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(TRACKBAR_CLASS, "", style, rect, parent, id);
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL)
{
    TSliderState* state = ControlStateOf<TSliderState>(m_hWnd);
    if (state == nullptr || minimum > maximum)
        return;
    state->minimum = minimum;
    state->maximum = maximum;
    // A new range can move the thumb: position 80 becomes 50 under the range 0 to 50.
    state->position = std::clamp(state->position, minimum, maximum);
    ShowControlChange(m_hWnd, CONTROL_VALUES);
}

int CSliderCtrl::GetRangeMin() const
{
    const TSliderState* state = ControlStateOf<TSliderState>(m_hWnd);
    return state != nullptr ? state->minimum : 0;
}

int CSliderCtrl::GetRangeMax() const
{
    const TSliderState* state = ControlStateOf<TSliderState>(m_hWnd);
    return state != nullptr ? state->maximum : 0;
}

void CSliderCtrl::SetPos(int position)
{
    TSliderState* state = ControlStateOf<TSliderState>(m_hWnd);
    if (state == nullptr)
        return;
    state->position = std::clamp(position, state->minimum, state->maximum);
    ShowControlChange(m_hWnd, CONTROL_VALUES);
}

int CSliderCtrl::GetPos() const
{
    const TSliderState* state = ControlStateOf<TSliderState>(m_hWnd);
    return state != nullptr ? state->position : 0;
}

// The position is stored before the parent is told, so a handler that calls GetPos already sees
// the new value. The message carries only the low 16 bits of it.
void UserMoveSlider(HWND slider, int position)
{
    TSliderState* state = ControlStateOf<TSliderState>(slider);
    const TWindowRecord* record = WindowSystem().Find(slider);
    if (state == nullptr || !IsWindowOfClass(slider, TRACKBAR_CLASS))
        return;
    position = std::clamp(position, state->minimum, state->maximum);
    // Compared after clamping, so pushing further at an end of the range sends nothing.
    if (position == state->position)
        return;
    state->position = position;
    ShowControlChange(slider, CONTROL_VALUES);
    if (record->parent != WindowSystem().DesktopHandle())
        ::SendMessage(record->parent, (record->style & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL,
                      MAKEWPARAM(TB_THUMBPOSITION, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(slider));
}
