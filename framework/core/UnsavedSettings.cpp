/*
 * Turns a failed write status into an error box and hands the status back, so a caller can report
 * and return in one statement.
 */
#include "framework/core/UnsavedSettings.h"

#include "platform/ui/UserInterface.h"
#include "platform/win32/WinError.h"

LONG ReportUnsavedSettings(LONG status, const CString& what)
{
    if (status == ERROR_SUCCESS)
        return status;
    CString message;
    message.Format("%s were not saved: the settings could not be written (error %ld). The settings saved before are kept.",
                   static_cast<LPCTSTR>(what), static_cast<long>(status));
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    return status;
}
