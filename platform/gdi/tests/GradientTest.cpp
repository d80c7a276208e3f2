#include "platform/gdi/Gradient.h"

#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

TEST(Gradient, BlendTruncatesEachChannel)
{
    EXPECT_EQ(BlendColor(0.0, RGB(10, 20, 30), RGB(110, 220, 0)), RGB(10, 20, 30));
    EXPECT_EQ(BlendColor(0.5, RGB(10, 20, 30), RGB(110, 220, 0)), RGB(60, 120, 15));
    // 255 + (0 - 255) x 0.3 = 178.5
    EXPECT_EQ(BlendColor(0.3, RGB(255, 255, 255), RGB(0, 0, 0)), RGB(178, 178, 178));
}

TEST(Gradient, VerticalFillIsOneStripePerRow)
{
    CRecordingDC dc;
    FillVerticalGradient(&dc, CRect(2, 10, 30, 14), RGB(0, 0, 0), RGB(200, 100, 40));
    const std::vector<TDrawCall> fills = dc.CallsOf(EDrawOp::FillSolidRect);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].rect, CRect(2, 10, 30, 11));
    EXPECT_EQ(fills[0].color, RGB(0, 0, 0));
    EXPECT_EQ(fills[1].color, RGB(50, 25, 10));
    EXPECT_EQ(fills[3].rect, CRect(2, 13, 30, 14));
    EXPECT_EQ(fills[3].color, RGB(150, 75, 30));
}

TEST(Gradient, HorizontalFillIsOneStripePerColumn)
{
    CRecordingDC dc;
    FillGradient(&dc, CRect(0, 0, 2, 5), RGB(0, 0, 0), RGB(100, 100, 100), false);
    const std::vector<TDrawCall> fills = dc.CallsOf(EDrawOp::FillSolidRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].rect, CRect(1, 0, 2, 5));
    EXPECT_EQ(fills[1].color, RGB(50, 50, 50));
}

TEST(Gradient, EmptyOrInvertedRectanglesDrawNothing)
{
    CRecordingDC dc;
    FillVerticalGradient(&dc, CRect(0, 10, 5, 10), RGB(0, 0, 0), RGB(1, 1, 1));
    FillVerticalGradient(&dc, CRect(0, 10, 5, 4), RGB(0, 0, 0), RGB(1, 1, 1));
    EXPECT_TRUE(dc.Calls().empty());
}
