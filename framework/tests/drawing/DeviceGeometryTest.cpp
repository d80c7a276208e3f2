/*
 * Pins down the integer geometry for drawing: rounding, turning, distances, directions and fitting
 * rectangles. Screen y grows downward while positive angles turn counter-clockwise, so expected
 * points look mirrored against ordinary maths. Coordinates and distances that grow too large are
 * held at kDeviceUnitLimit rather than wrapping.
 */
#include "framework/drawing/DeviceGeometry.h"

#include "framework/drawing/SizeInches.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

TEST(DeviceGeometry, RoundToIntTakesHalvesUp)
{
    struct TCase {
        double x;
        int expected;
    };
    // The results match floor(x + 0.5): -2.5 gives floor(-2.0) = -2, while -2.6 gives floor(-2.1)
    // = -3. Huge values need the limit, since converting them to int directly is undefined.
    const TCase cases[] = {{2.5, 3}, {2.49, 2}, {-2.5, -2}, {-2.3, -2}, {-2.6, -3}, {0.0, 0}, {1e12, kDeviceUnitLimit}, {-1e12, -kDeviceUnitLimit}};
    for (const TCase& c : cases)
        EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
}

TEST(DeviceGeometry, RotatingAnUpwardOffset)
{
    EXPECT_EQ(RotateDevicePoint(100, 100, 0, 10, 0.0), CPointEx(100, 90)) << "ten units up on the screen";
    EXPECT_EQ(RotateDevicePoint(100, 100, 0, 10, kPi / 2.0), CPointEx(90, 100)) << "a quarter turn to the left";
    EXPECT_EQ(RotateDevicePoint(100, 100, 10, 0, kPi), CPointEx(90, 100));
    EXPECT_EQ(RotateDevicePoint(0, 0, 3, 4, -kPi / 2.0), CPointEx(4, 3));
    EXPECT_EQ(RotateDevicePoint(INT_MAX - 5, INT_MIN + 5, 10, 10, 0.0), CPointEx(kDeviceUnitLimit, -kDeviceUnitLimit)) << "no wrapping";
}

TEST(DeviceGeometry, DistancesAndInterpolation)
{
    EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(PointDistance(0, 0, 1, 1), 1);
    // The difference of the two x values does not fit in an int, so it has to be taken in a wider
    // type.
    EXPECT_EQ(PointDistance(INT_MIN, 0, INT_MAX, 0), kDeviceUnitLimit);
    // 2.5 becomes 2 and -2.5 becomes -2: interpolation truncates toward zero, where RoundToInt
    // would turn 2.5 into 3.
    EXPECT_EQ(InterpolatePoint(0, 0, 10, -10, 0.25), CPointEx(2, -2));
    EXPECT_EQ(InterpolatePoint(10, 10, 0, 0, 1.0), CPointEx(0, 0));
}

TEST(DeviceGeometry, AnglesOfDirections)
{
    struct TCase {
        int x1, y1;
        double ofVector;       // counter-clockwise from the right
        double fromVertical;   // clockwise from up
    };
    // from (0, 0); y grows downward
    const TCase cases[] = {
        {10, 0, 0.0, kPi / 2.0},
        {0, -10, kPi / 2.0, 0.0},
        {-10, 0, kPi, 3.0 * kPi / 2.0},
        {0, 10, 3.0 * kPi / 2.0, kPi},
        {0, 0, 3.0 * kPi / 2.0, 3.0 * kPi / 2.0},
        {10, -10, kPi / 4.0, kPi / 4.0},
        {10, 10, -kPi / 4.0, 3.0 * kPi / 4.0},
    };
    // AngleOfVector does not keep to 0 to 2 pi: down-right gives -pi/4, yet straight down gives 3
    // pi/2. A direction of no length still has a fixed answer, 3 pi/2 from both functions.
    for (const TCase& c : cases) {
        EXPECT_NEAR(AngleOfVector(0, 0, c.x1, c.y1), c.ofVector, 1e-12) << c.x1 << "," << c.y1;
        EXPECT_NEAR(AngleFromVertical(0, 0, c.x1, c.y1), c.fromVertical, 1e-12) << c.x1 << "," << c.y1;
    }
}

TEST(DeviceGeometry, NormalizeAngleMovesByWholeTurns)
{
    struct TCase {
        double angle;
        double expected;
    };
    // Both ends of 0 to 2 pi are kept, so a full turn does not fold to 0: 4 pi comes down one turn
    // to 2 pi, and -5 pi goes up three turns to pi.
    const TCase cases[] = {{4.0 * kPi, 2.0 * kPi}, {-kPi / 2.0, 3.0 * kPi / 2.0}, {kPi, kPi}, {0.0, 0.0},
                           {2.0 * kPi, 2.0 * kPi}, {5.0 * kPi, kPi}, {-5.0 * kPi, kPi}};
    for (const TCase& c : cases)
        EXPECT_NEAR(NormalizeAngle(c.angle), c.expected, 1e-12) << c.angle;
    EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<double>::quiet_NaN())));
    // Adding whole turns never brings an infinity into range, so a loop that tried would not end.
    EXPECT_EQ(NormalizeAngle(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
}

TEST(DeviceGeometry, WordPairs)
{
    // The first argument is the high word: 2 x 65536 + 3 = 131075.
    EXPECT_EQ(MakeWordPair(2, 3), 131075u);
    EXPECT_EQ(MakeWordPair(0xFFFF, 0xFFFF), 0xFFFFFFFFu);
}

TEST(DeviceGeometry, TurnedTextBoxes)
{
    // A 40 x 16 text at (10, 10): turned up (a quarter turn) it rises from its corner, its
    // height to the right; turned down it falls, its height to the left; half a turn, up-left.
    const CRect box(10, 10, 50, 26);
    EXPECT_EQ(TurnedBox(box, 0.0), box);
    EXPECT_EQ(TurnedBox(box, std::numbers::pi / 2.0), CRect(10, -30, 26, 10));
    EXPECT_EQ(TurnedBox(box, -std::numbers::pi / 2.0), CRect(-6, 10, 10, 50));
    EXPECT_EQ(TurnedBox(box, std::numbers::pi), CRect(-30, -6, 10, 10));
}

TEST(DeviceGeometry, RectanglesCentredAndFitted)
{
    CRect rect(0, 0, 10, 20);
    CenterRectOnPoint(rect, 100, 50);
    EXPECT_EQ(rect, CRect(95, 40, 105, 60));
    CRect negative(-5, -5, 0, 0);  // centre (-2, -2), truncated toward zero
    CenterRectOnPoint(negative, 0, 0);
    EXPECT_EQ(negative, CRect(-3, -3, 2, 2));

    struct TCase {
        CRect rect;
        double ratio;
        CRect expected;
    };
    // The ratio is width over height, and only the side that is too long shrinks, about the
    // centre: at ratio 2 a 100 x 100 box gets height 50 and margins of 25. A ratio of zero or
    // less, or a height of zero, leaves the rectangle as it was.
    const TCase cases[] = {
        {CRect(0, 0, 100, 100), 2.0, CRect(0, 25, 100, 75)},
        {CRect(0, 0, 300, 100), 2.0, CRect(50, 0, 250, 100)},
        {CRect(0, 0, 101, 100), 1.0, CRect(0, 0, 101, 100)},  // (101 - 100) / 2 = 0
        {CRect(0, 0, 100, 100), 0.0, CRect(0, 0, 100, 100)},
        {CRect(0, 0, 100, 100), -1.0, CRect(0, 0, 100, 100)},
        {CRect(0, 0, 100, 0), 2.0, CRect(0, 0, 100, 0)},
        {CRect(0, 0, 0, 0), 2.0, CRect(0, 0, 0, 0)},
    };
    for (const TCase& c : cases) {
        CRect fitted = c.rect;
        FitRectToAspect(fitted, c.ratio);
        EXPECT_EQ(fitted, c.expected) << c.ratio;
    }
}

TEST(DeviceGeometry, SizesInInches)
{
    TSizeInches size{2.0, 1.0};
    // Width and height are compared separately, so the result can mix both sizes.
    size.SetToLargerSize(TSizeInches{1.0, 3.0});
    EXPECT_EQ(size.width, 2.0);
    EXPECT_EQ(size.height, 3.0);
    CRecordingDC dc(8, 96);
    size.PixelsToInches(48, 192, &dc);
    EXPECT_EQ(size.width, 0.5);
    EXPECT_EQ(size.height, 2.0);
    CRecordingDC blind(8, 0);
    // A resolution of 0 cannot be divided by, so the earlier size stays.
    size.PixelsToInches(1, 1, &blind);
    EXPECT_EQ(size.width, 0.5);
}
