#include "setup/engine/NativeEngineHooks.h"

NativeEngineHooks& TheNativeEngineHooks()
{
    static NativeEngineHooks hooks{[](const std::string&) { return 2; }, [](const std::string& value) { return value; }, [] {}, [] {}};
    return hooks;
}
