#include "setup/operations/PermissionOverride.h"

std::optional<TSecurityStuff> OverrideRegistryPermissions(HKEY, std::string_view, std::string_view)
{
    return std::nullopt;
}

std::optional<TSecurityStuff> OverrideFilePermissions(std::string_view)
{
    return std::nullopt;
}

void RestorePermissions(std::optional<TSecurityStuff>& saved)
{
    saved.reset();
}
