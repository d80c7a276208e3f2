#pragma once
// What a registry store takes from the program that keeps it: how names compare and count,
// and whether REG_SZ data are 8-bit text or UTF-16LE. The defaults are the design
// program's: Windows-1252 names, REG_SZ data as 8-bit text.

#include "platform/win32/RegistryNode.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct RegistryConventions {
    RegistryNameCompare compareNames = compareRegistryNames;
    RegistryNameLength nameLength = registryNameBytes;
    // Set for stores whose REG_SZ data are UTF-16LE (both or neither). `wideToText`: the
    // UTF-8 text of data that are one string and exactly one terminating NUL, nothing for any
    // other data. `textToWide`: the data of a text, nothing when it is not UTF-8.
    std::optional<std::string> (*wideToText)(std::span<const BYTE> data) = nullptr;
    std::optional<std::vector<BYTE>> (*textToWide)(std::string_view text) = nullptr;
};
