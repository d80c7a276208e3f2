/*
 * Makes sure the data folder holds the product-code marker before an installing command runs. The
 * data folder is tried first, then pending deferred media is extracted and it is tried again, and
 * last, in a maintenance run, the user picks folders until one fits. A picked folder goes into the
 * engine state and DATADIR.
 */
#include "setup/operations/NativeSource.h"

#include "setup/base/BooleanText.h"
#include "setup/base/PathText.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/DeferredMedia.h"

#include <optional>

namespace {

constexpr std::string_view SourceTag = "Native Engine Source Acquisition";

bool holdsMarker(const std::string& folder)
{
    return IsExistingFile(IncludeTrailingBackslash(folder) + TheEngineState().productCode);
}

// The chosen folder, or its "data\" subfolder, when it holds the sources.
std::optional<std::string> sourceFolderIn(const std::string& chosen)
{
    const std::string folder = IncludeTrailingBackslash(chosen);
    if (holdsMarker(folder))
        return folder;
    if (holdsMarker(folder + "data\\"))
        return folder + "data\\";
    return std::nullopt;
}

}

bool AcquireNativeSource()
{
    EngineState& state = TheEngineState();
    if (holdsMarker(state.dataFolder))
        return true;
    if (DeferredMediaPending() && !ExtractDeferredMedia(true, true)) {
        SetVariableGuarded("LASTERROR", UiText(UiTextLine::SourcesNotFound), SourceTag);
        return false;
    }
    // Outside a maintenance run a missing marker is no failure: once any pending media has been
    // extracted, the command goes on.
    if (holdsMarker(state.dataFolder) || !TextIsTrue(GetVariable("MAINTENANCE")))
        return true;
    // A silent run looks in no folder: the process's current folder is no source.
    if (!state.silentRun) {
        while (const std::optional<std::string> chosen = TheMessageBoxes().pickFolder({UiText(UiTextLine::LocateSources), "", "", false})) {
            if (const std::optional<std::string> folder = sourceFolderIn(*chosen)) {
                // Both folders and DATADIR move together, so the next installing command passes at
                // the first marker test and asks nothing.
                state.dataFolder = *folder;
                state.sourceFolder = *folder;
                SetVariableGuarded("DATADIR", *folder, SourceTag);
                return true;
            }
        }
    }
    SetVariableGuarded("LASTERROR", UiText(UiTextLine::SourcesNotFound), SourceTag);
    return false;
}
