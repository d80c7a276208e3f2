/*
 * Shows a list of captioned items as a native popup menu and runs the click of the chosen one, or
 * runs the default item's click without showing a menu.
 */
#include "setup/wizard/PopupMenu.h"

#include "platform/wnd/Menu.h"
#include "setup/wizard/WindowText.h"

#include <algorithm>

namespace {

// A copy: the click may change the menu.
void ClickItem(std::function<void()> onClick)
{
    if (onClick)
        onClick();
}

} // namespace

void TPopupMenu::popup(CPoint point, CWnd& owner)
{
    CMenu menu;
    menu.CreatePopupMenu();
    // Command ids are the index plus one, because TrackPopupMenu returns 0 when nothing is chosen.
    for (std::size_t i = 0; i < items.size(); ++i)
        menu.AppendMenu(MF_STRING, i + 1, ToWindowText(items[i].caption));
    const UINT command = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, &owner);
    if (command >= 1 && command <= items.size())
        ClickItem(items[command - 1].onClick);
}

bool TPopupMenu::clickDefaultItem()
{
    const auto item = std::find_if(items.begin(), items.end(), [](const TMenuItem& each) { return each.isDefault; });
    if (item == items.end())
        return false;
    ClickItem(item->onClick);
    return true;
}
