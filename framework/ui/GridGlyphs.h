#pragma once
// The expand glyphs of the grid window: a strip of 16 x 16 images on magenta, image 0 for an
// open group and image 1 for a closed one, in the default look and in the red look of colour
// scheme 3.

#include "platform/win32/WinTypes.h"

inline constexpr UINT kGlyphStripDefault = 119;   // 128 x 16
inline constexpr UINT kGlyphStripScheme3 = 253;   // 64 x 16

// Registers both strips as bitmap resources (once).
void RegisterGridGlyphs();
