#pragma once
// What the machine's shell has pinned: rows of meta/pins.txt (user SID, place, path in lower
// case), one per user, place and item.

#include <string>
#include <string_view>
#include <vector>

enum class PinPlace { Taskbar, StartMenu, StartScreen };

// "TASKBAR", "STARTMENU", "STARTSCREEN".
std::string_view PinPlaceName(PinPlace place);
bool IsPinned(std::string_view sid, PinPlace place, std::string_view path);
void SetPinned(std::string_view sid, PinPlace place, std::string_view path, bool pinned);
