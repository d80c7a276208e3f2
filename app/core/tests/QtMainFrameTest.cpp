// The main frame on Qt offscreen: its toolbar and its status bar with the feedback strip, and a
// project's window set in its client area.

#include "analysis/results/AnalysisStartup.h"
#include "app/core/AppConfig.h"
#include "app/core/TzqSessionManager.h"
#include "app/core/ZvtMFCApp.h"
#include "app/commands/FeedbackWnd.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "ProgramFixture.h"
#include "app/windows/CheckSummaryWnd2.h"
#include "app/windows/ProjectWindowsCIP.h"
#include "app/windows/TzqWindowManager.h"
#include "framework/project/ProjectManager.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/HomeScreenSwitchedWnd.h"
#include "app/base/ZvtShellDocument.h"

#include "platform/qt/QtWindowBackend.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using W = CProjectWindowsCIP_;

class QtMainFrameTest : public IsolatedRegistryTest {
protected:
    // The program goes first, while the factory and the singletons it may use still exist. The
    // factory is process-wide, so it is cleared to keep it from reaching a later test.
    void TearDown() override
    {
        program.reset();
        SetProjectResultsFactory(nullptr);
        ResetProgramSingletons();
        IsolatedRegistryTest::TearDown();
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    // Declared last, so it is made once the user interface and the window backend are in place.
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
    // The same columns as on the null backend, but in a bar 24 pixels high instead of 22: the pane
    // ends at 24 - 3 = 21 and the strip at 24 - 2 = 22.
    EXPECT_EQ(pane, CRect(922, 3, 991, 21));
    CRect strip;
    frame->GetFeedbackWnd()->GetWindowRect(&strip);
    bar.ScreenToClient(&strip);
    EXPECT_EQ(strip, CRect(924, 2, 989, 22));

    // Painted afresh once placed: the frame's client windows keep the first paint waiting.
    frame->GetFeedbackWnd()->Invalidate();
    user.Settle();
    const QImage tools = user.Grab(&frame->GetToolBar());
    const QImage status = user.Grab(&bar);
    // The two bars are stacked in one picture, as wide as the wider of them. A new QImage holds
    // undefined pixels, so the white fill makes the area beside a narrower bar the same on each
    // run.
    QImage both(std::max(tools.width(), status.width()), tools.height() + status.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, tools);
    painter.drawImage(0, tools.height(), status);
    // Finishes the drawing before the image is compared.
    painter.end();
    EXPECT_TRUE(MatchesGolden(both, std::string(ZV_TEST_DATA_DIR) + "/main-frame-bars.png", ZV_TEST_OUTPUT_DIR));
}

// A new cantilever wall's window set, 1008 x 661, after a click on the "Footing" tab.
TEST_F(QtMainFrameTest, ANewCantileverWallsWindowSetOnItsFootingPage)
{
    // As the program does, so that the project calculates.
    InstallAnalysis();
    ASSERT_TRUE(program->app.InitInstance());
    auto* frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    auto* screens = dynamic_cast<CTzqWindowManager*>(frame->GetWindowManager());
    ASSERT_NE(screens, nullptr);
    CHomeScreenSwitchedWnd* home = screens->GetHomeScreenWnd();
    CProjectManager* projects = GetCurrentProjectManager();
    CProject* wall = projects->AddNewProject(0, projects->GetUniqueProjectName(0));
    ASSERT_NE(wall, nullptr);
    // The new project is made current before its window set is shown.
    projects->SetCurrentProject(0, wall);
    home->ShowWindowSet(0);
    CProjectWindowsCIP& set = *screens->GetProjectWindows(0);
    CWnd* area = set.GetMainWindow();
    // The frame sized so that the set has 1008 x 661.
    frame->MoveWindow(0, 0, 1024, 768);
    user.Settle();
    CRect client;
    area->GetClientRect(&client);
    // Corrects the first size by the difference to the one wanted. Were the area 1000 wide in a
    // frame of 1024, the new width would be 1024 + 1008 - 1000 = 1032. This works because the
    // space around the area stays the same when the frame is resized.
    frame->MoveWindow(0, 0, 1024 + 1008 - client.Width(), 768 + 661 - client.Height());
    user.Settle();
    area->GetClientRect(&client);
    // Fatal, because the pixel positions and the reference picture below hold only at this size.
    ASSERT_EQ(client.Size(), CSize(1008, 661));
    CCustomTabSwitchedWnd* input = set.GetViewTabs(W::viewInput);
    // Another page must be showing at first, or the click would prove nothing.
    ASSERT_EQ(input->GetCurrentTab(), W::inputCriteria);
    user.Click(input, input->GetTabs()[W::inputFooting].rect.CenterPoint());
    user.Settle();
    EXPECT_EQ(input->GetCurrentTab(), W::inputFooting);

    CTextLink2Manager& links = set.GetCheckSummary()->GetLinks();
    CString firstLink;
    // Skips title entries and stops at the first other entry whose text is not empty.
    for (int i = 0; i < links.GetLinkCount() && firstLink.IsEmpty(); ++i) {
        if (!links.GetLink(i).titleEntry)
            firstLink = links.GetLink(i).text;
    }
    // The figure comes from the calculation, so it also shows that the project was analysed.
    EXPECT_EQ(firstLink, "0.157 - Overturning");

    const QImage image = user.Grab(area);
    ASSERT_EQ(image.size(), QSize(1008, 661));
    // Two single pixels are compared exactly, so a wrong colour there is reported with its value,
    // apart from the picture as a whole.
    EXPECT_EQ(QColor(image.pixel(841, 193)), QColor(220, 220, 220));
    EXPECT_EQ(QColor(image.pixel(980, 200)), QColor(200, 200, 200));
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/project-screens.png", ZV_TEST_OUTPUT_DIR));
}

} // namespace
