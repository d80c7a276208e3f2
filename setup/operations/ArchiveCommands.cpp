/*
 * Runs the script's archive statements: each expands its numbered parameters, calls the archive
 * wrapper and stores the outcome in the variable a parameter names. Four of them expand everything
 * on the calling thread first and give the worker copies, so the worker body never touches the
 * statement. The body returns an error text, empty for success, which travels back through
 * runMediaWorker to storeResult. Listing calls the wrapper directly. Format and update mode live
 * in the engine state, so a choice made by one compress statement holds for later ones.
 */
#include "setup/operations/ArchiveCommands.h"

#include "setup/base/BooleanText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextReplace.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/ArchiveWrapper.h"

#include <array>
#include <memory>

namespace {

constexpr std::string_view Success = "SUCCESS";
// "Compress 7Zip Archive" choices 0..6.
constexpr std::array<int, 7> FormatChoices = {0, 5, 4, 6, 130, 132, 1};
// Parameters 7, 8 and 9 and the update modes they choose.
constexpr std::array<std::pair<int, int>, 3> UpdateChoices = {{{7, 2}, {8, 0}, {9, 1}}};

std::string pathParam(const StatementCall& call, int n)
{
    return ExpandPathVariables(call.param(n));
}

std::string textParam(const StatementCall& call, int n)
{
    return ExpandVariables(call.param(n));
}

// Expands before splitting, so a variable whose value contains '|' contributes several entries.
// Empty pieces are dropped: "a||b|" gives a and b.
std::vector<std::string> listParam(const StatementCall& call, int n)
{
    std::vector<std::string> entries;
    for (const std::string& entry : SplitAtEvery(ExpandPathVariables(call.param(n)), '|')) {
        if (!entry.empty())
            entries.push_back(entry);
    }
    return entries;
}

// An empty error is the only sign of success, so an operation has to leave a text for every
// failure it wants the script to see.
void storeResult(const StatementCall& call, int n, const std::string& error)
{
    SetVariable(WithoutEnclosingDollars(call.param(n)), error.empty() ? std::string(Success) : error, call.command());
}

// The media workers' progress callback: reports, and answers 0 once the user cancelled.
ArchiveProgress workerProgress(WorkerContext& worker, bool withName)
{
    // Holds the worker by reference, so the callback must not be used after the worker's body has
    // returned.
    return [&worker, withName](const std::string& item, std::uint64_t done, std::uint64_t total) {
        worker.report(ArchiveProgressText(item, done, total, withName), 0, 100, ArchiveProgressPercent(done, total));
        // Checked only when progress is reported, so a cancel takes effect at the next report.
        const bool stop = worker.abandoned() || worker.terminateRequested() || TextIsTrue(Variables().GetItem("VESK_thCancelled"));
        return stop ? 0 : 1;
    };
}

// Runs `body` in a media worker of `kind` with redirection off; the error text it left, or the
// stop code when the worker was abandoned.
std::string runMediaWorker(WorkerKind kind, const std::function<std::string(WorkerContext&)>& body)
{
    // Shared with the worker's lambda, because an abandoned worker may still write its text after
    // this function has returned.
    auto error = std::make_shared<std::string>();
    const WorkerOutcome outcome = RunWorker(kind, [error, body](WorkerContext& worker) {
        const ScopedWow64RedirectionOff redirection;
        *error = body(worker);
    });
    // After an abandoned run the shared text is not read, as the worker may still be writing it.
    return outcome.abandoned ? ArchiveErrorText(255) : *error;
}

void extractArchive(const StatementCall& call)
{
    const std::string archive = pathParam(call, 1);
    const std::string destination = pathParam(call, 2);
    const std::string password = textParam(call, 4);
    const bool overwrite = TextIsTrue(textParam(call, 5));
    const bool withPaths = TextIsTrue(textParam(call, 6));
    storeResult(call, 3, runMediaWorker(WorkerKind::DirectExtractMedia, [=](WorkerContext& worker) {
        std::string error;
        CreateDirectoryTree(destination);
        // Paths come before overwrite here, the reverse of parameters 5 and 6; both are bool, so a
        // swap would compile. The null list means every member.
        ExtractArchiveFiles(archive, password, destination, withPaths, overwrite, error, nullptr, workerProgress(worker, true));
        return error;
    }));
}

void testArchive(const StatementCall& call)
{
    const std::string archive = pathParam(call, 1);
    const std::string password = textParam(call, 2);
    storeResult(call, 3, runMediaWorker(WorkerKind::DirectExtractMedia, [=](WorkerContext& worker) {
        std::string error;
        TestArchiveFile(archive, password, error, workerProgress(worker, true));
        return error;
    }));
}

void compressArchive(const StatementCall& call)
{
    EngineState& state = TheEngineState();
    const std::string choice = textParam(call, 5);
    // Only a single digit 0 to 6 changes the format, "3" choosing 6; other text keeps the one set
    // before.
    if (choice.size() == 1 && choice[0] >= '0' && choice[0] <= '6')
        state.archiveFormat = FormatChoices[static_cast<std::size_t>(choice[0] - '0')];
    // The last true parameter wins: with 7 and 9 both true the mode becomes 2, then 1. With none
    // true the earlier mode stays.
    for (const auto& [n, mode] : UpdateChoices) {
        if (TextIsTrue(textParam(call, n)))
            state.archiveUpdateMode = mode;
    }
    const std::string archive = pathParam(call, 1);
    const std::string password = textParam(call, 2);
    const std::string switches = textParam(call, 6);
    const int format = state.archiveFormat;
    const int updateMode = state.archiveUpdateMode;
    std::vector<std::string> first = listParam(call, 3);
    std::vector<std::string> second = listParam(call, 4);
    storeResult(call, 10, runMediaWorker(WorkerKind::DirectCompressMedia, [=](WorkerContext& worker) mutable {
        std::string error;
        // Parameter 4's list goes in ahead of parameter 3's; they share a type, so the compiler
        // would not notice an exchange.
        CompressArchive(archive, password, switches, format, updateMode, error, &second, &first, workerProgress(worker, true));
        return error;
    }));
}

void deleteFromArchive(const StatementCall& call)
{
    const std::string archive = pathParam(call, 1);
    const std::string password = textParam(call, 2);
    std::vector<std::string> files = listParam(call, 3);
    storeResult(call, 4, runMediaWorker(WorkerKind::DirectDeleteMedia, [=](WorkerContext& worker) mutable {
        std::string error;
        DeleteArchiveFiles(archive, password, error, &files, workerProgress(worker, false));
        return error;
    }));
}

void listArchive(const StatementCall& call)
{
    std::vector<std::string> names;
    std::string error;
    ListArchiveFiles(pathParam(call, 1), textParam(call, 2), error, &names, nullptr, nullptr, nullptr, nullptr);
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : "$NEWLINE$") + name;
    // The names are stored even when listing failed, so the script has to look at parameter 4's
    // variable to tell an empty archive from an error.
    SetVariable(WithoutEnclosingDollars(call.param(3)), joined, call.command());
    storeResult(call, 4, error);
}

}

std::int64_t ArchiveProgressPercent(std::uint64_t done, std::uint64_t total)
{
    if (total == 0)
        return 100;
    // Of 200, 0 shows 1, 50 shows 26 and 199 already shows 100; the cap keeps 200 from showing
    // 101.
    return std::min<std::int64_t>(static_cast<std::int64_t>(done * 100 / total) + 1, 100);
}

std::string ArchiveProgressText(const std::string& item, std::uint64_t done, std::uint64_t total, bool withName)
{
    const std::string percent = std::to_string(ArchiveProgressPercent(done, total)) + UiText(UiTextLine::PercentComplete);
    // Slashes are turned first so that "docs/a.txt" is cut down to "a.txt".
    return withName ? ExtractFileName(ReplaceAll(item, "/", "\\")) + ", " + percent : percent;
}

void RegisterArchiveCommands(CommandRegistry& commands)
{
    commands.add("Extract 7Zip Archive", extractArchive);
    commands.add("Test 7Zip Archive", testArchive);
    commands.add("Compress 7Zip Archive", compressArchive);
    commands.add("Delete 7Zip Archive", deleteFromArchive);
    commands.add("List 7Zip Archive", listArchive);
}
