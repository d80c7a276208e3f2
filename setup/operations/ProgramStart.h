#pragma once
// Starting programs of the machine. A program is a machine path (a bare name is looked for
// in the working folder, then in the system folder) and is, in this order:
// - a built-in program of the machine, by its file name in the system folder: regsvr32.exe
//   (LibraryRegistration.h), 64-bit in the native System32 of a 64-bit machine;
// - a machine test program, a file whose first line is "#zubprogram": its lines "exit <n>",
//   "sleep <ms>" (engine clock) and "write <machine path> <text>" run in the caller as a
//   process of the machine's process table, to its end also when it is not waited for (its
//   exit code then reads STILL_ACTIVE); an unknown line ends it with exit code 1;
// - an ELF file with the host's execute permission on a drive mounted from outside the
//   machine root: a real host process on the same machine root (ZUBSTUB_MACHINE), its
//   arguments split by the Windows rules, without standard streams. The machine never gives
//   a file it writes execute permission, so a script cannot start code it wrote or fetched;
//   an ELF file elsewhere fails with 5.
// Anything else fails: -1, the last error 2 (missing) or 193 (no program).

#include <string>
#include <string_view>
#include <vector>

// The exit code of the program when `wait` (waiting in steps of 1000 ms on the engine clock
// in a worker), else STILL_ACTIVE (259) while it runs; -1 with the last error set when it
// cannot be started. `show` has no effect on the machine.
// `input` is the standard input of a real host process (else it reads nothing).
int ExecuteProgram(std::string_view program, std::string_view parameters, std::string_view workingFolder, bool show, bool wait,
    std::string_view input = {});
// ExecuteProgram with an environment block ("A=1", 0, "B=2", 0, 0 in UTF-16): a real host process
// gets exactly its variables (and the machine's link, ZUBSTUB_MACHINE) in place of the setup's
// own; an empty block passes the setup's. Machine test programs read no environment.
int ExecuteProgramWithEnvironment(std::string_view program, std::string_view parameters, std::string_view workingFolder, bool show,
    bool wait, std::u16string_view environmentBlock);
// ExecuteProgram without a working folder (the machine's current folder is used).
int ShellExecuteAndWait(std::string_view program, std::string_view parameters, bool show, bool wait, std::string_view input = {});

// A command line's arguments as a Windows program's start-up code splits them: blanks and
// tabs separate, double quotes group (a doubled quote inside quotes is one quote), 2n
// backslashes before a quote are n and the quote counts, 2n+1 are n and a literal quote.
std::vector<std::string> SplitWindowsArguments(std::string_view commandLine);
