#include "setup/engine/NativeCommands.h"

#include "setup/base/BooleanText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextReplace.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"

#include <optional>

namespace {

constexpr std::array<std::string_view, 4> InstallingCommandNames = {"Install Files", "Install Assembly", "Install Service", "Install ODBC Driver"};

// The statement's parameters as the head fields read them.
class HeadParams {
public:
    explicit HeadParams(const StatementCall& call) : call_(call) { }

    std::string expand(int n) const { return ExpandVariables(call_.param(n)); }
    // The part before the first "|", expanded and then read as a path.
    std::string expandThenPath(int n) const { return ExpandPathVariables(ExpandVariables(before(n))); }
    std::string before(int n) const { return SplitAtFirst(call_.param(n)).before; }
    // The flag after the first "|"; `whenEmpty` when there is none.
    std::string flag(int n, std::string_view whenEmpty) const
    {
        const std::string after = SplitAtFirst(call_.param(n)).after;
        return after.empty() ? std::string(whenEmpty) : after;
    }

private:
    const StatementCall& call_;
};

// The failure command of "Configure Service Failure": the program quoted, then its
// arguments; an empty program or "[~]" stays as it is.
std::string failureCommand(const HeadParams& params)
{
    const std::string program = params.expand(10);
    if (program.empty() || SameText(program, "[~]"))
        return program;
    return "\"" + program + "\" " + params.expand(11);
}

std::optional<std::vector<std::string>> headOf(const StatementCall& call, const std::string& headerIdentifier)
{
    const HeadParams p(call);
    const std::string& command = call.command();
    if (SameText(command, "Install Service"))
        return std::vector<std::string>{headerIdentifier, p.expand(4), p.expand(5), p.expand(6), p.expand(9), ReplaceAll(p.expand(10), "~", "$NULL$")};
    if (IsInstallingNativeCommand(command))
        return std::vector<std::string>{headerIdentifier};
    if (SameText(command, "Control Service") || SameText(command, "Configure Service"))
        return std::vector<std::string>{p.expand(1)};
    if (SameText(command, "Configure Service Failure"))
        return std::vector<std::string>{p.expand(1), p.expand(9), failureCommand(p)};
    if (SameText(command, "Create Shortcut"))
        return std::vector<std::string>{p.expand(2), p.expand(4), p.expandThenPath(3), p.expandThenPath(1), ExpandPathVariables(p.expand(5)),
            ExpandPathVariables(p.before(6))};
    if (SameText(command, "Create File Type"))
        return std::vector<std::string>{p.expandThenPath(1), p.expandThenPath(2), p.expandThenPath(3), p.expandThenPath(4), p.expandThenPath(5),
            p.flag(1, "FALSE"), p.flag(2, "FALSE"), p.flag(3, "TRUE"), p.flag(4, "FALSE"), p.flag(5, "FALSE")};
    return std::nullopt;
}

}

bool IsInstallingNativeCommand(std::string_view command)
{
    for (std::string_view name : InstallingCommandNames) {
        if (SameText(command, name))
            return true;
    }
    return false;
}

void DeclareNativeCommands(CommandRegistry& commands)
{
    for (std::string_view name : NativeCommandNames)
        commands.declare(name);
}

void RunNativeHeaderStep(const StatementCall& call)
{
    if (!TextIsTrueWord(GetVariable("NATIVE_ENGINE")))
        return;
    std::string identifier;
    if (IsInstallingNativeCommand(call.command())) {
        identifier = call.script().headerIdentifierOf(call.index());
        if (identifier.empty())
            throw HeadersMissing();
    }
    if (std::optional<std::vector<std::string>> head = headOf(call, identifier))
        TheEngineState().nativeRecordHead = std::move(*head);
}
