#pragma once
// "Run Program" and "Run Light Mode Setup": a program of the machine started in a `TRunApp`
// worker, waited for or not. While it runs the wait re-reports the progress, so the display
// stays alive; a cancel gives -314 and the worker's watchdog ends the wait.

class CommandRegistry;

inline constexpr int RunCancelledExitCode = -314;

void RegisterRunProgramCommands(CommandRegistry& commands);
