/*
 * Maps upper-cased command names to handlers and gives a running handler its view of the
 * statement. An entry may have no handler, which lets the registry tell a known command from an
 * unknown one.
 */
#include "setup/engine/CommandRegistry.h"

#include "setup/base/TextCase.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/InstallScript.h"

const ScriptStatement& StatementCall::statement() const
{
    return script_.statement(index_);
}

const std::string& StatementCall::command() const
{
    return statement().command;
}

const std::string& StatementCall::origin() const
{
    return statement().origin;
}

std::string StatementCall::param(int n) const
{
    return ExpandCompilerVariables(GetStatementParam(script_.pool, statement().identifier, n), script_.compilerVariables);
}

CommandRegistry::CommandRegistry()
{
    for (std::string_view control : {ControlCommand::If, ControlCommand::Else, ControlCommand::End, ControlCommand::While})
        declare(control);
}

void CommandRegistry::add(std::string_view name, CommandHandler handler)
{
    // Replaces what is there, so a declared command gains its handler and a later add wins.
    commands_[UpperCase(name)] = std::move(handler);
}

void CommandRegistry::declare(std::string_view name)
{
    // Leaves an existing entry alone, so a late declaration does not drop a handler.
    commands_.try_emplace(UpperCase(name), std::nullopt);
}

bool CommandRegistry::knows(std::string_view name) const
{
    return commands_.contains(UpperCase(name));
}

std::optional<CommandHandler> CommandRegistry::handler(std::string_view name) const
{
    const auto found = commands_.find(UpperCase(name));
    // Unknown and declared names both give nullopt; knows() tells them apart.
    return found == commands_.end() ? std::nullopt : found->second;
}

std::string CommandNotAvailableMessage(std::string_view name)
{
    return std::string(name) + " is not available";
}
