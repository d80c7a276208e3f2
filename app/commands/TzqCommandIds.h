#pragma once
// The design program's own commands, beside the platform's File and Help commands, the
// engineering ones (EngineeringCommandIds.h) and the Design menu's (model/project/DesignCommands.h).

#include "platform/win32/WinTypes.h"

inline constexpr UINT ID_FILE_CREATE_DXF = 311;
inline constexpr UINT ID_FILE_PRINT_FULL_PAGE_DRAWING = 312;
inline constexpr UINT ID_FILE_PREVIEW_FULL_PAGE_DRAWING = 313;
inline constexpr UINT ID_PROJECT_ADD_LOAD_CASE = 314;
inline constexpr UINT ID_PROJECT_REMOVE_LOAD_CASE = 315;
inline constexpr UINT ID_DESIGN_PREFERENCES = 325;
inline constexpr UINT ID_PROJECT_STORED_WALLS = 326;
inline constexpr UINT ID_HELP_FAQ = 32777;
inline constexpr UINT ID_HELP_TECH_SUPPORT = 32778;
inline constexpr UINT ID_HELP_EMAIL_SUPPORT = 32779;
inline constexpr UINT ID_SHOW_SAVE_HISTORY = 32781;
