/*
 * Keeps one borrowed pointer for the whole program; a later registration replaces the earlier, and
 * before any it is NULL.
 */
#include "graphics/wall/RemoteDrawWindowProvider.h"

namespace {

CRemoteDrawWindowProvider* g_remoteDrawWindowProvider = nullptr;

} // namespace

void SetRemoteDrawWindowProvider(CRemoteDrawWindowProvider* provider)
{
    g_remoteDrawWindowProvider = provider;
}

CRemoteDrawWindowProvider* GetRemoteDrawWindowProvider()
{
    return g_remoteDrawWindowProvider;
}
