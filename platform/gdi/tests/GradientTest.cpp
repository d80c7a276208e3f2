/*
 * Checks the gradients by the calls they leave in a recording device instead of by pixels. Stripes
 * are recorded as solid fills and frames as 3D rectangles, in drawing order, so positions and
 * colours can be compared exactly. Some cases also check that the device's brush and clip region
 * are the same after the fill as before.
 */
#include "platform/gdi/Gradient.h"

#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

TEST(Gradient, BlendTruncatesEachChannel)
{
    EXPECT_EQ(BlendColor(0.0, RGB(10, 20, 30), RGB(110, 220, 0)), RGB(10, 20, 30));
    // Half way, 10 + 100 x 0.5 = 60 and 30 - 30 x 0.5 = 15, so a channel may also fall.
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
    // Row 1 of 4 takes a quarter of the way, 200 / 4 = 50. The last row is at three quarters, so
    // the end colour itself is not reached.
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
    // The first rectangle has no height; this one has its bottom above its top.
    FillVerticalGradient(&dc, CRect(0, 10, 5, 4), RGB(0, 0, 0), RGB(1, 1, 1));
    EXPECT_TRUE(dc.Calls().empty());
}

namespace {

// The colour each column (or row) of the rectangle gets from the recorded fills, in order.
std::vector<COLORREF> FilledColours(const CRecordingDC& dc, bool vertical)
{
    std::vector<COLORREF> colours;
    for (const TDrawCall& fill : dc.CallsOf(EDrawOp::FillSolidRect)) {
        const int extent = vertical ? fill.rect.Height() : fill.rect.Width();
        // A fill several pixels across adds its colour once for each of them, so the result does
        // not depend on whether equal stripes were drawn singly or as one.
        colours.insert(colours.end(), static_cast<std::size_t>(extent), fill.color);
    }
    return colours;
}

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey100 = RGB(100, 100, 100);

} // namespace

TEST(Gradient, MirroredBandsAcrossTheRectangle)
{
    struct TCase {
        int style;
        int band;
        CRect rect;
        std::vector<int> levels;  // the grey level of each column or row
    };
    // Style 2 runs across the columns and style 3 down the rows. Band 3 over 10 columns gives 0,
    // 33, 66 going up, four columns of the end colour, then 100, 66, 33 coming down. The way down
    // begins at the end colour and stops one step short of the start colour.
    const TCase cases[] = {
        // halves of 5: 0, 20, ... up, then down from 100
        {2, -1, CRect(0, 0, 10, 4), {0, 20, 40, 60, 80, 100, 80, 60, 40, 20}},
        {2, 3, CRect(0, 0, 10, 4), {0, 33, 66, 100, 100, 100, 100, 100, 66, 33}},
        {2, 6, CRect(0, 0, 10, 4), {0, 20, 40, 60, 80, 100, 80, 60, 40, 20}},  // too wide: halves
        {3, 4, CRect(0, 0, 3, 20), {0, 25, 50, 75, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 75, 50, 25}},
    };
    for (const TCase& c : cases) {
        CRecordingDC dc;
        TGradientFill(c.style, kBlack, kGrey100, c.band).Fill(&dc, c.rect);
        std::vector<COLORREF> expected;
        for (const int level : c.levels)
            expected.push_back(RGB(level, level, level));
        EXPECT_EQ(FilledColours(dc, c.style == 3), expected) << "style " << c.style << " band " << c.band;
        // A new device has the null brush, so this shows that the fill left no brush of its own
        // selected.
        EXPECT_EQ(dc.GetCurrentBrush(), CBrush::Null());
    }
}

TEST(Gradient, StylesZeroAndOneAreTheStripes)
{
    CRecordingDC across, down;
    TGradientFill(0, kBlack, kGrey100, -1).Fill(&across, CRect(0, 0, 4, 2));
    TGradientFill(1, kBlack, kGrey100, -1).Fill(&down, CRect(0, 0, 2, 4));
    // Four stripes move by 100 / 4 = 25 each, along the columns for style 0 and along the rows for
    // style 1.
    const std::vector<COLORREF> expected = {RGB(0, 0, 0), RGB(25, 25, 25), RGB(50, 50, 50), RGB(75, 75, 75)};
    EXPECT_EQ(FilledColours(across, false), expected);
    EXPECT_EQ(FilledColours(down, true), expected);
}

TEST(Gradient, ConcentricFramesThenTheEndColour)
{
    CRecordingDC dc;
    // With band 2 there are two frames. Frame i is inset by i pixels and lies i / 2 of the way to
    // the end colour, so the second one is at 50.
    TGradientFill(4, kBlack, kGrey100, 2).Fill(&dc, CRect(0, 0, 10, 8));
    const std::vector<TDrawCall> frames = dc.CallsOf(EDrawOp::Draw3dRect);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].rect, CRect(0, 0, 10, 8));
    EXPECT_EQ(frames[0].color, kBlack);
    EXPECT_EQ(frames[1].rect, CRect(1, 1, 9, 7));
    EXPECT_EQ(frames[1].color, RGB(50, 50, 50));
    const std::vector<TDrawCall> fills = dc.CallsOf(EDrawOp::FillSolidRect);
    ASSERT_EQ(fills.size(), 1u);
    // The expected fill has the rectangle of the last frame, inset by 1 and not by 2.
    EXPECT_EQ(fills[0].rect, CRect(1, 1, 9, 7));
    EXPECT_EQ(fills[0].color, kGrey100);

    CRecordingDC wide;
    TGradientFill(4, kBlack, kGrey100, -1).Fill(&wide, CRect(0, 0, 10, 7));
    // The smaller side is 7, and 7 / 2 gives 3 frames.
    EXPECT_EQ(wide.CallsOf(EDrawOp::Draw3dRect).size(), 3u) << "half the smaller side, truncated";
}

TEST(Gradient, FramesShrinkTowardTheLowerRight)
{
    CRecordingDC dc;
    TGradientFill(5, kBlack, kGrey100, -1).Fill(&dc, CRect(0, 0, 4, 2));
    const std::vector<TDrawCall> frames = dc.CallsOf(EDrawOp::Draw3dRect);
    // The right and bottom edges stay while the left edge moves by 1 for each frame and the top by
    // 2 x i / 4, truncated: 0, 0, 1, 1.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[1].rect, CRect(1, 0, 4, 2));  // 2 x 1 / 4 = 0.5
    EXPECT_EQ(frames[2].rect, CRect(2, 1, 4, 2));
    EXPECT_EQ(frames[3].rect, CRect(3, 1, 4, 2));
    EXPECT_EQ(frames[3].color, RGB(75, 75, 75));
}

TEST(Gradient, NothingForEmptyRectanglesOrUnknownStyles)
{
    for (const int style : {0, 1, 2, 3, 4, 5}) {
        CRecordingDC dc;
        TGradientFill(style, kBlack, kGrey100, -1).Fill(&dc, CRect(10, 10, 10, 20));
        // Here right and bottom lie before left and top, while the rectangle above just has no
        // width.
        TGradientFill(style, kBlack, kGrey100, -1).Fill(&dc, CRect(10, 10, 0, 0));
        EXPECT_TRUE(dc.Calls().empty()) << style;
    }
    CRecordingDC dc;
    // Style 6 is one past the last known style, so even a proper rectangle draws nothing.
    TGradientFill(6, kBlack, kGrey100, -1).Fill(&dc, CRect(0, 0, 10, 10));
    FillHalfRoundedGradient(&dc, CRect(0, 10, 10, 0), kBlack, kGrey100, true);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST(Gradient, HalfRoundedFillIsClippedToTheRoundedShapeAndFramed)
{
    CRecordingDC dc;
    // An origin other than zero makes device and logical coordinates differ, so a clip region
    // built without the shift would be noticed.
    dc.SetViewportOrg(5, 7);
    CRgn callerClip;
    // The caller's own clip is set first, so that the check at the end can tell a restored clip
    // from one that was merely removed.
    callerClip.CreateRectRgn(0, 0, 500, 500);
    dc.SelectClipRgn(&callerClip);
    FillHalfRoundedGradient(&dc, CRect(0, 0, 40, 10), RGB(200, 0, 0), kBlack, true);

    const std::vector<TDrawCall> fills = dc.CallsOf(EDrawOp::FillSolidRect);
    ASSERT_EQ(fills.size(), 10u);
    EXPECT_EQ(fills[0].color, RGB(200, 0, 0));
    // The ten rows are two halves of five, so row 5 is where the end colour stands and the way
    // back begins.
    EXPECT_EQ(fills[5].color, kBlack) << "mirrored about the middle";
    // The clip is the rounded rectangle and its lower half, moved by the viewport origin.
    CRgn rounded, lower, expectedClip;
    rounded.CreateRoundRectRgn(5, 7, 45, 17, 5, 5);
    // Rows 12 to 17 are the lower half of 7 to 17. Joining this plain rectangle to the rounded one
    // squares the lower corners and leaves the upper ones round.
    lower.CreateRectRgn(5, 12, 45, 17);
    expectedClip.CombineRgn(&rounded, &lower, RGN_OR);
    EXPECT_EQ(fills[0].clip, expectedClip);

    const std::vector<TDrawCall> frames = dc.CallsOf(EDrawOp::FrameRgn);
    ASSERT_EQ(frames.size(), 1u);
    CRgn frameRegion = expectedClip;
    // The frame is drawn in logical coordinates, so the clip's shape is moved back by the viewport
    // origin.
    frameRegion.OffsetRgn(-5, -7);
    EXPECT_EQ(frames[0].region, frameRegion);
    // The outline takes the start colour of the gradient.
    EXPECT_EQ(frames[0].fill, CBrush(RGB(200, 0, 0)));
    EXPECT_EQ(dc.GetClipRegion(), callerClip) << "the caller's clip comes back";
    EXPECT_EQ(dc.GetCurrentBrush(), CBrush::Null());
}
