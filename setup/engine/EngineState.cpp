/*
 * Keeps the single EngineState, built at first use; a reset destroys the old object, so references
 * taken before it must not be used afterwards.
 */
#include "setup/engine/EngineState.h"

#include <memory>

namespace {
std::unique_ptr<EngineState>& currentState()
{
    static std::unique_ptr<EngineState> state = std::make_unique<EngineState>();
    return state;
}
}

EngineState& TheEngineState()
{
    return *currentState();
}

void ResetEngineState()
{
    currentState() = std::make_unique<EngineState>();
}
