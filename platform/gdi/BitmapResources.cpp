#include "platform/gdi/BitmapResources.h"

#include <map>

namespace {

// Built on first use, so that registrations from static initialisers are safe.
std::map<UINT, std::span<const BYTE>>& Resources()
{
    static std::map<UINT, std::span<const BYTE>> resources;
    return resources;
}

} // namespace

bool RegisterBitmapResource(UINT id, std::span<const BYTE> png)
{
    Resources()[id] = png;
    return true;
}

std::span<const BYTE> FindBitmapResource(UINT id)
{
    const auto found = Resources().find(id);
    return found != Resources().end() ? found->second : std::span<const BYTE>();
}
