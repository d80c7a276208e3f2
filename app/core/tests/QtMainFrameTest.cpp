// The main frame on Qt offscreen: its toolbar and its status bar with the feedback strip.

#include "app/core/AppConfig.h"
#include "app/core/TzqSessionManager.h"
#include "app/core/ZvtMFCApp.h"
#include "app/commands/FeedbackWnd.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "ProgramFixture.h"

#include "platform/qt/QtWindowBackend.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

class QtMainFrameTest : public IsolatedRegistryTest {
protected:
    void TearDown() override
    {
        program.reset();
        ResetProgramSingletons();
        IsolatedRegistryTest::TearDown();
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    std::unique_ptr<TProgramObjects> program = std::make_unique<TProgramObjects>();
};

TEST_F(QtMainFrameTest, TheToolBarAndTheStatusBarWithItsFeedbackStrip)
{
    ASSERT_TRUE(program->app.InitInstance());
    auto* frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(0, 0, 1024, 768);
    user.Settle();

    CExtStatusControlBar& bar = frame->GetStatusBar();
    CRect barClient;
    bar.GetClientRect(&barClient);
    EXPECT_EQ(barClient.Height(), 24);
    CRect pane;
    bar.GetItemRect(1, &pane);
    EXPECT_EQ(pane, CRect(922, 3, 991, 21));
    CRect strip;
    frame->GetFeedbackWnd()->GetWindowRect(&strip);
    bar.ScreenToClient(&strip);
    EXPECT_EQ(strip, CRect(924, 2, 989, 22));

    const QImage tools = user.Grab(&frame->GetToolBar());
    const QImage status = user.Grab(&bar);
    QImage both(std::max(tools.width(), status.width()), tools.height() + status.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, tools);
    painter.drawImage(0, tools.height(), status);
    painter.end();
    EXPECT_TRUE(MatchesGolden(both, std::string(ZV_TEST_DATA_DIR) + "/main-frame-bars.png", ZV_TEST_OUTPUT_DIR));
}

} // namespace
