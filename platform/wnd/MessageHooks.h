#pragma once
// Hooks that see every message sent or dispatched to any window, before the window's own
// procedure (the call-window-procedure hook of the platform). A hook may remove itself or
// others while it runs; a removed hook is not called again.

#include "platform/wnd/Messages.h"

#include <functional>

// Answers the hook's id (never 0).
int AddMessageHook(std::function<void(const MSG&)> hook);
void RemoveMessageHook(int id);
void CallMessageHooks(const MSG& msg);
