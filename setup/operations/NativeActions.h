#pragma once
// The frame every native action runs in: its tag lines in the setup log and the command
// that does its work, by the thread's current action name.

#include <string_view>

class TNativeThread;

// TRUE when the action completed (its failure ignored, or nothing to do); FALSE when it was
// cancelled, aborted or stopped.
bool ExecuteNativeAction(TNativeThread& thread);
