/*
 * Builds Qt actions from a layer menu, recursing into its popups, and can run the result as a
 * context menu. FillQtMenu stores the menu handle and position on each action, and MenuOfAction
 * reads them back for whoever handles a hover. ExecQtPopupMenu uses both on a temporary QMenu that
 * lives for one call.
 */
#include "platform/qt/QtPopupMenu.h"

#include "platform/gdi/LogFont.h"
#include "platform/qt/FontMapping.h"
#include "platform/wnd/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// FillQtMenu writes these properties and MenuOfAction reads them, so both must use the same names.
constexpr char kMenuProperty[] = "zvMenu";
constexpr char kPositionProperty[] = "zvPosition";

const QFont& MenuQFont()
{
    // Resolved once, when the first menu is filled, and shared by the later ones.
    static const QFont font = [] {
        CFont menuFont;
        CreateMenuFont(menuFont);
        return ResolveFont(menuFont.GetLogFontRecord(), 96).font;
    }();
    return font;
}

} // namespace

template <class TTarget>
void FillQtMenu(TTarget& qmenu, HMENU menu)
{
    qmenu.setFont(MenuQFont());
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        CString text;
        GetMenuString(menu, static_cast<UINT>(position), text, MF_BYPOSITION);
        QAction* action = nullptr;
        if (state & MF_SEPARATOR) {
            action = qmenu.addSeparator();
        } else if (state & MF_POPUP) {
            QMenu* popup = qmenu.addMenu(ToQString(text));
            FillQtMenu(*popup, GetSubMenu(menu, position));
            action = popup->menuAction();
        } else {
            // Qt reads "&" before a mnemonic and shows what follows "\t" as the shortcut text.
            action = qmenu.addAction(ToQString(text));
            // Only commands carry data; for a separator or popup data() stays invalid and toUInt()
            // gives 0.
            action->setData(GetMenuItemID(menu, position));
        }
        action->setProperty(kMenuProperty, QVariant::fromValue(reinterpret_cast<quintptr>(menu)));
        action->setProperty(kPositionProperty, position);
        action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
        // An item is checkable only while checked, so an unchecked one does not look like a toggle
        // that is off.
        action->setCheckable((state & MF_CHECKED) != 0);
        action->setChecked((state & MF_CHECKED) != 0);
    }
}

// The template's body is visible in this file alone, so other files can link only against these
// two targets.
template void FillQtMenu<QMenu>(QMenu&, HMENU);
template void FillQtMenu<QMenuBar>(QMenuBar&, HMENU);

// On a null answer *position is left as it was.
HMENU MenuOfAction(const QAction& action, int* position)
{
    const QVariant menu = action.property(kMenuProperty);
    if (!menu.isValid())
        return nullptr;
    *position = action.property(kPositionProperty).toInt();
    return reinterpret_cast<HMENU>(menu.value<quintptr>());
}

UINT ExecQtPopupMenu(HMENU menu, CPoint point, HWND owner)
{
    QMenu qmenu;
    FillQtMenu(qmenu, menu);
    // QMenu also emits hovered for actions of its submenus, so itemMenu may be a nested menu
    // rather than the one passed in.
    QObject::connect(&qmenu, &QMenu::hovered, &qmenu, [owner](QAction* action) {
        int position = 0;
        if (HMENU itemMenu = MenuOfAction(*action, &position))
            NotifyMenuItemHighlighted(owner, itemMenu, position);
    });
    // exec blocks until the menu closes and answers null on dismissal, so a command whose ID is 0
    // would look the same as no choice.
    const QAction* chosen = qmenu.exec(QPoint(point.x, point.y));
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}
