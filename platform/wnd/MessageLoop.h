#pragma once
// The message loop: posted messages first, in order; when none is waiting, WM_PAINT for an
// invalid visible window, then WM_TIMER for a due timer (one each, however much was
// invalidated or however many periods passed). Idle handlers run once each time the loop
// runs out of work after doing some.

#include "platform/win32/WinTypes.h"

#include <functional>
#include <optional>

// Does one piece of waiting work; false when none is waiting. A window whose WM_PAINT left
// it invalid is not asked again until it is invalidated again or the loop next runs idle.
bool PumpMessage();
// Does all waiting work and runs the idle handlers when some was done, until nothing waits.
void RunUntilIdle();
// Runs the idle work when work was done since it last ran: the application's OnIdle when
// there is an application object, else the idle handlers. Answers whether it ran.
bool RunIdleHandlers();
// Runs every idle handler once, in order.
void CallIdleHandlers();
// Answers an id for removing the handler. Handlers run in the order they were added.
int AddIdleHandler(std::function<void()> handler);
void RemoveIdleHandler(int id);
// The loop of a nested modal loop: runs until keepRunning answers false (true), or until
// nothing can arrive any more (false).
bool RunNestedLoop(const std::function<bool()>& keepRunning);
// What a nested loop does when the layer has no work: by default the backend's WaitForWork;
// a loop shared with another runs that one's work instead (false when nothing can come).
// None brings the default back.
void SetNestedLoopWait(std::function<bool()> wait);
// When the first timer falls due on the backend's clock; nothing while no timer runs.
std::optional<ULONGLONG> NextTimerDue();
