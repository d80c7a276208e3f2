#include "setup/base/CompilerVariables.h"

#include "setup/base/BooleanText.h"
#include "setup/base/TextCase.h"

std::optional<std::string> FindCompilerVariable(const CompilerVariableList& list, std::string_view name)
{
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        if (SameText(list[i], name))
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
    return TextIsTrue(GetCompilerVariable(list, name));
}
