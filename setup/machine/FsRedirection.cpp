/*
 * Keeps the switch per thread, so one thread's change spares the others.
 */
#include "setup/machine/FsRedirection.h"

namespace {
thread_local bool redirectionEnabled = true;
}

bool ThreadFsRedirectionEnabled()
{
    return redirectionEnabled;
}

void SetThreadFsRedirection(bool enabled)
{
    redirectionEnabled = enabled;
}
