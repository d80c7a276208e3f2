#pragma once
// What the operations' commands share: their parameters' words and where their results go.

#include <initializer_list>
#include <string>
#include <string_view>

class StatementCall;

// The result in the variable that parameter `variableParam` names, with the command's name
// as its source.
void StoreCommandResult(const StatementCall& call, int variableParam, const std::string& value);
// Parameter `n` expanded: one of `allowed` (case rule), upper-cased; another text is the
// conversion error naming it.
std::string CommandChoice(const StatementCall& call, int n, std::initializer_list<std::string_view> allowed);
// The result of "Apply Changes" or "Apply Patch" (-1 error, 0 cancelled or stopped, 1 complete,
// 2 restart required) as "ERROR", "CANCEL", "COMPLETE" or "REBOOT" in the variable that
// parameter `variableParam` names, REBOOTCOMPUTER for 2, a non-empty error text in LASTERROR;
// the run remembers whether its changes were applied (its exit code).
void StoreChangesResult(const StatementCall& call, int variableParam, int result, const std::string& errorText);
