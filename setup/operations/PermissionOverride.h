#pragma once
// Taking over a file or key whose security keeps the engine out, and giving it back as it
// was. Without the override (NATIVE_OVERRIDE_PERMISSIONS not "TRUE") nothing is taken.

#include "platform/win32/Registry.h"

#include <optional>
#include <string_view>

// What an override changed, to be put back.
struct TSecurityStuff {
};

std::optional<TSecurityStuff> OverrideRegistryPermissions(HKEY root, std::string_view key, std::string_view computer);
std::optional<TSecurityStuff> OverrideFilePermissions(std::string_view path);
// Puts back what the override changed; nothing when there was no override.
void RestorePermissions(std::optional<TSecurityStuff>& saved);
