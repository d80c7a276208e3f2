#pragma once
// File-system redirection of a 32-bit program on a 64-bit machine: on for every thread
// until that thread switches it off.

bool ThreadFsRedirectionEnabled();
void SetThreadFsRedirection(bool enabled);
