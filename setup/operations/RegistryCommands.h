#pragma once

#include <string>
#include <string_view>

class CommandRegistry;

// "Read Registry": p1 root (its full name or HKLM, HKCU, HKCR, HKU, HKCC), p2 key, p3 value
// name ("" the default value), p4 result variable, p5 computer (optional).
void RegisterRegistryCommands(CommandRegistry& commands);
// The value as "Read Registry" gives it: strings as they are, a DWORD as a signed decimal,
// binary data one character per byte, other types as a multi-string whose items are joined
// by "[~]" ("UNKNOWN$TYPE" when that read fails); "" for a missing key or value.
std::string ReadRegistryText(std::string_view root, std::string_view key, std::string_view value, std::string_view computer);
