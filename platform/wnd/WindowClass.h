#pragma once
// Window classes: the class style (double clicks), the cursor the default WM_SETCURSOR
// shows, the brush the default WM_ERASEBKGND fills with, and the control colours its windows
// ask their parent for, as a control of the platform would.

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/String.h"
#include "platform/wnd/Cursor.h"

#include <optional>

struct HICON__;
using HICON = HICON__*;

struct TWindowClass {
    CString name;
    UINT style = 0;
    HCURSOR cursor = nullptr;
    std::optional<CBrush> background;
    // CTLCOLOR_STATIC and the like for a class painted by its program that asks as that control
    // does (QueryControlColors); -1 for none.
    int controlColorKind = -1;
};

// Registers a class with that style, cursor and background (NULL: none) and answers its name;
// the same arguments give the same name.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, const CBrush* background = nullptr, HICON icon = nullptr);
// Registers a class by its own name (the controls' classes); a second registration of the
// same name replaces the first.
void RegisterWindowClass(const TWindowClass& windowClass);
// The class of that name (compared without regard to case); NULL or "" give the default
// class (double clicks, the arrow cursor, no background); NULL for an unknown name.
const TWindowClass* FindWindowClass(LPCTSTR name);
