#pragma once
// The script's compiler variables: alternating name and value entries.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CompilerVariableList = std::vector<std::string>;

// The value after the first name (even position) equal to `name` by the case rule.
std::optional<std::string> FindCompilerVariable(const CompilerVariableList& list, std::string_view name);
// The same, or "" when there is none.
std::string GetCompilerVariable(const CompilerVariableList& list, std::string_view name);
bool CompilerVariableIsTrue(const CompilerVariableList& list, std::string_view name);
