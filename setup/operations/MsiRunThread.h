#pragma once
// A package run: the worker that prepares the package and its properties file, builds the
// command line and runs the machine's installer with the message handlers, and the two
// commands that start it.

#include <string>

struct MsiJob {
    bool patch = false;
    std::string package;
    bool install = true;
    bool advertise = false;
    std::string targetFolder;
    std::string productCode;
};

// -1 failed, 0 cancelled, 1 completed, 2 completed and a restart is needed; `errorText` the
// outcome's text ("" when none).
int RunMsiThread(const MsiJob& job, std::string& errorText);

class CommandRegistry;
class StatementCall;
// "Apply Changes" without the native engine: p2 result variable, p3 install, p4 remove
// (neither: advertise); the package is the data folder + the script's package name (none: a
// statement error). The result variable gets ERROR, CANCEL, COMPLETE or REBOOT (with
// REBOOTCOMPUTER TRUE), LASTERROR the error text.
void ApplyPackageChanges(const StatementCall& call);
// "Apply Patch": p1 result variable; the package with ".msp".
void RegisterMsiCommands(CommandRegistry& commands);
