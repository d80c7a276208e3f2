/*
 * Finds processes by image name in the machine's process list, ends them, and switches privileges
 * of the setup's token. Ending by name asks the finder again after each end instead of walking one
 * list, so processes started meanwhile are met too.
 */
#include "setup/operations/ProcessFunctions.h"

#include "platform/win32/LastError.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"

#include <set>

namespace {

bool isNt()
{
    return TheMachine().profile().isNt();
}

}

bool IsProcessRunning(std::string_view fileName)
{
    return FindProcessIdByName(fileName) != 0;
}

DWORD FindProcessIdByName(std::string_view fileName)
{
    for (const ProcessEntry& process : TheMachine().processes().list()) {
        if (SameText(ExtractFileName(process.image), fileName))
            return process.id;
    }
    return 0;
}

bool TerminateProcessRemote(DWORD processId, DWORD)
{
    if (!isNt())
        return false;
    const DWORD status = TheMachine().processes().end(processId);
    // Stored on success as well, so the last error then reads 0.
    SetLastError(status);
    return status == 0;
}

bool SetPrivilege(std::string_view privilege, bool enable)
{
    if (!isNt())
        return true;
    const DWORD status = TheMachine().processToken().adjust(privilege, enable);
    SetLastError(status);
    return status == 0;
}

bool TerminateProcessesByName(std::string_view fileName)
{
    // A process found again after its end answered TRUE did not go: asking again would
    // never stop.
    std::set<DWORD> ended;
    for (DWORD id = FindProcessIdByName(fileName); id != 0 && !ended.contains(id); id = FindProcessIdByName(fileName)) {
        // The answer is not looked at: the end is tried even when the token lacks the privilege.
        SetPrivilege("SeDebugPrivilege", true);
        if (!TerminateProcessRemote(id, 0))
            break;
        ended.insert(id);
    }
    // Looked up afresh, so a name that had no process from the start also gives TRUE.
    return FindProcessIdByName(fileName) == 0;
}
