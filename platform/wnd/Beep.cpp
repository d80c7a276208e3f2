/*
 * Passes the tone to the window backend and always answers TRUE.
 */
#include "platform/wnd/Beep.h"

#include "platform/wnd/WindowSystem.h"

BOOL Beep(DWORD frequency, DWORD duration)
{
    WindowSystem().Backend().Beep(frequency, duration);
    return TRUE;
}
