/*
 * Shows a window's menu as a Qt menu bar and sends hovering, choosing and closing back to the
 * layer. The constructor places the bar and fills it, and a later CONTROL_ITEMS change fills it
 * again from the menu in TMenuBarState. FillQtMenu tags the actions with their menu and position,
 * so the handlers read the layer's item from the action and keep no table of their own.
 */
#include "platform/qt/QtMenuBar.h"

#include "platform/qt/QtPopupMenu.h"
#include "platform/qt/QtWidgetPeer.h"
#include "platform/wnd/Menu.h"
#include "platform/wnd/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <type_traits>

namespace {

class CQtMenuBarPeer : public CQtWidgetPeer {
public:
    explicit CQtMenuBarPeer(HWND window) : CQtWidgetPeer(window, std::make_unique<QMenuBar>()), m_bar(static_cast<QMenuBar*>(m_widget.get()))
    {
        AttachToParent();
        // Keeps the bar a widget inside the window even on desktops where Qt could move it to a
        // global menu bar.
        m_bar->setNativeMenuBar(false);
        // The bar's own titles are not reported: Qt highlights them also when no popup is open.
        QObject::connect(m_bar, &QMenuBar::hovered, m_bar, [this](QAction* action) {
            int position = 0;
            const HMENU menu = MenuOfAction(*action, &position);
            const TMenuBarState* state = ControlStateOf<TMenuBarState>(m_window);
            if (menu != nullptr && state != nullptr && menu != state->menu)
                MenuBarItemHighlighted(m_window, menu, position);
        });
        // QMenuBar emits this for actions inside its popups too, so one connection serves nested
        // submenus as well.
        QObject::connect(m_bar, &QMenuBar::triggered, m_bar, [this](QAction* action) { MenuBarItemChosen(m_window, action->data().toUInt()); });
        Place();
        Rebuild();
    }

    void ShowControlChange(UINT changes) override
    {
        if (changes & CONTROL_ITEMS)
            Rebuild();
    }
    bool OpenMenu(int index) override
    {
        const QList<QAction*> actions = m_bar->actions();
        // FillQtMenu adds one action per menu item, in order, so the index is also the menu
        // position; with two titles, index 2 answers false and opens nothing.
        if (index < 0 || index >= actions.size())
            return false;
        m_bar->setActiveAction(actions[index]);
        return true;
    }

private:
    void Rebuild()
    {
        const TMenuBarState* state = ControlStateOf<TMenuBarState>(m_window);
        Refill(*m_bar, state != nullptr ? state->menu : nullptr);
    }

    // Fills the bar or a popup afresh; before each popup shows, the frame updates its items and
    // the popup is filled again, and the bar's own popups tell when they close.
    template <class TTarget>
    void Refill(TTarget& target, HMENU menu)
    {
        // clear() removes the actions but not the submenus, which are children of the target and
        // would pile up with each refill. They are deleted later because this can run inside a
        // popup's own signal.
        for (QMenu* old : target.template findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
            old->deleteLater();
        target.clear();
        FillQtMenu(target, menu);
        for (QAction* action : target.actions()) {
            int position = 0;
            QMenu* popup = action->menu();
            if (popup == nullptr || MenuOfAction(*action, &position) == nullptr)
                continue;
            const HMENU submenu = GetSubMenu(menu, position);
            QObject::connect(popup, &QMenu::aboutToShow, popup, [this, popup, submenu, position] {
                MenuBarPopupOpening(m_window, submenu, position);
                // FillQtMenu fills the nested levels, but Refill connects just the target's direct
                // popups. A deeper popup gets its handlers here, when the one above it opens.
                Refill(*popup, submenu);
            });
            // Only popups hanging directly from the bar report closing; a nested submenu that
            // closes does not.
            if constexpr (std::is_same_v<TTarget, QMenuBar>)
                QObject::connect(popup, &QMenu::aboutToHide, popup, [this] { MenuBarClosed(m_window); });
        }
    }

    QMenuBar* m_bar;
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtMenuBarPeer(HWND window)
{
    return std::make_unique<CQtMenuBarPeer>(window);
}
