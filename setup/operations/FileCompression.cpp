/*
 * Sets or clears compression on files and folders, either through the file system's compressed
 * attribute or, for modes 3 to 6, through an external backing with a chosen algorithm. The script
 * command picks a mode from its parameters, keeps it in the engine state and hands the work to a
 * worker.
 */
#include "setup/operations/FileCompression.h"

#include "platform/win32/LastError.h"
#include "setup/base/BooleanText.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/ProgressVariables.h"
#include "setup/engine/Workers.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"

#include <array>
#include <optional>

namespace {

constexpr int FirstOverlayBuild = 9200;
// Modes 3..6 and their file-provider algorithms.
constexpr std::array<int, 4> OverlayAlgorithms = {0, 2, 3, 1};
// Parameters 4..9 and the modes they choose.
constexpr std::array<int, 6> ModeChoices = {0, 2, 3, 4, 5, 6};

bool atLeastWindows8()
{
    return TheMachine().profile().isNtAtLeast(6, 2);
}

bool isFolder(std::string_view path)
{
    const DWORD attributes = GetFileAttributes(path);
    // The failure value has all bits set, the directory bit among them, so without the first test
    // a missing path would pass as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int modeOfAlgorithm(int algorithm)
{
    // Reverses the table lookup in SetCompressionMode: algorithm 1 stands at index 3 and gives
    // mode 6. An algorithm that is not in the table gives 0.
    for (std::size_t i = 0; i < OverlayAlgorithms.size(); ++i) {
        if (OverlayAlgorithms[i] == algorithm)
            return static_cast<int>(i) + 3;
    }
    return 0;
}

void setFileCompression(const StatementCall& call)
{
    EngineState& state = TheEngineState();
    // The first true parameter wins: if 5 and 7 are both true, 5 sets mode 2. If none is true, the
    // mode already in the engine state is used.
    for (std::size_t i = 0; i < ModeChoices.size(); ++i) {
        if (TextIsTrue(ExpandVariables(call.param(static_cast<int>(i) + 4)))) {
            state.compressionMode = ModeChoices[i];
            break;
        }
    }
    const std::string path = ExpandPathVariables(call.param(1));
    const int mode = state.compressionMode;
    RunWorker(
        WorkerKind::CompressFile,
        [=](WorkerContext&) {
            // Windows keeps the redirection setting per thread, so it is switched off inside the
            // worker's own function.
            const ScopedWow64RedirectionOff redirection;
            SetCompressionMode(mode == 0 || mode == 2, path, mode);
        },
        ReReportProgress);
}

}

bool IsExternallyBacked(std::string_view path, int& mode, bool details)
{
    if (!atLeastWindows8() || isFolder(path))
        return false;
    const std::optional<int> algorithm = GetExternalBacking(path);
    if (!algorithm)
        return false;
    if (!details)
        return true;
    mode = modeOfAlgorithm(*algorithm);
    return false;
}

bool SetCompressionMode(bool plainFormat, std::string_view path, int mode)
{
    const bool folder = isFolder(path);
    // A file that cannot be opened exclusively is left alone; folders are exempt from this test.
    if (!CanOpenFileExclusively(path) && !folder)
        return false;
    if (mode >= 3 && mode <= 6) {
        if (folder || TheMachine().profile().build < FirstOverlayBuild)
            return false;
        // Mode 5 takes index 2, which is algorithm 3.
        return SetExternalBacking(path, OverlayAlgorithms[static_cast<std::size_t>(mode - 3)]);
    }
    int unused = 0;
    // An external backing has to be removed before the attribute is changed, and if that fails the
    // file keeps its state.
    if (!folder && IsExternallyBacked(path, unused, false) && !SetExternalBacking(path, std::nullopt))
        return false;
    // A folder without plainFormat is left unchanged and still counts as success.
    if (!plainFormat && folder)
        return true;
    return SetCompressedAttribute(path, mode != 0);
}

void RegisterFileCompressionCommands(CommandRegistry& commands)
{
    commands.add("Set File Compression", setFileCompression);
}
