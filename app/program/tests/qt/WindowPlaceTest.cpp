// Where the main frame opens: inside the screen's free area, and where the user left it.

#include "app/program/tests/qt/RunningProgram.h"
#include "testsupport/qt/TestScreen.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace {

class WindowPlace : public RunningProgramTest, public testing::WithParamInterface<TTestScreen> {
protected:
    CRect FrameRect() const
    {
        CRect rect;
        frame->GetWindowRect(&rect);
        return rect;
    }
    QRect ClientGeometry() const { return TopLevelWidget(frame)->geometry(); }
    static CRect AvailableArea()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        return CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
    }
    static bool Holds(const CRect& area, const CRect& rect)
    {
        CRect both;
        both.IntersectRect(area, rect);
        return both == rect;
    }
};

TEST_P(WindowPlace, ThePlaceTheWindowSystemGaveTheFrameComesBackAtTheNextStart)
{
    if (!RunsOnScreen(GetParam()))
        return;
    // The client area where the window system put and sized it (keeping its own frame on the
    // screen): in the screen's corner, where the frame's border and caption lie past the screen,
    // and away from the edges.
    for (const QRect& place : {QRect(0, 0, 900, 600), QRect(200, 80, 820, 600)}) {
        Start();
        user.PlaceTopLevel(frame, place);
        const QRect given = ClientGeometry();
        ASSERT_EQ(given.size(), place.size());
        ASSERT_LE((given.topLeft() - place.topLeft()).manhattanLength(), 8);
        const CRect left = FrameRect();
        Close();

        Start();
        EXPECT_EQ(FrameRect(), left);
        EXPECT_EQ(ClientGeometry(), given);
        Close();
    }
}

using FirstWindowPlace = WindowPlace;

TEST_P(FirstWindowPlace, LiesInTheScreensFreeArea)
{
    if (!RunsOnScreen(GetParam()))
        return;
    // No place stored (an empty one is none), 1024 x 768 (cut to the screen), and a place on a
    // monitor there is no more.
    const struct {
        int screenSize;
        CRect stored;
    } starts[] = {{0, CRect()}, {1, CRect()}, {0, CRect(2000, 100, 2800, 700)}};
    for (const auto& start : starts) {
        StoreStartupPlace(start.screenSize, start.stored);
        Start();
        EXPECT_TRUE(Holds(AvailableArea(), FrameRect())) << start.screenSize << " " << FrameRect().right << " x " << FrameRect().bottom;
        Close();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlace, testing::Values(TTestScreen{1.0, QSize(1280, 1024)}, TTestScreen{1.5, QSize(1920, 1080)}));
// 1280 x 720 and 960 x 540 logical pixels: the second smaller than the frame's least size.
INSTANTIATE_TEST_SUITE_P(Screens, FirstWindowPlace, testing::Values(TTestScreen{1.5, QSize(1920, 1080)}, TTestScreen{2.0, QSize(1920, 1080)}));

} // namespace
