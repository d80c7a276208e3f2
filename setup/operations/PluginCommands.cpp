/*
 * Runs a script's plug-in command. The handler registered at the bottom resolves the library's
 * path, turns the visible variables and the statement's parameters into comma text and makes the
 * call inside a worker. The wide entry point is tried first and the ANSI one only when that gives
 * 0. The answer comes back in a shared string, and the calling thread writes it to the variables
 * after RunWorker has returned. Progress calls of either kind end in one reporter, which finds its
 * worker through CurrentWorker.
 */
#include "setup/operations/PluginCommands.h"

#include "setup/base/BooleanText.h"
#include "setup/base/CodePage.h"
#include "setup/base/CommaText.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/HiddenVariables.h"
#include "setup/engine/InstallScript.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/operations/PluginCall.h"

#include <memory>
#include <optional>

namespace {

// Reports and answers 0 once the user cancelled.
std::int32_t reportPluginProgress(std::int32_t percent, const std::string& message)
{
    // The callback's signature carries no context, so the worker has to be looked up. Without one
    // the message is dropped and 1 lets the plug-in go on.
    WorkerContext* worker = CurrentWorker();
    if (!worker)
        return 1;
    worker->report(message, 0, 100, percent);
    const bool cancelled = worker->abandoned() || TextIsTrue(Variables().GetItem("VESK_thCancelled"));
    return cancelled ? 0 : 1;
}

std::int32_t wideProgress(std::int32_t percent, const char16_t* message)
{
    return reportPluginProgress(percent, message ? Utf16ToUtf8(message) : std::string());
}

std::int32_t ansiProgress(std::int32_t percent, const char* message)
{
    return reportPluginProgress(percent, message ? CodePageToText(message, TheMachine().profile().ansiCodePage) : std::string());
}

// The statement's parameters, expanded and joined by commas, with their blanks protected.
std::string parameterText(const StatementCall& call)
{
    // The pool list that starts with the statement's identifier serves only to count the
    // parameters; their texts come from call.param under the same index. A list {id, x, y} gives
    // parameters 1 and 2, joined as "x,y". No matching list gives an empty text.
    std::string parameters;
    for (const std::vector<std::string>& list : call.script().pool) {
        if (list.empty() || list.front() != call.statement().identifier)
            continue;
        for (std::size_t n = 1; n < list.size(); ++n)
            parameters += (n > 1 ? "," : "") + ExpandVariables(call.param(static_cast<int>(n)));
        break;
    }
    return QuoteSpacedCommaText(parameters);
}

// A library named without a folder lies beside the setup.
std::string libraryPath(const std::string& library)
{
    const std::string path = ExpandPathVariables(library);
    // Any backslash or colon keeps the path as it is, so "sub\x.dll" is not put below EXEDIR while
    // "x.dll" is.
    return path.find_first_of("\\:") == std::string::npos ? IncludeTrailingBackslash(GetVariable("EXEDIR")) + path : path;
}

bool needsNativeSystemFolder(const std::string& library)
{
    // True below version 6.1: 5.2 and 6.0 qualify, 6.1 does not.
    const SystemProfile& profile = TheMachine().profile();
    return SameText(ExtractFileName(library), "mMSIExec.dll") && (profile.major < 6 || (profile.major == 6 && profile.minor < 1));
}

void runPluginCommand(const StatementCall& call, const std::string& library)
{
    const std::string path = libraryPath(library);
    const std::string variables = WriteCommaText(VisibleVariablePairs());
    const std::string parameters = parameterText(call);
    const std::int32_t window = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(TheEngineState().ownerWindow));
    // The worker's lambda copies what it captures, so the result travels through a shared pointer
    // that both sides keep alive.
    auto result = std::make_shared<std::string>();
    try {
        RunWorker(WorkerKind::ScriptThread, [=](WorkerContext&) {
            // Declared outside the condition so that, once set, it lasts through both calls below.
            std::optional<ScopedWow64RedirectionOff> redirection;
            if (needsNativeSystemFolder(path))
                redirection.emplace();
            std::int32_t& data = TheEngineState().pluginData;
            // Only 0 followed by -1 hands the variables back unchanged. A -1 from the wide call
            // skips the ANSI one and leaves the result empty, which ABORTONERROR then turns into
            // an error.
            if (CallPluginWide(window, path, variables, parameters, wideProgress, &data, *result) == 0
                && CallPluginAnsi(window, path, variables, parameters, ansiProgress, &data, *result) == -1)
                *result = variables;
        });
    } catch (const PluginOverrun& overrun) {
        WriteSetupLogItem(6, overrun.what());
        throw SetupError(overrun.what());
    }
    if (result->empty() && TextIsTrue(GetVariable("ABORTONERROR")))
        throw SetupError("The plug-in command " + call.command() + " answered nothing");
    const std::vector<std::string> pairs = ReadCommaText(*result);
    // A last name without a value is ignored: three items set one variable.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        SetVariable(pairs[i], pairs[i + 1], call.command());
}

}

void RegisterPluginCommands(CommandRegistry& commands)
{
    commands.setPluginHandler(runPluginCommand);
}
