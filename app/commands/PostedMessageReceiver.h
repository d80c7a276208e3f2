#pragma once
// What receives the messages posted to a command target. Nothing in this program posts any,
// so no hidden window is made for them; a target answers them here.

#include "platform/win32/WinTypes.h"

class CPostedMessageReceiver {
public:
    virtual ~CPostedMessageReceiver() = default;
    // Nonzero when the receiver handled the message.
    virtual LRESULT OnPostedMessage(UINT message, WPARAM wParam, LPARAM lParam) { return 0; }
};
