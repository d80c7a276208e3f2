// The install script appended to the setup program: any bytes are refused with a message or
// read into statements whose control partners and parameters stay within the script.

#include "fuzz/FuzzSupport.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/ScriptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CommandRegistry commands = [] {
        CommandRegistry registry;
        RegisterEngineCommands(registry);
        return registry;
    }();
    try {
        const InstallScript script = ReadInstallScript(std::string_view(reinterpret_cast<const char*>(data), size), commands, "setup");
        FUZZ_CHECK(script.pool.size() == script.statements.size());
        for (int index = 1; index <= script.statementCount(); ++index) {
            const ScriptStatement& statement = script.statement(index);
            FUZZ_CHECK(statement.partner >= 0 && statement.partner <= script.statementCount());
            FUZZ_CHECK(statement.elseStatement >= 0 && statement.elseStatement <= script.statementCount());
            FUZZ_CHECK(GetStatementParam(script.pool, statement.identifier, 0) == statement.identifier);
            if (!statement.disabled && (SameText(statement.command, "If") || SameText(statement.command, "While")))
                FUZZ_CHECK(statement.partner > index);
        }
        script.archiveFileList();
        script.headerIdentifierOf(1);
    } catch (const ScriptReadError&) {
    }
    return 0;
}
