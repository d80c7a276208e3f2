#pragma once
// Process-wide switch: 1 while the document reads a file of the older header, whose projects
// hold their inputs in the older layout. The reader sets it for the length of the read
// (CAutoRestoreValue); a test that sets it puts it back to 0.

#include "platform/win32/WinTypes.h"

extern BYTE g_bOlderProjectLayout;
