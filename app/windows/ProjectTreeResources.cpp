/*
 * Registers the home page's two bitmaps and its menus under their resource ids, once per process.
 */
#include "app/windows/ProjectTreeResources.h"

#include "embedded/NewDesignLinks.h"
#include "embedded/ProjectTreeImages.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/wnd/Menu.h"

void RegisterProjectTreeResources()
{
    // The three empty popups fill positions 0 to 2, which puts the project menu at
    // kProjectTreePopupPosition, 3.
    static const bool registered = RegisterBitmapResource(IDB_PROJECT_TREE_IMAGES, kProjectTreeImagesPng) &&
        RegisterBitmapResource(IDB_NEW_DESIGN_LINKS, kNewDesignLinksPng) &&
        RegisterMenuResource(IDR_PROJECT_TREE_MENUS,
            {MenuPopup("", {}), MenuPopup("", {}), MenuPopup("", {}),
                MenuPopup("ID_PROJECT_TREE_POPUP_MENU",
                    {MenuCommand(ID_RENAME_PROJECT, "&Rename Project"), MenuCommand(ID_DELETE_PROJECT, "&Delete Project")})});
    (void)registered;
}
