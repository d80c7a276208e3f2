/*
 * Fills one command registry with the script commands of the install operations. Control runs
 * straight down a single function: the caller's registry is handed to the registration function of
 * one operation module after another, and the hook installers, which take no registry, run last.
 * Nothing is kept here between calls.
 */
#include "setup/operations/OperationCommands.h"

#include "setup/engine/CommandRegistry.h"
#include "setup/operations/ArchiveCommands.h"
#include "setup/operations/CodeSignature.h"
#include "setup/operations/FileCompression.h"
#include "setup/operations/FileSearch.h"
#include "setup/operations/GamesExplorer.h"
#include "setup/operations/IisAdministration.h"
#include "setup/operations/MsiRunThread.h"
#include "setup/operations/NativeProductState.h"
#include "setup/operations/NativeSpooler.h"
#include "setup/operations/PluginCommands.h"
#include "setup/operations/RegistryCommands.h"
#include "setup/operations/RemoteQueries.h"
#include "setup/operations/RestartManager.h"
#include "setup/operations/RunProgramAs.h"
#include "setup/operations/RunProgramCommands.h"
#include "setup/operations/ScriptControl.h"
#include "setup/operations/SecurityCommands.h"
#include "setup/operations/SetupArchive.h"
#include "setup/operations/SleepCommand.h"
#include "setup/operations/SystemRestore.h"
#include "setup/operations/SystemCommands.h"
#include "setup/operations/WebMediaBlock.h"

// The caller owns `commands` and receives the entries in place. No call is guarded, so an
// exception from one registration leaves the registry partly filled and skips the later modules
// and both hook installers.
void RegisterOperationCommands(CommandRegistry& commands)
{
    // Sleep is the one command bound by name here; the other modules get the registry itself.
    commands.add("Sleep", RunSleepCommand);
    RegisterSystemCommands(commands);
    RegisterRegistryCommands(commands);
    RegisterNativeStateCommands(commands);
    RegisterNativeCommands(commands);
    RegisterSecurityCommands(commands);
    RegisterArchiveCommands(commands);
    RegisterRunProgramCommands(commands);
    RegisterRunProgramAsCommand(commands);
    RegisterFileCompressionCommands(commands);
    RegisterFileSearchCommands(commands);
    RegisterRestartManagerCommands(commands);
    RegisterRemoteQueryCommands(commands);
    RegisterPluginCommands(commands);
    RegisterSystemRestoreCommand(commands);
    RegisterCodeSignatureCommand(commands);
    RegisterWebMediaCommands(commands);
    RegisterMsiCommands(commands);
    RegisterGamesExplorerCommands(commands);
    RegisterIisCommands(commands);
    RegisterScriptControlCommand(commands);
    // These two calls change state outside `commands`, so a second registry filled through this
    // function would run them again.
    InstallNativeEngineHooks();
    InstallArchiveHooks();
}
