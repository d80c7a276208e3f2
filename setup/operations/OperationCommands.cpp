#include "setup/operations/OperationCommands.h"

#include "setup/engine/CommandRegistry.h"
#include "setup/operations/ArchiveCommands.h"
#include "setup/operations/NativeProductState.h"
#include "setup/operations/NativeSpooler.h"
#include "setup/operations/RegistryCommands.h"
#include "setup/operations/SecurityCommands.h"
#include "setup/operations/SetupArchive.h"
#include "setup/operations/SleepCommand.h"
#include "setup/operations/SystemCommands.h"

void RegisterOperationCommands(CommandRegistry& commands)
{
    commands.add("Sleep", RunSleepCommand);
    RegisterSystemCommands(commands);
    RegisterRegistryCommands(commands);
    RegisterNativeStateCommands(commands);
    RegisterNativeCommands(commands);
    RegisterSecurityCommands(commands);
    RegisterArchiveCommands(commands);
    InstallNativeEngineHooks();
    InstallArchiveHooks();
}
