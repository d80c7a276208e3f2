/*
 * Turns the outcomes of commands into variables and checks parameters that must be one of a few
 * words.
 */
#include "setup/operations/CommandResults.h"

#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"

void StoreCommandResult(const StatementCall& call, int variableParam, const std::string& value)
{
    SetVariable(WithoutEnclosingDollars(ExpandVariables(call.param(variableParam))), value, call.command());
}

void StoreChangesResult(const StatementCall& call, int variableParam, int result, const std::string& errorText)
{
    const char* words[] = {"ERROR", "CANCEL", "COMPLETE", "REBOOT"};
    // The result is shifted by one to index the words: -1 gives "ERROR" at 0 and 2 gives "REBOOT"
    // at 3. Callers must stay within -1 to 2.
    StoreCommandResult(call, variableParam, words[result + 1]);
    if (result == 2)
        SetVariable("REBOOTCOMPUTER", "TRUE", call.command());
    if (!errorText.empty())
        SetVariable("LASTERROR", errorText, call.command());
    // Error and cancel (-1 and 0) count as not applied, complete and restart (1 and 2) as applied.
    TheEngineState().changesNotApplied = result <= 0;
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
