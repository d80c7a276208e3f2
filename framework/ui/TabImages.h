#pragma once
// The strips of tab images: ten 32 x 32 placeholder images on magenta
// (bitmaps/TabImages.png), and the property dialog's sixteen 16 x 16 images on magenta
// (bitmaps/DialogTabImages.png).

#include "platform/win32/WinTypes.h"

inline constexpr UINT kTabImagesBitmap = 108;
inline constexpr UINT kDialogTabImagesBitmap = 109;

// Registers both strips as bitmap resources (once).
void RegisterTabImages();
