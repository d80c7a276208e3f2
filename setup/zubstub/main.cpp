// zubstub: the setup program. Its script is the data appended to this executable.

#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/SetupRun.h"
#include "setup/operations/OperationCommands.h"
#include "setup/engine/WizardHooks.h"
#include "setup/ui/QtWizardInterface.h"
#include "setup/ui/UiDriver.h"
#include "setup/wizard/WizardCommands.h"

#include <filesystem>

int main(int argc, char** argv)
{
    // The invocation keeps only a pointer to this registry, so it must live until RunSetup
    // returns.
    CommandRegistry commands;
    RegisterEngineCommands(commands);
    RegisterOperationCommands(commands);
    RegisterWizardCommands(commands);
    // Must be set before RunSetup, which is when the hook can be used.
    TheWizardHooks().startInterface = StartQtWizardInterface;
    SetupInvocation invocation;
    // Linux links this to the running executable, so the path does not depend on how the program
    // was called.
    invocation.programFile = std::filesystem::read_symlink("/proc/self/exe");
    invocation.arguments.assign(argv + 1, argv + argc);
    invocation.machineRoot = DefaultMachineRoot();
    invocation.commands = &commands;
    const int code = RunSetup(invocation);
    const int driverCode = StopUiDriver();
    StopQtWizardInterface();
    // A failure of the driver takes precedence over the setup's own exit code.
    return driverCode != 0 ? driverCode : code;
}
