#pragma once
// Which registry view the operations use (the engine state's view flag): the script's
// bitness or the setup's own default. On a 32-bit profile there are no views (0).

// KEY_WOW64_32KEY for a "Win32" script, else KEY_WOW64_64KEY.
void UseScriptRegistryView();
// KEY_WOW64_32KEY: the setup is a 32-bit program.
void UseDefaultRegistryView();

// The script's view for the life of the object, then the default one.
class ScopedScriptRegistryView {
public:
    ScopedScriptRegistryView() { UseScriptRegistryView(); }
    ~ScopedScriptRegistryView() { UseDefaultRegistryView(); }
    ScopedScriptRegistryView(const ScopedScriptRegistryView&) = delete;
    ScopedScriptRegistryView& operator=(const ScopedScriptRegistryView&) = delete;
};
