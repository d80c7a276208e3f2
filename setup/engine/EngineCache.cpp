#include "setup/engine/EngineCache.h"

#include "setup/base/PathText.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"

std::string GetEngineCacheRoot(bool machineWide)
{
    const std::string overridden = GetExpandedVariableOrEmpty("OVERRIDECACHE");
    if (!overridden.empty())
        return IncludeTrailingBackslash(overridden);
    return IncludeTrailingBackslash(TheMachine().environmentValue(machineWide ? "ProgramData" : "LOCALAPPDATA"));
}

std::string EngineStateFilePath(const std::string& cacheRoot)
{
    const EngineState& state = TheEngineState();
    if (state.productCode.empty() || state.revisionCode.empty())
        return {};
    return cacheRoot + state.revisionCode + "\\" + state.productCode + ".engine.state";
}
