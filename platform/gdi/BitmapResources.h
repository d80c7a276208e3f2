#pragma once
// Bitmaps, image strips and icons are PNG files registered by id by the library that owns
// them (compiled in by the build). The registry only keeps the bytes; the devices that draw
// decode them.

#include "platform/win32/WinTypes.h"

#include <span>

// Registers the bytes (which must live as long as the program) under the id; a second
// registration of the id replaces the first. Answers true, for use in a static initialiser.
bool RegisterBitmapResource(UINT id, std::span<const BYTE> png);
// The registered bytes; empty for an unknown id.
std::span<const BYTE> FindBitmapResource(UINT id);
