/*
 * Converts a UTF-8 path to Windows-1252 and back; if the round trip alters it, the user is warned
 * and the caller's path stays unchanged.
 */
#include "platform/wnd/StandardDialogs.h"

#include "platform/mfc/Windows1252.h"
#include "platform/ui/UserInterface.h"

bool TakeChosenPath(const std::string& chosen, CString& path)
{
    const std::string held = Utf8ToWindows1252(chosen);
    if (Windows1252ToUtf8(held) != chosen) {
        CString text;
        text.Format("The name \"%s\" contains characters this program cannot use.", held.c_str());
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
        return false;
    }
    path = CString(held);
    return true;
}
