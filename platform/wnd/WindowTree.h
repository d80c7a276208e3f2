#pragma once
// The window tree's rules, shared by CWnd, the message loop and the input router: geometry
// in screen coordinates, visibility, z-order, focus, activation and capture, destruction.

#include "platform/wnd/WindowSystem.h"

#include <vector>

// The client rectangle in the window's own client coordinates (origin 0, 0).
CRect ClientRectOf(const TWindowRecord& window);
// Where the client area's origin lies on the screen.
CPoint ClientOriginOnScreen(const TWindowRecord& window);
// Where the client area's origin lies in the parent's client coordinates.
CPoint ClientOriginInParent(const TWindowRecord& window);
CRect WindowRectOnScreen(const TWindowRecord& window);
bool IsChildStyle(const TWindowRecord& window);
// The window and every parent have WS_VISIBLE.
bool IsVisibleOnScreen(const TWindowRecord& window);
// The window itself for a top-level window, else the top-level window above it.
HWND TopLevelOf(HWND window);
bool IsInSubtree(HWND window, HWND root);
// The window and its descendants, parents before children, each level in z-order.
std::vector<HWND> Subtree(HWND root);
// Puts the window at its place among its siblings (HWND_TOP, HWND_BOTTOM, HWND_TOPMOST,
// HWND_NOTOPMOST or after a sibling); topmost windows stay above the others.
void Restack(TWindowRecord& window, HWND insertAfter);
// Moves the focus with WM_KILLFOCUS and WM_SETFOCUS; answers the window that had it.
HWND ChangeFocus(HWND window);
// Makes the top-level window the active one (WM_ACTIVATE to both).
void Activate(HWND topLevel, UINT state);
HWND ChangeCapture(HWND window);
// Destroys the window and its descendants with WM_DESTROY (parents first) and WM_NCDESTROY
// (children first), then PostNcDestroy, unless told to spare the root's object (a failed
// creation leaves its object reusable).
BOOL DestroyTree(HWND root, bool postNcDestroyRoot);
// Takes the window out of the tree, ends its peer and handle, then (when asked) lets its
// object know through PostNcDestroy; nothing touches the object afterwards.
void DetachWindow(HWND window, bool postNcDestroy);
