#pragma once
// The resources of the home page: the tree's images (three project types, then a project of
// each, 16 x 16, white for transparent), the link menu's icons (one per type, 24 x 24,
// magenta), and the menu whose fourth popup is the project tree's right-click menu.

#include "platform/win32/WinTypes.h"

inline constexpr UINT IDB_PROJECT_TREE_IMAGES = 337;
inline constexpr UINT IDB_NEW_DESIGN_LINKS = 338;
// The link menu's bitmap until its page is given one.
inline constexpr UINT IDB_DEFAULT_MENU_LINKS = 108;
inline constexpr UINT IDR_PROJECT_TREE_MENUS = 131;
inline constexpr int kProjectTreePopupPosition = 3;
inline constexpr UINT ID_RENAME_PROJECT = 40004;
inline constexpr UINT ID_DELETE_PROJECT = 40005;

void RegisterProjectTreeResources();
