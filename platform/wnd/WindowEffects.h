#pragma once
// The window manager's effects a program asks for its windows: attributes (corner
// preference, dark title bar, back-drop, transitions switched off), the caption hidden on
// glass, the accent blur, the glass frame extended into the client, a layered window's
// alpha. Linux has no compositor for them: the layer records them per window, for the
// program and its tests to read; the toolkit shows none of them.

#include "platform/win32/WinTypes.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline constexpr DWORD DWMWA_NCRENDERING_POLICY = 2;
inline constexpr DWORD DWMWA_TRANSITIONS_FORCEDISABLED = 3;
inline constexpr DWORD DWMWA_USE_IMMERSIVE_DARK_MODE_BEFORE_20H1 = 19;
inline constexpr DWORD DWMWA_USE_IMMERSIVE_DARK_MODE = 20;
inline constexpr DWORD DWMWA_WINDOW_CORNER_PREFERENCE = 33;
inline constexpr DWORD DWMWA_MICA_EFFECT = 1029;

inline constexpr DWORD WTNCA_NODRAWCAPTION = 1;
inline constexpr DWORD WTNCA_NODRAWICON = 2;

struct TWindowEffects {
    std::map<DWORD, DWORD> attributes;      // by DWMWA_ number
    DWORD nonClientThemeFlags = 0;          // WTNCA_ bits hiding the caption's text and icon
    std::optional<DWORD> accentState;       // the accent policy applied (3 or 4: blur)
    DWORD accentFlags = 0;
    DWORD accentColor = 0;
    int frameResets = 0;                    // frames extended into the client with all margins 0
    std::optional<BYTE> layeredAlpha;       // alpha blending on with this value
    // Items the program appended to the window's system menu (id 0 with no text: a separator);
    // not shown on Qt.
    std::vector<std::pair<UINT, std::string>> systemMenu;
    int moveRequests = 0;                   // drags of the window asked for (SC_MOVE)
};

// The window's recorded effects; none for a window that was given none.
const TWindowEffects* RecordedWindowEffects(HWND window);
// The attribute's recorded value.
std::optional<DWORD> RecordedWindowAttribute(HWND window, DWORD attribute);

// The value is a 32-bit number (4 bytes); other sizes are refused (FALSE).
BOOL DwmSetWindowAttribute(HWND window, DWORD attribute, const void* value, DWORD size);
BOOL SetWindowThemeNonClientAttributes(HWND window, DWORD flags, DWORD mask);
void SetWindowAccentPolicy(HWND window, DWORD state, DWORD flags, DWORD color);
void ResetWindowFrameExtension(HWND window);
// Alpha blending of a layered window: a value, or nothing for blending off.
void SetWindowLayeredAlpha(HWND window, std::optional<BYTE> alpha);
void AppendSystemMenuItem(HWND window, UINT id, const std::string& text);
void RecordWindowMoveRequest(HWND window);
// Forgets what was recorded for the window (its handle is gone).
void ForgetWindowEffects(HWND window);
