/*
 * Builds the settings for a script run from a statement's parameters, then tries to run the text.
 * Since the control cannot be created, each run ends in an AutomationError, raised from prepare
 * whichever path reaches it.
 */
#include "setup/operations/ScriptControl.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"

namespace {

constexpr std::string_view NoScriptControl = "The script control is not available";

// Empty text counts as 0, which the callers treat as a choice of its own: JavaScript for parameter
// 1, no time-out for parameter 2.
std::int64_t numberParam(const StatementCall& call, int n)
{
    const std::string text = ExpandVariables(call.param(n));
    return text.empty() ? 0 : ReadDecimalInt64(text);
}

void runScript(const StatementCall& call)
{
    ScriptExecutor executor = ScriptExecutorOf(call);
    // An interactive run already raises the error here; a silent one skips this and raises it in
    // executeStatement.
    if (!TheEngineState().silentRun)
        executor.prepare(reinterpret_cast<std::intptr_t>(TheEngineState().ownerWindow));
    executor.setScriptBody({});
    executor.executeStatement(ExpandVariables(call.param(7)));
}

}

ScriptExecutor ScriptExecutorOf(const StatementCall& call)
{
    ScriptExecutor executor;
    executor.setLanguage(numberParam(call, 1) != 0 ? ScriptLanguage::VBScript : ScriptLanguage::JavaScript);
    const std::int64_t timeOut = numberParam(call, 2);
    // 0 becomes -1, the executor's value for no limit; 5000 stays 5000.
    executor.timeOut = timeOut == 0 ? -1 : static_cast<std::int32_t>(timeOut);
    executor.useSafeSubset = TextIsTrue(ExpandVariables(call.param(3)));
    const bool interactive = !TheEngineState().silentRun;
    // Parameter 4 allows the user interface even in a silent run, while parameter 5 counts only in
    // an interactive one.
    executor.allowUi = TextIsTrue(ExpandVariables(call.param(4))) || (TextIsTrue(ExpandVariables(call.param(5))) && interactive);
    return executor;
}

// Keeps the language text in step with the language. Choosing Custom leaves the old text, as there
// is no fixed name for it.
void ScriptExecutor::setLanguage(ScriptLanguage language)
{
    if (language == language_)
        return;
    language_ = language;
    if (language == ScriptLanguage::VBScript)
        languageText_ = "VBSCRIPT";
    else if (language == ScriptLanguage::JavaScript)
        languageText_ = "JAVASCRIPT";
}

// The text is kept as written and only its upper-case form is matched: "vbscript" stays in lower
// case but selects VBScript.
void ScriptExecutor::setLanguageText(std::string_view text)
{
    if (text == languageText_)
        return;
    languageText_ = text;
    const std::string upper = UpperCase(text);
    language_ = upper == "VBSCRIPT" ? ScriptLanguage::VBScript : upper == "JAVASCRIPT" ? ScriptLanguage::JavaScript : ScriptLanguage::Custom;
}

void ScriptExecutor::setScriptBody(std::vector<std::string> lines)
{
    scriptBody_ = std::move(lines);
}

void ScriptExecutor::prepare(std::intptr_t)
{
    throw AutomationError(std::string(NoScriptControl));
}

void ScriptExecutor::executeStatement(std::string_view)
{
    prepare(0);
}

void RegisterScriptControlCommand(CommandRegistry& commands)
{
    commands.add("Run Script", runScript);
}
