#pragma once
// The animation control. It shows no frames here: it keeps the clip it opened and whether it
// plays, and shows a still, empty picture.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

struct TAnimateState : CControlState {
    CString clip;
    bool playing = false;
};

class CAnimateCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // FALSE for an empty name; opening stops what played.
    BOOL Open(LPCTSTR clip);
    // FALSE without an open clip.
    BOOL Play(UINT from, UINT to, UINT repeat);
    BOOL Stop();
    BOOL Close();
    BOOL IsPlaying() const;
    CString GetClip() const;
};
