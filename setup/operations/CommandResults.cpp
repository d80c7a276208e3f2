#include "setup/operations/CommandResults.h"

#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"

void StoreCommandResult(const StatementCall& call, int variableParam, const std::string& value)
{
    SetVariable(WithoutEnclosingDollars(ExpandVariables(call.param(variableParam))), value, call.command());
}

std::string CommandChoice(const StatementCall& call, int n, std::initializer_list<std::string_view> allowed)
{
    const std::string text = ExpandVariables(call.param(n));
    for (std::string_view candidate : allowed) {
        if (SameText(text, candidate))
            return UpperCase(text);
    }
    throw ConversionError("'" + text + "' is not a valid choice");
}
