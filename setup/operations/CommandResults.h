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
