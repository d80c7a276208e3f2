#pragma once
// Games Explorer registrations of the machine: rows of <root>/meta/games.txt (game definition
// binary, install folder, scope 2 current user or 3 all users). They go through the helper
// library "gameux.dll" that the setup writes into its support folder once per process; the
// helper is a placeholder file, never loaded: the machine stands in for it, and with the
// profile's Machine.GamesExplorer FALSE it does not load (0x7FFFFFFF).

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint32_t GameExplorerUnavailable = 0x7FFFFFFF;

// Writes the helper into the folder the first time; later calls keep the first path and answer
// false.
bool ExtractGameUxHelper(std::string_view folder);
std::uint32_t InstallGameExplorerEntry(std::string_view binaryPath, std::string_view installFolder, int scope);
std::uint32_t UninstallGameExplorerEntry(std::string_view binaryPath);

// Tests: no helper path.
void ResetGameUxHelper();

class CommandRegistry;
// "Create Games Explorer" (p1 game definition binary, p2 install folder; all users when ALLUSERS
// is TRUE) and "Delete Games Explorer" (p1); their results are not stored.
void RegisterGamesExplorerCommands(CommandRegistry& commands);
