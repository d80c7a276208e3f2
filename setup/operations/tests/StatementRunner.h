#pragma once
// Runs statements on the calling thread, one handler after another, with the commands of the
// engine and of the operations (no interpreter around them: a raised error reaches the test).

#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/ScriptReader.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/operations/OperationCommands.h"

inline void RunStatements(const std::vector<TestStatement>& statements)
{
    CommandRegistry commands;
    RegisterEngineCommands(commands);
    RegisterOperationCommands(commands);
    const InstallScript script = ReadInstallScript(ScriptText(statements), commands, "test.txt");
    for (int index = 1; index <= script.statementCount(); ++index)
        (*commands.handler(script.statement(index).command))(StatementCall(script, index));
}
