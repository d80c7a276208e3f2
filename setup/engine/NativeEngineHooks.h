#pragma once
// What the install operations lend the engine: the product's install state that BootStrap
// asks for, and the change of NATIVE_LOGGING by "Set Variable". Until they are installed the
// product is absent (2) and the value is stored as given.

#include <functional>
#include <string>

struct NativeEngineHooks {
    std::function<int(const std::string& productCode)> bootstrapProductState;
    // Answers the value to store instead of the one given.
    std::function<std::string(const std::string& value)> nativeLoggingChange;
};

NativeEngineHooks& TheNativeEngineHooks();
