/*
 * Makes window handlers throw and checks what dispatch does with each escape: creation fails, a
 * paint is not retried, and other handlers lead to an error box while the loop goes on. Messages
 * travel through the null user driver, and the headless interface keeps the boxes for the tests to
 * read.
 */
#include "testsupport/LogWnd.h"

#include "platform/mfc/Exceptions.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullUserDriver.h"

#include <gtest/gtest.h>

namespace {

enum class EThrowIn { Nothing, Create, Paint, Command };

class CThrowingWnd : public CLogWnd {
public:
    CThrowingWnd(TMessageLog& log, EThrowIn where) : CLogWnd(log, "window"), m_where(where) {}
    int OnCreate(LPCREATESTRUCT createStruct) override
    {
        if (m_where == EThrowIn::Create)
            throw CInvalidArgException();
        return CLogWnd::OnCreate(createStruct);
    }
    void OnPaint() override
    {
        // Counted before the throw, so a failed attempt counts too.
        ++m_paints;
        if (m_where == EThrowIn::Paint)
            throw std::runtime_error("paint failed");
        CLogWnd::OnPaint();
    }
    void OnLButtonDown(UINT, CPoint) override
    {
        if (m_where == EThrowIn::Command)
            throw CInvalidArgException();
    }
    // An int matches no exception class, so it takes the dispatcher's most general path, whatever
    // m_where says.
    void OnRButtonDown(UINT, CPoint) override { throw 42; }
    EThrowIn m_where;
    int m_paints = 0;
};

class DispatchErrorsTest : public testing::Test {
protected:
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
};

TEST_F(DispatchErrorsTest, AnExceptionInCreateFailsTheCreation)
{
    CThrowingWnd window(log, EThrowIn::Create);
    EXPECT_FALSE(window.CreateTopLevel(CRect(0, 0, 100, 100)));
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DispatchErrorsTest, AnExceptionInPaintValidatesTheWindow)
{
    CThrowingWnd window(log, EThrowIn::Paint);
    window.CreateTopLevel(CRect(0, 0, 100, 100));
    user.RunUntilIdle();
    // If the throw had left the window invalid, this second run would paint again and the count
    // would be 2.
    user.RunUntilIdle();
    EXPECT_EQ(window.m_paints, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DispatchErrorsTest, AnExceptionInAHandlerIsShownOnceAndTheLoopGoesOn)
{
    CThrowingWnd window(log, EThrowIn::Command);
    window.CreateTopLevel(CRect(0, 0, 100, 100));
    window.PostMessage(WM_LBUTTONDOWN);
    // Lies between two messages whose handlers throw; its log entry proves the queue was still
    // served after the first.
    window.PostMessage(WM_USER + 1);
    window.PostMessage(WM_RBUTTONDOWN);
    user.RunUntilIdle();
    ASSERT_EQ(ui.Messages().size(), 2U);
    EXPECT_EQ(ui.Messages()[0].text, "An invalid argument was encountered.");
    EXPECT_EQ(ui.Messages()[0].type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(ui.Messages()[1].text, "An unexpected error occurred.");
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const TLoggedMessage& m) { return m.message == WM_USER + 1; }));
}

} // namespace
