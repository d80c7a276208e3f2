/*
 * Looks up values in a flat list by folded name, either scanning the list at each call or through
 * a hash index built once. The index stores pointers to the list's strings, so the list must
 * outlive it and stay unchanged.
 */
#include "setup/base/CompilerVariables.h"

#include "setup/base/BooleanText.h"
#include "setup/base/TextCase.h"

std::optional<std::string> FindCompilerVariable(const CompilerVariableList& list, std::string_view name)
{
    const std::u32string folded = UpperCaseCodePoints(name);
    // Testing `i + 1` ignores a last name that has no value after it.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        if (UpperCaseCodePoints(list[i]) == folded)
            return list[i + 1];
    }
    return std::nullopt;
}

std::string GetCompilerVariable(const CompilerVariableList& list, std::string_view name)
{
    return FindCompilerVariable(list, name).value_or(std::string());
}

bool CompilerVariableIsTrue(const CompilerVariableList& list, std::string_view name)
{
    // A missing variable is judged as the empty text.
    return TextIsTrue(GetCompilerVariable(list, name));
}

CompilerVariableIndex::CompilerVariableIndex(const CompilerVariableList& list)
{
    values_.reserve(list.size() / 2);
    // `try_emplace` keeps the entry already there, so the first of several equal names wins, as in
    // the scan.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        values_.try_emplace(UpperCaseCodePoints(list[i]), &list[i + 1]);
}

std::optional<std::string> CompilerVariableIndex::find(std::string_view name) const
{
    const auto found = values_.find(UpperCaseCodePoints(name));
    if (found == values_.end())
        return std::nullopt;
    return *found->second;
}
