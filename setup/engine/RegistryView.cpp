#include "setup/engine/RegistryView.h"

#include "platform/win32/Registry.h"
#include "setup/engine/EngineState.h"
#include "setup/machine/CurrentMachine.h"

namespace {

void useView(REGSAM view)
{
    TheEngineState().registryViewFlag = TheMachine().profile().isNativeArchitecture64Bit() ? view : 0;
}

}

void UseScriptRegistryView()
{
    useView(TheEngineState().scriptBitness == "Win32" ? KEY_WOW64_32KEY : KEY_WOW64_64KEY);
}

void UseDefaultRegistryView()
{
    useView(KEY_WOW64_32KEY);
}
