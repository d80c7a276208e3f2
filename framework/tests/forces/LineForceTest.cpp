#include "FakeQuantity.h"
#include "framework/forces/LineForce2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

struct ResultantCase {
    const char* name;
    CLineForce2D load;
    double forceX;
    double forceY;
    CPoint2D location;
};

void ExpectResultant(const CForce2D& load, double fx, double fy)
{
    EXPECT_NEAR(load.GetForceX(), fx, 1e-9);
    EXPECT_NEAR(load.GetForceY(), fy, 1e-9);
}

} // namespace

TEST(LineForce2D, ResultantByHand)
{
    const double pi = std::numbers::pi;
    const ResultantCase cases[] = {
        // 10 lb/in over 12 in: 120 lb at mid-height, toward +x when drawn upward, -x downward.
        {"uniform up", {10, 10, {0, 0}, {0, 12}, 0, nullptr}, 120, 0, {0, 6}},
        {"uniform down", {10, 10, {0, 12}, {0, 0}, 0, nullptr}, -120, 0, {0, 6}},
        // Triangle 0..30 over 9 in: 30 x 9 / 2 = 135 lb at two thirds along.
        {"triangle", {0, 30, {0, 0}, {0, 9}, 0, nullptr}, 135, 0, {0, 6}},
        // Drawn toward +x the load pushes down: 5 x 10 = 50 lb at the middle.
        {"horizontal", {5, 5, {0, 0}, {10, 0}, 0, nullptr}, 0, -50, {5, 0}},
        // Trapezoid 150..50 over 12 in drawn toward -x pushes up: 1200 lb at
        // 12 - 12 (150 + 2 x 50) / (3 x 200) = 7 from the start, x = 5.
        {"bearing", {50, 150, {12, 0}, {0, 0}, 0, nullptr}, 0, 1200, {5, 0}},
        // Turned 30 degrees clockwise: 120 (cos 30, -sin 30).
        {"inclined", {10, 10, {0, 0}, {0, 12}, pi / 6, nullptr}, 120 * std::cos(pi / 6), -60, {0, 6}},
        // 2 lb/in along the 3-4-5 segment: 10 lb along its right-hand normal (0.8, -0.6).
        {"sloped", {2, 2, {0, 0}, {3, 4}, 0, nullptr}, 8, -6, {1.5, 2}},
    };
    for (const ResultantCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectResultant(c.load, c.forceX, c.forceY);
        EXPECT_NEAR(c.load.resultant.location.x, c.location.x, 1e-12);
        EXPECT_NEAR(c.load.resultant.location.y, c.location.y, 1e-12);
    }
    // 120 lb toward +x, 6 in above the base: clockwise about the base.
    EXPECT_NEAR(cases[0].load.GetMomentAbout({0, 0}), -720, 1e-9);
    EXPECT_EQ(CLineForce2D().resultant.location, CPoint2D());
}

TEST(LineForce2D, AnIntensityThatChangesSignKeepsItsMoment)
{
    // Up the line (0, 0)-(0, 12), as two triangles: the start intensity x 6 toward +x at y = 4 and
    // the end intensity x 6 at y = 8; a force Fx at height y turns -y Fx about the origin.
    // -10 to +10: -60 at 4 and +60 at 8, no net force but 240 - 480 = -240.
    const CLineForce2D couple(-10, 10, {0, 0}, {0, 12}, 0, nullptr);
    EXPECT_NEAR(couple.GetForceX(), 0.0, 1e-12);
    EXPECT_NEAR(couple.GetMomentAbout({0, 0}), -240.0, 1e-9);
    // -10 to +30: -60 at 4 and +180 at 8, 240 - 1440 = -1200; the net 120 lb acts at y = 10.
    const CLineForce2D load(-10, 30, {0, 0}, {0, 12}, 0, nullptr);
    EXPECT_NEAR(load.GetForceX(), 120.0, 1e-12);
    EXPECT_NEAR(load.GetMomentAbout({0, 0}), -1200.0, 1e-9);
    EXPECT_NEAR(load.resultant.location.y, 10.0, 1e-12);
    EXPECT_NEAR(load.resultant.GetMomentAbout({0, 0}), -1200.0, 1e-9);
}

TEST(LineForce2D, PartInABandInterpolatesTheIntensities)
{
    // 0 at the base to 12 at y = 12; the lower half runs 0 to 6: 18 lb at y = 4.
    const CLineForce2D pressure(0, 12, {0, 0}, {0, 12}, 0, nullptr);
    std::unique_ptr<CForce2D> lower(pressure.CreatePartInYRange(0, 6));
    auto* part = dynamic_cast<CLineForce2D*>(lower.get());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->start, CPoint2D(0, 0));
    EXPECT_EQ(part->end, CPoint2D(0, 6));
    EXPECT_NEAR(part->startIntensity, 0.0, 1e-12);
    EXPECT_NEAR(part->endIntensity, 6.0, 1e-12);
    ExpectResultant(*part, 18, 0);
    EXPECT_NEAR(part->resultant.location.y, 4.0, 1e-12);

    // 10..20 from x = 0 to 10, cut at x = 4: 14..20 over 6 in.
    const CLineForce2D slab(10, 20, {0, 0}, {10, 0}, 0, nullptr);
    std::unique_ptr<CForce2D> right(slab.CreatePartInXRange(4, 30));
    part = dynamic_cast<CLineForce2D*>(right.get());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->start, CPoint2D(4, 0));
    EXPECT_NEAR(part->startIntensity, 14.0, 1e-12);
    EXPECT_NEAR(part->endIntensity, 20.0, 1e-12);

    // Wholly outside: a load of no length at the origin and no force.
    std::unique_ptr<CForce2D> outside(slab.CreatePartInXRange(20, 30));
    ASSERT_NE(outside, nullptr);
    ExpectResultant(*outside, 0, 0);
    EXPECT_EQ(slab.CreatePartInXRange(4, 4), nullptr);
    EXPECT_EQ(CLineForce2D(5, 5, {1, 1}, {1, 1}, 0, nullptr).CreatePartInXRange(0, 2), nullptr);
}

TEST(LineForce2D, XComponentLoadActsTowardTheSameSide)
{
    const double pi = std::numbers::pi;
    struct Case {
        const char* name;
        CLineForce2D load;
        double share;
    };
    const Case cases[] = {
        // Inclined 30 degrees: Fx = 120 cos 30, so the intensities shrink by cos 30.
        {"inclined", {10, 10, {0, 0}, {0, 12}, pi / 6, nullptr}, std::cos(pi / 6)},
        {"drawn down", {10, 10, {0, 12}, {0, 0}, 0, nullptr}, 1.0},
        {"suction", {-10, -10, {0, 0}, {0, 12}, 0, nullptr}, 1.0},
        {"sloped", {2, 2, {0, 0}, {3, 4}, 0, nullptr}, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CLineForce2D> component(c.load.CreateXComponentLoad());
        ExpectResultant(*component, c.load.GetForceX(), 0);
        EXPECT_NEAR(component->startIntensity, c.load.startIntensity * c.share, 1e-12);
        EXPECT_EQ(component->start, c.load.start);
    }
    const CLineForce2D none(0, 0, {0, 0}, {0, 12}, 0.3, nullptr);
    std::unique_ptr<CLineForce2D> copy(none.CreateXComponentLoad());
    EXPECT_EQ(copy->inclination, 0.3);
}

TEST(LineForce2D, ScaleTranslateAndCombine)
{
    CLineForce2D load(10, 20, {0, 0}, {0, 12}, 0, nullptr);
    load.startLabel = "10 plf";
    load.endLabel = "Top";
    load.Scale(1.5);
    EXPECT_EQ(load.endIntensity, 30.0);
    ExpectResultant(load, 270, 0); // (15 + 30) / 2 x 12
    EXPECT_EQ(load.startLabel, "15.0 plf");
    EXPECT_EQ(load.endLabel, "Top");

    load.Translate(2, 1);
    EXPECT_EQ(load.start, CPoint2D(2, 1));
    EXPECT_NEAR(load.resultant.location.x, 2.0, 1e-12);

    const CLineForce2D same(5, 0, {2, 1}, {2, 13}, 0, nullptr);
    EXPECT_TRUE(load.Combine(&same));
    EXPECT_EQ(load.startIntensity, 20.0);
    ExpectResultant(load, 300, 0);
    const CLineForce2D turned(5, 0, {2, 1}, {2, 13}, 0.1, nullptr);
    EXPECT_FALSE(load.Combine(&turned));
    EXPECT_EQ(load.startIntensity, 20.0);

    EXPECT_TRUE(CLineForce2D(0, 0, {0, 0}, {1, 0}, 0, nullptr).IsZero());
    EXPECT_TRUE(CLineForce2D(5, 5, {1, 0}, {1, 0}, 0, nullptr).IsZero());
    EXPECT_FALSE(load.IsZero());
}

TEST(LineForce2D, LabelsAndDescription)
{
    const CFakeQuantity kips;
    CLineForce2D load(1500, 250, {0, 0}, {0, 12}, 0.25, &kips);
    load.startLabel = "fixed";
    CString start;
    CString end;
    load.GetLabelTexts(start, end);
    EXPECT_EQ(start, "1.5 k");
    EXPECT_EQ(end, "0.25 k");
    load.quantity = nullptr;
    load.GetLabelTexts(start, end);
    EXPECT_EQ(start, "fixed");
    EXPECT_EQ(end, "");

    CString text;
    load.GetDescription(text);
    EXPECT_EQ(text, "Line force:   Magnitude start=1500.00, end=250.00   Pt1 x=0.00, y=0.00   Pt2 x=0.00, y=12.00   "
                    "Incl Ang=0.250");
}
