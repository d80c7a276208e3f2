/*
 * Opens a batch on the shared registry state and closes it once, through commit or else the
 * destructor, holding the state's mutex for each of these steps.
 */
#include "platform/win32/RegistryWriteBatch.h"

#include "platform/win32/RegistryState.h"
#include "platform/win32/WinError.h"

RegistryWriteBatch::RegistryWriteBatch()
{
    const std::lock_guard guard(RegistryState::mutex());
    RegistryState::instance().beginBatch();
}

RegistryWriteBatch::~RegistryWriteBatch()
{
    if (!ended_)
        commit();
}

LONG RegistryWriteBatch::commit()
{
    if (ended_)
        return ERROR_SUCCESS;
    ended_ = true;
    const std::lock_guard guard(RegistryState::mutex());
    return RegistryState::instance().endBatch();
}
