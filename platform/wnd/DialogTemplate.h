#pragma once
// Dialog resources: the library that owns a dialog registers its template by id, as menus are
// registered. A template gives the caption, the window styles, the font and its point size,
// the client size and the items, all placed in dialog units (DialogUnits.h). An item names a
// window class (Controls.h), its text, id, rectangle and styles; an item without WS_VISIBLE
// starts hidden, and one without WS_TABSTOP is passed over by Tab. A picture static (SS_BITMAP
// or SS_ICON) names its registered bitmap by its text, "#1029".

#include "platform/mfc/String.h"

#include <vector>

inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
// The id of the items the program never reaches.
inline constexpr int IDC_STATIC = -1;

struct TDialogItemTemplate {
    const char* className = "";
    const char* text = "";
    int id = IDC_STATIC;
    // Left, top, width and height in dialog units.
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;  // WS_CHILD is implied
    DWORD exStyle = 0;
};

struct TDialogTemplate {
    const char* caption = "";
    DWORD style = 0;
    const char* faceName = "MS Shell Dlg";
    int pointSize = 8;
    // The client size in dialog units.
    int cx = 0;
    int cy = 0;
    std::vector<TDialogItemTemplate> items;
};

// Registers the template under its id (a second registration replaces the first). Answers
// true, for use in a static initialiser of the library that owns the dialog.
bool RegisterDialogResource(UINT id, TDialogTemplate dialogTemplate);
// The registered template; NULL for an id no library registered.
const TDialogTemplate* FindDialogResource(UINT id);
