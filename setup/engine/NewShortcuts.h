#pragma once
// The shared list of the shortcuts the script made in this run, guarded by its own lock: each
// "Create Shortcut" adds its file's path and enables the hidden main form's `Marechal` timer
// (100 ms), whose handler gives each listed shortcut the start-pin option for no pinning on
// install once its file exists, and takes it off the list. Before Windows 8 the handler turns
// the timer off and does nothing.

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kMarechalTimer = "Marechal";

using ShortcutPinWriter = void (*)(std::string_view link);

// `pinWriter` writes the option into a shortcut file.
void AddNewShortcutPath(const std::string& path, ShortcutPinWriter pinWriter);
std::vector<std::string> NewShortcutPaths();
void ClearNewShortcutPaths();
void MarechalTimer();
