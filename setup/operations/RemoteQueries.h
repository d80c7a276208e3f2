#pragma once
// What the setup asks of update agents and of computers over WMI, on the machine:
// - updates: <root>/meta/updates.txt, comma-text rows "installed flag (TRUE|FALSE), type,
//   title"; only "Software" updates count;
// - WMI answers on this computer when the profile's Machine.Wmi is TRUE (the default) and on
//   a remote computer whose computer.txt says Wmi=TRUE; other computers do not answer.

#include <string>
#include <string_view>
#include <vector>

// An installed software update whose title holds `text` (with regard to case).
bool IsHotfixInstalled(std::string_view text);
// The titles of the software updates not installed, in file order.
std::vector<std::string> ListPendingUpdates();

// A computer that does not answer takes the locator's longest wait, two minutes of the engine
// clock, to fail.
bool CanConnectWmi(std::string_view computer);
// Starts a program on the computer through WMI: "" when it was started, else the message of
// the step that failed. The command line goes into the computer's process table; the password
// goes nowhere.
std::string RemoteRunProgram(std::string_view commandLine, std::string_view computer, std::string_view user, std::string_view password);

class CommandRegistry;
// "Find All Hotfixes" (p1 variable, titles joined by "|"), "Is Hotfix Installed" (p1 title,
// p2 variable), "Check Computer" (p1 computer, p2 seconds, 0 for no limit, p3 variable; a
// `TRDPThread` waited for in 100 ms steps), "Remote Run Program" (p1 command line, p2
// computer, p3 user, p4 password, p5 variable; answered at once).
void RegisterRemoteQueryCommands(CommandRegistry& commands);
