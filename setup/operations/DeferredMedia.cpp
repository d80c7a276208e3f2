/*
 * Unpacks the archive of deferred media into the setup program's folder and remembers success in a
 * process-wide flag, so later calls return at once. A failed extraction leaves the flag unset, and
 * the next call tries again.
 */
#include "setup/operations/DeferredMedia.h"

#include "setup/base/BooleanText.h"
#include "setup/base/PathText.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/ArchiveWrapper.h"
#include "setup/operations/NativeSpooler.h"

#include <atomic>
#include <memory>

namespace {

std::atomic<bool> deferredMediaExtracted = false;

}

bool DeferredMediaPending()
{
    return !TheEngineState().deferredMediaPath.empty() && !deferredMediaExtracted;
}

bool ExtractDeferredMedia(bool reportCancel, bool handleFailure)
{
    EngineState& state = TheEngineState();
    if (!DeferredMediaPending())
        return true;
    // An existing "data" or "offline" folder counts as media already in place. The flag is not set
    // on this way out, so DeferredMediaPending still answers true.
    const std::string programFolder = ExtractFilePath(state.programPath);
    if (IsExistingDirectory(programFolder + "data") || IsExistingDirectory(programFolder + "offline"))
        return true;
    const ScopedWow64RedirectionOff redirection;
    const std::string archive = state.deferredMediaPath;
    const std::string password = DescrambleWebMediaText(state.script.webMediaValue("offline"));
    state.workerActive = true;
    // The worker captures by value, so its outcome travels through a shared pointer. It starts as
    // false and becomes true only if the extraction succeeds and leaves no error text.
    auto extracted = std::make_shared<bool>(false);
    RunWorker(WorkerKind::DirectExtractMedia, [=](WorkerContext&) {
        std::string error;
        *extracted = ExtractArchiveFiles(archive, password, programFolder, true, false, error, nullptr) && error.empty();
    });
    state.workerActive = false;
    if (*extracted)
        deferredMediaExtracted = true;
    // This has to come before the failure handling, which may itself set ABORTEDONERROR and would
    // then suppress the message.
    if (reportCancel && TextIsTrue(GetVariable("VESK_IsCancelled")) && !TextIsTrue(GetVariable("ABORTEDONERROR")) && !state.silentRun)
        TheMessageBoxes().show(UiText(UiTextLine::SetupCancelled), state.title, MB_OK | MB_ICONERROR);
    if (handleFailure && !*extracted) {
        if (TextIsTrue(GetVariable("ABORTONERROR")))
            RollbackIfNeeded();
        else
            SetVariableGuarded("ABORTEDONERROR", "TRUE", "Cancel at Deferred Extraction Time");
    }
    return *extracted;
}

void ResetDeferredMedia()
{
    deferredMediaExtracted = false;
}
