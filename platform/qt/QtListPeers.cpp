/*
 * Shows the layer's list boxes, combo boxes and list views in Qt item widgets. The layer's state
 * is the master copy: ShowControlChange rebuilds or updates the rows from it with signals blocked,
 * and in list and combo boxes Qt's signals carry the user's choices back. Widget rows and state
 * items share the same index, which holds because items are added in order and a rebuild starts
 * from an empty widget.
 */
#include "platform/qt/QtControlPeer.h"

#include "platform/qt/FontMapping.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/ListCtrl.h"
#include "platform/wnd/ListItems.h"
#include "platform/wnd/WindowSystem.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// A list box with single, multiple or no selection, and with check boxes when it has the fixed
// owner-draw style. These traits are read once in the constructor, so a later change of style does
// not alter them.
class CQtListPeer : public CQtControlPeer {
public:
    explicit CQtListPeer(HWND window) : CQtControlPeer(window, std::make_unique<QListWidget>()), m_list(static_cast<QListWidget*>(m_widget.get()))
    {
        const TWindowRecord* record = WindowSystem().Find(window);
        m_checks = record != nullptr && (record->style & LBS_OWNERDRAWFIXED);
        m_selects = record != nullptr && !(record->style & LBS_NOSEL);
        m_several = ListItems::SelectsSeveral(window);
        const bool toggles = record != nullptr && (record->style & LBS_MULTIPLESEL);
        // The first condition that holds decides: no selection at all, one row, rows that each
        // click toggles (LBS_MULTIPLESEL), and otherwise extended selection with Shift and Ctrl.
        m_list->setSelectionMode(!m_selects ? QAbstractItemView::NoSelection
                                 : !m_several ? QAbstractItemView::SingleSelection
                                 : toggles    ? QAbstractItemView::MultiSelection
                                              : QAbstractItemView::ExtendedSelection);
        m_list->setUniformItemSizes(true);
        m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        // The selection, not the current row, which Qt also moves when the list gets the focus.
        if (m_selects) {
            QObject::connect(m_list, &QListWidget::itemSelectionChanged, m_list, [this] {
                const QList<QListWidgetItem*> selected = m_list->selectedItems();
                // With several rows the whole set is reported, even when it is empty. With a
                // single row an empty selection is not reported.
                if (m_several) {
                    std::vector<int> rows;
                    for (QListWidgetItem* item : selected)
                        rows.push_back(m_list->row(item));
                    UserSetListSelection(m_window, rows);
                } else if (!selected.isEmpty())
                    UserSelectListItem(m_window, m_list->row(selected.front()));
            });
        }
        // This signal fires for any change to an item, not only its check. Comparing with the
        // layer's entry lets through just a check that differs, and a row the layer does not know
        // is ignored.
        QObject::connect(m_list, &QListWidget::itemChanged, m_list, [this](QListWidgetItem* item) {
            const int row = m_list->row(item);
            const TListItem* entry = ListItems::Item(m_window, row);
            if (entry != nullptr && entry->checked != (item->checkState() == Qt::Checked))
                UserToggleListCheck(m_window, row);
        });
        // The three flags must be set by now, because Attach fills the list through
        // ShowControlChange, which reads them.
        Attach({m_list, m_list->viewport()});
    }

    void ShowControlChange(UINT changes) override
    {
        const TListState* state = ControlStateOf<TListState>(m_window);
        if (state == nullptr)
            return;
        // Otherwise filling the list would come back to the layer as the user's selections and
        // checks.
        const QSignalBlocker blocker(m_list);
        if (changes & CONTROL_ITEMS) {
            m_list->clear();
            for (const TListItem& item : state->items) {
                // Creating the item with the list as parent appends it and makes the list its
                // owner.
                auto* row = new QListWidgetItem(ToQString(item.text), m_list);
                if (m_checks)
                    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            }
        }
        // New rows need their checks as well, so either change leads here. The loop indexes the
        // state by widget row: when the number of items changes, CONTROL_ITEMS must be among the
        // changes.
        if ((changes & (CONTROL_ITEMS | CONTROL_VALUES)) && m_checks) {
            for (int row = 0; row < m_list->count(); ++row)
                m_list->item(row)->setCheckState(state->items[static_cast<std::size_t>(row)].checked ? Qt::Checked : Qt::Unchecked);
        }
        if ((changes & (CONTROL_ITEMS | CONTROL_SELECTION)) && m_selects) {
            // The old selection is cleared first, so a row that is no longer selected, or a
            // selection of -1, leaves nothing marked.
            m_list->clearSelection();
            if (m_several) {
                for (int row = 0; row < m_list->count(); ++row)
                    m_list->item(row)->setSelected(state->items[static_cast<std::size_t>(row)].selected);
            } else {
                m_list->setCurrentRow(state->selection);
            }
        }
    }
    int TopIndex() const override
    {
        // Takes the row under a point just inside the top left corner. An empty list has none
        // there, giving -1, and 0 is returned instead.
        const int row = m_list->indexAt(QPoint(2, 2)).row();
        return row >= 0 ? row : 0;
    }
    void ScrollToTop(int index) override
    {
        // An index outside the list finds no item and leaves the scroll position as it is.
        if (QListWidgetItem* item = m_list->item(index))
            m_list->scrollToItem(item, QAbstractItemView::PositionAtTop);
    }
    void DefaultInput(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The base class must still count this message, or the gate would hold back the event that
        // caused it.
        CQtControlPeer::DefaultInput(message, wParam, lParam);
        // The layer's default processing of a press on the vertical bar arrives as a message with
        // a screen point; it is turned into a click on the real bar.
        if (message == WM_NCLBUTTONDOWN && wParam == HTVSCROLL)
            ClickBar(PointFromLParam(lParam));
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        m_list->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        m_list->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
    }
    void ApplyColors() override { ApplyTextAndBase(QPalette::Text, QPalette::Base); }

private:
    // Works the vertical bar at the screen point, as a click on it does.
    void ClickBar(CPoint screen)
    {
        QScrollBar* bar = m_list->verticalScrollBar();
        const QPoint local = bar->mapFromGlobal(QPoint(screen.x, screen.y));
        // A bar that is hidden because all rows fit, or a point beside it, is ignored.
        if (!bar->isVisible() || !bar->rect().contains(local))
            return;
        QMouseEvent press(QEvent::MouseButtonPress, local, bar->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        // The release ends the press, without which the bar would stay held down and keep
        // scrolling. Neither event passes the gate, which watches the list and its viewport but
        // not the bar.
        QMouseEvent release(QEvent::MouseButtonRelease, local, bar->mapToGlobal(local), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    }

    QListWidget* m_list;
    bool m_checks = false;
    bool m_selects = true;
    bool m_several = false;
};

// A combo box, editable only in the CBS_DROPDOWN style. A choice from the list and typed text
// reach the layer by separate signals, and in an editable box the text shown need not match an
// entry.
class CQtComboPeer : public CQtControlPeer {
public:
    explicit CQtComboPeer(HWND window) : CQtControlPeer(window, std::make_unique<QComboBox>()), m_combo(static_cast<QComboBox*>(m_widget.get()))
    {
        // Qt tells of a key only when it changes the entry, of a click in the list always.
        QObject::connect(m_combo, &QComboBox::activated, m_combo, [this](int index) { UserChooseDropDownEntry(m_window, index); });
        // CBS_DROPDOWNLIST (3) contains the bits of CBS_DROPDOWN (2), so both bits are masked and
        // compared: 3 & 3 is not 2 and stays read-only, while 2 & 3 is 2 and becomes editable.
        if (const TWindowRecord* record = WindowSystem().Find(window); record != nullptr && (record->style & CBS_DROPDOWNLIST) == CBS_DROPDOWN) {
            m_combo->setEditable(true);
            // Keeps Qt from adding the typed text to the entries when Enter is pressed, which
            // would put its rows out of step with the layer's.
            m_combo->setInsertPolicy(QComboBox::NoInsert);
            QObject::connect(m_combo->lineEdit(), &QLineEdit::textEdited, m_combo, [this](const QString& text) { UserEditComboText(m_window, FromQString(text)); });
        }
        Attach({m_combo});
    }

    void SetText(const CString& text) override
    {
        const QSignalBlocker blocker(m_combo);
        // A box that is not editable shows its current entry, so there is no text to set.
        if (m_combo->isEditable())
            m_combo->setEditText(ToQString(text));
    }

    void ShowControlChange(UINT changes) override
    {
        const TListState* state = ControlStateOf<TListState>(m_window);
        if (state == nullptr)
            return;
        const QSignalBlocker blocker(m_combo);
        if (changes & CONTROL_ITEMS) {
            m_combo->clear();
            for (const TListItem& item : state->items)
                m_combo->addItem(ToQString(item.text));
        }
        if (changes & (CONTROL_ITEMS | CONTROL_SELECTION)) {
            // Setting the index also replaces the text of an editable box, so the window's own
            // text has to be put back afterwards. Clearing the entries loses the index, which is
            // why a change of items comes here too.
            m_combo->setCurrentIndex(state->selection);
            if (const TWindowRecord* record = WindowSystem().Find(m_window); record != nullptr && m_combo->isEditable())
                m_combo->setEditText(ToQString(record->text));
        }
    }

protected:
    void ApplyStyle(DWORD) override
    {
        const TWindowRecord* record = WindowSystem().Find(m_window);
        const TListState* state = ControlStateOf<TListState>(m_window);
        if (record == nullptr || state == nullptr)
            return;
        // As many entries as the dropped height holds below the field.
        const int rowHeight = std::max(1, QFontMetrics(m_combo->font()).height());
        // The dropped height includes the field: 120 with a field of 24 leaves 96, which at 16 a
        // row is 6 entries. A partial row is dropped, and at least one entry remains.
        m_combo->setMaxVisibleItems(std::max(1, (state->droppedHeight - record->rect.Height()) / rowHeight));
    }

private:
    QComboBox* m_combo;
};

// A flat table built from a tree widget: each row of the state is a top-level item and each cell a
// column of it. Only CONTROL_ITEMS has an effect, and it rebuilds headings, widths and rows
// together.
class CQtListViewPeer : public CQtControlPeer {
public:
    explicit CQtListViewPeer(HWND window) : CQtControlPeer(window, std::make_unique<QTreeWidget>()), m_list(static_cast<QTreeWidget*>(m_widget.get()))
    {
        m_list->setRootIsDecorated(false);
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Otherwise Qt would widen the last column to fill the view instead of keeping the width
        // the layer gave it.
        m_list->header()->setStretchLastSection(false);
        Attach({m_list, m_list->viewport()});
    }

    void ShowControlChange(UINT changes) override
    {
        const TListViewState* state = ControlStateOf<TListViewState>(m_window);
        if (state == nullptr)
            return;
        const QSignalBlocker blocker(m_list);
        if (changes & CONTROL_ITEMS) {
            m_list->clear();
            QStringList headings;
            for (const TListViewColumn& column : state->columns)
                headings << ToQString(column.heading);
            // Without columns in the state one is still kept, so the widget has a place to show
            // rows.
            m_list->setColumnCount(std::max(1, static_cast<int>(state->columns.size())));
            m_list->setHeaderLabels(headings);
            for (std::size_t column = 0; column < state->columns.size(); ++column)
                m_list->setColumnWidth(static_cast<int>(column), state->columns[column].width);
            for (const std::vector<CString>& row : state->rows) {
                auto* item = new QTreeWidgetItem(m_list);
                // The loop runs over the row's own cells, so a row shorter than the columns leaves
                // the rest blank.
                for (std::size_t column = 0; column < row.size(); ++column)
                    item->setText(static_cast<int>(column), ToQString(row[column]));
            }
        }
    }

protected:
    void ApplyStyle(DWORD style) override { m_list->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame); }

private:
    QTreeWidget* m_list;
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtListBoxPeer(HWND window)
{
    return std::make_unique<CQtListPeer>(window);
}

std::unique_ptr<CQtPeer> MakeQtComboPeer(HWND window)
{
    return std::make_unique<CQtComboPeer>(window);
}

std::unique_ptr<CQtPeer> MakeQtListViewPeer(HWND window)
{
    return std::make_unique<CQtListViewPeer>(window);
}
