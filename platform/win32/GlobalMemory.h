#pragma once
// Global memory blocks by handle, as the clipboard takes them. A freed or unknown handle is
// recognised and refused, never followed.

#include "platform/win32/WinTypes.h"

using HGLOBAL = HANDLE;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A zero-filled block; NULL for a size of 0.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's bytes; NULL for a freed or unknown handle.
LPVOID GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
std::size_t GlobalSize(HGLOBAL memory);
// NULL when freed; the handle itself when it was not a live block.
HGLOBAL GlobalFree(HGLOBAL memory);
