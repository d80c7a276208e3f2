#include "setup/operations/GamesExplorer.h"

#include "setup/base/BooleanText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/Workers.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/MetaFile.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

constexpr std::string_view HelperPlaceholder = "gameux helper\r\n";
constexpr int AllUsers = 3;
constexpr int CurrentUser = 2;

std::mutex helperMutex;
std::string helperPath;
bool helperExtracted = false;

MetaFile games()
{
    return MetaFile(TheMachine().root() / "meta" / "games.txt", [](const MetaFile::Row& row) { return row.size() == 3; });
}

// The helper "loads" when it was written, is still there and the machine has a Games Explorer.
bool helperLoads()
{
    std::string path;
    {
        const std::scoped_lock lock(helperMutex);
        path = helperPath;
    }
    return !path.empty() && TheMachine().profile().gamesExplorer && IsExistingFile(path);
}

// Runs the job in a `TGameUX` worker and waits for it.
std::uint32_t runGameUx(const std::function<std::uint32_t()>& job)
{
    auto result = std::make_shared<std::uint32_t>(GameExplorerUnavailable);
    RunWorker(WorkerKind::GameUX, [job, result](WorkerContext&) { *result = helperLoads() ? job() : GameExplorerUnavailable; });
    return *result;
}

void createGamesExplorer(const StatementCall& call)
{
    const ScopedWow64RedirectionOff redirection;
    ExtractGameUxHelper(ExpandPathVariables("$SUPPORTDIR$"));
    const int scope = TextIsWord(ExpandVariables("$ALLUSERS$"), "TRUE") ? AllUsers : CurrentUser;
    InstallGameExplorerEntry(ExpandPathVariables(call.param(1)), ExpandPathVariables(call.param(2)), scope);
}

void deleteGamesExplorer(const StatementCall& call)
{
    const ScopedWow64RedirectionOff redirection;
    ExtractGameUxHelper(ExpandPathVariables("$SUPPORTDIR$"));
    UninstallGameExplorerEntry(ExpandPathVariables(call.param(1)));
}

}

bool ExtractGameUxHelper(std::string_view folder)
{
    std::string path;
    {
        const std::scoped_lock lock(helperMutex);
        if (helperExtracted)
            return false;
        helperExtracted = true;
        helperPath = IncludeTrailingBackslash(folder) + "gameux.dll";
        path = helperPath;
    }
    return WriteFileContents(path, HelperPlaceholder);
}

std::uint32_t InstallGameExplorerEntry(std::string_view binaryPath, std::string_view installFolder, int scope)
{
    const std::string binary(binaryPath);
    const std::string folder(installFolder);
    return runGameUx([=] {
        games().update([&](MetaFile::Rows& rows) {
            std::erase_if(rows, [&](const MetaFile::Row& row) { return SameText(row[0], binary); });
            rows.push_back({binary, folder, std::to_string(scope)});
            return true;
        });
        return 0u;
    });
}

std::uint32_t UninstallGameExplorerEntry(std::string_view binaryPath)
{
    const std::string binary(binaryPath);
    return runGameUx([=] {
        games().update([&](MetaFile::Rows& rows) { return std::erase_if(rows, [&](const MetaFile::Row& row) { return SameText(row[0], binary); }) > 0; });
        return 0u;
    });
}

void ResetGameUxHelper()
{
    const std::scoped_lock lock(helperMutex);
    helperPath.clear();
    helperExtracted = false;
}

void RegisterGamesExplorerCommands(CommandRegistry& commands)
{
    commands.add("Create Games Explorer", createGamesExplorer);
    commands.add("Delete Games Explorer", deleteGamesExplorer);
}
