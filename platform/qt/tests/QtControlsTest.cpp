/*
 * Drives edits, lists, combo boxes, buttons, statics, tool tips, a progress bar and a tree as a
 * user would, through simulated clicks and keys, and compares the control classes with their Qt
 * widgets. The fixture sets up a backend and an active parent window that logs what it hears;
 * WidgetOf gets from a control to its widget, and EntryPoint and ChooseInList find places to
 * click. Input is followed by settling the event queue where results arrive later. Small derived
 * classes show what happens when a handler keeps a key, destroys its own window, holds the capture
 * or looks at the selection during a click.
 */
#include "testsupport/LogWnd.h"
#include "testsupport/UserChangeCases.h"

#include "platform/gdi/DC.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/wnd/ToolTipCtrl.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/qt/tests/QtTestImages.h"
#include "testsupport/qt/QtUser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The dynamic_cast yields nullptr when the control is shown by another widget type. Many callers
// use the result unchecked, so a changed widget class would show up there as a crash rather than
// as a failed expectation.
template <class TWidget>
TWidget* WidgetOf(const CWnd& control)
{
    return dynamic_cast<TWidget*>(static_cast<QWidget*>(GetClientWidget(control.m_hWnd)));
}

class QtControlsTest : public testing::Test {
protected:
    // Activates the parent first, because focus and typed keys only work in an active window, and
    // settles so that the events of showing it do not mix with those of the test.
    QtControlsTest()
    {
        parent.CreateTopLevel(CRect(100, 100, 600, 400));
        user.WaitActive(&parent);
        user.Settle();
    }

    std::vector<std::pair<UINT, UINT>> Notifications() const { return CommandNotifications(log); }
    // A point of a list's entry in the list's own coordinates.
    static CPoint EntryPoint(const CListBox& list, int row, int x = -1)
    {
        // The row must exist and be laid out, as its rectangle is taken from the widget.
        auto* widget = WidgetOf<QListWidget>(list);
        const QRect rect = widget->visualItemRect(widget->item(row));
        // The rectangle is relative to the viewport, while clicks are given relative to the whole
        // widget, so mapTo adds the offset of the border. A negative x means the middle of the
        // entry; otherwise x counts from the entry's left edge, as with 8 to hit a check box.
        const QPoint at = widget->viewport()->mapTo(widget, QPoint(x >= 0 ? rect.left() + x : rect.center().x(), rect.center().y()));
        return CPoint(at.x(), at.y());
    }

    CScopedHeadlessUserInterface ui;
    // A click on the entry in the combo box's dropped list.
    void ChooseInList(CComboBox& combo, int index)
    {
        auto* widget = WidgetOf<QComboBox>(combo);
        // The popup has to be open and its events handled before the entry's rectangle is read, or
        // the click could miss the entry.
        widget->showPopup();
        user.Settle();
        QAbstractItemView* view = widget->view();
        // The click goes to the viewport because visualRect gives viewport coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
        user.Settle();
    }

    // Destroyed in reverse order, so the parent window is gone before the log it writes to and
    // before the backend.
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
};

// Masking concerns only what is shown: the display text has one character for each of the six
// typed in, while GetWindowText still returns the real text.
TEST_F(QtControlsTest, APasswordEditShowsMaskedCharacters)
{
    CEdit secret;
    secret.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_PASSWORD, CRect(10, 10, 150, 30), &parent, 11);
    secret.SetWindowText("s3cret");
    auto* widget = WidgetOf<QLineEdit>(secret);
    EXPECT_EQ(widget->echoMode(), QLineEdit::Password);
    EXPECT_EQ(widget->displayText().size(), 6);
    EXPECT_FALSE(widget->displayText().contains("s3cret"));
    CString text;
    secret.GetWindowText(text);
    EXPECT_EQ(text, "s3cret");
}

TEST_F(QtControlsTest, AnExtendedSelectionListShowsAndTakesSeveralEntries)
{
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_EXTENDEDSEL | WS_BORDER, CRect(160, 10, 300, 120), &parent, 13);
    for (const char* text : {"a", "b", "c"})
        list.AddString(text);
    // Selects two separate entries from the program, which an extended selection list has to keep
    // side by side.
    list.SetSel(0);
    list.SetSel(2);
    auto* widget = WidgetOf<QListWidget>(list);
    EXPECT_EQ(widget->selectedItems().size(), 2);
    EXPECT_TRUE(widget->item(2)->isSelected());

    // A plain click replaces the whole selection, so 0 and 2 are dropped and only 1 is left. The
    // click with Ctrl afterwards adds entry 2 and keeps 1.
    user.Click(&list, EntryPoint(list, 1));
    EXPECT_EQ((std::vector<int>{list.GetSel(0), list.GetSel(1), list.GetSel(2)}), (std::vector<int>{0, 1, 0}));
    user.Click(&list, EntryPoint(list, 2), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ((std::vector<int>{list.GetSel(0), list.GetSel(1), list.GetSel(2)}), (std::vector<int>{0, 1, 1}));
    EXPECT_FALSE(Notifications().empty());
}

// Runs user actions on a window full of controls, each with its own id, so that a notification can
// be traced to its sender. Afterwards the program makes similar changes itself, and these must
// stay silent except for the text of the single-line edit.
TEST_F(QtControlsTest, EachChangeOfTheUserNotifiesOnceAndIsReadBack)
{
    CEdit line;
    line.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 150, 30), &parent, 11);
    CEdit notes;
    notes.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL, CRect(10, 40, 150, 120), &parent, 12);
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_VSCROLL | WS_BORDER, CRect(160, 10, 300, 120), &parent, 13);
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(310, 10, 450, 210), &parent, 14);
    CButton check;
    check.Create("Contact me", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 130, 150, 150), &parent, 15);
    CCheckListBox checks;
    checks.Create(WS_CHILD | WS_VISIBLE | LBS_NOSEL, CRect(160, 130, 300, 250), &parent, 16);
    // With SS_NOTIFY this static reports clicks; the plain one below has no such style and must
    // stay silent.
    CStatic link;
    link.Create("Read more", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 260, 150, 280), &parent, 17);
    CStatic caption;
    caption.Create("Name:", WS_CHILD | WS_VISIBLE, CRect(160, 260, 300, 280), &parent, 18);
    // All three lists get the same entries, so index 1 is "two" and index 2 is "three" in each of
    // them.
    for (const char* text : {"one", "two", "three"}) {
        list.AddString(text);
        combo.AddString(text);
        checks.AddString(text);
    }
    user.Settle();

    // Each case gives a label, the action, the control id, the notification code, how often it is
    // expected and a check of the state. The order matters, as later cases build on earlier ones:
    // the click selects list entry 1 and the arrow key moves on to 2; the combo box goes to 2,
    // then up to 1, and then 1 is chosen again, which still notifies. Typing notifies once per
    // character, so "12.5" gives 4, and "a\rb" gives 3 although the return is read back as two
    // characters.
    const std::vector<TUserChangeCase> cases = {
        {"typing in a line", [&] { line.SetFocus(); user.Type("12.5"); }, 11, EN_CHANGE, 4,
         [&] { CString text; line.GetWindowText(text); return text == "12.5"; }},
        {"typing lines", [&] { notes.SetFocus(); user.Type("a\rb"); }, 12, EN_CHANGE, 3,
         [&] { CString text; notes.GetWindowText(text); return text == "a\r\nb"; }},
        {"a click in a list", [&] { user.Click(&list, EntryPoint(list, 1)); }, 13, LBN_SELCHANGE, 1,
         [&] { return list.GetCurSel() == 1; }},
        {"an arrow key in a list", [&] { list.SetFocus(); user.KeyClick(Qt::Key_Down); }, 13, LBN_SELCHANGE, 1,
         [&] { return list.GetCurSel() == 2; }},
        {"a choice in a combo box's list", [&] { ChooseInList(combo, 2); }, 14, CBN_SELCHANGE, 1,
         [&] { return combo.GetCurSel() == 2; }},
        {"an arrow key on a combo box", [&] { combo.SetFocus(); user.KeyClick(Qt::Key_Up); }, 14, CBN_SELCHANGE, 1,
         [&] { return combo.GetCurSel() == 1; }},
        {"the shown entry chosen again in a combo box's list", [&] { ChooseInList(combo, 1); }, 14, CBN_SELCHANGE, 1,
         [&] { return combo.GetCurSel() == 1; }},
        {"a click on a check box", [&] { user.Click(&check, CPoint(8, 10)); }, 15, BN_CLICKED, 1,
         [&] { return check.GetCheck() == BST_CHECKED; }},
        {"a click on a check list's box", [&] { user.Click(&checks, EntryPoint(checks, 1, 8)); }, 16, CLBN_CHKCHANGE, 1,
         [&] { return checks.GetCheck(1) == 1 && checks.GetCheck(0) == 0; }},
        {"a click on a notifying static", [&] { user.Click(&link, CPoint(20, 10)); }, 17, STN_CLICKED, 1,
         [&] { return ::GetCapture() == nullptr; }},
        {"a press on a notifying static released off it", [&] { user.Press(&link, CPoint(20, 10)); user.Release(&parent, CPoint(400, 250)); },
         17, STN_CLICKED, 0, [&] { return ::GetCapture() == nullptr; }},
        {"a click on a plain static", [&] { user.Click(&caption, CPoint(20, 10)); }, 18, STN_CLICKED, 0, [] { return true; }},
    };
    ExpectOneNotificationPerChange(cases, log);

    // The same changes made by the program are silent, but for a single-line edit's text.
    log.clear();
    // A multi-line edit stays silent when the program sets its text, unlike the single-line edit
    // at the end of this test.
    notes.SetWindowText("first\r\nsecond");
    list.SetCurSel(0);
    combo.SetCurSel(0);
    check.SetCheck(BST_UNCHECKED);
    checks.SetCheck(2, 1);
    user.Settle();
    EXPECT_TRUE(Notifications().empty());
    // Silence alone is not enough: the widgets must also show the new state, or the calls might
    // simply have done nothing.
    EXPECT_EQ(WidgetOf<QListWidget>(list)->currentRow(), 0);
    EXPECT_EQ(WidgetOf<QComboBox>(combo)->currentIndex(), 0);
    EXPECT_EQ(WidgetOf<QListWidget>(checks)->item(2)->checkState(), Qt::Checked);
    // A byte Windows-1252 leaves undefined shows as U+FFFD; the program reads its own text back.
    list.AddString("a\x81" "b");
    user.Settle();
    CString text;
    // The new entry comes after the three added above, so its index is 3.
    list.GetText(3, text);
    EXPECT_EQ(text, "a\x81" "b");
    EXPECT_EQ(WidgetOf<QListWidget>(list)->item(3)->text(), QString::fromUtf8("a\uFFFDb"));
    line.SetWindowText("3.25");
    // Nothing has been logged since the clear above, so this one entry comes from the
    // SetWindowText just made.
    EXPECT_EQ(Notifications(), (std::vector<std::pair<UINT, UINT>>{{11, EN_CHANGE}}));
    EXPECT_EQ(WidgetOf<QLineEdit>(line)->text(), "3.25");
}

// Eats Tab, Enter and Esc as an in-place editor does; passes the other characters on.
class CEatingEdit : public CEdit {
public:
    // The base class passes the character on to the widget. Returning without calling it is what
    // keeps a key away from the widget.
    void OnChar(UINT ch, UINT repeat, UINT flags) override
    {
        // 0x1B is the Esc character.
        if (ch == '\t' || ch == '\r' || ch == 0x1B) {
            eaten.push_back(ch);
            return;
        }
        if (passOn)
            CEdit::OnChar(ch, repeat, flags);
    }
    // The characters kept back, in the order they arrived.
    std::vector<UINT> eaten;
    // When false, the remaining characters are dropped as well, without being added to eaten.
    bool passOn = true;
};

TEST_F(QtControlsTest, AClassThatDoesNotCallTheDefaultKeepsTheKeyFromTheWidget)
{
    CEatingEdit editor;
    editor.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 150, 30), &parent, 777);
    CEdit next;
    next.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 150, 60), &parent, 2);
    editor.SetFocus();
    // The digits go through to the widget, while the Tab has to arrive in OnChar instead of being
    // used up by Qt for moving the focus.
    user.Type("12\t");
    user.KeyClick(Qt::Key_Return);
    user.KeyClick(Qt::Key_Escape);
    CString text;
    editor.GetWindowText(text);
    EXPECT_EQ(text, "12");
    EXPECT_EQ(WidgetOf<QLineEdit>(editor)->text(), "12");
    EXPECT_EQ(editor.eaten, (std::vector<UINT>{'\t', '\r', 0x1B}));
    // The Tab did not move the focus, neither in the window classes' view nor in Qt's.
    EXPECT_EQ(CWnd::GetFocus(), &editor);
    EXPECT_TRUE(WidgetOf<QLineEdit>(editor)->hasFocus());

    // Now no character is handed to the base class, so "34" must not appear and the text stays
    // "12".
    editor.passOn = false;
    user.Type("34");
    EXPECT_EQ(WidgetOf<QLineEdit>(editor)->text(), "12");
}

// The window is destroyed while Qt is still delivering the key event to its widget. The control
// has to lose its handle at once, and the widget has to disappear without being used again.
TEST_F(QtControlsTest, AControlThatDestroysItselfInItsKeyHandlerLeavesNoWidget)
{
    // Only Return closes the window; other keys go to the base class, so the "7" typed first is
    // handled normally.
    class CClosingEdit : public CEdit {
    public:
        void OnKeyDown(UINT key, UINT repeat, UINT flags) override
        {
            if (key == VK_RETURN)
                DestroyWindow();
            else
                CEdit::OnKeyDown(key, repeat, flags);
        }
    } edit;
    edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 30), &parent, 1);
    // A QPointer becomes null when its object is deleted, so it can be asked about the widget
    // afterwards, which a plain pointer could not.
    const QPointer<QWidget> widget = static_cast<QWidget*>(GetClientWidget(edit));
    edit.SetFocus();
    user.Type("7");
    user.KeyClick(Qt::Key_Return);
    EXPECT_EQ(edit.m_hWnd, nullptr);
    // A widget released with deleteLater is only deleted when its DeferredDelete event is handled.
    // Sending these events here makes the check independent of when the event loop would get to
    // them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

// While a window holds the capture, clicks anywhere go to it, in its own coordinates. The list
// must be told of a click on the button but must not select an entry for it, and the button must
// not act either.
TEST_F(QtControlsTest, AControlHoldingTheCaptureGetsClicksOnOthersWithoutActingOnThem)
{
    TMessageLog listLog;
    // Records each button press and then calls the base class, so the list's normal handling of a
    // click outside itself is tested too.
    class CCapturingList : public CListBox {
    public:
        explicit CCapturingList(TMessageLog& log) : m_log(log) {}
        void OnLButtonDown(UINT flags, CPoint point) override
        {
            m_log.push_back({"list", WM_LBUTTONDOWN, flags, LParamFromPoint(point)});
            CListBox::OnLButtonDown(flags, point);
        }

    private:
        TMessageLog& m_log;
    } list(listLog);
    list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, CRect(10, 10, 150, 110), &parent, 777);
    // Thirty entries are far more than fit in a height of 100, so the vertical scroll bar shows
    // and has room to move.
    for (int i = 0; i < 30; ++i) {
        CString text;
        text.Format("entry %d", i);
        list.AddString(text);
    }
    CButton button;
    button.Create("Other", WS_CHILD | WS_VISIBLE, CRect(200, 10, 300, 40), &parent, 5);
    user.Settle();
    // Focus and capture are taken before the log is cleared, so any notifications they cause are
    // not counted as results of the click.
    list.SetFocus();
    list.SetCapture();
    log.clear();
    user.Click(&button, CPoint(50, 15));
    ASSERT_EQ(listLog.size(), 1U);
    // The button starts at (200, 10) and the list at (10, 10), both in the parent. The click at
    // (50, 15) in the button is (250, 25) in the parent and so (240, 15) in the list, which is
    // only 140 wide.
    const CPoint point = PointFromLParam(listLog[0].lParam);
    EXPECT_EQ(point, CPoint(240, 15));  // outside the list's client area
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_TRUE(Notifications().empty());  // the button did not click either
    EXPECT_EQ(CWnd::GetCapture(), &list);

    // The list works its own scroll bar while it holds the capture.
    QScrollBar* bar = WidgetOf<QListWidget>(list)->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // A point just above the bottom end of the bar, where its lower arrow is. It is in screen
    // coordinates because WM_NCLBUTTONDOWN carries those, not client coordinates.
    const QPoint lowerArrow = bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() - 4));
    EXPECT_EQ(list.GetTopIndex(), 0);
    // The message is sent straight to the list, as a handler with the capture would pass on a
    // press on its scroll bar. One press on the arrow moves the list by one entry, from 0 to 1.
    list.SendMessage(WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(lowerArrow.x(), lowerArrow.y()));
    user.Settle();
    EXPECT_EQ(list.GetTopIndex(), 1);
    // Gives the capture back before the list is destroyed at the end of the test.
    ReleaseCapture();
}

// The height given to Create, 210 - 10 = 200, is that of the dropped control. The window itself
// and its widget are only as tall as the field, 20 pixels.
TEST_F(QtControlsTest, TheComboBoxIsAsTallAsItsFieldAndDropsToTheHeightAsked)
{
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(10, 10, 200, 210), &parent, 1);
    // The dialog font: Liberation Sans at an em of 11 has ascent 10 and descent 2.
    std::unique_ptr<CDC> dc = WindowSystem().Find(combo)->peer->GetDC();
    // Measures with the font the control really uses; the device's own default font would say
    // nothing about the field's height.
    dc->SelectObject(ControlFontOf(*WindowSystem().Find(combo)));
    TEXTMETRIC metrics;
    dc->GetTextMetrics(metrics);
    EXPECT_EQ(metrics.tmHeight, 12);
    CRect rect;
    combo.GetWindowRect(&rect);
    EXPECT_EQ(rect.Height(), 20);
    EXPECT_EQ(WidgetOf<QComboBox>(combo)->height(), 20);
    combo.GetDroppedControlRect(&rect);
    EXPECT_EQ(rect.Height(), 200);
}

// Checks the font before and after SetFont. The default has a negative size, an em of 11, which
// gives a height of 12; the font set here has a positive height, so 15 is the height of the whole
// cell and has to be what Qt measures.
TEST_F(QtControlsTest, AControlsFontIsTheOneSet)
{
    CStatic label;
    label.Create("Height", WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(10, 10, 200, 40), &parent);
    EXPECT_EQ(QFontMetrics(WidgetOf<QLabel>(label)->font()).height(), 12);  // "MS Shell Dlg" -11: 10 + 2
    LOGFONT logFont;
    logFont.lfHeight = 15;
    logFont.lfWeight = FW_BOLD;
    logFont.SetFaceName("Verdana");
    CFont font(logFont);
    label.SetFont(&font);
    const QFont shown = WidgetOf<QLabel>(label)->font();
    EXPECT_EQ(QFontMetrics(shown).height(), 15);
    EXPECT_TRUE(shown.bold());
    // Comes from SS_RIGHT at creation and must survive the change of font.
    EXPECT_TRUE(WidgetOf<QLabel>(label)->alignment() & Qt::AlignRight);
}

// Two tips share a parent but keep their own text, colour, position and visibility. The first gets
// a long text and a text colour, the second keeps its defaults.
TEST_F(QtControlsTest, TrackingTipsShowAtTheirPointsInTheirColours)
{
    CToolTipCtrl first;
    CToolTipCtrl second;
    // 300 characters without a space, so the width check further down shows that the tip is
    // neither cut off nor wrapped.
    const CString longText(std::string(300, 'x').c_str());
    for (CToolTipCtrl* tip : {&first, &second}) {
        tip->Create(&parent, TTS_ALWAYSTIP);
        TOOLINFO info;
        // TTF_TRACK leaves showing and placing the tip to the program, and TTF_ABSOLUTE puts it
        // exactly at the point given to TrackPosition, without adjusting it.
        info.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        info.hwnd = parent;
        info.lpszText = "Bad input";
        tip->AddTool(&info);
    }
    first.SetTipTextColor(RGB(180, 0, 0));
    first.UpdateTipText(longText, &parent);
    // The position is in screen coordinates and is set before the tip is activated, so it first
    // appears in the right place.
    first.TrackPosition(150, 420);
    first.TrackActivate(TRUE, &parent);
    second.TrackPosition(300, 200);
    second.TrackActivate(TRUE, &parent);
    user.Settle();

    auto* firstLabel = WidgetOf<QLabel>(first);
    auto* secondLabel = WidgetOf<QLabel>(second);
    ASSERT_TRUE(firstLabel->isVisible());
    ASSERT_TRUE(secondLabel->isVisible());
    EXPECT_EQ(firstLabel->pos(), QPoint(150, 420));
    EXPECT_EQ(secondLabel->pos(), QPoint(300, 200));
    EXPECT_GE(firstLabel->width(), QFontMetrics(firstLabel->font()).horizontalAdvance(QString(300, 'x')));

    // The text is drawn smoothed: its darkest pixel is the text colour blended over the info
    // background by some coverage a, which the green channel gives.
    const QImage image = firstLabel->grab().toImage();
    bool background = false;
    QColor darkest(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            background = background || pixel == QColor(255, 255, 225);
            // Dark pixels such as those of a frame are left out by the test on red: the text
            // colour has 180 there and the background 255, so any mixture of the two stays well
            // above 100. Among the rest, the lowest green marks the strongest coverage by the
            // text.
            if (pixel.red() > 100 && pixel.green() < darkest.green())
                darkest = pixel;
        }
    }
    // Green falls from 255 in the background to 0 in the text colour, so it gives the coverage
    // directly. A green of 51 means 1 - 0.2 = 0.8; red should then be 255 - 75 * 0.8 = 195 and
    // blue 225 * 0.2 = 45, each within 8.
    const double coverage = 1 - darkest.green() / 255.0;
    EXPECT_GT(coverage, 0.6);
    EXPECT_NEAR(darkest.red(), 255 - (255 - 180) * coverage, 8);
    EXPECT_NEAR(darkest.blue(), 225 * (1 - coverage), 8);
    EXPECT_TRUE(background);

    // Hiding the first tip must leave the second one on the screen.
    first.TrackActivate(FALSE, &parent);
    user.Settle();
    EXPECT_FALSE(firstLabel->isVisible());
    EXPECT_TRUE(secondLabel->isVisible());
}

TEST_F(QtControlsTest, AProgressBarShowsItsPosition)
{
    CProgressCtrl progress;
    progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 25), &parent, 1003);
    progress.SetRange(0, 50);
    progress.SetPos(2);
    auto* bar = static_cast<QWidget*>(GetClientWidget(progress));
    // Reads the values as Qt properties by name, so the test does not depend on the class of the
    // widget. A missing property would read as 0 and fail both checks.
    EXPECT_EQ(bar->property("value").toInt(), 2);
    EXPECT_EQ(bar->property("maximum").toInt(), 50);
}

} // namespace

namespace {

// RegisterTestImage and CImageList::Create in the tree test must use the same id.
constexpr UINT kTreeImages = 61036;

// Two 16 x 16 images on white: a blue square, then a red one.
QImage TreeImageStrip()
{
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(Qt::white);
    strip.setPixelColor(0, 0, Qt::white);
    // The square covers 4 to 11 in both directions, so (8, 8) of an image is coloured and (1, 1)
    // is white, which the tree test relies on. The second image is the same square 16 columns
    // further right.
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) {
            strip.setPixelColor(x, y, QColor(0, 0, 255));
            strip.setPixelColor(16 + x, y, QColor(255, 0, 0));
        }
    }
    return strip;
}

// Remembers which item is selected at the moment the click notification arrives, to show that it
// comes before the selection changes.
class CClickedTree : public CTreeCtrl {
public:
    std::vector<HTREEITEM> selectedAtClick;

protected:
    void OnClick(NMHDR*, LRESULT*) { selectedAtClick.push_back(GetSelectedItem()); }
    DECLARE_MESSAGE_MAP()
};

// NM_CLICK is normally a message to the parent; the reflected entry lets the tree handle its own
// notification.
BEGIN_MESSAGE_MAP(CClickedTree, CTreeCtrl)
NotifyReflectEntry(NM_CLICK, &CClickedTree::OnClick),
END_MESSAGE_MAP()

TEST_F(QtControlsTest, ATreeShowsItsItemsImagesAndSelectionAfterTheClickNotification)
{
    RegisterTestImage(kTreeImages, TreeImageStrip());
    CClickedTree tree;
    tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                CRect(10, 10, 250, 250), &parent, 1);
    CImageList images;
    // Splits the strip into images 16 pixels wide and makes white the mask colour, so the area
    // around each square becomes transparent.
    images.Create(kTreeImages, 16, 0, RGB(255, 255, 255));
    tree.SetImageList(&images, TVSIL_NORMAL);
    tree.SetBkColor(RGB(200, 200, 255));
    const HTREEITEM project = tree.InsertItem("Project", 0, 0);
    const HTREEITEM wall = tree.InsertItem("Stem", 1, 1, project);
    // There is no image 999 in the list, so this item has to show an empty icon instead of
    // failing.
    tree.InsertItem("(none)", 999, 999, project);
    // A child of a collapsed item has no visible row, and the click further down needs the row of
    // "Stem".
    tree.Expand(project, TVE_EXPAND);
    // Sets the selection that the click handler is expected to find still in place.
    tree.SelectItem(project);
    user.Settle();

    auto* widget = WidgetOf<QTreeWidget>(tree);
    QTreeWidgetItem* shownWall = widget->topLevelItem(0)->child(0);
    QTreeWidgetItem* shownPlaceholder = widget->topLevelItem(0)->child(1);
    EXPECT_TRUE(widget->topLevelItem(0)->isExpanded());
    EXPECT_EQ(shownWall->text(0), "Stem");
    EXPECT_TRUE(shownPlaceholder->icon(0).isNull());
    const QImage icon = shownWall->icon(0).pixmap(16, 16).toImage();
    // "Stem" uses image 1, the second in the strip, so its centre is red.
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_EQ(icon.pixelColor(1, 1).alpha(), 0);  // white is the mask colour
    EXPECT_EQ(widget->palette().color(QPalette::Base), QColor(200, 200, 255));

    // A click on the text of "Stem": the notification finds the old selection.
    const QRect row = widget->visualItemRect(shownWall);
    // Goes past the 16 pixel wide image and a little into the label. The result is in coordinates
    // of the whole widget, border included.
    const QPoint onText = widget->viewport()->mapTo(widget, QPoint(row.left() + 16 + 4 + 6, row.center().y()));
    CPoint client(onText.x() - 1, onText.y() - 1);  // the border is the non-client part
    UINT flags = 0;
    // HitTest wants client coordinates, while the click below takes the point in the widget, so
    // the two calls differ by the border of one pixel. This check also proves that the point
    // really is on the label.
    EXPECT_EQ(tree.HitTest(client, &flags), wall);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    user.Click(&tree, CPoint(onText.x(), onText.y()));
    // Exactly one notification came, and at that time "Project" was still selected. Only
    // afterwards do the control and the widget both move on to "Stem".
    EXPECT_EQ(tree.selectedAtClick, std::vector<HTREEITEM>{project});
    EXPECT_EQ(tree.GetSelectedItem(), wall);
    EXPECT_EQ(widget->currentItem(), shownWall);
}

} // namespace
