/*
 * Shows a tree control of the window layer in a QTreeWidget; the layer's TTreeState is the model
 * and the Qt items are a copy of it. Changes in the layer arrive through ShowControlChange, which
 * rebuilds or refreshes the copy with Qt's signals blocked. What the user selects or expands goes
 * the other way, from Qt's signals to the layer. An item carries its layer handle as user data and
 * m_items leads from handle to item, so selection, expansion and hit tests can be translated in
 * both directions.
 */
#include "platform/qt/QtControlPeer.h"

#include "platform/qt/BitmapImages.h"
#include "platform/qt/FontMapping.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/WindowTree.h"

#include <QApplication>
#include <QTreeWidget>

#include <map>

namespace {

class CQtTreePeer : public CQtControlPeer {
public:
    // m_tree only borrows the widget: the base class is initialised before the members, so
    // m_widget already holds it here.
    explicit CQtTreePeer(HWND window) : CQtControlPeer(window, std::make_unique<QTreeWidget>()), m_tree(static_cast<QTreeWidget*>(m_widget.get()))
    {
        m_tree->setHeaderHidden(true);
        m_tree->setIconSize(QSize(16, 16));
        m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(m_tree, &QTreeWidget::itemSelectionChanged, m_tree, [this] {
            const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
            UserSelectTreeItem(m_window, selected.isEmpty() ? nullptr : HandleOf(selected.front()));
        });
        QObject::connect(m_tree, &QTreeWidget::itemExpanded, m_tree, [this](QTreeWidgetItem* item) { UserExpandTreeItem(m_window, HandleOf(item), true); });
        QObject::connect(m_tree, &QTreeWidget::itemCollapsed, m_tree, [this](QTreeWidgetItem* item) { UserExpandTreeItem(m_window, HandleOf(item), false); });
        Attach({m_tree, m_tree->viewport()});
    }

    void ShowControlChange(UINT changes) override
    {
        TTreeState* state = ControlStateOf<TTreeState>(m_window);
        if (state == nullptr)
            return;
        // Without the blocker, clearing, expanding and selecting below would come back through the
        // connected signals as if the user had done them.
        const QSignalBlocker blocker(m_tree);
        if (changes & CONTROL_ITEMS) {
            // clear() deletes the items, so the map of pointers to them has to be emptied with it.
            m_tree->clear();
            m_items.clear();
            AddItems(*state, state->roots, nullptr);
        }
        // Rebuilt items start collapsed, so a change of items needs this pass too. It runs after
        // AddItems because an item can be expanded only once it is in the tree. The handles in
        // m_items must still be in the state.
        if (changes & (CONTROL_ITEMS | CONTROL_VALUES)) {
            for (const auto& [handle, item] : m_items)
                item->setExpanded(state->Find(handle)->expanded);
            QPalette palette = m_tree->palette();
            palette.setColor(QPalette::Base, state->background == CLR_NONE
                                                 ? QApplication::palette().color(QPalette::Base)
                                                 : QColor(GetRValue(state->background), GetGValue(state->background), GetBValue(state->background)));
            m_tree->setPalette(palette);
        }
        if (changes & (CONTROL_ITEMS | CONTROL_SELECTION)) {
            m_tree->clearSelection();
            // A selected handle without an item, as when nothing is selected, leaves the tree with
            // no current item.
            const auto found = m_items.find(state->selected);
            m_tree->setCurrentItem(found != m_items.end() ? found->second : nullptr);
        }
    }
    HTREEITEM TreeItemAt(CPoint point, UINT* flags) const override
    {
        *flags = TVHT_NOWHERE;
        const TWindowRecord* record = WindowSystem().Find(m_window);
        if (record == nullptr)
            return nullptr;
        // The point is relative to the window's client area, while itemAt wants viewport
        // coordinates; the way between them leads over the screen.
        const CPoint origin = ClientOriginOnScreen(*record);
        const QPoint at = m_tree->viewport()->mapFromGlobal(QPoint(origin.x + point.x, origin.y + point.y));
        QTreeWidgetItem* item = m_tree->itemAt(at);
        if (item == nullptr)
            return nullptr;
        const QRect rect = m_tree->visualItemRect(item);
        // With a row starting at x = 20, a 16-pixel icon and a text 50 wide, the label starts at
        // 40 and ends at 96. So x = 10 hits the indent, 30 the icon, 60 the label and 100 the
        // space to its right.
        const int label = rect.left() + (item->icon(0).isNull() ? 0 : m_tree->iconSize().width() + 4);
        const int right = label + QFontMetrics(m_tree->font()).horizontalAdvance(item->text(0)) + 6;
        *flags = at.x() < rect.left() ? TVHT_ONITEMINDENT
                 : at.x() < label     ? TVHT_ONITEMICON
                 : at.x() < right     ? TVHT_ONITEMLABEL
                                      : TVHT_ONITEMRIGHT;
        return HandleOf(item);
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        m_tree->setRootIsDecorated((style & TVS_LINESATROOT) != 0);
        m_tree->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
    }

private:
    static HTREEITEM HandleOf(const QTreeWidgetItem* item)
    {
        return reinterpret_cast<HTREEITEM>(item->data(0, Qt::UserRole).value<qulonglong>());
    }

    // Adds one level in the layer's order and goes down into the children of an item before its
    // next sibling. A null parent means the top level.
    void AddItems(TTreeState& state, const std::vector<HTREEITEM>& level, QTreeWidgetItem* parent)
    {
        const QImage& strip = StripImage(state.images);
        const CSize size = state.images.GetImageSize();
        // A missing strip or an image width of zero gives a count of 0, which avoids the division
        // and leaves the items without icons. A strip 64 wide with images 16 wide holds 4, and
        // image 3 is cut out from x = 48.
        const int count = strip.isNull() || size.cx <= 0 ? 0 : strip.width() / size.cx;
        for (HTREEITEM handle : level) {
            const TTreeItem& record = *state.Find(handle);
            // The parent item or the tree owns the new item.
            auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
            item->setText(0, ToQString(record.text));
            item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(reinterpret_cast<ULONG_PTR>(handle))));
            // An index beyond the list shows no image.
            if (record.image >= 0 && record.image < count)
                item->setIcon(0, QIcon(QPixmap::fromImage(strip.copy(record.image * size.cx, 0, size.cx, size.cy))));
            m_items[handle] = item;
            AddItems(state, record.children, item);
        }
    }

    QTreeWidget* m_tree;
    std::map<HTREEITEM, QTreeWidgetItem*> m_items;
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtTreePeer(HWND window)
{
    return std::make_unique<CQtTreePeer>(window);
}
