#include "setup/engine/Wow64Redirection.h"

#include "setup/engine/EngineState.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FsRedirection.h"

#include <atomic>

namespace {

std::atomic<bool> switchedOff = false;

bool applies()
{
    return MachineIsOpen() && TheMachine().profile().isNativeArchitecture64Bit() && TheEngineState().scriptBitness != "Win32";
}

}

bool DisableWow64Redirection(bool force)
{
    if (!applies())
        return false;
    if (force) {
        SetThreadFsRedirection(false);
        return true;
    }
    if (switchedOff.exchange(true))
        return false;
    SetThreadFsRedirection(false);
    return true;
}

bool RevertWow64Redirection(bool force)
{
    if (!applies())
        return false;
    if (force) {
        SetThreadFsRedirection(true);
        return true;
    }
    if (!switchedOff.exchange(false))
        return false;
    SetThreadFsRedirection(true);
    return true;
}

void ResetWow64RedirectionMemory()
{
    switchedOff = false;
}
