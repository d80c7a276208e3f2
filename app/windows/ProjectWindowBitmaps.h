#pragma once
// The images of a project's windows, magenta for transparent: the main strip's three 32 x 32
// tab images, the views' 20 x 20 tab images, and the 16 x 16 group icons of the grids.

#include "platform/win32/WinTypes.h"

inline constexpr UINT kMainTabImages = 329;
inline constexpr UINT kInputViewTabImages = 330;
inline constexpr UINT kChecksViewTabImages = 331;
inline constexpr UINT kForceCalcsViewTabImages = 332;
// Footing and stem.
inline constexpr UINT kWallGroupIcons = 333;
inline constexpr UINT kLoadsGroupIcons = 335;
inline constexpr UINT kCriteriaGroupIcons = 336;

// Registers them as bitmap resources (once).
void RegisterProjectWindowBitmaps();
