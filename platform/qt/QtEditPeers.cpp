/*
 * Shows the layer's edit controls as a QLineEdit or, for the multi-line style, a QPlainTextEdit.
 * User edits and caret moves go to the layer through Qt signals, while SetText and
 * ShowControlChange bring the layer's state back with those signals blocked, so that a change does
 * not echo. The multi-line peer also translates line ends and selection offsets both ways and
 * reports its vertical scroll position.
 */
#include "platform/qt/QtControlPeer.h"

#include "platform/qt/FontMapping.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/WindowSystem.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <array>

namespace {

// Offsets in the layer's text (lines end in "\r\n") and in Qt's (lines end in "\n").
int QtOffset(const CString& text, int offset)
{
    // The prefix is converted and measured, so each "\r\n" before the offset counts once. In
    // "ab\r\ncd" offset 4, before the c, gives "ab\n" and so 3.
    return ToQString(text.Left(offset)).remove('\r').size();
}

int LayerOffset(const QString& text, int offset)
{
    // The way back: in "ab\ncd" offset 3 gives "ab\r\n" and so 4.
    return FromQString(text.left(offset).replace("\n", "\r\n")).GetLength();
}

class CQtLineEditPeer : public CQtControlPeer {
public:
    explicit CQtLineEditPeer(HWND window) : CQtControlPeer(window, std::make_unique<QLineEdit>()), m_edit(static_cast<QLineEdit*>(m_widget.get()))
    {
        // QLineEdit gives a selectionStart of -1 when nothing is selected; the cursor position
        // then stands for both ends.
        QObject::connect(m_edit, &QLineEdit::textEdited, m_edit, [this](const QString& text) {
            UserEditedText(m_window, FromQString(text), m_edit->selectionStart() >= 0 ? m_edit->selectionStart() : m_edit->cursorPosition(),
                           m_edit->selectionStart() >= 0 ? m_edit->selectionEnd() : m_edit->cursorPosition());
        });
        const auto moved = [this] {
            const int start = m_edit->selectionStart() >= 0 ? m_edit->selectionStart() : m_edit->cursorPosition();
            UserMovedSelection(m_window, start, m_edit->selectionStart() >= 0 ? m_edit->selectionEnd() : start);
        };
        // Both signals are needed: a caret move without a selection changes only the cursor, and
        // selecting all with the caret already at the end changes only the selection.
        QObject::connect(m_edit, &QLineEdit::cursorPositionChanged, m_edit, moved);
        QObject::connect(m_edit, &QLineEdit::selectionChanged, m_edit, moved);
        Attach({m_edit});
    }

    void SetText(const CString& text) override
    {
        const QSignalBlocker blocker(m_edit);
        m_edit->setText(ToQString(text));
        // setText leaves the cursor at the end, so the layer's selection is put back. The blocker
        // inside that call nests, because each one restores the state it found.
        ShowControlChange(CONTROL_SELECTION);
    }
    void ShowControlChange(UINT changes) override
    {
        const TEditState* state = ControlStateOf<TEditState>(m_window);
        if (state == nullptr)
            return;
        const QSignalBlocker blocker(m_edit);
        // Qt takes a start and a length: a selection from 2 to 5 is passed as 2 and 3.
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
        // Unlike textEdited, textChanged also fires when the program sets the text, which is why
        // SetText must block it.
        QObject::connect(m_edit, &QPlainTextEdit::textChanged, m_edit, [this] {
            const QString text = m_edit->toPlainText();
            const QTextCursor cursor = m_edit->textCursor();
            // The replacement works on a copy because LayerOffset needs the text with Qt's own
            // line ends.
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
        // Blocking m_edit does not block its scroll bar, so scrolling caused by the program is
        // reported as well.
        QObject::connect(bar, &QScrollBar::valueChanged, m_edit, [this] { ReportScroll(); });
        QObject::connect(bar, &QScrollBar::rangeChanged, m_edit, [this] { ReportScroll(); });
        // Keys arrive at the edit itself, mouse and paint events at its viewport, so both need the
        // gate.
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
            // The first call places the anchor and the second moves only the caret, which selects
            // what lies between. Offsets are counted in the record's text, so that must already
            // match the text shown.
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
        // Either style turns wrapping off: a line that can scroll sideways is not broken at the
        // widget's edge.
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
        // The bar counts in lines and its maximum is the highest first line. With 30 lines and 10
        // in view the maximum is 20, and 20 + 10 - 1 = 29 is the index of the last line.
        const std::array<int, 3> scroll{bar->maximum() + bar->pageStep() - 1, bar->pageStep(), bar->value()};
        if (scroll == m_reported)
            return;
        // Stored before the call, so that a report made while the layer handles this one stops at
        // the comparison.
        m_reported = scroll;
        UserScrolledEdit(m_window, scroll[0], scroll[1], scroll[2]);
    }

    QPlainTextEdit* m_edit;
    // Equal to what a bar with maximum, page and value all 0 would give, so such a bar is not
    // reported.
    std::array<int, 3> m_reported{-1, 0, 0};
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtEditPeer(HWND window)
{
    // A window without a record gets the single-line peer.
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record != nullptr && (record->style & ES_MULTILINE))
        return std::make_unique<CQtTextEditPeer>(window);
    return std::make_unique<CQtLineEditPeer>(window);
}
