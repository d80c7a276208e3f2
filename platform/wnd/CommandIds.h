/*
 * Fixes the numbers by which menus, accelerators and message maps can name the same standard
 * command. They lie between 0xE100 and 0xE143, so each fits the 16 bits of ACCEL::cmd and of the
 * low word of WM_COMMAND's wParam.
 */
#pragma once
// The platform's standard command ids of the File, Help and application commands.

#include "platform/win32/WinTypes.h"

inline constexpr UINT ID_FILE_NEW = 0xE100;            // 57600
inline constexpr UINT ID_FILE_OPEN = 0xE101;           // 57601
inline constexpr UINT ID_FILE_CLOSE = 0xE102;          // 57602
inline constexpr UINT ID_FILE_SAVE = 0xE103;           // 57603
inline constexpr UINT ID_FILE_SAVE_AS = 0xE104;        // 57604
inline constexpr UINT ID_FILE_PAGE_SETUP = 0xE105;     // 57605
inline constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;    // 57606
inline constexpr UINT ID_FILE_PRINT = 0xE107;          // 57607
inline constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;   // 57608
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;  // 57609
// The recent files, the first to the sixteenth.
inline constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;      // 57616
// Both ends belong to the range: an id minus ID_FILE_MRU_FILE1 is the file's zero-based place, so
// 0xE112 is the third file.
inline constexpr UINT ID_FILE_MRU_LAST = 0xE11F;       // 57631
inline constexpr UINT ID_APP_ABOUT = 0xE140;           // 57664
inline constexpr UINT ID_APP_EXIT = 0xE141;            // 57665
inline constexpr UINT ID_HELP_INDEX = 0xE142;          // 57666
inline constexpr UINT ID_HELP_FINDER = 0xE143;         // 57667
