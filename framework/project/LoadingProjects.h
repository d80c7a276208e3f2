#pragma once
// Process-wide switch: 1 while a project manager reads its projects from a file, so that no
// project calculates on inputs that are only half read. The manager's load clears it however
// the load ends; a test that sets it puts it back to 0.

#include "platform/win32/WinTypes.h"

extern BYTE g_bLoadingProjects;
