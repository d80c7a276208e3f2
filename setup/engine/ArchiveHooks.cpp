/*
 * Keeps one shared set of archive hooks, created empty on first use.
 */
#include "setup/engine/ArchiveHooks.h"

ArchiveHooks& TheArchiveHooks()
{
    static ArchiveHooks hooks;
    return hooks;
}
