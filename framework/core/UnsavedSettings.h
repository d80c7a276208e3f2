#pragma once
// Tells the user that settings were not written to the registry (a full disk, a store that
// cannot be written): `what` names them, as in "The load combinations". Answers `status`;
// shows nothing when it is ERROR_SUCCESS.

#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

LONG ReportUnsavedSettings(LONG status, const CString& what);
