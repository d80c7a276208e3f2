#include "platform/qt/QtPopupMenu.h"

#include "platform/qt/FontMapping.h"
#include "platform/wnd/Menu.h"

#include <QAction>
#include <QMenu>

namespace {

void FillMenu(QMenu& qmenu, HMENU menu)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        CString text;
        GetMenuString(menu, static_cast<UINT>(position), text, MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            qmenu.addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (state & MF_POPUP) {
            QMenu* popup = qmenu.addMenu(ToQString(text));
            FillMenu(*popup, GetSubMenu(menu, position));
            action = popup->menuAction();
        } else {
            // Qt reads "&" before a mnemonic and shows what follows "\t" as the shortcut text.
            action = qmenu.addAction(ToQString(text));
            action->setData(GetMenuItemID(menu, position));
        }
        action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
        action->setCheckable((state & MF_CHECKED) != 0);
        action->setChecked((state & MF_CHECKED) != 0);
    }
}

} // namespace

UINT ExecQtPopupMenu(HMENU menu, CPoint point)
{
    QMenu qmenu;
    FillMenu(qmenu, menu);
    const QAction* chosen = qmenu.exec(QPoint(point.x, point.y));
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}
