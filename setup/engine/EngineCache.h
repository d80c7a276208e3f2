#pragma once

#include <string>

// The installer cache root with a trailing "\": OVERRIDECACHE when set, else the machine's
// common (machine-wide) or local application-data folder.
std::string GetEngineCacheRoot(bool machineWide);
// The engine state file of this product under a cache root; "" while the product or
// revision code is empty.
std::string EngineStateFilePath(const std::string& cacheRoot);
