#pragma once
// A layer's menu shown as a QMenu: its items, mnemonics, accelerator texts, separators,
// grayed and checked states and popups, in the menu font. Internal to the Qt backend.

#include "platform/mfc/PointSizeRect.h"

class QAction;
class QMenu;

// Fills a QMenu or a QMenuBar with the menu's items (popups as submenus). Each action keeps
// its command (data), and the menu and position it stands for.
template <class TTarget>
void FillQtMenu(TTarget& target, HMENU menu);
// The menu and position an action of FillQtMenu stands for; NULL for another action.
HMENU MenuOfAction(const QAction& action, int* position);
// Runs the menu at the screen point until the user chooses or dismisses it; the owner hears
// WM_MENUSELECT as items are highlighted. Answers the chosen command, 0 when dismissed.
UINT ExecQtPopupMenu(HMENU menu, CPoint point, HWND owner);
