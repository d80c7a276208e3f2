#pragma once
// Shell properties of the machine's shortcut files, as lines after the eight of ShortcutFile.h:
// AppUserModelID=<id>, ExcludeFromShowInNewInstall=TRUE, PreventPinning=TRUE,
// StartPinOption=<0|1|2> and RunAsUser=TRUE. Each setter adds or replaces its line and keeps
// the others; a file that is missing or not a shortcut of ours is left alone.

#include <string_view>

void SetShortcutAppUserModelId(std::string_view link, std::string_view id);
void SetShortcutExcludeFromNewInstall(std::string_view link);
void SetShortcutPreventPinning(std::string_view link);
// 0 with `reset`, else 2 when user-pinned, else 1 (no pin on install).
void SetShortcutStartPinOption(std::string_view link, bool userPinned, bool reset);
void SetShortcutNoPinOnInstall(std::string_view link);
void SetShortcutUserPinned(std::string_view link);
void SetShortcutRunAsAdministrator(std::string_view link);
