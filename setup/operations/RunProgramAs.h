#pragma once
// "Run Program As": a program started under another identity in a `TRunAs` worker.
// "$VESK_UACEX$" starts it elevated (granted: there is no consent prompt on the machine);
// "$VESK_UAC$" starts it as the desktop's user when this setup runs elevated (its token taken
// from the desktop's process, with the powerful privileges removed), else plainly; any other
// user with a password starts it through a logon, which the machine grants to an enabled
// local account of that name (no password is stored or checked) and refuses otherwise (-11,
// last error 1326); without a password the program starts as this setup's user. Except for the
// elevated start, the environment text (p10, "NAME=value" lines) becomes the program's whole
// environment (EnvironmentBlock); machine test programs read no environment.
// Exit codes: the program's; -7 to -10 a failed token step; -11 not started; 0 not awaited.

#include <string>
#include <string_view>

struct RunAsRequest {
    std::string program;
    std::string workingFolder;
    std::string parameters;
    int showKind = 0;
    std::string user;
    std::string password;
    std::string domain;
    bool wait = false;
    std::string environment; // lines separated by CR LF
};

// The lines of the text, empty ones left out, each followed by a zero, and one more zero at the
// end; empty when there is no line (the program then inherits this setup's environment).
std::u16string EnvironmentBlock(std::string_view text);

int RunProgramAs(const RunAsRequest& request);

// Tests: the token step (1 open the desktop process, 2 open its token, 3 duplicate it, 4 remove
// its privileges) that fails; 0 none.
void SetRunAsTokenFault(int step);

class CommandRegistry;
// p1 program, p2 working folder, p3 parameters, p4 show kind, p5 user, p6 password, p7 domain,
// p8 the variable for the exit code, p9 wait, p10 environment.
void RegisterRunProgramAsCommand(CommandRegistry& commands);
