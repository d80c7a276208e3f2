#pragma once
// What the install operations lend the engine: the product's install state that BootStrap
// asks for, the change of NATIVE_LOGGING by "Set Variable", the native records still in
// memory when the script ends and the recovery of a pass a killed run left. Until they are installed the product is absent (2), the value
// is stored as given and there are no records.

#include <functional>
#include <string>

struct NativeEngineHooks {
    std::function<int(const std::string& productCode)> bootstrapProductState;
    // Answers the value to store instead of the one given.
    std::function<std::string(const std::string& value)> nativeLoggingChange;
    // Writes them to the native log, so that the uninstall finds what was done at once.
    std::function<void()> keepPendingRecords;
    // Before BootStrap: the pass a killed run of this setup left is rolled back.
    std::function<void()> recoverInterruptedPass;
};

NativeEngineHooks& TheNativeEngineHooks();
