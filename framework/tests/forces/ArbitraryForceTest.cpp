#include "FakeQuantity.h"
#include "framework/forces/ArbitraryForce2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Pressure growing 10 per inch of depth down a 12 in face from (0, 12) to (0, 0).
CArbitraryForce2D MakeTriangularPressure()
{
    return CArbitraryForce2D([](double depth) { return 10.0 * depth; }, 0, 12, {0, 12}, {0, 0}, nullptr, 1.0);
}

} // namespace

TEST(ArbitraryForce2D, ResultantOfATriangularPressure)
{
    const CArbitraryForce2D pressure = MakeTriangularPressure();
    // 10 x 12^2 / 2 = 720 lb toward +x (the midpoint rule is exact for a straight line).
    EXPECT_NEAR(pressure.GetForceX(), 720.0, 1e-9);
    EXPECT_EQ(pressure.GetForceY(), 0.0);
    // H / 3 = 4 above the base; the midpoint rule's centroid is 2e-4 off.
    EXPECT_NEAR(pressure.resultant.location.y, 4.0, 3e-4);
    EXPECT_NEAR(pressure.resultant.location.x, 0.0, 1e-12);
    EXPECT_EQ(pressure.startIntensity, 0.0);
    EXPECT_EQ(pressure.endIntensity, 120.0);
    EXPECT_EQ(pressure.maxIntensity, 120.0);
    EXPECT_FALSE(pressure.IsZero());
}

TEST(ArbitraryForce2D, PartOfTheFaceBelowASection)
{
    const CArbitraryForce2D pressure = MakeTriangularPressure();
    std::unique_ptr<CForce2D> lower(pressure.CreatePartInYRange(0, 6));
    auto* part = dynamic_cast<CArbitraryForce2D*>(lower.get());
    ASSERT_NE(part, nullptr);
    // Depths 6..12, from (0, 6) down to (0, 0): 10 (12^2 - 6^2) / 2 = 540 lb,
    // trapezoid 60..120 with its centroid 6 (2 x 60 + 120) / (3 x 180) = 2.667 above the base.
    EXPECT_NEAR(part->startPosition, 6.0, 1e-12);
    EXPECT_NEAR(part->endPosition, 12.0, 1e-12);
    EXPECT_NEAR(part->point1.y, 6.0, 1e-12);
    EXPECT_NEAR(part->point2.y, 0.0, 1e-12);
    EXPECT_NEAR(part->GetForceX(), 540.0, 1e-9);
    EXPECT_NEAR(part->resultant.location.y, 8.0 / 3.0, 3e-4);

    // A band given high to low cuts the same.
    std::unique_ptr<CForce2D> reversed(pressure.CreatePartInYRange(6, 0));
    ASSERT_NE(reversed, nullptr);
    EXPECT_NEAR(reversed->GetForceX(), 540.0, 1e-9);

    EXPECT_EQ(pressure.CreatePartInXRange(-1, 1), nullptr); // a vertical line has no x extent
    EXPECT_EQ(pressure.CreatePartInYRange(12, 20), nullptr); // meets the band in a point
    EXPECT_EQ(pressure.CreatePartInYRange(13, 20), nullptr);
}

TEST(ArbitraryForce2D, HorizontalLinesPushAlongY)
{
    CArbitraryForce2D load([](double) { return 5.0; }, 0, 10, {0, 0}, {10, 0}, nullptr, 1.0);
    EXPECT_NEAR(load.GetForceY(), 50.0, 1e-12);
    EXPECT_NEAR(load.resultant.location.x, 5.0, 1e-12);
    std::unique_ptr<CForce2D> part(load.CreatePartInXRange(2, 4));
    ASSERT_NE(part, nullptr);
    EXPECT_NEAR(part->GetForceY(), 10.0, 1e-12);
    EXPECT_NEAR(part->GetMomentAbout({0, 0}), 30.0, 1e-12); // 10 lb up at x = 3
    EXPECT_EQ(load.CreatePartInYRange(-1, 1), nullptr);
    EXPECT_EQ(load.CreateCopyIfVertical(), nullptr);
}

TEST(ArbitraryForce2D, LinesThatCannotCarryItKeepTheirResultant)
{
    // Sloped line, and a vertical line whose positions do not span its length.
    const CArbitraryForce2D sloped([](double) { return 1.0; }, 0, 5, {0, 0}, {3, 4}, nullptr, 1.0);
    EXPECT_EQ(sloped.GetForceX(), 0.0);
    EXPECT_EQ(sloped.maxIntensity, 0.0);
    EXPECT_TRUE(sloped.IsZero());
    const CArbitraryForce2D mismatched([](double) { return 1.0; }, 0, 10, {0, 0}, {0, 12}, nullptr, 1.0);
    EXPECT_EQ(mismatched.GetForceX(), 0.0);
    const CArbitraryForce2D none(nullptr, 0, 12, {0, 0}, {0, 12}, nullptr, 1.0);
    EXPECT_EQ(none.GetForceX(), 0.0);
}

TEST(ArbitraryForce2D, ScaleTranslateLabelsAndCopies)
{
    CArbitraryForce2D pressure = MakeTriangularPressure();
    pressure.maxLabel = "120 psf";
    pressure.Scale(-1.0); // acting toward the toe
    EXPECT_NEAR(pressure.GetForceX(), -720.0, 1e-9);
    EXPECT_EQ(pressure.endIntensity, -120.0);
    EXPECT_EQ(pressure.maxIntensity, -120.0);
    EXPECT_EQ(pressure.maxLabel, "-120 psf");

    pressure.Translate(3, 0);
    EXPECT_NEAR(pressure.resultant.location.x, 3.0, 1e-12);
    EXPECT_NEAR(pressure.GetForceX(), -720.0, 1e-9); // the scale stays with the load

    std::unique_ptr<CArbitraryForce2D> copy(pressure.CreateCopyIfVertical());
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->GetForceX(), -720.0, 1e-9);
    EXPECT_FALSE(pressure.Combine(copy.get()));

    const CFakeQuantity kips;
    copy->quantity = &kips;
    CString start;
    CString end;
    CString max;
    copy->GetLabelTexts(start, end, max);
    EXPECT_EQ(end, "-0.12 k");
    EXPECT_EQ(max, "-0.12 k");
    copy->GetDescription(start);
    EXPECT_EQ(start, "Implement this if needed");
}

TEST(ArbitraryForce2D, CopiesShareTheIntegralsOfTheirFunctionUntilGivenAnother)
{
    int evaluations = 0;
    const IntensityFunction counted = [&evaluations](double depth) {
        ++evaluations;
        return 3.0 + depth * depth / 7.0;
    };
    const CArbitraryForce2D original(counted, 0, 12, {0, 12}, {0, 0}, nullptr, 1.0);
    const CPoint2D about(1.5, -2.0);
    TForceAction first;
    ASSERT_TRUE(original.GetPartAction(FALSE, 0, 7.25, about, first));

    // A copy scaled as a combination scales it cuts the same band without evaluating the
    // function again, and acts as a fresh load with that factor would, bit for bit.
    CArbitraryForce2D copy(original);
    copy.Scale(1.6);
    evaluations = 0;
    TForceAction scaled;
    ASSERT_TRUE(copy.GetPartAction(FALSE, 0, 7.25, about, scaled));
    EXPECT_EQ(evaluations, 0);
    const CArbitraryForce2D fresh([](double depth) { return 3.0 + depth * depth / 7.0; }, 0, 12, {0, 12}, {0, 0},
                                  nullptr, 1.6);
    TForceAction expected;
    ASSERT_TRUE(fresh.GetPartAction(FALSE, 0, 7.25, about, expected));
    EXPECT_EQ(scaled.forceX, expected.forceX);
    EXPECT_EQ(scaled.moment, expected.moment);
    EXPECT_NEAR(scaled.forceX, 1.6 * first.forceX, 1e-12 * std::fabs(scaled.forceX));

    // A new function is integrated afresh, in the copy only: 4 x 12 = 48 lb, below y = 7.25 4 x 7.25 = 29.
    copy.Set([](double) { return 4.0; }, 0, 12, {0, 12}, {0, 0}, nullptr);
    EXPECT_NEAR(copy.GetForceX(), 48.0 * 1.6, 1e-9);
    TForceAction constant;
    ASSERT_TRUE(copy.GetPartAction(FALSE, 0, 7.25, about, constant));
    EXPECT_NEAR(constant.forceX, 29.0 * 1.6, 1e-9);
    TForceAction again;
    ASSERT_TRUE(original.GetPartAction(FALSE, 0, 7.25, about, again));
    EXPECT_EQ(again.forceX, first.forceX);
}
