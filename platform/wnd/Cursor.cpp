/*
 * Turns the platform's cursor ids into handles and remembers the current cursor in the window
 * system. A handle is the id itself cast to a pointer: it points to no object, so it must not be
 * dereferenced and needs no release.
 */
#include "platform/wnd/Cursor.h"

#include "platform/wnd/WindowSystem.h"

#include <utility>

HCURSOR LoadCursor(HINSTANCE instance, UINT_PTR cursorId)
{
    if (instance != nullptr)
        return nullptr;
    switch (cursorId) {
    case IDC_ARROW:
    case IDC_IBEAM:
    case IDC_WAIT:
    case IDC_SIZEWE:
    case IDC_SIZENS:
    case IDC_HAND: return reinterpret_cast<HCURSOR>(cursorId);
    default: return nullptr;
    }
}

UINT_PTR GetCursorId(HCURSOR cursor)
{
    return reinterpret_cast<UINT_PTR>(cursor);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    CWindowSystem& system = WindowSystem();
    const HCURSOR previous = std::exchange(system.m_cursor, cursor);
    system.Backend().SetCursor(cursor);
    return previous;
}

HCURSOR GetCursor()
{
    return WindowSystem().m_cursor;
}

HCURSOR LoadHandCursor()
{
    static const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    return hand;
}
