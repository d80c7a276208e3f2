/*
 * Turns a script statement into a program start under a chosen identity and stores the resulting
 * code in a script variable. The command handler expands the parameters into a request and hands
 * it to a worker, whose body picks a route by the user text: elevated, desktop user or logon. The
 * routes differ in the checks they make first, and those that pass end in the same start call.
 * Negative codes report a step that failed before the program ran.
 */
#include "setup/operations/RunProgramAs.h"

#include "platform/win32/LastError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/ProgressVariables.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/MachineAccounts.h"
#include "setup/machine/ProcessToken.h"
#include "setup/operations/ProgramStart.h"
#include "setup/operations/RunProgramCommands.h"

#include <array>
#include <atomic>
#include <memory>

namespace {

constexpr std::string_view ElevatedUser = "$VESK_UACEX$";
constexpr std::string_view DesktopUser = "$VESK_UAC$";
constexpr std::string_view DebugPrivilege = "SeDebugPrivilege";
constexpr int DesktopNotOpened = -7;
constexpr int TokenNotOpened = -8;
constexpr int TokenNotDuplicated = -9;
constexpr int PrivilegesNotRemoved = -10;
constexpr int StartFailed = -11;
constexpr DWORD ErrorLogonFailure = 1326;

// Set through SetRunAsTokenFault and read while a worker body takes the token, hence atomic. 0
// lets each step succeed.
std::atomic<int> tokenFault = 0;

// The start call reports failure as -1, which becomes -11 here; other codes pass unchanged.
int started(int code)
{
    return code == -1 ? StartFailed : code;
}

// Starts the program as a process of the machine; the identity is the machine's business.
int startProgram(const RunAsRequest& request, bool withEnvironment)
{
    const std::u16string block = withEnvironment ? EnvironmentBlock(request.environment) : std::u16string();
    // Only show kind 1 turns the show argument off; 0 and other numbers leave it on.
    const int code = ExecuteProgramWithEnvironment(request.program, request.parameters, request.workingFolder, request.showKind != 1,
        request.wait, block);
    return started(code);
}

// The first "user" row with this name decides, ignoring case; an unknown name counts as not
// enabled. Column 3 holds the flags as decimal text: 513 has the disable bit (2) clear and passes,
// 515 has it set and is refused.
bool enabledLocalUser(std::string_view name)
{
    for (const MetaFile::Row& row : AccountRows()) {
        if (row[0] == "user" && SameText(row[1], name))
            return !(static_cast<DWORD>(ReadDecimalInt64(row[3])) & UF_ACCOUNTDISABLE);
    }
    return false;
}

// The account is checked only for a logon with a password on an NT system; otherwise the start
// goes ahead at once.
int runWithEnvironment(const RunAsRequest& request, bool logon)
{
    if (logon && !request.password.empty() && TheMachine().profile().isNt()) {
        if (!enabledLocalUser(request.user)) {
            // The last error is set by hand, since no system call has failed here.
            SetLastError(ErrorLogonFailure);
            return StartFailed;
        }
    }
    return startProgram(request, true);
}

// The desktop's token, taken with SeDebugPrivilege enabled only while its process is opened.
int takeDesktopToken()
{
    ProcessToken& token = TheMachine().processToken();
    // The earlier state is kept so that a privilege that was already enabled is not switched off
    // afterwards.
    const bool wasEnabled = token.isEnabled(DebugPrivilege);
    if (token.adjust(DebugPrivilege, true) != ERROR_SUCCESS)
        return 0;
    // The outcome is noted first and returned only after the privilege is restored, so a failed
    // open leaves the privilege as it was.
    const bool opened = tokenFault != 1;
    token.adjust(DebugPrivilege, wasEnabled);
    if (!opened)
        return DesktopNotOpened;
    // Steps and their codes in the order they would run: a fault of 3 gives -9, and a value
    // outside 1 to 4 falls through to 1.
    constexpr std::array<std::pair<int, int>, 3> LaterSteps = {{{2, TokenNotOpened}, {3, TokenNotDuplicated}, {4, PrivilegesNotRemoved}}};
    for (const auto& [step, code] : LaterSteps) {
        if (tokenFault == step)
            return code;
    }
    return 1;
}

// Below major version 6, or when the user is not elevated, there is no separate desktop identity
// to switch to, so the program starts plainly.
int runAsDesktopUser(const RunAsRequest& request)
{
    const SystemProfile& profile = TheMachine().profile();
    if (!profile.isNt() || profile.major < 6 || !profile.userElevated)
        return runWithEnvironment(request, false);
    // 0 means the privilege could not be enabled and leads to a plain start; a negative value is
    // the final code; 1 goes on to the start.
    const int token = takeDesktopToken();
    if (token == 0)
        return runWithEnvironment(request, false);
    if (token < 0)
        return token;
    return startProgram(request, true);
}

void runProgramAs(const StatementCall& call)
{
    RunAsRequest request;
    request.program = ExpandPathVariables(call.param(1));
    request.workingFolder = ExpandPathVariables(call.param(2));
    request.parameters = ExpandVariables(call.param(3));
    const std::string show = ExpandVariables(call.param(4));
    request.showKind = IsDecimalInt64(show) ? static_cast<int>(ReadDecimalInt64(show)) : 0;
    request.user = ExpandVariables(call.param(5));
    request.password = ExpandVariables(call.param(6));
    request.domain = ExpandVariables(call.param(7));
    request.wait = TextIsTrue(ExpandVariables(call.param(9)));
    request.environment = ExpandVariables(call.param(10));
    // The body captures this pointer and the request by value, so it depends on nothing in this
    // frame. The initial value is what is reported if the body never stores a code.
    auto code = std::make_shared<int>(StartFailed);
    const WorkerOutcome outcome = RunWorker(
        WorkerKind::RunAs,
        [request, code](WorkerContext&) {
            const ScopedWow64RedirectionOff redirection;
            *code = RunProgramAs(request);
        },
        ReReportProgress);
    // Parameter 8 is not expanded, because it names the variable to write. A cancel outranks
    // whatever code the body stored.
    SetVariable(WithoutEnclosingDollars(call.param(8)), std::to_string(outcome.cancelled ? RunCancelledExitCode : *code), call.command());
}

}

int RunProgramAs(const RunAsRequest& request)
{
    if (request.user == ElevatedUser) {
        const int code = startProgram(request, false);
        // Without waiting, a start that worked gives 0, but a failure still shows: 5 becomes 0,
        // while -11 stays -11.
        return request.wait || code < 0 ? code : 0;
    }
    if (request.user == DesktopUser)
        return runAsDesktopUser(request);
    return runWithEnvironment(request, true);
}

// The lines "A=1" and "B=2" give nine units: three characters and a zero for each, then the
// closing zero.
std::u16string EnvironmentBlock(std::string_view text)
{
    std::u16string block;
    for (const std::string& line : SplitLines(text)) {
        if (line.empty())
            continue;
        block += Utf8ToUtf16(line);
        block += u'\0';
    }
    // The closing zero is added only after at least one line, so text without lines yields a truly
    // empty block.
    if (!block.empty())
        block += u'\0';
    return block;
}

// The value stays in force for later starts until it is set again.
void SetRunAsTokenFault(int step)
{
    tokenFault = step;
}

void RegisterRunProgramAsCommand(CommandRegistry& commands)
{
    commands.add("Run Program As", runProgramAs);
}
