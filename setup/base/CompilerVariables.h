#pragma once
// The script's compiler variables: alternating name and value entries.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using CompilerVariableList = std::vector<std::string>;

// The value after the first name (even position) equal to `name` by the case rule.
std::optional<std::string> FindCompilerVariable(const CompilerVariableList& list, std::string_view name);
// The same, or "" when there is none.
std::string GetCompilerVariable(const CompilerVariableList& list, std::string_view name);
bool CompilerVariableIsTrue(const CompilerVariableList& list, std::string_view name);

// The list's values by their names folded by the case rule, for many look-ups in one list;
// it answers as FindCompilerVariable does and borrows the list's texts.
class CompilerVariableIndex {
public:
    explicit CompilerVariableIndex(const CompilerVariableList& list);
    std::optional<std::string> find(std::string_view name) const;

private:
    std::unordered_map<std::u32string, const std::string*> values_;
};
