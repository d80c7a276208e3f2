/*
 * Opens real QMessageBox windows through MessageBox and AfxMessageBox and compares what they show
 * and answer with the Windows flags and ids; two further tests cover wait cursors and monitor
 * rectangles. A message box call blocks until the box is answered, so a test hands
 * user.OnNextMessageBox a callback before it makes the call. The callback runs while the box is
 * open, copies what it needs into locals and presses a button; most checks follow once the call
 * has returned.
 */
#include "platform/qt/QtUserInterface.h"

#include "testsupport/LogWnd.h"
#include "testsupport/qt/QtUser.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/Edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using EButton = QMessageBox::StandardButton;

class QtMessageBoxTest : public testing::Test {
protected:
    // The name is set through a free function, not on a fixture member, so it is reset here to
    // keep one test's caption out of the next.
    ~QtMessageBoxTest() override { SetApplicationName(""); }

    CScopedQtUserInterface ui;
    CQtUser user;
};

struct TButtonSetCase {
    UINT type;
    std::vector<std::pair<EButton, int>> buttons;  // left to right, with the answer each gives
};

TEST_F(QtMessageBoxTest, EachButtonOfEachSetAnswersItsId)
{
    const std::vector<TButtonSetCase> cases = {
        {MB_OK, {{QMessageBox::Ok, IDOK}}},
        {MB_OKCANCEL, {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}},
        {MB_ABORTRETRYIGNORE, {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}}},
        {MB_YESNOCANCEL, {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}},
        {MB_YESNO, {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}},
        {MB_RETRYCANCEL, {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}},
        {0x7, {{QMessageBox::Ok, IDOK}}},  // outside the six sets: a plain OK box
    };
    for (const TButtonSetCase& c : cases) {
        // A press closes the box, so the same type is opened once per button: MB_YESNOCANCEL three
        // times, for Yes, No and Cancel.
        for (const auto& [pressed, answer] : c.buttons) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << answer);
            QMessageBox::StandardButtons shown;
            QAbstractButton* defaultButton = nullptr;
            // A structured binding cannot be captured by name in a C++17 lambda, hence the init
            // capture for pressed. The locals taken by reference are still alive when the callback
            // runs, because MessageBox returns after it.
            user.OnNextMessageBox([&, pressed = pressed](QMessageBox& box) {
                shown = box.standardButtons();
                defaultButton = box.defaultButton();
                CQtUser::Press(box, pressed);
            });
            EXPECT_EQ(GetUserInterface().MessageBox("Text", "Caption", c.type), answer);
            // The buttons are joined as flags, Yes | No for MB_YESNO, so the comparison covers
            // which buttons are there and not their order.
            QMessageBox::StandardButtons expected;
            for (const auto& button : c.buttons)
                expected |= button.first;
            EXPECT_EQ(shown, expected);
            EXPECT_NE(defaultButton, nullptr);
        }
    }
}

TEST_F(QtMessageBoxTest, IconsAndTheSecondDefaultButtonShow)
{
    const std::vector<std::pair<UINT, QMessageBox::Icon>> icons = {
        {MB_ICONERROR, QMessageBox::Critical},
        {MB_ICONWARNING, QMessageBox::Warning},
        {MB_ICONINFORMATION, QMessageBox::Information},
        {MB_ICONQUESTION, QMessageBox::Question},
        {0, QMessageBox::NoIcon},
    };
    for (const auto& [flag, icon] : icons) {
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        bool hasPixmap = false;
        user.OnNextMessageBox([&](QMessageBox& box) {
            shown = box.icon();
            hasPixmap = !box.iconPixmap().isNull();
            CQtUser::Press(box, QMessageBox::Ok);
        });
        GetUserInterface().MessageBox("Text", "Caption", MB_OK | flag);
        EXPECT_EQ(shown, icon);
        EXPECT_EQ(hasPixmap, icon != QMessageBox::NoIcon);
    }

    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* second = nullptr;
    // In a Yes/No box the second button is No. The callback presses Yes, so the answer does not
    // depend on the default; the two pointers are compared afterwards but not dereferenced.
    user.OnNextMessageBox([&](QMessageBox& box) {
        defaultButton = box.defaultButton();
        second = box.button(QMessageBox::No);
        CQtUser::Press(box, QMessageBox::Yes);
    });
    GetUserInterface().MessageBox("Text", "Caption", MB_YESNO | MB_DEFBUTTON2);
    EXPECT_EQ(defaultButton, second);
}

TEST_F(QtMessageBoxTest, EscAnswersOkOnAPlainBoxAndDoesNothingOnAYesNoBox)
{
    user.OnNextMessageBox([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(GetUserInterface().MessageBox("Text", "Caption", MB_OK), IDOK);
    user.OnNextMessageBox([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(GetUserInterface().MessageBox("Text", "Caption", MB_OKCANCEL), IDCANCEL);

    bool stayedAfterEsc = false;
    bool stayedAfterClose = false;
    // A Yes/No box has no button that stands for cancelling, so neither Esc nor close() may end
    // it. Visibility is read straight after each attempt, and the final press of No is what lets
    // MessageBox return.
    user.OnNextMessageBox([&](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        stayedAfterEsc = box.isVisible();
        box.close();
        stayedAfterClose = box.isVisible();
        CQtUser::Press(box, QMessageBox::No);
    });
    EXPECT_EQ(GetUserInterface().MessageBox("Text", "Caption", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_TRUE(stayedAfterEsc);
    EXPECT_TRUE(stayedAfterClose);
}

TEST_F(QtMessageBoxTest, AfxMessageBoxShowsTheApplicationNameAndWindows1252Text)
{
    SetApplicationName("Zentrova");
    QString caption;
    QString text;
    user.OnNextMessageBox([&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        CQtUser::Press(box, QMessageBox::Ok);
    });
    // The byte B0 is the degree sign in Windows-1252. The box must hold the character U+00B0,
    // which the expected text below spells in UTF-8 as the two bytes C2 B0.
    EXPECT_EQ(AfxMessageBox("Slope 30\xB0"), IDOK);
    EXPECT_EQ(caption, "Zentrova");
    EXPECT_EQ(text, QString::fromUtf8("Slope 30\u00B0"));
}

TEST_F(QtMessageBoxTest, TheWindowThatHadTheFocusGetsItBackWhenTheBoxCloses)
{
    CScopedQtBackend backend;
    TMessageLog log;
    CLogWnd window(log, "window");
    window.CreateTopLevel(CRect(100, 100, 400, 300));
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), &window, 1);
    // The edit can take the keyboard focus once its top-level window is active, so the test stops
    // here if that does not happen.
    ASSERT_TRUE(user.WaitActive(&window));
    edit.SetFocus();
    // Starts as a non-null pointer, so that the null expected below proves the callback ran and
    // found no CWnd with the focus.
    CWnd* focusInBox = &window;
    user.OnNextMessageBox([&](QMessageBox& box) {
        focusInBox = CWnd::GetFocus();
        CQtUser::Press(box, QMessageBox::Ok);
    });
    AfxMessageBox("Text");
    EXPECT_EQ(focusInBox, nullptr);
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    // Events still pending after the box closed could move the focus again, so it is checked once
    // more when they are handled.
    user.Settle();
    EXPECT_EQ(CWnd::GetFocus(), &edit);
}

TEST_F(QtMessageBoxTest, NestedWaitCursorsStackOverrideCursors)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        const CWaitCursor outer;
        {
            const CWaitCursor inner;
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // The end of the inner cursor takes off its own entry and must leave the outer one in
        // force.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtMessageBoxTest, MonitorsAreQtsScreens)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const std::vector<CRect> monitors = GetUserInterface().GetMonitorRects();
    ASSERT_EQ(monitors.size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
    // QRect::right() is the last column inside the screen, while CRect's right edge lies one past
    // it: a screen 1920 wide at 0 has right() 1919 and gives 1920. The primary screen must come
    // first in the list.
    EXPECT_EQ(monitors[0], CRect(screen.left(), screen.top(), screen.right() + 1, screen.bottom() + 1));
}

} // namespace
