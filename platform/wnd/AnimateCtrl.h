#pragma once
// The animation control: the clip it opened, whether it plays and the frame it shows, which
// its owner decodes and hands it (centred under ACS_CENTER, else at the top-left); empty
// until a frame is given and after closing.

#include "platform/gdi/Bitmap.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

inline constexpr DWORD ACS_CENTER = 0x0001;

struct TAnimateState : CControlState {
    CString clip;
    bool playing = false;
    CBitmap frame;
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
    BOOL SetFrame(const CBitmap& frame);
    CBitmap GetFrame() const;
};
