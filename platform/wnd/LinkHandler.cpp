/*
 * Forwards the address unchanged to the current window backend's own OpenLink.
 */
#include "platform/wnd/LinkHandler.h"

#include "platform/wnd/WindowSystem.h"

void OpenLink(const CString& url)
{
    WindowSystem().Backend().OpenLink(url);
}
