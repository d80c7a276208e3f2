#pragma once
// A layer's menu shown as a QMenu: its items, mnemonics, accelerator texts, separators,
// grayed and checked states and popups. Internal to the Qt backend.

#include "platform/mfc/PointSizeRect.h"

// Runs the menu at the screen point until the user chooses or dismisses it; answers the
// chosen command, 0 when dismissed.
UINT ExecQtPopupMenu(HMENU menu, CPoint point);
