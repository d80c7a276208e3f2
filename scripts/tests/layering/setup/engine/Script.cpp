#include "platform/win32/WinTypes.h"
#include "framework/core/Hints.h"
