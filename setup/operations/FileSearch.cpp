#include "setup/operations/FileSearch.h"

#include "setup/base/BooleanText.h"
#include "setup/base/PathText.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/FileApi.h"

#include <atomic>
#include <memory>

namespace {

constexpr unsigned BarPositions = 101;

std::atomic<unsigned> barCounter = 0;

class TreeWalk {
public:
    TreeWalk(bool recurse, bool includeFolders, WorkerContext* worker) : recurse_(recurse), includeFolders_(includeFolders), worker_(worker) { }

    void walk(std::string_view searchPath)
    {
        if (worker_)
            worker_->report("$IGNORE$", 0, 100, static_cast<std::int64_t>((barCounter.fetch_add(1) + 1) % BarPositions));
        const std::string folder = IncludeTrailingBackslash(ExtractFilePath(searchPath));
        const std::string mask = ExtractFileName(searchPath);
        const auto entries = FindEntries(folder + "*.*");
        if (!entries)
            return;
        for (const FindData& entry : *entries) {
            if (!(entry.attributes & FILE_ATTRIBUTE_DIRECTORY))
                continue;
            if (recurse_)
                walk(folder + entry.name + "\\" + mask);
            if (stopped())
                return;
            if (includeFolders_)
                found_.push_back(folder + entry.name);
        }
        const auto matching = FindEntries(std::string(searchPath));
        if (!matching)
            return;
        for (const FindData& entry : *matching) {
            if (entry.attributes & FILE_ATTRIBUTE_DIRECTORY)
                continue;
            const std::string path = folder + entry.name;
            if (worker_)
                worker_->report(path, 0, 100, -1);
            found_.push_back(path);
            if (stopped())
                return;
        }
    }

    std::vector<std::string> take() { return std::move(found_); }

private:
    bool stopped() const { return worker_ && (worker_->terminateRequested() || worker_->abandoned()); }

    bool recurse_;
    bool includeFolders_;
    WorkerContext* worker_;
    std::vector<std::string> found_;
};

void findAllFiles(const StatementCall& call)
{
    const std::string searchPath = ExpandPathVariables(call.param(1));
    const bool recurse = TextIsTrue(ExpandVariables(call.param(2)));
    const bool includeFolders = TextIsTrue(ExpandVariables(call.param(3)));
    auto found = std::make_shared<std::vector<std::string>>();
    RunWorker(WorkerKind::FindAllFilesThread, [=](WorkerContext&) {
        const ScopedWow64RedirectionOff redirection;
        *found = FindAllFiles(searchPath, recurse, includeFolders);
    });
    std::string joined;
    for (const std::string& path : *found)
        joined += (joined.empty() ? "" : "|") + path;
    SetVariable(WithoutEnclosingDollars(call.param(4)), joined, call.command());
}

}

std::vector<std::string> FindAllFiles(std::string_view searchPath, bool recurse, bool includeFolders)
{
    TreeWalk walk(recurse, includeFolders, CurrentWorker());
    walk.walk(searchPath);
    return walk.take();
}

std::vector<std::string> ListFolderTree(std::string_view searchPath, bool recurse, bool includeFolders)
{
    TreeWalk walk(recurse, includeFolders, nullptr);
    walk.walk(searchPath);
    return walk.take();
}

void RegisterFileSearchCommands(CommandRegistry& commands)
{
    commands.add("Find All Files", findAllFiles);
}

void ResetFileSearchCounter()
{
    barCounter = 0;
}
