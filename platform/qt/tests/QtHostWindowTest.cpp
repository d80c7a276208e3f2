#include "testsupport/LogWnd.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/ClipboardText.h"
#include "testsupport/qt/QtUser.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class QtHostWindowTest : public testing::Test {
protected:
    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
};

// Shows the hand over its client area.
class CHandWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    BOOL OnSetCursor(CWnd*, UINT hitTest, UINT) override
    {
        SetCursor(LoadHandCursor());
        return TRUE;
    }
};

TEST_F(QtHostWindowTest, TheSetCursorHandlerDecidesTheWidgetsCursor)
{
    CLogWnd top(log, "top");
    top.CreateTopLevel(CRect(100, 100, 400, 300));
    CHandWnd hand(log, "hand");
    hand.CreateChild(top, CRect(10, 10, 110, 60), 1);
    user.WaitActive(&top);
    user.Move(&hand, CPoint(20, 20));
    EXPECT_EQ(static_cast<QWidget*>(GetClientWidget(hand.m_hWnd))->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(GetCursor(), LoadHandCursor());
}

// Destroys itself, and deletes its object, when clicked.
class CClickToCloseWnd : public CWnd {
public:
    explicit CClickToCloseWnd(bool* deleted) : m_deleted(deleted) {}
    ~CClickToCloseWnd() override { *m_deleted = true; }
    void OnLButtonDown(UINT, CPoint) override { DestroyWindow(); }
    void PostNcDestroy() override { delete this; }

private:
    bool* m_deleted;
};

int CountLayerWidgets()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += widget->inherits("QWidget") && widget->isWindow() ? 1 : 0;
    return count;
}

TEST_F(QtHostWindowTest, AWindowMayDestroyItselfInItsClickHandlerAndAClosedOneGoes)
{
    const int before = CountLayerWidgets();
    bool deleted = false;
    CLogWnd top(log, "top");
    top.CreateTopLevel(CRect(100, 100, 400, 300));
    auto* clickToClose = new CClickToCloseWnd(&deleted);
    clickToClose->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &top, 1);
    user.WaitActive(&top);
    user.Click(clickToClose, CPoint(5, 5));
    EXPECT_TRUE(deleted);
    EXPECT_EQ(top.GetWindow(GW_CHILD), nullptr);

    auto* closed = static_cast<QWidget*>(GetClientWidget(top.m_hWnd));
    closed->close();
    user.Settle();
    EXPECT_EQ(top.m_hWnd, nullptr);
    EXPECT_EQ(CountLayerWidgets(), before);
}

} // namespace

namespace {

TEST_F(QtHostWindowTest, ClipboardTextReachesQtsClipboard)
{
    CLogWnd top(log, "top");
    top.CreateTopLevel(CRect(100, 100, 400, 300));
    ASSERT_TRUE(CopyTextToClipboard(top.m_hWnd, "a\r\nb 5\xB0"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("a\r\nb 5\u00B0"));
}

} // namespace
