#pragma once
// The commands of an engineering application that the shell's handlers carry out.

#include "platform/win32/WinTypes.h"

inline constexpr UINT ID_OPTIONS_UNITS = 316;
inline constexpr UINT ID_OPTIONS_LOAD_COMBINATIONS = 317;
inline constexpr UINT ID_OPTIONS_PREFERENCES = 318;
inline constexpr UINT ID_PROJECT_SET_DEFAULTS = 327;
inline constexpr UINT ID_PROJECT_DELETE_SELECTED = 328;
