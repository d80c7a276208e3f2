/*
 * Keeps restore points as rows of a text file under the machine's meta folder and numbers them.
 * The command handler either begins a point and stores its number or a status name in a variable,
 * or ends a numbered point and removes it on request. Begin, end and remove each start by setting
 * one shared status from the machine's profile. The error name is looked up from that status, so
 * it has to be read before another call replaces it.
 */
#include "setup/operations/SystemRestore.h"

#include "setup/base/BooleanText.h"
#include "setup/base/CodePage.h"
#include "setup/base/DecimalText.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/MetaFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>

namespace {

constexpr std::uint32_t ServiceDisabled = 1058;
constexpr std::uint32_t InvalidSequence = 13;
constexpr std::size_t DescriptionBytes = 63;
// Type indexes 0-3 of the command.
constexpr std::array<std::uint32_t, 4> PointTypes = {0, 12, 1, 10};

std::atomic<std::uint32_t> lastStatus = 0;

// Success has an empty name here, and a status without an entry reads as "UNKNOWN".
const std::map<std::uint32_t, std::string_view> StatusNames = {{0, ""}, {10, "SAFEMODE"}, {13, "SEQUENCE"}, {80, "FILERENAME"},
    {112, "DISKFULL"}, {1058, "DISABLED"}, {1359, "INTERNAL"}, {1460, "TIMEOUT"}, {RestorePointUnavailable, "UNINSTALLED"}};

MetaFile restorePoints()
{
    // The check accepts only rows of four fields with a decimal number first and a known state
    // third; the reads of row[0] and the write to row[2] below rely on that shape.
    return MetaFile(TheMachine().root() / "meta" / "restore-points.txt",
        [](const MetaFile::Row& row) { return row.size() == 4 && IsDecimalInt64(row[0]) && (row[2] == "OPEN" || row[2] == "ENDED"); });
}

// The status a call on this machine starts with; 0 when System Restore answers.
std::uint32_t availability()
{
    switch (TheMachine().profile().systemRestore) {
    case SystemRestoreState::Enabled:
        return 0;
    case SystemRestoreState::Disabled:
        return ServiceDisabled;
    case SystemRestoreState::Missing:
        break;
    }
    return RestorePointUnavailable;
}

// The description as the record holds it: ANSI, cut to fit with its terminating NUL.
std::string recordedDescription(std::string_view description)
{
    const int codePage = TheMachine().profile().ansiCodePage;
    std::string ansi = TextToCodePage(description, codePage);
    // The limit counts code-page bytes, so the cut is made between the two conversions. A
    // description of 70 ANSI bytes keeps its first 63; a shorter one is unchanged.
    ansi.resize(std::min(ansi.size(), DescriptionBytes));
    return CodePageToText(ansi, codePage);
}

// Runs `change` at most once, inside the file's update, on the row whose first field is exactly
// the decimal text of `sequence`. The iterator belongs to that update's rows and must not be kept.
// The result tells whether there was such a row.
bool updatePoint(std::uint32_t sequence, const std::function<void(MetaFile::Rows&, MetaFile::Rows::iterator)>& change)
{
    bool found = false;
    restorePoints().update([&](MetaFile::Rows& rows) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const MetaFile::Row& r) { return r[0] == std::to_string(sequence); });
        found = row != rows.end();
        if (found)
            change(rows, row);
        return found;
    });
    return found;
}

void systemRestore(const StatementCall& call)
{
    if (TextIsTrue(ExpandVariables(call.param(1)))) {
        const std::string index = ExpandVariables(call.param(4));
        // Text that is no number counts as index 0, and a number outside 0-3 gives type 0 too: "2"
        // gives type 1, "7" gives type 0.
        const std::int64_t chosen = IsDecimalInt64(index) ? ReadDecimalInt64(index) : 0;
        const std::uint32_t type = chosen >= 0 && chosen < 4 ? PointTypes[static_cast<std::size_t>(chosen)] : 0;
        const std::uint32_t sequence = BeginRestorePoint(ExpandVariables(call.param(2)), type);
        // The name comes from the status BeginRestorePoint has just set, so no other restore-point
        // call may come between.
        const std::string result = sequence == RestorePointUnavailable ? RestorePointErrorName() : std::to_string(sequence);
        SetVariable(WithoutEnclosingDollars(call.param(3)), result, call.command());
        return;
    }
    const std::string sequenceText = ExpandVariables(call.param(6));
    if (!IsDecimalInt64(sequenceText))
        return;
    const auto sequence = static_cast<std::uint32_t>(ReadDecimalInt64(sequenceText));
    // The result is not looked at: a requested removal is tried even when the point could not be
    // ended.
    EndRestorePoint(sequence);
    if (TextIsTrue(ExpandVariables(call.param(7))))
        RemoveRestorePoint(sequence);
}

}

std::uint32_t BeginRestorePoint(std::string_view description, std::uint32_t type)
{
    lastStatus = availability();
    if (lastStatus != 0)
        return RestorePointUnavailable;
    std::uint32_t sequence = 0;
    restorePoints().update([&](MetaFile::Rows& rows) {
        // One above the highest number present: rows 3 and 7 give 8, an empty file gives 1. Number
        // and row are made in the same update, so both rest on the same rows.
        std::int64_t highest = 0;
        for (const MetaFile::Row& row : rows)
            highest = std::max(highest, ReadDecimalInt64(row[0]));
        sequence = static_cast<std::uint32_t>(highest + 1);
        rows.push_back({std::to_string(sequence), std::to_string(type), "OPEN", recordedDescription(description)});
        return true;
    });
    return sequence;
}

bool EndRestorePoint(std::uint32_t sequence)
{
    lastStatus = availability();
    if (lastStatus != 0)
        return false;
    if (!updatePoint(sequence, [](MetaFile::Rows&, MetaFile::Rows::iterator row) { (*row)[2] = "ENDED"; })) {
        lastStatus = InvalidSequence;
        return false;
    }
    return true;
}

std::uint32_t RemoveRestorePoint(std::uint32_t sequence)
{
    lastStatus = availability();
    // Only a missing System Restore stops a removal; points can still be removed while it is
    // disabled.
    if (lastStatus == RestorePointUnavailable)
        return RestorePointUnavailable;
    return updatePoint(sequence, [](MetaFile::Rows& rows, MetaFile::Rows::iterator row) { rows.erase(row); }) ? 0 : InvalidSequence;
}

std::string RestorePointErrorName()
{
    const auto found = StatusNames.find(lastStatus);
    return found == StatusNames.end() ? std::string("UNKNOWN") : std::string(found->second);
}

void RegisterSystemRestoreCommand(CommandRegistry& commands)
{
    commands.add("System Restore", systemRestore);
}
