/*
 * Holds one process-wide pointer without owning it: publishing overwrites it and deletes nothing.
 */
#include "framework/core/AppLoadCombinationManager.h"

namespace {

CAppLoadCombinationManager* g_published = nullptr;

} // namespace

CAppLoadCombinationManager* GetAppLoadCombinationManager()
{
    return g_published;
}

void PublishAppLoadCombinationManager(CAppLoadCombinationManager* manager)
{
    g_published = manager;
}
