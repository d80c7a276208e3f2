#include "platform/qt/QtControls.h"

#include "platform/gdi/SysColors.h"
#include "platform/qt/BitmapImages.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/HostWidgets.h"
#include "platform/qt/ImageDC.h"
#include "platform/qt/QtWidgetPeer.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/ListItems.h"
#include "platform/wnd/AnimateCtrl.h"
#include "platform/wnd/ListCtrl.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/wnd/SliderCtrl.h"
#include "platform/wnd/SpinButtonCtrl.h"
#include "platform/wnd/TabCtrl.h"
#include "platform/wnd/ToolTipCtrl.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/Wnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

#include <cstdlib>
#include <functional>
#include <map>

namespace {

// Hands a widget's input to the layer first and lets the widget have the event only when the
// control's class let the default processing of each message run.
class CInputGate : public QObject {
public:
    CInputGate(HWND window, QObject* parent, std::function<void()> beforePaint)
        : QObject(parent), m_window(window), m_beforePaint(std::move(beforePaint))
    {
    }

    void CountDefault() { ++m_defaults; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const HWND window = m_window;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool down = event->type() == QEvent::KeyPress;
            m_defaults = 0;
            RouteQtKeyEvent(key, down);
            if (!IsWindow(window))
                return true;
            // Qt's focus chain never moves the focus.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                return true;
            return m_defaults < (down && QtKeyCharacter(key) != 0 ? 2 : 1);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            m_defaults = 0;
            RouteQtMouseEvent(static_cast<QMouseEvent*>(event));
            return !IsWindow(window) || m_defaults == 0;
        case QEvent::FocusIn:
            if (IsWindow(window) && WindowSystem().m_focus != window)
                ChangeFocus(window);
            return false;
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason && WindowSystem().m_focus == window)
                ChangeFocus(nullptr);
            return false;
        case QEvent::Paint:
            if (IsWindow(window))
                m_beforePaint();
            return false;
        default: return false;
        }
    }

private:
    HWND m_window;
    std::function<void()> m_beforePaint;
    int m_defaults = 0;
};

QColor QColorOf(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The text as a Qt button shows it: its "&" marks the mnemonic, which the layer's dialog keys
// handle, so the button grabs no shortcut of its own.
void SetButtonText(QAbstractButton& button, const CString& text)
{
    button.setText(ToQString(text));
    button.setShortcut(QKeySequence());
}

class CQtControlPeer : public CQtWidgetPeer {
public:
    using CQtWidgetPeer::CQtWidgetPeer;

    void Place() override
    {
        CQtWidgetPeer::Place();
        const TWindowRecord* record = WindowSystem().Find(m_window);
        if (record == nullptr)
            return;
        m_widget->setFont(ResolveFont(ControlFontOf(*record).GetLogFontRecord(), 96).font);
        ApplyStyle(record->style);
        if (m_widget->parentWidget() != nullptr)
            StackAsLayer(m_window, *m_widget);
    }
    void Invalidate(const CRect&, bool) override { m_widget->update(); }
    void DefaultInput(UINT, WPARAM, LPARAM) override
    {
        if (m_gate != nullptr)
            m_gate->CountDefault();
    }

protected:
    // Places the widget in its parent's client widget and routes the input of the objects that
    // receive it (the widget, a viewport) through the layer.
    void Attach(std::initializer_list<QObject*> inputs)
    {
        AttachToParent();
        m_gate = new CInputGate(m_window, m_widget.get(), [this] { ApplyColors(); });
        for (QObject* input : inputs)
            input->installEventFilter(m_gate);
        m_widget->setFocusPolicy(Qt::StrongFocus);
        Place();
        ShowControlChange(CONTROL_ITEMS | CONTROL_SELECTION | CONTROL_VALUES);
    }
    virtual void ApplyStyle(DWORD) {}
    // Before the widget paints: the colours its parent answers (ControlColors.h).
    virtual void ApplyColors() {}
    // The text colour and the brush as the widget's text and base colours (a hollow brush keeps
    // the base).
    void ApplyTextAndBase(QPalette::ColorRole text, QPalette::ColorRole base)
    {
        const TControlColors colors = QueryControlColors(m_window);
        QPalette palette = m_widget->palette();
        palette.setColor(text, QColorOf(colors.text));
        if (colors.brush)
            palette.setColor(base, QColorOf(*colors.brush));
        m_widget->setPalette(palette);
    }

private:
    QPointer<CInputGate> m_gate;
};

// Offsets in the layer's text (lines end in "\r\n") and in Qt's (lines end in "\n").
int QtOffset(const CString& text, int offset)
{
    return ToQString(text.Left(offset)).remove('\r').size();
}

int LayerOffset(const QString& text, int offset)
{
    return FromQString(text.left(offset).replace("\n", "\r\n")).GetLength();
}

class CQtLineEditPeer : public CQtControlPeer {
public:
    explicit CQtLineEditPeer(HWND window) : CQtControlPeer(window, std::make_unique<QLineEdit>()), m_edit(static_cast<QLineEdit*>(m_widget.get()))
    {
        QObject::connect(m_edit, &QLineEdit::textEdited, m_edit, [this](const QString& text) {
            UserEditedText(m_window, FromQString(text), m_edit->selectionStart() >= 0 ? m_edit->selectionStart() : m_edit->cursorPosition(),
                           m_edit->selectionStart() >= 0 ? m_edit->selectionEnd() : m_edit->cursorPosition());
        });
        const auto moved = [this] {
            const int start = m_edit->selectionStart() >= 0 ? m_edit->selectionStart() : m_edit->cursorPosition();
            UserMovedSelection(m_window, start, m_edit->selectionStart() >= 0 ? m_edit->selectionEnd() : start);
        };
        QObject::connect(m_edit, &QLineEdit::cursorPositionChanged, m_edit, moved);
        QObject::connect(m_edit, &QLineEdit::selectionChanged, m_edit, moved);
        Attach({m_edit});
    }

    void SetText(const CString& text) override
    {
        const QSignalBlocker blocker(m_edit);
        m_edit->setText(ToQString(text));
        ShowControlChange(CONTROL_SELECTION);
    }
    void ShowControlChange(UINT changes) override
    {
        const TEditState* state = ControlStateOf<TEditState>(m_window);
        if (state == nullptr)
            return;
        const QSignalBlocker blocker(m_edit);
        if (changes & CONTROL_SELECTION)
            m_edit->setSelection(state->selStart, state->selEnd - state->selStart);
        if (changes & CONTROL_VALUES)
            m_edit->setTextMargins(state->leftMargin, 0, state->rightMargin, 0);
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        m_edit->setReadOnly((style & ES_READONLY) != 0);
        m_edit->setEchoMode((style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
    }
    void ApplyColors() override { ApplyTextAndBase(QPalette::Text, QPalette::Base); }

private:
    QLineEdit* m_edit;
};

class CQtTextEditPeer : public CQtControlPeer {
public:
    explicit CQtTextEditPeer(HWND window)
        : CQtControlPeer(window, std::make_unique<QPlainTextEdit>()), m_edit(static_cast<QPlainTextEdit*>(m_widget.get()))
    {
        QObject::connect(m_edit, &QPlainTextEdit::textChanged, m_edit, [this] {
            const QString text = m_edit->toPlainText();
            const QTextCursor cursor = m_edit->textCursor();
            UserEditedText(m_window, FromQString(QString(text).replace("\n", "\r\n")), LayerOffset(text, cursor.selectionStart()),
                           LayerOffset(text, cursor.selectionEnd()));
        });
        QObject::connect(m_edit, &QPlainTextEdit::cursorPositionChanged, m_edit, [this] {
            const QString text = m_edit->toPlainText();
            const QTextCursor cursor = m_edit->textCursor();
            UserMovedSelection(m_window, LayerOffset(text, cursor.selectionStart()), LayerOffset(text, cursor.selectionEnd()));
        });
        m_edit->setTabChangesFocus(false);
        QScrollBar* bar = m_edit->verticalScrollBar();
        QObject::connect(bar, &QScrollBar::valueChanged, m_edit, [this] { ReportScroll(); });
        QObject::connect(bar, &QScrollBar::rangeChanged, m_edit, [this] { ReportScroll(); });
        Attach({m_edit, m_edit->viewport()});
    }

    void SetText(const CString& text) override
    {
        const QSignalBlocker blocker(m_edit);
        m_edit->setPlainText(ToQString(text).remove('\r'));
        ShowControlChange(CONTROL_SELECTION);
    }
    void ShowControlChange(UINT changes) override
    {
        const TEditState* state = ControlStateOf<TEditState>(m_window);
        const TWindowRecord* record = WindowSystem().Find(m_window);
        if (state == nullptr || record == nullptr)
            return;
        const QSignalBlocker blocker(m_edit);
        if (changes & CONTROL_SELECTION) {
            QTextCursor cursor = m_edit->textCursor();
            cursor.setPosition(QtOffset(record->text, state->selStart));
            cursor.setPosition(QtOffset(record->text, state->selEnd), QTextCursor::KeepAnchor);
            m_edit->setTextCursor(cursor);
            m_edit->ensureCursorVisible();
        }
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        m_edit->setReadOnly((style & ES_READONLY) != 0);
        m_edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_edit->setLineWrapMode((style & (WS_HSCROLL | ES_AUTOHSCROLL)) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    }
    // Before each paint: the colours, and the vertical scroll when it changed since it was
    // last told (so a text that fits is reported once it is laid out).
    void ApplyColors() override
    {
        ApplyTextAndBase(QPalette::Text, QPalette::Base);
        ReportScroll();
    }

private:
    // As a scroll bar's: the maximum is the last line, the page the lines in view.
    void ReportScroll()
    {
        const QScrollBar* bar = m_edit->verticalScrollBar();
        const std::array<int, 3> scroll{bar->maximum() + bar->pageStep() - 1, bar->pageStep(), bar->value()};
        if (scroll == m_reported)
            return;
        m_reported = scroll;
        UserScrolledEdit(m_window, scroll[0], scroll[1], scroll[2]);
    }

    QPlainTextEdit* m_edit;
    std::array<int, 3> m_reported{-1, 0, 0};
};

std::unique_ptr<QWidget> MakeButtonWidget(HWND window)
{
    switch (ButtonKind(window)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return std::make_unique<QCheckBox>();
    case BS_AUTORADIOBUTTON: {
        auto radio = std::make_unique<QRadioButton>();
        radio->setAutoExclusive(false); // the layer unchecks the group's others
        return radio;
    }
    case BS_GROUPBOX: {
        // A group box frames the controls made after it, which lie under it: clicks go through.
        auto group = std::make_unique<QGroupBox>();
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    default: return std::make_unique<QPushButton>();
    }
}

class CQtButtonPeer : public CQtControlPeer {
public:
    explicit CQtButtonPeer(HWND window) : CQtControlPeer(window, MakeButtonWidget(window))
    {
        if (auto* button = qobject_cast<QAbstractButton*>(m_widget.get()))
            QObject::connect(button, &QAbstractButton::clicked, button, [this] { UserClickedButton(m_window); });
        Attach({m_widget.get()});
        if (const TWindowRecord* record = WindowSystem().Find(window))
            SetText(record->text);
    }

    void SetText(const CString& text) override
    {
        if (auto* group = qobject_cast<QGroupBox*>(m_widget.get()))
            group->setTitle(ToQString(text));
        else
            SetButtonText(*static_cast<QAbstractButton*>(m_widget.get()), text);
    }
    void ShowControlChange(UINT changes) override
    {
        auto* box = qobject_cast<QAbstractButton*>(m_widget.get());
        const TButtonState* state = ControlStateOf<TButtonState>(m_window);
        if (box == nullptr || !box->isCheckable() || state == nullptr || !(changes & CONTROL_VALUES))
            return;
        const QSignalBlocker blocker(box);
        box->setChecked(state->check == BST_CHECKED);
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        if (auto* push = qobject_cast<QPushButton*>(m_widget.get()))
            push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    }
    // Check boxes and group boxes paint as statics: the brush fills a check box, a hollow one
    // shows the parent; a group box leaves what lies inside its frame alone. A push button
    // paints itself.
    void ApplyColors() override
    {
        if (qobject_cast<QPushButton*>(m_widget.get()) != nullptr)
            return;
        const TControlColors colors = QueryControlColors(m_window);
        QPalette palette = m_widget->palette();
        palette.setColor(QPalette::WindowText, QColorOf(colors.text));
        // A button fills its background with the button role, a group box with the window's.
        if (colors.brush) {
            palette.setColor(QPalette::Window, QColorOf(*colors.brush));
            palette.setColor(m_widget->backgroundRole(), QColorOf(*colors.brush));
        }
        m_widget->setPalette(palette);
        m_widget->setAutoFillBackground(colors.brush.has_value() && qobject_cast<QGroupBox*>(m_widget.get()) == nullptr);
    }
};

// A static paints through the layer's device with the colours its parent answers: its text
// laid out as DrawText does (a single "&" underlines the next letter unless SS_NOPREFIX), its
// registered picture ("#1029") at the top-left, or an etched line.
class CStaticLabel : public QLabel {
public:
    explicit CStaticLabel(HWND window) : m_window(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const TWindowRecord* record = WindowSystem().Find(m_window);
        if (record == nullptr)
            return;
        const DWORD style = record->style;
        const CString text = record->text;
        const TControlColors colors = QueryControlColors(m_window);
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        {
            CImageDC dc(&image);
            CRect rect(0, 0, width(), height());
            if (colors.brush)
                dc.FillSolidRect(rect, *colors.brush);
            switch (style & SS_TYPEMASK) {
            case SS_ETCHEDHORZ:
                dc.FillSolidRect(CRect(0, 0, rect.right, 1), GetSysColor(COLOR_3DSHADOW));
                dc.FillSolidRect(CRect(0, 1, rect.right, 2), GetSysColor(COLOR_3DHILIGHT));
                break;
            case SS_BITMAP:
            case SS_ICON: {
                CBitmap picture;
                if (text.Left(1) == "#" && picture.LoadBitmap(static_cast<UINT>(std::atoi(text.Mid(1)))))
                    dc.DrawBitmap(picture, CRect(CPoint(0, 0), picture.GetSize()));
                break;
            }
            default: {
                dc.SelectObject(colors.font);
                dc.SetTextColor(colors.text);
                dc.SetBkMode(colors.bkMode);
                dc.SetBkColor(colors.background);
                const DWORD align = style & SS_TYPEMASK;
                const UINT format = DT_WORDBREAK | (align == SS_CENTER ? DT_CENTER : align == SS_RIGHT ? DT_RIGHT : DT_LEFT) |
                                    ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
                dc.DrawText(text, rect, format);
                break;
            }
            }
        }
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }

private:
    HWND m_window;
};

class CQtStaticPeer : public CQtControlPeer {
public:
    explicit CQtStaticPeer(HWND window) : CQtControlPeer(window, std::make_unique<CStaticLabel>(window)), m_label(static_cast<QLabel*>(m_widget.get()))
    {
        m_label->setTextFormat(Qt::PlainText);
        m_label->setWordWrap(true);
        Attach({m_label});
        if (const TWindowRecord* record = WindowSystem().Find(window))
            SetText(record->text);
    }

    void SetText(const CString& text) override
    {
        m_label->setText(ToQString(text));
        m_label->update();
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        const DWORD align = style & SS_TYPEMASK;
        m_label->setAlignment(Qt::AlignTop | (align == SS_CENTER ? Qt::AlignHCenter : align == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft));
        m_label->setFocusPolicy(Qt::NoFocus);
    }

private:
    QLabel* m_label;
};

class CQtListPeer : public CQtControlPeer {
public:
    explicit CQtListPeer(HWND window) : CQtControlPeer(window, std::make_unique<QListWidget>()), m_list(static_cast<QListWidget*>(m_widget.get()))
    {
        const TWindowRecord* record = WindowSystem().Find(window);
        m_checks = record != nullptr && (record->style & LBS_OWNERDRAWFIXED);
        m_selects = record != nullptr && !(record->style & LBS_NOSEL);
        m_several = ListItems::SelectsSeveral(window);
        const bool toggles = record != nullptr && (record->style & LBS_MULTIPLESEL);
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
                if (m_several) {
                    std::vector<int> rows;
                    for (QListWidgetItem* item : selected)
                        rows.push_back(m_list->row(item));
                    UserSetListSelection(m_window, rows);
                } else if (!selected.isEmpty())
                    UserSelectListItem(m_window, m_list->row(selected.front()));
            });
        }
        QObject::connect(m_list, &QListWidget::itemChanged, m_list, [this](QListWidgetItem* item) {
            const int row = m_list->row(item);
            const TListItem* entry = ListItems::Item(m_window, row);
            if (entry != nullptr && entry->checked != (item->checkState() == Qt::Checked))
                UserToggleListCheck(m_window, row);
        });
        Attach({m_list, m_list->viewport()});
    }

    void ShowControlChange(UINT changes) override
    {
        const TListState* state = ControlStateOf<TListState>(m_window);
        if (state == nullptr)
            return;
        const QSignalBlocker blocker(m_list);
        if (changes & CONTROL_ITEMS) {
            m_list->clear();
            for (const TListItem& item : state->items) {
                auto* row = new QListWidgetItem(ToQString(item.text), m_list);
                if (m_checks)
                    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            }
        }
        if ((changes & (CONTROL_ITEMS | CONTROL_VALUES)) && m_checks) {
            for (int row = 0; row < m_list->count(); ++row)
                m_list->item(row)->setCheckState(state->items[static_cast<std::size_t>(row)].checked ? Qt::Checked : Qt::Unchecked);
        }
        if ((changes & (CONTROL_ITEMS | CONTROL_SELECTION)) && m_selects) {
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
        const int row = m_list->indexAt(QPoint(2, 2)).row();
        return row >= 0 ? row : 0;
    }
    void ScrollToTop(int index) override
    {
        if (QListWidgetItem* item = m_list->item(index))
            m_list->scrollToItem(item, QAbstractItemView::PositionAtTop);
    }
    void DefaultInput(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        CQtControlPeer::DefaultInput(message, wParam, lParam);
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
        if (!bar->isVisible() || !bar->rect().contains(local))
            return;
        QMouseEvent press(QEvent::MouseButtonPress, local, bar->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, bar->mapToGlobal(local), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    }

    QListWidget* m_list;
    bool m_checks = false;
    bool m_selects = true;
    bool m_several = false;
};

class CQtComboPeer : public CQtControlPeer {
public:
    explicit CQtComboPeer(HWND window) : CQtControlPeer(window, std::make_unique<QComboBox>()), m_combo(static_cast<QComboBox*>(m_widget.get()))
    {
        // Qt tells of a key only when it changes the entry, of a click in the list always.
        QObject::connect(m_combo, &QComboBox::activated, m_combo, [this](int index) { UserChooseDropDownEntry(m_window, index); });
        if (const TWindowRecord* record = WindowSystem().Find(window); record != nullptr && (record->style & CBS_DROPDOWNLIST) == CBS_DROPDOWN) {
            m_combo->setEditable(true);
            m_combo->setInsertPolicy(QComboBox::NoInsert);
            QObject::connect(m_combo->lineEdit(), &QLineEdit::textEdited, m_combo, [this](const QString& text) { UserEditComboText(m_window, FromQString(text)); });
        }
        Attach({m_combo});
    }

    void SetText(const CString& text) override
    {
        const QSignalBlocker blocker(m_combo);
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
        m_combo->setMaxVisibleItems(std::max(1, (state->droppedHeight - record->rect.Height()) / rowHeight));
    }

private:
    QComboBox* m_combo;
};

class CQtProgressPeer : public CQtControlPeer {
public:
    explicit CQtProgressPeer(HWND window) : CQtControlPeer(window, std::make_unique<QProgressBar>()), m_bar(static_cast<QProgressBar*>(m_widget.get()))
    {
        m_bar->setTextVisible(false);
        Attach({m_bar});
        m_bar->setFocusPolicy(Qt::NoFocus);
    }

    void ShowControlChange(UINT) override
    {
        if (const TProgressState* state = ControlStateOf<TProgressState>(m_window)) {
            // A moving marquee is Qt's busy bar.
            const bool busy = state->marqueeOn && (m_style & PBS_MARQUEE);
            m_bar->setRange(busy ? 0 : state->lower, busy ? 0 : state->upper);
            m_bar->setValue(state->position);
        }
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        m_style = style;
        ShowControlChange(CONTROL_VALUES);
    }

private:
    QProgressBar* m_bar;
    DWORD m_style = 0;
};

class CQtTreePeer : public CQtControlPeer {
public:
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
        const QSignalBlocker blocker(m_tree);
        if (changes & CONTROL_ITEMS) {
            m_tree->clear();
            m_items.clear();
            AddItems(*state, state->roots, nullptr);
        }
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
        const CPoint origin = ClientOriginOnScreen(*record);
        const QPoint at = m_tree->viewport()->mapFromGlobal(QPoint(origin.x + point.x, origin.y + point.y));
        QTreeWidgetItem* item = m_tree->itemAt(at);
        if (item == nullptr)
            return nullptr;
        const QRect rect = m_tree->visualItemRect(item);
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

    void AddItems(TTreeState& state, const std::vector<HTREEITEM>& level, QTreeWidgetItem* parent)
    {
        const QImage& strip = StripImage(state.images);
        const CSize size = state.images.GetImageSize();
        const int count = strip.isNull() || size.cx <= 0 ? 0 : strip.width() / size.cx;
        for (HTREEITEM handle : level) {
            const TTreeItem& record = *state.Find(handle);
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

class CQtSliderPeer : public CQtControlPeer {
public:
    explicit CQtSliderPeer(HWND window) : CQtControlPeer(window, std::make_unique<QSlider>()), m_slider(static_cast<QSlider*>(m_widget.get()))
    {
        m_slider->setTickPosition(QSlider::TicksBelow);
        QObject::connect(m_slider, &QSlider::valueChanged, m_slider, [this](int value) { UserMoveSlider(m_window, value); });
        Attach({m_slider});
    }

    void ShowControlChange(UINT) override
    {
        const TSliderState* state = ControlStateOf<TSliderState>(m_window);
        if (state == nullptr)
            return;
        const QSignalBlocker blocker(m_slider);
        m_slider->setRange(state->minimum, state->maximum);
        m_slider->setValue(state->position);
    }

protected:
    void ApplyStyle(DWORD style) override { m_slider->setOrientation((style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal); }

private:
    QSlider* m_slider;
};

// The up-down's arrows step the position; its field shows it.
class CQtSpinPeer : public CQtControlPeer {
public:
    explicit CQtSpinPeer(HWND window) : CQtControlPeer(window, std::make_unique<QSpinBox>()), m_spin(static_cast<QSpinBox*>(m_widget.get()))
    {
        QObject::connect(m_spin, &QSpinBox::valueChanged, m_spin, [this](int value) {
            const TSpinState* state = ControlStateOf<TSpinState>(m_window);
            if (state != nullptr)
                UserStepSpin(m_window, state->upper >= state->lower ? value - state->position : state->position - value);
        });
        Attach({m_spin});
    }

    void ShowControlChange(UINT) override
    {
        const TSpinState* state = ControlStateOf<TSpinState>(m_window);
        if (state == nullptr)
            return;
        const QSignalBlocker blocker(m_spin);
        m_spin->setRange(std::min(state->lower, state->upper), std::max(state->lower, state->upper));
        m_spin->setValue(state->position);
    }

private:
    QSpinBox* m_spin;
};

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
        CQtControlPeer::Place();
        m_tabs->setFont(m_widget->font());
        m_tabs->setGeometry(0, 0, m_widget->width(), kTabStripHeight);
    }
    void ShowControlChange(UINT changes) override
    {
        const TTabState* state = ControlStateOf<TTabState>(m_window);
        if (state == nullptr)
            return;
        const QSignalBlocker blocker(m_tabs);
        if (changes & CONTROL_ITEMS) {
            while (m_tabs->count() > 0)
                m_tabs->removeTab(0);
            for (const CString& tab : state->tabs)
                m_tabs->addTab(ToQString(tab));
        }
        m_tabs->setCurrentIndex(state->selection);
    }

private:
    QTabBar* m_tabs;
};

// A still picture: the animation's area, empty.
class CQtAnimatePeer : public CQtControlPeer {
public:
    explicit CQtAnimatePeer(HWND window) : CQtControlPeer(window, std::make_unique<QLabel>())
    {
        Attach({m_widget.get()});
        m_widget->setFocusPolicy(Qt::NoFocus);
    }

    void ShowControlChange(UINT) override {}
};

class CQtListViewPeer : public CQtControlPeer {
public:
    explicit CQtListViewPeer(HWND window) : CQtControlPeer(window, std::make_unique<QTreeWidget>()), m_list(static_cast<QTreeWidget*>(m_widget.get()))
    {
        m_list->setRootIsDecorated(false);
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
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
            m_list->setColumnCount(std::max(1, static_cast<int>(state->columns.size())));
            m_list->setHeaderLabels(headings);
            for (std::size_t column = 0; column < state->columns.size(); ++column)
                m_list->setColumnWidth(static_cast<int>(column), state->columns[column].width);
            for (const std::vector<CString>& row : state->rows) {
                auto* item = new QTreeWidgetItem(m_list);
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

// A tip is a frameless top-level label of its own, shown where it is tracked.
class CQtToolTipPeer : public CQtControlPeer {
public:
    explicit CQtToolTipPeer(HWND window) : CQtControlPeer(window, std::make_unique<QLabel>()), m_label(static_cast<QLabel*>(m_widget.get()))
    {
        m_label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        m_label->setAttribute(Qt::WA_ShowWithoutActivating);
        m_label->setTextFormat(Qt::PlainText);
        m_label->setFocusPolicy(Qt::NoFocus);
        ShowControlChange(CONTROL_VALUES);
    }

    void Place() override
    {
        if (const TWindowRecord* record = WindowSystem().Find(m_window))
            m_label->setFont(ResolveFont(ControlFontOf(*record).GetLogFontRecord(), 96).font);
    }
    void Show(bool) override {}
    void ShowControlChange(UINT) override
    {
        const TToolTipState* state = ControlStateOf<TToolTipState>(m_window);
        const TToolTipTool* tool = state != nullptr ? state->Shown() : nullptr;
        if (tool == nullptr) {
            m_label->hide();
            return;
        }
        const QColor text(GetRValue(state->textColor), GetGValue(state->textColor), GetBValue(state->textColor));
        m_label->setStyleSheet(QString("QLabel { background-color: rgb(255, 255, 225); color: %1; border: 1px solid black; padding: 1px 2px; }")
                                   .arg(text.name()));
        m_label->setText(ToQString(tool->text));
        m_label->resize(m_label->sizeHint());
        m_label->move(state->position.x, state->position.y);
        m_label->show();
    }

private:
    QLabel* m_label;
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtControlPeer(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return nullptr;
    if (IsWindowOfClass(window, WC_EDIT)) {
        if (record->style & ES_MULTILINE)
            return std::make_unique<CQtTextEditPeer>(window);
        return std::make_unique<CQtLineEditPeer>(window);
    }
    if (IsWindowOfClass(window, WC_BUTTON))
        return std::make_unique<CQtButtonPeer>(window);
    if (IsWindowOfClass(window, WC_STATIC))
        return std::make_unique<CQtStaticPeer>(window);
    if (IsWindowOfClass(window, WC_LISTBOX))
        return std::make_unique<CQtListPeer>(window);
    if (IsWindowOfClass(window, WC_COMBOBOX))
        return std::make_unique<CQtComboPeer>(window);
    if (IsWindowOfClass(window, PROGRESS_CLASS))
        return std::make_unique<CQtProgressPeer>(window);
    if (IsWindowOfClass(window, WC_TREEVIEW))
        return std::make_unique<CQtTreePeer>(window);
    if (IsWindowOfClass(window, TRACKBAR_CLASS))
        return std::make_unique<CQtSliderPeer>(window);
    if (IsWindowOfClass(window, UPDOWN_CLASS))
        return std::make_unique<CQtSpinPeer>(window);
    if (IsWindowOfClass(window, WC_TABCONTROL))
        return std::make_unique<CQtTabPeer>(window);
    if (IsWindowOfClass(window, ANIMATE_CLASS))
        return std::make_unique<CQtAnimatePeer>(window);
    if (IsWindowOfClass(window, WC_LISTVIEW))
        return std::make_unique<CQtListViewPeer>(window);
    if (IsWindowOfClass(window, TOOLTIPS_CLASS))
        return std::make_unique<CQtToolTipPeer>(window);
    return nullptr;
}
