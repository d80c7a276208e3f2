#pragma once
// What every property item draws alike: a label on one line, a text wrapped over its
// width, and the fill of a value cell that cannot be edited.

#include "platform/gdi/DC.h"
#include "platform/win32/WinTypes.h"

inline constexpr UINT kLabelFormat = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
inline constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;
inline constexpr COLORREF kReadOnlyBackColor = RGB(240, 240, 240);
