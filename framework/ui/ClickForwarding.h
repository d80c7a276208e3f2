#pragma once
// What in-place editors do with a click outside themselves while they hold the capture: pass
// it on to the window under the mouse, then let the capture go.

#include "platform/wnd/Wnd.h"

enum class EClickDelivery {
    send,  // at once, before the caller goes on
    post,  // after the message being handled now
};

// Passes a click at a point of the window's client area on to the window under that point,
// as a button-down in that window's client coordinates with the same key flags.
void ForwardClickToWindowUnder(CWnd& from, UINT flags, CPoint point, EClickDelivery delivery = EClickDelivery::send);
// Releases the capture when the window holds it.
void ReleaseCaptureOf(const CWnd& window);
