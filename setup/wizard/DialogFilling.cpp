/*
 * Keeps two pieces of wizard state behind accessor functions: the flag that marks a dialog being
 * filled, and the target folder record. Both live in function-local statics, so a reference taken
 * once stays valid and sees later changes. ComputeTargetFolder rebuilds the whole record from
 * TARGETDIR; until its first call the three strings are empty.
 */
#include "setup/wizard/DialogFilling.h"

#include "setup/base/PathText.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"

namespace {

bool IsExistingFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder, else its parents (each with a trailing backslash) until one exists; empty when the
// parent no longer changes (a root) and does not exist.
std::string NearestExistingFolder(const std::string& folder)
{
    std::string nearest = folder;
    while (!nearest.empty() && !IsExistingFolder(nearest)) {
        std::string parent = nearest;
        // Trailing backslashes go first, because ExtractFilePath of a path that ends in one gives
        // the same path back and the walk would stop there.
        while (parent.size() > 1 && parent.back() == '\\')
            parent.pop_back();
        parent = IncludeTrailingBackslash(ExtractFilePath(parent));
        if (parent == nearest)
            return "";
        nearest = std::move(parent);
    }
    return nearest;
}

} // namespace

bool& DialogFillingFlag()
{
    static bool filling = false;
    return filling;
}

TargetFolderState& TargetFolder()
{
    static TargetFolderState state;
    return state;
}

void ComputeTargetFolder()
{
    TargetFolderState& state = TargetFolder();
    state.targetFolder = VariableExists("TARGETDIR") ? ExpandPathVariables(GetVariable("TARGETDIR")) : "";
    state.newFolderTail.clear();
    state.nearestFolder = NearestExistingFolder(CollapseBackslashes(state.targetFolder));
    std::string existing = state.targetFolder;
    while (!existing.empty() && existing.back() == '\\')
        existing.pop_back();
    // Cuts one component per pass: with C:\Apps present and C:\Apps\New\Tool as target, existing
    // ends as C:\Apps and the tail as New\Tool.
    while (!existing.empty() && !IsExistingFolder(existing)) {
        const std::size_t cut = existing.rfind('\\');
        if (cut == std::string::npos) {
            existing.clear();
            break;
        }
        existing.resize(cut);
    }
    if (existing.empty())
        return;
    std::string tail = state.targetFolder.substr(existing.size());
    while (!tail.empty() && tail.front() == '\\')
        tail.erase(0, 1);
    state.newFolderTail = tail;
}
