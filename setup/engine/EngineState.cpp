#include "setup/engine/EngineState.h"

#include <memory>

namespace {
std::unique_ptr<EngineState>& holder()
{
    static std::unique_ptr<EngineState> state = std::make_unique<EngineState>();
    return state;
}
}

EngineState& TheEngineState()
{
    return *holder();
}

void ResetEngineState()
{
    holder() = std::make_unique<EngineState>();
}
