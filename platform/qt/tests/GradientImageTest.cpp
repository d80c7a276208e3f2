/*
 * Draws gradients and a title bar into small images and reads single pixels back, to fix where
 * each colour step begins and ends. Rectangles exclude their right and bottom edges, so a probe
 * just past an edge must find the image's white.
 */
#include "platform/gdi/Gradient.h"
#include "platform/gdi/TitleBar.h"
#include "platform/qt/ImageDC.h"
#include "platform/qt/tests/QtTestImages.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kGradientStart = RGB(0, 0, 0);
constexpr COLORREF kGradientEnd = RGB(200, 100, 40);

// The start colour is black, so a blend is simply that share of the end colour: Scaled(4, 5) is
// (160, 80, 32).
COLORREF Scaled(int numerator, int denominator)
{
    return BlendColor(static_cast<double>(numerator) / denominator, kGradientStart, kGradientEnd);
}

} // namespace

TEST(GradientImage, BandsLandOnTheirPixels)
{
    struct TProbe {
        int at;
        COLORREF expected;
    };
    struct TCase {
        int style;
        int band;
        CRect rect;
        std::vector<TProbe> probes;  // columns (style 2) or rows (style 3) of the image
    };
    // A band of -1 takes half the width: over 10 columns the colour climbs in fifths, reaches the
    // end colour at column 5 and falls to 1/5 at column 9. A band of 3 climbs in thirds over
    // columns 0 to 2, holds the end colour, and falls from column 7.
    const TCase cases[] = {
        {2, -1, CRect(0, 0, 10, 4), {{0, kGradientStart}, {4, Scaled(4, 5)}, {5, kGradientEnd}, {9, Scaled(1, 5)}, {10, kWhite}}},
        {2, 3, CRect(0, 0, 10, 4), {{2, Scaled(2, 3)}, {3, kGradientEnd}, {6, kGradientEnd}, {7, kGradientEnd}, {8, Scaled(2, 3)}}},
        {3, 4, CRect(0, 0, 4, 20), {{3, Scaled(3, 4)}, {4, kGradientEnd}, {15, kGradientEnd}, {16, kGradientEnd}, {19, Scaled(1, 4)}, {20, kWhite}}},
    };
    for (const TCase& c : cases) {
        CImageDC dc(CSize(24, 24), 96);
        TGradientFill(c.style, kGradientStart, kGradientEnd, c.band).Fill(&dc, c.rect);
        for (const TProbe& probe : c.probes) {
            // The other coordinate is 1, inside the 4-pixel side of the rectangles.
            const COLORREF pixel = c.style == 2 ? dc.GetPixel(probe.at, 1) : dc.GetPixel(1, probe.at);
            EXPECT_EQ(pixel, probe.expected) << "style " << c.style << " band " << c.band << " at " << probe.at;
        }
    }
}

TEST(GradientImage, AVerticalBandNeverReachesItsEndColour)
{
    CImageDC dc(CSize(8, 8), 96);
    FillVerticalGradient(&dc, CRect(0, 2, 8, 6), kGradientStart, kGradientEnd);
    // Four rows step by a quarter from 0, so the last one stops at 3/4 of the end colour.
    const COLORREF rows[] = {RGB(0, 0, 0), RGB(50, 25, 10), RGB(100, 50, 20), RGB(150, 75, 30)};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(dc.GetPixel(3, 2 + row), rows[row]) << row;
    EXPECT_EQ(dc.GetPixel(3, 6), kWhite);
}

TEST(GradientImage, TheTitleBarHasRoundedUpperCornersOverItsBody)
{
    TTitleBarStyle style;
    style.barColor = RGB(0, 0, 255);
    CImageDC dc(CSize(120, 80), 96);
    CRect inner;
    style.Draw(&dc, CRect(0, 0, 120, 80), "", &inner);
    EXPECT_EQ(dc.GetPixel(60, 5), RGB(128, 0, 0));
    EXPECT_EQ(dc.GetPixel(60, 24), RGB(128, 0, 0));
    EXPECT_EQ(dc.GetPixel(0, 24), RGB(128, 0, 0)) << "the lower corners are square";
    EXPECT_EQ(dc.GetPixel(0, 0), kWhite) << "the upper corners are rounded";
    EXPECT_EQ(dc.GetPixel(60, 25), RGB(220, 200, 200));
    EXPECT_EQ(dc.GetPixel(119, 79), RGB(220, 200, 200));
    // The bar fills rows 0 to 24. The inner rectangle keeps 3 pixels from the sides and the
    // bottom, and starts at 25 + 3 = 28.
    EXPECT_EQ(inner, CRect(3, 28, 117, 77));
}
