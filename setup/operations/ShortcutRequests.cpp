/*
 * Turns the parameters of one statement into notes about a shortcut. The link path is built first
 * because it keys everything that follows: the new shortcut entry, the pin request and the setting
 * lists in the engine state.
 */
#include "setup/operations/ShortcutRequests.h"

#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/NewShortcuts.h"
#include "setup/operations/ShortcutProperties.h"

void NoteShortcutRequests(const StatementCall& call)
{
    const std::string folder = ExpandPathVariables(ExpandVariables(SplitAtFirst(call.param(3)).before));
    const std::string link = IncludeTrailingBackslash(folder) + ExpandVariables(call.param(2)) + ".lnk";
    // The setter is handed over as a function and is not called here.
    AddNewShortcutPath(link, SetShortcutNoPinOnInstall);
    EngineState& state = TheEngineState();
    ShortcutSettingLists& lists = state.shortcutSettings;
    const std::string flags = UpperCase(ExpandVariables(call.param(10)));
    if (!flags.empty())
        state.pinRequestList.push_back(link + "|" + flags + "|" + ExpandPathVariables(ExpandVariables(call.param(13))));
    if (const std::string id = ExpandVariables(call.param(11)); !id.empty())
        lists.appUserModelIds.emplace_back(link, id);
    const std::string options = UpperCase(ExpandVariables(call.param(12)));
    // Each letter is looked for on its own, so "NA" puts the link in two lists. Order, case and
    // unknown letters make no difference.
    for (const auto& [letter, list] : {std::pair{'N', &lists.noPinOnInstall}, std::pair{'P', &lists.preventPinning},
             std::pair{'A', &lists.runAsAdministrator}, std::pair{'E', &lists.excludeFromNewInstall}}) {
        if (options.find(letter) != std::string::npos)
            list->push_back(link);
    }
}
