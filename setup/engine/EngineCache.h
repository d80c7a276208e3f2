#pragma once

#include "platform/win32/Registry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The four files of a native log set: its base followed by each ending.
inline constexpr std::array<std::string_view, 4> NativeLogEndings = {".native.elements.log", ".native.data.log", ".native.weight.log",
    ".native.bitness.log"};

inline constexpr std::string_view IdentCacheKey = "SOFTWARE\\Tolvaren\\Varnoset\\Ident.Cache\\";

// The default value of the product's Ident.Cache key under `root` in the engine's registry
// view (a folder ending in "\"); nothing when it cannot be read as text.
std::optional<std::string> RegisteredCacheFolder(HKEY root, const std::string& productCode);
// The installer cache root with a trailing "\": OVERRIDECACHE when set; else the folder
// registered for the product under Ident.Cache (HKEY_LOCAL_MACHINE when machine-wide, else
// HKEY_CURRENT_USER; cache root + revision code + "\") less its last component, when it
// exists; else the machine's common (machine-wide) or local application-data folder.
std::string GetEngineCacheRoot(bool machineWide);
// The product's cache folder as registered under Ident.Cache (HKEY_CURRENT_USER first, then
// HKEY_LOCAL_MACHINE), followed by the product code; "" when there is none or it is missing.
std::string GetIdentCacheFolder(const std::string& productCode);
// FALSE when the per-user cache holds this setup (cache root + revision code + "\" + setup
// name) and the setup does not run from a complete cache folder (the four native logs of
// the product and "zub.lib" beside the program); else TRUE.
bool CacheIsMachineWide(const std::string& setupName);
// The engine state file of this product under a cache root; "" while the product or
// revision code is empty.
std::string EngineStateFilePath(const std::string& cacheRoot);
