#pragma once
// The shell and taskbar helpers of the tray icons and the drawn balloon, over the machine's
// profile and the window layer: Windows version tests, top-level and foreground windows, the
// taskbar's edge, auto-hide state and work area, the estimated rectangle of a notification-area
// icon, the visual style and a banded gradient fill.
//
// The taskbar is the profile's `Display.Taskbar*`: a bar along one screen edge, its notification
// area the last 200 pixels along it. An auto-hidden bar shows 2 pixels at its edge and comes out
// while the cursor is on it.

#include "platform/mfc/PointSizeRect.h"
#include "platform/win32/WinTypes.h"

class CDC;

bool IsWindowsNT();
// FALSE outside the NT platform; the same major and minor version, or with orLater any later one.
bool IsWindowsVersion(int major, int minor, bool orLater);
bool IsWindowsXP(bool orLater);
bool IsWindowsVista(bool orLater);
// The major version shell32.dll's DllGetVersion reports: 6 from Windows XP on, 5 on 2000 and Me.
int Shell32MajorVersion();

bool IsTopLevelWindow(HWND window);
// The window or its nearest parent that is a top-level window; NULL when none is.
HWND GetTopLevelWindow(HWND window);
// Makes the window the active (foreground) one; answers whether it is.
bool ForceForegroundWindow(HWND window);

// Bit 0 always on top, bit 1 auto-hide.
int GetTaskbarState();
bool IsTaskbarAutoHide();
// 0 left, 1 top, 2 right, 3 bottom.
int GetTaskbarEdge();
// Where the bar is docked, and where its window is now (moved off the screen but 2 pixels
// while an auto-hidden bar is hidden).
CRect TaskbarDockedRect();
CRect TaskbarWindowRect();
// The screen less an always-visible taskbar (the system's work area).
CRect SystemWorkArea();
CRect GetBalloonWorkArea();
// Whether an auto-hidden bar is hidden; with moveCursor the cursor goes onto its visible edge.
bool RevealAutoHideTaskbar(bool moveCursor);
void WaitForAutoHideTaskbar();
// Another process's toolbar is not read: never found exactly. Unless exactOnly, an icon the
// notification area holds gets the estimate (Windows XP and later): a 16 x 16 box at the start
// of the notification area.
bool GetTrayIconRect(HWND window, UINT id, CRect& rect, bool exactOnly);
bool IsPointInTrayArea(CPoint point);

// 0 no themes, 1 themed, 3 Aero (visual styles and composition on Vista or later).
int DetectVisualStyle();

// Bands of colour from first to second across the rectangle (top to bottom when vertical),
// from the far edge when reversed; at most 100 bands; a plain fill on 15 bits per pixel or
// fewer (the profile's colour depth).
void GradientFillRect(CDC& dc, COLORREF first, COLORREF second, bool reversed, bool vertical, const CRect& rect);
