#include "platform/qt/QtUserInterface.h"

#include "platform/mfc/Windows1252.h"
#include "platform/qt/FontMapping.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/WindowSystem.h"
#include "platform/wnd/Wnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using EButton = QMessageBox::StandardButton;

struct TButtonSet {
    std::vector<std::pair<EButton, int>> buttons;  // in the platform's order, with their answers
    bool escapes = true;  // Esc and the close box answer the escape button
};

// The layer's five-button set, shown in its own order whatever the desktop's button layout.
const std::vector<std::pair<const char*, int>> kYesNoCancelToAll = {
    {"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}, {"N&o to All", IDNOTOALL}, {"Yes to &All", IDYESTOALL}};

// Types outside the six sets show a plain OK box.
TButtonSet ButtonSetOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}};
    case MB_ABORTRETRYIGNORE:
        return {{{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}}, false};
    case MB_YESNOCANCEL: return {{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}};
    case MB_YESNO: return {{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}, false};
    case MB_RETRYCANCEL: return {{{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}};
    default: return {{{QMessageBox::Ok, IDOK}}};
    }
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A box without an escape button ignores Esc and its close box, as the platform's does.
class CMessageBox : public QMessageBox {
public:
    CMessageBox(bool escapes, QWidget* parent) : QMessageBox(parent), m_escapes(escapes) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && !m_escapes)
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!m_escapes) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_escapes;
};

// The box waits in the layer's modal loop rather than Qt's own, so that posted messages, timers
// and the work of a loop shared with the layer's go on while it is open, as they do under the
// platform's message box. The focus goes back to the window that had it.
void RunMessageBox(QMessageBox& box)
{
    const HWND focus = ::GetFocus();
    box.setWindowModality(Qt::ApplicationModal);
    // The answer counts as the layer's work, so that a shared loop's wait returns to look.
    QObject::connect(&box, &QDialog::finished, [] { WindowSystem().m_workDone = true; });
    box.show();
    // A layer without the toolkit cannot wait for Qt's input: Qt's own loop runs the box then.
    if (!RunNestedLoop([&box] { return box.isVisible(); }))
        box.exec();
    if (::GetFocus() == nullptr && IsWindow(focus))
        ::SetFocus(focus);
}

std::vector<QScreen*> ScreensPrimaryFirst()
{
    std::vector<QScreen*> screens;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        screens.push_back(primary);
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.push_back(screen);
    }
    return screens;
}

CRect ScreenRectOf(const QRect& rect)
{
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

} // namespace

int CQtUserInterface::MessageBox(const CString& text, const CString& caption, UINT type)
{
    const std::size_t defaultIndex = (type & MB_DEFMASK) >> 8;
    if ((type & MB_TYPEMASK) == MB_YESNOCANCELTOALL) {
        CMessageBox box(true, QApplication::activeWindow());
        box.setWindowTitle(ToQString(caption));
        box.setText(ToQString(text));
        box.setIcon(IconOf(type));
        std::vector<std::pair<QPushButton*, int>> buttons;
        for (const auto& [label, answer] : kYesNoCancelToAll)
            buttons.emplace_back(box.addButton(label, QMessageBox::ActionRole), answer);
        box.setDefaultButton(buttons[std::min(defaultIndex, buttons.size() - 1)].first);
        box.setEscapeButton(buttons[2].first);
        RunMessageBox(box);
        for (const auto& [button, answer] : buttons)
            if (box.clickedButton() == button)
                return answer;
        return IDCANCEL;
    }
    const TButtonSet set = ButtonSetOf(type);
    CMessageBox box(set.escapes, QApplication::activeWindow());
    box.setWindowTitle(ToQString(caption));
    box.setText(ToQString(text));
    box.setIcon(IconOf(type));
    for (const auto& [button, answer] : set.buttons)
        box.addButton(button);
    box.setDefaultButton(set.buttons[std::min(defaultIndex, set.buttons.size() - 1)].first);
    if (set.escapes)
        box.setEscapeButton(set.buttons.back().first);
    RunMessageBox(box);
    for (const auto& [button, answer] : set.buttons) {
        if (box.clickedButton() == box.button(button))
            return answer;
    }
    return set.buttons.back().second;
}

void CQtUserInterface::BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CQtUserInterface::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

std::vector<CRect> CQtUserInterface::GetMonitorRects()
{
    std::vector<CRect> monitors;
    for (const QScreen* screen : ScreensPrimaryFirst())
        monitors.push_back(ScreenRectOf(screen->geometry()));
    return monitors;
}

std::vector<CRect> CQtUserInterface::GetMonitorWorkAreas()
{
    std::vector<CRect> workAreas;
    for (const QScreen* screen : ScreensPrimaryFirst())
        workAreas.push_back(ScreenRectOf(screen->availableGeometry()));
    return workAreas;
}

void CQtUserInterface::OpenUrl(const CString& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(Windows1252ToUtf8(url.str()))));
}
