#pragma once
// Accelerator tables: keys that send commands, registered by id by the library that owns
// them, as menus are. An entry with FVIRTKEY is a virtual key, matched on a key-down
// (WM_KEYDOWN, WM_SYSKEYDOWN) with exactly its Ctrl, Shift and Alt state; an entry without it
// is a character, matched on WM_CHAR or WM_SYSCHAR by its code and the Alt state.

#include "platform/wnd/Messages.h"

#include <vector>

struct HACCEL__;
using HACCEL = HACCEL__*;

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};

// Registers the table under its id (a second registration replaces the first). Answers true,
// for use in a static initialiser of the library that owns the table.
bool RegisterAcceleratorResource(UINT id, std::vector<ACCEL> entries);
// The table of a registered resource; NULL for an id no library registered.
HACCEL LoadAccelerators(UINT id);
// The command of the first entry the key message matches; 0 when none does.
UINT FindAcceleratorCommand(HACCEL table, const MSG& msg);
// When the message matches an entry, asks the window's command routing whether the command is
// enabled and sends it as WM_COMMAND (high word 1) only then. Answers whether an entry matched:
// the key is the accelerator's, sent or not.
int TranslateAccelerator(HWND window, HACCEL table, MSG* msg);
