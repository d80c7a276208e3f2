#pragma once
// One run of the setup program, from its command line to its exit code:
// 0 the script ran to its end, 1 it was stopped, 2 the run could not start, 3 the script ran
// to its end but its last "Apply Changes" or "Apply Patch" ended with an error or a cancel
// that left nothing changed, 4 the script ran to its end but changes failed, or a pass was
// cancelled or stopped with its earlier changes staying.

#include <filesystem>
#include <string>
#include <vector>

class CommandRegistry;

namespace SetupExit {
inline constexpr int Completed = 0;
inline constexpr int Stopped = 1;
inline constexpr int NotStarted = 2;
inline constexpr int ChangesNotApplied = 3;
inline constexpr int ChangesIncomplete = 4;
}

struct SetupInvocation {
    std::filesystem::path programFile; // the file whose appended data is the script
    std::vector<std::string> arguments;
    std::filesystem::path machineRoot;
    const CommandRegistry* commands = nullptr;
};

int RunSetup(const SetupInvocation& invocation);
// Forgets what a run leaves in the engine (workers, queue and clock, state, log, variables,
// interface texts, message boxes), for tests and harnesses that run many setups in one process.
void ResetSetupEngine();

// `ZUBSTUB_MACHINE`, else ${XDG_DATA_HOME:-$HOME/.local/share}/zubstub/machine.
std::filesystem::path DefaultMachineRoot();
