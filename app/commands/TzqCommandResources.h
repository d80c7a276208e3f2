#pragma once
// The design program's menu 128 (File, Project, Design, Options, Help), the status-bar prompt of
// every command, the accelerators 128, and the images of its dialogs: the stem section's group
// icons (334) and the preferences' tab images (1037), 16 x 16 on magenta. Registered once;
// later calls do nothing.

#include "platform/win32/WinTypes.h"

inline constexpr UINT kStemSectionGroupImages = 334;
inline constexpr UINT kPreferencesTabImages = 1037;

void RegisterTzqCommandResources();
