/*
 * Answers questions about software updates and about computers over WMI from text tables under the
 * machine's root folder, and offers the answers to scripts as four commands. A command expands its
 * inputs, calls one of the public functions and stores a single text in the variable the script
 * named. Both WMI functions go through one lookup that yields a process table, where no table
 * means that the computer does not answer. The two hotfix commands and the computer check do their
 * query on a worker, while starting a remote program runs directly in the command.
 */
#include "setup/operations/RemoteQueries.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/machine/ComputerSettings.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/MachineError.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SoftwareType = "Software";
constexpr std::string_view ServerUnavailable = "The RPC server is unavailable.";
constexpr DWORD FirstRemoteProcessId = 60000;
// wbemConnectFlagUseMaxWait: a connection answers within two minutes, made or not.
constexpr std::int64_t LocatorLongestWaitMs = 120000;

// The queries index row[0] to row[2] with no size check of their own, so a row needs exactly three
// fields. The flag is compared with regard to case: "true" does not pass.
bool validUpdateRow(const MetaFile::Row& row)
{
    return row.size() == 3 && (row[0] == "TRUE" || row[0] == "FALSE");
}

MetaFile::Rows updateRows()
{
    return MetaFile(TheMachine().root() / "meta" / "updates.txt", validUpdateRow).read();
}

std::string_view withoutBackslashes(std::string_view computer)
{
    if (computer.starts_with("\\\\"))
        computer.remove_prefix(2);
    return computer;
}

bool isThisComputer(std::string_view computer)
{
    // Stripping comes first, so "\\." and "\\NAME" are recognised just like "." and "NAME"; an
    // empty name also means this computer.
    const std::string_view name = withoutBackslashes(computer);
    return name.empty() || name == "." || SameText(name, TheMachine().profile().machineName);
}

// A remote computer's folder; a name is compared with the folders that exist, never a path.
std::optional<fs::path> remoteFolder(std::string_view computer)
{
    const std::string_view name = withoutBackslashes(computer);
    for (const fs::directory_entry& entry : Machine::listHostFolder(TheMachine().root() / "remote")) {
        if (entry.is_directory() && SameText(entry.path().filename().string(), name))
            return entry.path();
    }
    return std::nullopt;
}

// The process table of the computer that answers WMI.
std::optional<MetaFile> processTableOf(std::string_view computer)
{
    if (isThisComputer(computer))
        return TheMachine().profile().wmi ? std::optional<MetaFile>(TheMachine().processes().file()) : std::nullopt;
    const std::optional<fs::path> folder = remoteFolder(computer);
    if (!folder)
        return std::nullopt;
    try {
        if (!ReadComputerSettings(*folder).wmi)
            return std::nullopt;
    } catch (const MachineError&) {
        // Settings that cannot be read count as no answer, so callers have a single failure to
        // handle.
        return std::nullopt;
    }
    // Four fields match the row RemoteRunProgram appends: id, command line, user and an empty last
    // field.
    return MetaFile(*folder / "processes.txt", [](const MetaFile::Row& row) { return row.size() == 4; });
}

void storeWords(const StatementCall& call, int n, const std::string& value)
{
    SetVariable(WithoutEnclosingDollars(call.param(n)), value, call.command());
}

void findAllHotfixes(const StatementCall& call)
{
    auto titles = std::make_shared<std::vector<std::string>>();
    RunWorker(WorkerKind::FindAllHotfixesThread, [titles](WorkerContext&) { *titles = ListPendingUpdates(); });
    std::string joined;
    // Titles "A" and "B" give "A|B"; with nothing pending the variable becomes empty.
    for (const std::string& title : *titles)
        joined += (joined.empty() ? "" : "|") + title;
    storeWords(call, 1, joined);
}

void isHotfixInstalled(const StatementCall& call)
{
    const std::string title = ExpandVariables(call.param(1));
    auto installed = std::make_shared<bool>(false);
    RunWorker(WorkerKind::FindAllHotfixesThread, [=](WorkerContext&) { *installed = IsHotfixInstalled(title); });
    storeWords(call, 2, BoolToText(*installed));
}

// A worker given up (a cancel, or p2 seconds passed) answers FALSE.
void checkComputer(const StatementCall& call)
{
    const std::string computer = ExpandVariables(call.param(1));
    const std::string seconds = ExpandVariables(call.param(2));
    // None, or none above 0: no limit.
    const std::int64_t limitSeconds = seconds.empty() ? 0 : std::clamp<std::int64_t>(ReadDecimalInt64(seconds), 0, INT32_MAX);
    // The worker holds its own share of the answer, so one that was given up can still write to it
    // after this function has returned.
    auto answer = std::make_shared<bool>(false);
    // The clamp keeps the product within 64 bits: "30" gives 30000 ms, and "-5" becomes 0, which
    // means no limit.
    const WorkerOutcome outcome = RunWorkerWithin(WorkerKind::RdpThread, [=](WorkerContext&) { *answer = CanConnectWmi(computer); }, limitSeconds * 1000);
    // The outcome is tested first, so the answer is not read while an abandoned worker may still
    // be writing it.
    storeWords(call, 3, BoolToText(!outcome.abandoned && *answer));
}

void remoteRunProgram(const StatementCall& call)
{
    const std::string error = RemoteRunProgram(ExpandVariables(call.param(1)), ExpandVariables(call.param(2)), ExpandVariables(call.param(3)),
        ExpandVariables(call.param(4)));
    storeWords(call, 5, error);
}

}

// An empty text is found in every title, so any installed software update then gives true. A list
// that cannot be read gives false.
bool IsHotfixInstalled(std::string_view text)
{
    try {
        for (const MetaFile::Row& row : updateRows()) {
            if (row[0] == "TRUE" && row[1] == SoftwareType && row[2].find(text) != std::string::npos)
                return true;
        }
    } catch (const MachineError&) {
    }
    return false;
}

std::vector<std::string> ListPendingUpdates()
{
    std::vector<std::string> titles;
    try {
        for (const MetaFile::Row& row : updateRows()) {
            if (row[0] == "FALSE" && row[1] == SoftwareType)
                titles.push_back(row[2]);
        }
    } catch (const MachineError&) {
    }
    return titles;
}

bool CanConnectWmi(std::string_view computer)
{
    if (processTableOf(computer))
        return true;
    // The wait blocks the calling thread, which is why a shorter limit needs the call to run on a
    // worker.
    WaitOnEngineClock(LocatorLongestWaitMs);
    return false;
}

std::string RemoteRunProgram(std::string_view commandLine, std::string_view computer, std::string_view user, std::string_view)
{
    const std::optional<MetaFile> table = processTableOf(computer);
    if (!table)
        return std::string(ServerUnavailable);
    const std::string owner = user.empty() ? TheMachine().profile().userName : std::string(user);
    table->update([&](MetaFile::Rows& rows) {
        // The new id is one above the highest decimal id, but at least 60000: ids 4 and 60010 give
        // 60011, while 4 alone gives 60000. It is chosen inside the update, from the same rows the
        // new one joins.
        DWORD id = FirstRemoteProcessId;
        for (const MetaFile::Row& row : rows) {
            if (IsDecimalInt64(row[0]))
                id = std::max<DWORD>(id, static_cast<DWORD>(ReadDecimalInt64(row[0])) + 1);
        }
        rows.push_back({std::to_string(id), std::string(commandLine), owner, ""});
        return true;
    });
    return {};
}

void RegisterRemoteQueryCommands(CommandRegistry& commands)
{
    commands.add("Find All Hotfixes", findAllHotfixes);
    commands.add("Is Hotfix Installed", isHotfixInstalled);
    commands.add("Check Computer", checkComputer);
    commands.add("Remote Run Program", remoteRunProgram);
}
