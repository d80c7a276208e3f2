/*
 * Keeps the registered dialog templates in one map by id, from which dialogs and bars are built.
 */
#include "platform/wnd/DialogTemplate.h"

#include <map>

namespace {

std::map<UINT, TDialogTemplate>& DialogResources()
{
    // Made on first use, so registration works in whatever order the static initialisers run.
    static std::map<UINT, TDialogTemplate> resources;
    return resources;
}

} // namespace

bool RegisterDialogResource(UINT id, TDialogTemplate dialogTemplate)
{
    DialogResources()[id] = std::move(dialogTemplate);
    return true;
}

const TDialogTemplate* FindDialogResource(UINT id)
{
    const auto found = DialogResources().find(id);
    return found != DialogResources().end() ? &found->second : nullptr;
}
