#include "platform/win32/RegistryWriteBatch.h"

#include "platform/win32/RegistryState.h"

RegistryWriteBatch::RegistryWriteBatch()
{
    const std::lock_guard guard(RegistryState::mutex());
    RegistryState::instance().beginBatch();
}

RegistryWriteBatch::~RegistryWriteBatch()
{
    const std::lock_guard guard(RegistryState::mutex());
    RegistryState::instance().endBatch();
}
