#pragma once
// The strip of tab images: ten 32 x 32 placeholder images on magenta (bitmaps/TabImages.png).

#include "platform/win32/WinTypes.h"

inline constexpr UINT kTabImagesBitmap = 108;

// Registers the strip as a bitmap resource (once).
void RegisterTabImages();
