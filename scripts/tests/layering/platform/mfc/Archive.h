#pragma once
#include "platform/win32/WinTypes.h"
#include "framework/core/Subject.h"
