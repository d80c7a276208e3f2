/*
 * Checks the colour arithmetic against values worked out by hand: moving channels towards white or
 * black, tinting, and going from hue, saturation and luminance to red, green and blue. Several
 * cases sit on a half to show that results are truncated.
 */
#include "platform/gdi/ColorMath.h"

#include <gtest/gtest.h>

namespace {

// LightenColor changes its argument in place; working on a copy lets each case be a single
// expression that starts from the same colour.
COLORREF Lightened(COLORREF color, double f)
{
    LightenColor(color, f);
    return color;
}

COLORREF Darkened(COLORREF color, double f)
{
    DarkenColor(color, f);
    return color;
}

COLORREF Tinted(COLORREF color, int level)
{
    TintColor(color, level);
    return color;
}

} // namespace

TEST(ColorMath, LightenAndDarkenMoveEachChannelByTheFraction)
{
    const COLORREF c = RGB(100, 150, 200);
    EXPECT_EQ(Lightened(c, 0.5), RGB(177, 202, 227));  // 100 + 155 x 0.5 = 177.5
    EXPECT_EQ(Lightened(c, 1.0), RGB(255, 255, 255));
    EXPECT_EQ(Lightened(c, 0.0), c);
    // A fraction outside 0 to 1 leaves the colour as it was.
    EXPECT_EQ(Lightened(c, 1.5), c);
    EXPECT_EQ(Lightened(c, -0.1), c);
    EXPECT_EQ(Darkened(c, 0.5), RGB(50, 75, 100));
    EXPECT_EQ(Darkened(c, 1.0), RGB(0, 0, 0));
    EXPECT_EQ(Darkened(c, 1.5), c);
}

TEST(ColorMath, TintMakesTheSmallestChannelTwoFiftyFiveLessTheLevel)
{
    // The smallest channel is m = 0, so k = 1 - 10 / 255 and 0 moves to 255 x k = 245. Level 0
    // makes k 1, which takes every channel to 255.
    EXPECT_EQ(Tinted(RGB(255, 0, 0), 10), RGB(255, 245, 245));
    EXPECT_EQ(Tinted(RGB(255, 0, 0), 0), RGB(255, 255, 255));
    // m = 55, k = 1 - 100 / 200 = 0.5: 55 -> 155, 155 -> 205, 255 stays
    EXPECT_EQ(Tinted(RGB(55, 155, 255), 100), RGB(155, 205, 255));
    // Here m is 255, so 255 - m, the divisor in k, would be 0.
    EXPECT_EQ(Tinted(RGB(255, 255, 255), 10), RGB(255, 255, 255)) << "white has nothing to tint";
}

TEST(ColorMath, HueLuminanceSaturationInIntegers)
{
    struct TCase {
        WORD hue, saturation, luminance;
        COLORREF expected;
    };
    // Full scale is 252. Saturation 0 gives a grey from the luminance alone, and the hues 0, 84
    // and 168 lie a third of the circle apart.
    const TCase cases[] = {
        {0, 0, 252, RGB(255, 255, 255)},
        {0, 0, 126, RGB(127, 127, 127)},  // 126 x 255 / 252 = 127.5
        {0, 252, 126, RGB(255, 0, 0)},
        {84, 252, 126, RGB(0, 255, 0)},
        {168, 252, 126, RGB(0, 0, 255)},
        // m2 = (63 x 504 + 126) / 252 = 126, m1 = 0; red (hue 126) and green (hue 42) 126,
        // blue (hue 42 - 84 comes round past 252) m1 = 0; 126 x 255 + 126 over 252 = 128
        {42, 252, 63, RGB(128, 128, 0)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HLSToRGB(c.hue, c.saturation, c.luminance), c.expected) << c.hue << " " << c.saturation << " " << c.luminance;
}

TEST(ColorMath, HueToOneChannel)
{
    // magic1 0, magic2 252: a ramp up to 42, flat to 126, a ramp down to 168, then magic1.
    EXPECT_EQ(HueToRGB(0, 252, 0), 0);
    EXPECT_EQ(HueToRGB(0, 252, 21), 126);  // (252 x 21 + 21) / 42 = 126.5
    EXPECT_EQ(HueToRGB(0, 252, 100), 252);
    // On the way down the distance to 168 counts: (252 x 21 + 21) / 42 = 126.5.
    EXPECT_EQ(HueToRGB(0, 252, 147), 126);
    EXPECT_EQ(HueToRGB(0, 252, 200), 0);
    EXPECT_EQ(HueToRGB(0, 252, 273), 126) << "past 252 the hue comes round";
}
