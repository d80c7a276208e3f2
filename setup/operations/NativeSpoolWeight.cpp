/*
 * Gives a delayed action its weight in progress units and adds the same figure to the spool's
 * total. Actions that copy files weigh the bytes found on disk, one unit a byte, while others take
 * a fixed figure from a table. The weight is stored beside the action, so the delayed pass can
 * move its bar by the amount that went into the total.
 */
#include "setup/operations/NativeSpoolWeight.h"

#include "setup/base/BooleanText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/NativeCommands.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/machine/MachineBatch.h"
#include "setup/operations/ArchiveFileList.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeFileActions.h"

#include <array>

namespace {

struct ActionWeight {
    std::string_view name;
    std::int64_t units;
};

// On the same scale as copied bytes: a Create Folder counts as much as copying 1024 bytes.
constexpr std::array<ActionWeight, 11> FixedWeights = {{{"Write Registry", 512}, {"Control Service", 2097152}, {"Configure Service", 10240},
    {"Configure Service Failure", 25600}, {"Create Shortcut", 10240}, {"Create File Type", 5120}, {"Create Folder", 1024},
    {"Delete Files", 102400}, {"Set Environment", 1024}, {"Edit INI File", 10240}, {"Create ODBC DSN", 5120}}};

// The sizes of the files under source folder + mask, as the action would list them now.
std::int64_t localFilesWeight(const NativeActionRecord& record)
{
    // With redirection off, a path under System32 is measured there and not in SysWOW64.
    const ScopedWow64RedirectionOff redirection;
    std::int64_t total = 0;
    for (const std::string& file : FindFiles(IncludeTrailingBackslash(record.field(0)) + record.field(1), TextIsTrue(record.field(4))))
        total += static_cast<std::int64_t>(GetFileSize64(file));
    return total;
}

std::int64_t archiveBlockWeight(const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const MachineBatch batch;
    std::int64_t total = 0;
    for (const ArchiveMember& member : ArchiveFileBlock(TheEngineState().script.archiveFileList(), record.field(0)))
        total += static_cast<std::int64_t>(GetFileSize64(ArchiveMemberSource(member.path)));
    return total;
}

}

std::int64_t NativeSpoolWeightOf(std::string_view name, const NativeActionRecord& record)
{
    for (const ActionWeight& weight : FixedWeights) {
        if (SameText(name, weight.name))
            return weight.units;
    }
    if (SameText(name, "Copy/Move Local Files"))
        return localFilesWeight(record);
    if (IsInstallingNativeCommand(name))
        return archiveBlockWeight(record);
    // An action outside these groups is still spooled, but adds nothing to the bar's maximum.
    return 0;
}

void SpoolNativeAction(std::string_view name, int statementIndex, const std::string& record)
{
    EngineState& state = TheEngineState();
    // Weighed once, here: a Create Folder (1024) and then a Write Registry (512) raise the total
    // by 1536, whatever happens to the files later.
    const std::int64_t weight = NativeSpoolWeightOf(name, NativeActionRecord::fromText(record));
    state.nativeSpool.append({std::string(name), std::to_string(statementIndex), record, state.scriptBitness, weight});
    state.nativeSpoolWeight += weight;
}
