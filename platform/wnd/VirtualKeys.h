#pragma once
// Virtual-key codes with the platform's numeric values. Letters and digits are their
// upper-case ASCII codes ('A' to 'Z', '0' to '9').

#include "platform/win32/WinTypes.h"

inline constexpr UINT VK_LBUTTON = 0x01;
inline constexpr UINT VK_RBUTTON = 0x02;
inline constexpr UINT VK_MBUTTON = 0x04;
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU = 0x12;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F2 = 0x71;
inline constexpr UINT VK_F4 = 0x73;
inline constexpr UINT VK_F6 = 0x75;
inline constexpr UINT VK_F10 = 0x79;
// The key left of 1 on a US keyboard: grave accent, with Shift tilde.
inline constexpr UINT VK_OEM_3 = 0xC0;
// A character typed without a key of its own (the platform's key for injected characters).
inline constexpr UINT VK_PACKET = 0xE7;

// The character a key-down makes, as the platform's translation gives it: Tab 9, Enter 13,
// Esc 27, Backspace 8, Space 32, the grave accent key ` (~ with Shift), Ctrl with a letter its control code (1 to 26), letters and
// digits as typed with the Shift state; 0 for a key that makes no character.
char CharacterForKey(UINT virtualKey, bool shift, bool control);
