#pragma once
// A popup menu of the tray icons and the balloon's contents: items with a caption, a default
// mark and a click event, shown at a screen point through the layer's menus.

#include "platform/mfc/PointSizeRect.h"

#include <functional>
#include <string>
#include <vector>

class CWnd;

struct TMenuItem {
    std::string caption;
    bool isDefault = false;
    std::function<void()> onClick;
};

class TPopupMenu {
public:
    // Shows the menu at the screen point for the owner window; the chosen item's click runs.
    void popup(CPoint point, CWnd& owner);
    // Clicks the first item marked default; false when none is.
    bool clickDefaultItem();

    std::vector<TMenuItem> items;
};
