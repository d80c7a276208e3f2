#pragma once
// Cursor handles. The system cursors are known by their platform ids; the backend shows them.

#include "platform/win32/WinTypes.h"

struct HCURSOR__;
using HCURSOR = HCURSOR__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

inline constexpr UINT_PTR IDC_ARROW = 32512;
inline constexpr UINT_PTR IDC_IBEAM = 32513;
inline constexpr UINT_PTR IDC_WAIT = 32514;
inline constexpr UINT_PTR IDC_SIZEWE = 32644;
inline constexpr UINT_PTR IDC_SIZENS = 32645;
inline constexpr UINT_PTR IDC_HAND = 32649;

// The system cursor of that id (instance NULL); NULL for an id that is not a system cursor.
HCURSOR LoadCursor(HINSTANCE instance, UINT_PTR cursorId);
// The system cursor id a handle stands for; 0 for NULL.
UINT_PTR GetCursorId(HCURSOR cursor);
// Shows the cursor and answers the one shown before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The system's hand cursor, the same handle for the whole run; NULL when there is none.
HCURSOR LoadHandCursor();
