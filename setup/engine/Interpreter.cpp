/*
 * Walks a script by statement index: run() asks step() where to go next until the index passes the
 * last statement. Block words become jumps along the partner and elseStatement links stored in the
 * statements, while other commands go to a registered handler or else to the plugin handler.
 * Failures travel as exceptions from the command or the condition up to run(), which stores the
 * message in LASTERROR and returns it as a ScriptStop.
 */
#include "setup/engine/Interpreter.h"

#include "setup/base/SetupErrors.h"
#include "setup/base/StatementOrigin.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Condition.h"
#include "setup/engine/InstallScript.h"
#include "setup/engine/NativeCommands.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"

namespace {

bool is(const ScriptStatement& statement, std::string_view word)
{
    return SameText(statement.command, word);
}

std::string stopMessage(const ScriptStatement& statement, const std::string& error)
{
    return UiText(UiTextLine::RuntimeErrorInScript) + "\n" + error + "\n" + StatementSourceName(statement.origin, true) + ", line "
        + std::to_string(StatementSourceLine(statement.origin));
}

}

std::optional<ScriptStop> Interpreter::run()
{
    // Statements count from 1, which leaves 0 free to mean "no Else" in elseStatement.
    int index = 1;
    while (index <= script_.statementCount()) {
        const ScriptStatement& statement = script_.statement(index);
        if (statement.disabled) {
            ++index;
            continue;
        }
        if (beforeStatement)
            beforeStatement();
        try {
            // When step() throws, afterStatement is not called, so the two hooks are not paired
            // for the failing statement.
            index = step(index);
            if (afterStatement)
                afterStatement();
        } catch (const HeadersMissing& stop) {
            // This stop carries the bare message, without the source name and line that
            // stopMessage() adds below.
            SetVariable("LASTERROR", stop.what(), ScriptRuntimeErrorSource);
            return ScriptStop{stop.what()};
        } catch (const std::exception& error) {
            SetVariable("LASTERROR", error.what(), ScriptRuntimeErrorSource);
            return ScriptStop{stopMessage(statement, error.what())};
        }
    }
    return std::nullopt;
}

int Interpreter::step(int index)
{
    const ScriptStatement& statement = script_.statement(index);
    if (is(statement, ControlCommand::If)) {
        if (condition(index))
            return index + 1;
        // With an If at 3, elseStatement 6 and partner 9, a false condition goes on at 7; with
        // elseStatement 0 it goes on at 10.
        return (statement.elseStatement != 0 ? statement.elseStatement : statement.partner) + 1;
    }
    // A false If lands behind the Else, so arriving here means the true branch has just finished
    // and the other one must be jumped over.
    if (is(statement, ControlCommand::Else))
        return statement.partner + 1;
    if (is(statement, ControlCommand::While))
        return condition(index) ? index + 1 : statement.partner + 1;
    // Returning the While itself, not the statement after it, makes the condition be evaluated
    // again for each pass.
    if (is(statement, ControlCommand::End))
        return is(script_.statement(statement.partner), ControlCommand::While) ? statement.partner : index + 1;
    runCommand(index);
    return index + 1;
}

void Interpreter::runCommand(int index)
{
    const StatementCall call(script_, index);
    RunNativeHeaderStep(call);
    const std::optional<CommandHandler> handler = commands_.handler(call.command());
    if (handler) {
        (*handler)(call);
        return;
    }
    const std::vector<std::string>& plugins = script_.pluginCommands;
    // The list holds pairs of a command name and the text passed to the handler; the i + 1 bound
    // ignores an unpaired last entry.
    for (std::size_t i = 0; i + 1 < plugins.size() && commands_.pluginHandler(); i += 2) {
        if (SameText(plugins[i], call.command())) {
            commands_.pluginHandler()(call, plugins[i + 1]);
            return;
        }
    }
    throw SetupError(CommandNotAvailableMessage(call.command()));
}

bool Interpreter::condition(int index) const
{
    const std::string text = GetStatementParam(script_.pool, script_.statement(index).identifier, 1);
    const std::string answer = EvaluateCondition(text, script_.compilerVariables);
    if (answer == ConditionError)
        throw SetupError("The condition \"" + text + "\" is not valid");
    return answer == "TRUE";
}
