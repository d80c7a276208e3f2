/*
 * Creates slider, spin, tab, list view and editable combo controls through the CWnd classes and
 * checks them against the Qt widgets that show them. Each test goes both ways: state set by the
 * program must appear in the widget, and a change made on the widget must be read back from the
 * control. Where the parent should be told, the test clears the log, makes the change, lets events
 * settle and compares the logged messages.
 */
#include "testsupport/LogWnd.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/ListCtrl.h"
#include "platform/wnd/ScrollView.h"
#include "platform/wnd/SliderCtrl.h"
#include "platform/wnd/SpinButtonCtrl.h"
#include "platform/wnd/TabCtrl.h"
#include "testsupport/qt/QtUser.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Gives nullptr when the control is shown by a widget of another type, so callers check the result
// before they use it. The control must already have been created.
template <class TWidget>
TWidget* CommonControlWidget(const CWnd& control)
{
    return dynamic_cast<TWidget*>(static_cast<QWidget*>(GetClientWidget(control.m_hWnd)));
}

class QtCommonControlsTest : public testing::Test {
protected:
    // The parent has to be active and its events settled before a test adds controls, since
    // keyboard input needs an active window.
    QtCommonControlsTest()
    {
        parent.CreateTopLevel(CRect(100, 100, 600, 400));
        user.WaitActive(&parent);
        user.Settle();
    }

    // The messages of the kind the parent heard, as (wParam low word, high word).
    std::vector<std::pair<UINT, UINT>> Heard(UINT message) const
    {
        // Keeps the order of arrival and every repetition, so a comparison with an exact list also
        // catches a message sent twice.
        std::vector<std::pair<UINT, UINT>> heard;
        for (const TLoggedMessage& entry : log)
            if (entry.message == message)
                heard.emplace_back(LOWORD(entry.wParam), HIWORD(entry.wParam));
        return heard;
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The parent window therefore goes before the log it was given and before the backend
    // that shows it.
    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
};

TEST_F(QtCommonControlsTest, TheWidgetsShowTheStateAndTheUsersChangesComeBack)
{
    CSliderCtrl track;
    track.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 210, 40), &parent, 71);
    track.SetRange(0, 20);
    track.SetPos(5);
    CSpinButtonCtrl spin;
    spin.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(220, 10, 280, 34), &parent, 72);
    spin.SetRange32(1, 9);
    spin.SetPos32(4);
    auto* slider = CommonControlWidget<QSlider>(track);
    auto* field = CommonControlWidget<QSpinBox>(spin);
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(slider->maximum(), 20);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(field->value(), 4);

    // Drops what the setup caused, so that the lists below hold only the messages of the two user
    // steps.
    log.clear();
    // One step takes the slider from 5 to 6 and the spin box from 4 to 5. Each must reach the
    // parent as a single scroll message with the new position in the high word.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    field->stepUp();
    user.Settle();
    EXPECT_EQ(track.GetPos(), 6);
    EXPECT_EQ(spin.GetPos32(), 5);
    EXPECT_EQ(Heard(WM_HSCROLL), (std::vector<std::pair<UINT, UINT>>{{TB_THUMBPOSITION, 6}}));
    EXPECT_EQ(Heard(WM_VSCROLL), (std::vector<std::pair<UINT, UINT>>{{SB_THUMBPOSITION, 5}}));
}

TEST_F(QtCommonControlsTest, TabsListViewsAndEditableCombosShowWhatTheyHold)
{
    CTabCtrl tabs;
    tabs.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 150), &parent, 73);
    tabs.InsertItem(0, "General");
    tabs.InsertItem(1, "Advanced");
    // The tab bar is looked up among the children of the control's widget, as the widget itself is
    // not the bar.
    auto* bar = CommonControlWidget<QWidget>(tabs)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(bar->tabText(1), "Advanced");
    bar->setCurrentIndex(1);
    EXPECT_EQ(tabs.GetCurSel(), 1);

    CListCtrl view;
    view.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 160, 300, 280), &parent, 74);
    view.InsertColumn(0, "Name", 120);
    view.InsertColumn(1, "Size", 60);
    view.InsertItem(0, "setup.exe");
    view.SetItemText(0, 1, "1 MB");
    // Each row of the list view is a top-level item of a tree widget, and subitem 1 is the text in
    // its column 1.
    auto* list = CommonControlWidget<QTreeWidget>(view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->headerItem()->text(1), "Size");
    EXPECT_EQ(list->columnWidth(0), 120);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "1 MB");

    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, CRect(320, 10, 480, 120), &parent, 75);
    combo.AddString("Typical");
    combo.SetCurSel(0);
    auto* widget = CommonControlWidget<QComboBox>(combo);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isEditable());
    EXPECT_EQ(widget->currentText(), "Typical");
    log.clear();
    // With everything selected, the first typed character replaces "Typical" instead of being
    // added to it.
    widget->lineEdit()->selectAll();
    QTest::keyClicks(widget->lineEdit(), "Mine");
    user.Settle();
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "Mine");
    EXPECT_EQ(Heard(WM_COMMAND), (std::vector<std::pair<UINT, UINT>>(4, {75, CBN_EDITCHANGE})));  // one for each character
    // The other direction: a text set by the program has to show in the field at once, without
    // waiting for events.
    combo.SetWindowText("Set");
    EXPECT_EQ(widget->currentText(), "Set");
}

} // namespace
