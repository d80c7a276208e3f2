// The placeholder view on Qt offscreen: its box, diagonals and titled inner box, in a colour of
// its own that stays the same from paint to paint and leaves the run-time library's random
// numbers alone.

#include "app/core/TestView.h"

#include "testsupport/LogWnd.h"
#include "testsupport/qt/QtUser.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QColor ColorOf(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

class TestViewTest : public testing::Test {
protected:
    TestViewTest()
    {
        parent.CreateTopLevel(CRect(100, 100, 500, 400));
        view = new CTestView;
        view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 0xE900);
        user.WaitActive(&parent);
    }
    QImage Painted()
    {
        view->Invalidate();
        user.Settle();
        return user.Grab(view);
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CTestView* view = nullptr;  // deletes itself with its window
};

TEST_F(TestViewTest, ABoxWithItsDiagonalsAndTheTitleInTheInnerBox)
{
    const QImage image = Painted();
    const COLORREF pen = view->GetColor();
    // The fill: each channel halfway to white.
    const QColor fill(GetRValue(pen) + (255 - GetRValue(pen)) / 2, GetGValue(pen) + (255 - GetGValue(pen)) / 2,
                      GetBValue(pen) + (255 - GetBValue(pen)) / 2);
    EXPECT_EQ(image.pixelColor(1, 150), ColorOf(pen));
    EXPECT_EQ(image.pixelColor(50, 150), fill);
    // The diagonal from (0, 0) passes (40, 30); the inner box is (100, 75, 300, 225).
    EXPECT_EQ(image.pixelColor(40, 30), ColorOf(pen));
    EXPECT_EQ(image.pixelColor(100, 150), ColorOf(pen));
    EXPECT_EQ(image.pixelColor(299, 150), ColorOf(pen));
    EXPECT_EQ(image.pixelColor(200, 75), ColorOf(pen));
    EXPECT_EQ(image.pixelColor(200, 224), ColorOf(pen));
    // "  Test View  " on one line in the middle of the inner box, in black.
    int textLeft = 400;
    int textRight = 0;
    for (int y = 120; y < 180; ++y) {
        for (int x = 110; x < 290; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() < 60 && pixel.green() < 60 && pixel.blue() < 60 && y != 150) {
                textLeft = std::min(textLeft, x);
                textRight = std::max(textRight, x);
            }
        }
    }
    ASSERT_LT(textLeft, textRight);
    EXPECT_NEAR((textLeft + textRight) / 2, 200, 3);
}

TEST_F(TestViewTest, EveryPaintShowsTheSameAndTheProgramsRandomNumbersAreUntouched)
{
    std::srand(7);
    const int first = std::rand();
    const int second = std::rand();
    std::srand(7);
    const QImage once = Painted();
    const QImage twice = Painted();
    EXPECT_EQ(once, twice);
    EXPECT_EQ(std::rand(), first);
    EXPECT_EQ(std::rand(), second);
}

} // namespace
