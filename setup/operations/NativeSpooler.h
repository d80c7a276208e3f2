#pragma once
// The one entry of the native install engine: a native statement is spooled until
// "Apply Changes" or run at once in the engine's worker, which the main thread waits for
// while the wizard stays responsive; passes run the spool, the undo or the pinning.

#include <string>
#include <string_view>

class CommandRegistry;
class StatementCall;
struct InstallScript;

// FALSE only when the job was cancelled and ABORTONERROR is true.
bool NativeSpooler(std::string_view name, const InstallScript& script, bool delay, int statementIndex);
// A native statement: spooled while DELAYUNTIL_APPLYCHANGES is "TRUE", else run; a failure
// rolls back unless NATIVE_ROLLBACK is "FALSE".
bool SpoolNativeCommand(const StatementCall& call);
// The delayed pass of "Apply Changes", rolled back on failure as above.
bool RunDelayedNativeInstall();
// ROLLBACK when NATIVE_ENGINE is "TRUE", native actions ran and NATIVE_ROLLBACK is not "FALSE".
// A rollback takes away the log set the run made, with its folder and registration.
void RollbackIfNeeded();
// The undo of the log set at `base` that a killed run left, in a ROLLBACK job.
void RunNativeRecoveryUndo(const std::string& base);

// The sixteen native commands and "Apply Changes". Without NATIVE_ENGINE "TRUE" a native
// command is left to the installer package (a setup-log line) and "Apply Changes" is the
// installer's, not available yet. A native command whose action the engine lacks yet is not
// available in native mode either.
void RegisterNativeCommands(CommandRegistry& commands);
