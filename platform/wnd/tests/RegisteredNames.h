#pragma once
// The program's twelve shared message names, registered by each test file at static
// initialisation as the program's own files do.

#include "platform/wnd/RegisteredMessages.h"

#include <array>

inline constexpr std::array<LPCTSTR, 12> kSharedMessageNames = {
    "WMU_BUTTON_PRESSED",
    "WMU_DRAW_TO_REMOTE_WINDOW",
    "WMU_REMOTE_WINDOW_RECT_CLICKED",
    "WMU_REMOTE_WINDOW_RECT_DOUBLE_CLICKED",
    "WMU_REMOTE_WINDOW_RECT_MOVED",
    "WMU_PRE_TABVIEW_WINDOW_CHANGE",
    "WMU_POST_TABVIEW_WINDOW_CHANGE",
    "WMU_TREE_FILE_ACTIVATED",
    "WMU_HANDLE_DRAWING_ITEM_WINDOW_NOTIFICATION",
    "WMU_MENU_LINK_SELECTED",
    "WMU_COMBO_SWITCHER_WND_CHANGED",
    "WMU_FLOATING_BUTTON_BEEN_CLICKED",
};

inline std::array<UINT, 12> RegisterSharedNames()
{
    std::array<UINT, 12> numbers{};
    for (std::size_t i = 0; i < kSharedMessageNames.size(); ++i)
        numbers[i] = RegisterWindowMessage(kSharedMessageNames[i]);
    return numbers;
}

// The numbers as the other test file registered them during static initialisation.
extern const std::array<UINT, 12> kNamesFromOtherFile;
