#pragma once
// Switching the calling thread's file-system redirection off for a 64-bit script on a
// 64-bit machine. Without force it happens once and is remembered engine-wide; with force
// (workers) it always happens and the memory is left alone.

bool DisableWow64Redirection(bool force);
bool RevertWow64Redirection(bool force);

// Redirection off (with force) for the life of the object.
class ScopedWow64RedirectionOff {
public:
    ScopedWow64RedirectionOff() { DisableWow64Redirection(true); }
    ~ScopedWow64RedirectionOff() { RevertWow64Redirection(true); }
    ScopedWow64RedirectionOff(const ScopedWow64RedirectionOff&) = delete;
    ScopedWow64RedirectionOff& operator=(const ScopedWow64RedirectionOff&) = delete;
};

void ResetWow64RedirectionMemory();
