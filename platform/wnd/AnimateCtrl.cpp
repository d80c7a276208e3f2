/*
 * Keeps an animation's clip name, playing flag and current frame in the TAnimateState attached to
 * the window, and calls ShowControlChange after a change. No clip is decoded here: Open and Play
 * only record what was asked, and the owner supplies the pictures through SetFrame. The methods
 * after Create look the state up afresh from the window handle; without one the setters answer
 * FALSE and the getters an empty value.
 */
#include "platform/wnd/AnimateCtrl.h"

BOOL CAnimateCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(ANIMATE_CLASS, "", style, rect, parent, id);
}

BOOL CAnimateCtrl::Open(LPCTSTR clip)
{
    TAnimateState* state = ControlStateOf<TAnimateState>(m_hWnd);
    if (state == nullptr || clip == nullptr || *clip == '\0')
        return FALSE;
    // Only the clip and the flag change: an earlier clip's frame stays until SetFrame replaces it
    // or Close clears it.
    state->clip = clip;
    state->playing = false;
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return TRUE;
}

BOOL CAnimateCtrl::Play(UINT, UINT, UINT)
{
    TAnimateState* state = ControlStateOf<TAnimateState>(m_hWnd);
    if (state == nullptr || state->clip.IsEmpty())
        return FALSE;
    state->playing = true;
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return TRUE;
}

BOOL CAnimateCtrl::Stop()
{
    TAnimateState* state = ControlStateOf<TAnimateState>(m_hWnd);
    if (state == nullptr)
        return FALSE;
    state->playing = false;
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return TRUE;
}

BOOL CAnimateCtrl::Close()
{
    TAnimateState* state = ControlStateOf<TAnimateState>(m_hWnd);
    if (state == nullptr)
        return FALSE;
    state->clip.Empty();
    state->playing = false;
    state->frame = CBitmap();
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return TRUE;
}

BOOL CAnimateCtrl::IsPlaying() const
{
    const TAnimateState* state = ControlStateOf<TAnimateState>(m_hWnd);
    return state != nullptr && state->playing;
}

CString CAnimateCtrl::GetClip() const
{
    const TAnimateState* state = ControlStateOf<TAnimateState>(m_hWnd);
    return state != nullptr ? state->clip : CString();
}

BOOL CAnimateCtrl::SetFrame(const CBitmap& frame)
{
    TAnimateState* state = ControlStateOf<TAnimateState>(m_hWnd);
    if (state == nullptr)
        return FALSE;
    // Accepted whether or not a clip is open or playing.
    state->frame = frame;
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return TRUE;
}

CBitmap CAnimateCtrl::GetFrame() const
{
    const TAnimateState* state = ControlStateOf<TAnimateState>(m_hWnd);
    return state != nullptr ? state->frame : CBitmap();
}
