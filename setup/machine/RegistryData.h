#pragma once
// Registry string data as Windows holds them: UTF-16LE. The setup's UTF-8 texts are
// converted here, at the edge of the machine's registry.

#include "platform/win32/RegistryConventions.h"
#include "platform/win32/WinTypes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text and one terminating NUL: 2 x length + 2 bytes. A text holding NULs (the items
// of a multi-string) keeps them.
std::vector<BYTE> StringData(std::string_view text);
// The data less their final terminator: (bytes - 1) / 2 units, rounded down.
std::string TextOfStringData(std::span<const BYTE> data);
// The conventions of the machine's hives: names by the setup's case rule, counted in UTF-16
// units; REG_SZ data are UTF-16LE and show as quoted UTF-8 text.
const RegistryConventions& MachineRegistryConventions();
