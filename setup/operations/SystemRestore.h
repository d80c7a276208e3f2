#pragma once
// Restore points of the machine: rows of <root>/meta/restore-points.txt (sequence number,
// restore-point type, "OPEN" or "ENDED", description as the ANSI code page holds it, cut to
// 63 bytes). The profile's Machine.SystemRestore says whether System Restore is there
// (Enabled), refuses by policy (Disabled: status 1058) or is missing (its entry points absent:
// 0x7FFFFFFF).

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint32_t RestorePointUnavailable = 0x7FFFFFFF;

// The new point's sequence number, or 0x7FFFFFFF with the status set.
std::uint32_t BeginRestorePoint(std::string_view description, std::uint32_t type);
bool EndRestorePoint(std::uint32_t sequence);
std::uint32_t RemoveRestorePoint(std::uint32_t sequence);
// The name of the last call's status: "" for success, "DISABLED", "UNINSTALLED", ...
std::string RestorePointErrorName();

class CommandRegistry;
// "System Restore": p1 TRUE begins a point (p2 description, p3 variable for the sequence number
// or the status name, p4 type index 0-3); otherwise p6 names the point to end and p7 TRUE
// removes it as well.
void RegisterSystemRestoreCommand(CommandRegistry& commands);
