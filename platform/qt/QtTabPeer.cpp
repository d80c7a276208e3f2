/*
 * Shows a tab control as a framed widget with a QTabBar inside it. ShowControlChange copies tabs
 * and selection from the state into the bar, and a tab picked by the user goes back through
 * UserSelectTab.
 */
#include "platform/qt/QtControlPeer.h"

#include "platform/qt/FontMapping.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/TabCtrl.h"

#include <QFrame>
#include <QTabBar>

namespace {

// A framed area with the strip of tabs along its top; the pages are the window's children.
class CQtTabPeer : public CQtControlPeer {
public:
    explicit CQtTabPeer(HWND window) : CQtControlPeer(window, std::make_unique<QFrame>()), m_tabs(new QTabBar(m_widget.get()))
    {
        auto* frame = static_cast<QFrame*>(m_widget.get());
        frame->setFrameShape(QFrame::StyledPanel);
        m_tabs->setDrawBase(false);
        m_tabs->setExpanding(false);
        QObject::connect(m_tabs, &QTabBar::currentChanged, m_tabs, [this](int index) { UserSelectTab(m_window, index); });
        Attach({frame, m_tabs});
    }

    void Place() override
    {
        // The base places the frame first, because the strip takes its font and width from it.
        CQtControlPeer::Place();
        m_tabs->setFont(m_widget->font());
        m_tabs->setGeometry(0, 0, m_widget->width(), kTabStripHeight);
    }
    void ShowControlChange(UINT changes) override
    {
        const TTabState* state = ControlStateOf<TTabState>(m_window);
        if (state == nullptr)
            return;
        // Removing and adding tabs moves the current index, and each move would otherwise be
        // reported as the user's selection.
        const QSignalBlocker blocker(m_tabs);
        if (changes & CONTROL_ITEMS) {
            while (m_tabs->count() > 0)
                m_tabs->removeTab(0);
            for (const CString& tab : state->tabs)
                m_tabs->addTab(ToQString(tab));
        }
        // Runs for other changes too, and after a rebuild, when the tab to select exists again.
        m_tabs->setCurrentIndex(state->selection);
    }

private:
    // The frame is its Qt parent and deletes it.
    QTabBar* m_tabs;
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtTabPeer(HWND window)
{
    return std::make_unique<CQtTabPeer>(window);
}
