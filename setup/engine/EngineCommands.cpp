/*
 * Binds script command names to the engine functions that carry them out. Each handler reads its
 * parameters by position, from 1, expands those that may hold variable references and passes them
 * on to the variable store, the engine state or the component functions. Handlers run only when a
 * script statement calls them; registration itself changes nothing but the registry.
 */
#include "setup/engine/EngineCommands.h"

#include "setup/base/BooleanText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Components.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/NativeCommands.h"
#include "setup/engine/NativeEngineHooks.h"
#include "setup/engine/VariableManager.h"

namespace {

void setVariable(const StatementCall& call)
{
    const std::string param = call.param(1);
    // The name loses its dollars but is not expanded, so "$A$" sets the variable A and not one
    // named by A's value. Only the value goes through ExpandVariables.
    const std::string_view name = WithoutEnclosingDollars(param);
    std::string value = ExpandVariables(call.param(2));
    // For this one variable the hook sees the expanded value first, and what it returns is what
    // gets stored.
    if (SameText(name, "NATIVE_LOGGING"))
        value = TheNativeEngineHooks().nativeLoggingChange(value);
    SetVariable(name, value, "Set Variable");
}

std::string expandedParam(const StatementCall& call, int n)
{
    return ExpandVariables(call.param(n));
}

}

void RegisterEngineCommands(CommandRegistry& commands)
{
    DeclareNativeCommands(commands);
    // Stays unavailable: the tests stop a script on purpose with it.
    commands.declare("Delete Media Center");
    commands.add("Set Variable", setVariable);
    commands.add("Set 64 Bit Mode", [](const StatementCall&) { TheEngineState().scriptBitness = "x64"; });
    commands.add("Define Component", [](const StatementCall& call) {
        DefineComponent(expandedParam(call, 1), expandedParam(call, 2), TextIsTrue(call.param(3)));
    });
    commands.add("Set Component State", [](const StatementCall& call) {
        SetComponentState(expandedParam(call, 1), TextIsTrue(expandedParam(call, 2)));
    });
    commands.add("Get Component State", [](const StatementCall& call) {
        // The first parameter is the component and is expanded; the second names the variable that
        // receives "TRUE" or "FALSE", so it must stay a name.
        SetVariable(WithoutEnclosingDollars(call.param(2)), BoolToText(GetComponentState(expandedParam(call, 1))), "Get Component State");
    });
    commands.add("Delete Component", [](const StatementCall& call) { DeleteComponent(expandedParam(call, 1)); });
    commands.add("Set Component Visibility", [](const StatementCall& call) {
        // The script says whether the component is visible while the table lists hidden ones,
        // hence the negation: "TRUE" takes the hidden mark away.
        SetComponentHidden(expandedParam(call, 1), !TextIsTrue(expandedParam(call, 2)));
    });
    commands.add("Set Component Choice", [](const StatementCall& call) {
        SetComponentLocked(expandedParam(call, 1), TextIsTrue(expandedParam(call, 2)));
    });
}
