/*
 * Pins down how point forces and concentrated moments take moments, are cut to a band, merge,
 * label themselves and are copied. There are two ways to merge: Combine accepts only the same kind
 * at the same place and otherwise refuses, while Accumulate takes a force at another place and
 * moves the location so that the moment is kept. Labels either come from a quantity such as
 * CFakeQuantity or are fixed text that Scale rewrites.
 */
#include "FakeQuantity.h"
#include "framework/forces/Moment2D.h"
#include "framework/forces/PointForce2D.h"

#include <gtest/gtest.h>

#include <memory>

TEST(PointForce2D, MomentAboutAPointIsCounterClockwisePositive)
{
    // 100 lb toward +x at (0, 4): about (0, 10) it turns counter-clockwise with arm 6.
    const CPointForce2D push(100, 0, {0, 4}, nullptr);
    EXPECT_EQ(push.GetMomentAbout({0, 10}), 600.0);
    // The moment is (p.y - y) Fx + (x - p.x) Fy, here (0 - 4) x 100 = -400, clockwise.
    EXPECT_EQ(push.GetMomentAbout({0, 0}), -400.0);
    // 50 lb down at (3, 0) about the origin: clockwise, -150.
    EXPECT_EQ(CPointForce2D(0, -50, {3, 0}, nullptr).GetMomentAbout({0, 0}), -150.0);
    // 3-4-5 components.
    EXPECT_EQ(CPointForce2D(-30, 40, {1, 1}, nullptr).GetMagnitude(), 50.0);
}

TEST(PointForce2D, PartInABandIncludesItsEnds)
{
    const CPointForce2D force(10, 20, {5, 8}, nullptr);
    // The force sits at x = 5, so these bands start at it, end at it, or have no width. A line
    // load yields no part for a band of no width, but a point force does.
    for (const auto& [from, to] : {std::pair{5.0, 9.0}, {0.0, 5.0}, {5.0, 5.0}}) {
        std::unique_ptr<CForce2D> part(force.CreatePartInXRange(from, to));
        ASSERT_NE(part, nullptr) << from << ".." << to;
        EXPECT_EQ(part->GetForceY(), 20.0);
    }
    EXPECT_EQ(force.CreatePartInXRange(5.1, 9.0), nullptr);
    std::unique_ptr<CForce2D> byY(force.CreatePartInYRange(8.0, 10.0));
    EXPECT_NE(byY, nullptr);
    EXPECT_EQ(force.CreatePartInYRange(0.0, 7.9), nullptr);

    const CMoment2D moment(500, {5, 8}, nullptr);
    std::unique_ptr<CForce2D> momentPart(moment.CreatePartInYRange(0.0, 8.0));
    ASSERT_NE(momentPart, nullptr);
    // A concentrated moment is a couple, so it has the same value about a far point; its location
    // only decides which bands include it.
    EXPECT_EQ(momentPart->GetMomentAbout({100, -100}), 500.0);
    EXPECT_EQ(moment.CreatePartInXRange(6.0, 8.0), nullptr);
}

TEST(PointForce2D, CombineOnlyForcesOfTheSameKindAtTheSamePlace)
{
    CPointForce2D force(10, 20, {1, 2}, nullptr);
    force.labelSuffix = " (a)";
    CPointForce2D same(5, -5, {1, 2}, nullptr);
    same.labelSuffix = " (a)";
    // Components add one by one: 10 + 5 = 15 and 20 - 5 = 15. The suffixes are equal, so the
    // suffix survives.
    EXPECT_TRUE(force.Combine(&same));
    EXPECT_EQ(force.forceX, 15.0);
    EXPECT_EQ(force.forceY, 15.0);
    EXPECT_EQ(force.labelSuffix, " (a)");

    same.labelSuffix = " (b)";
    // Different suffixes do not prevent the merge. The forces still add, but the suffix is cleared
    // because neither one describes the sum.
    EXPECT_TRUE(force.Combine(&same));
    EXPECT_EQ(force.labelSuffix, "");

    const CPointForce2D elsewhere(5, 5, {1, 3}, nullptr);
    EXPECT_FALSE(force.Combine(&elsewhere));
    const CMoment2D moment(100, {1, 2}, nullptr);
    EXPECT_FALSE(force.Combine(&moment));
    // 10 + 5 + 5 = 20 from the two accepted merges, so the two refusals left the force unchanged.
    EXPECT_EQ(force.forceX, 20.0);

    CMoment2D other(100, {1, 2}, nullptr);
    EXPECT_TRUE(other.Combine(&moment));
    EXPECT_EQ(other.magnitude, 200.0);
    EXPECT_FALSE(other.Combine(&force));
}

TEST(PointForce2D, AccumulateKeepsTheMomentOfBothForces)
{
    // Two horizontal pressures on one vertical plane: 100 lb at y = 3 and 300 lb at y = 7 act
    // together at (100 x 3 + 300 x 7) / 400 = 6.
    CPointForce2D pressure; // a zero force at (0, 0) takes the first location whole
    pressure.Accumulate(CPointForce2D(100, 0, {2, 3}, nullptr));
    EXPECT_EQ(pressure.location, CPoint2D(2, 3));
    pressure.Accumulate(CPointForce2D(300, 0, {2, 7}, nullptr));
    EXPECT_EQ(pressure.forceX, 400.0);
    EXPECT_EQ(pressure.location, CPoint2D(2, 6));

    // Two weights: 100 lb at x = 2 and 300 lb at x = 6 act at (200 + 1800) / 400 = 5.
    CPointForce2D weight(0, -100, {2, 5}, nullptr);
    weight.Accumulate(CPointForce2D(0, -300, {6, 5}, nullptr));
    EXPECT_EQ(weight.location, CPoint2D(5, 5));

    // Inclined forces of one sense: the merged force's moment about the origin is the sum.
    const CPointForce2D a(30, -40, {1, 2}, nullptr);
    const CPointForce2D b(60, -20, {4, 6}, nullptr);
    CPointForce2D merged = a;
    merged.Accumulate(b);
    // Worked out: a gives -2 x 30 + 1 x -40 = -100 and b gives -6 x 60 + 4 x -20 = -440, so the
    // merged force must give -540.
    EXPECT_NEAR(merged.GetMomentAbout({0, 0}), a.GetMomentAbout({0, 0}) + b.GetMomentAbout({0, 0}), 1e-9);
}

TEST(PointForce2D, AccumulateKeepsTheMomentOfForcesOfOppositeSense)
{
    // Moments about (3, -7), (p.y - y) Fx + (x - p.x) Fy, and where the merged force must act.
    struct TCase {
        CPointForce2D first;
        CPointForce2D second;
        double moment;
        CPoint2D merged;
    };
    const TCase cases[] = {
        // 100 (0 - 3) - 50 (10 - 3) = -650; x = (0 x 100 + 10 x -50) / 50 = -10.
        {{0, 100, {0, 0}, nullptr}, {0, -50, {10, 0}, nullptr}, -650.0, {-10, 0}},
        // (-7 - 0) 100 + (-7 - 10)(-50) = 150; y = (0 x 100 + 10 x -50) / 50 = -10.
        {{100, 0, {0, 0}, nullptr}, {-50, 0, {0, 10}, nullptr}, 150.0, {0, -10}},
    };
    // Weights of opposite sign put the merged force outside the stretch between the two, on the
    // side of the larger one. A mean taken with absolute values would land between them and lose
    // the moment.
    for (const TCase& c : cases) {
        CPointForce2D merged = c.first;
        merged.Accumulate(c.second);
        EXPECT_NEAR(merged.GetMomentAbout({3, -7}), c.moment, 1e-9);
        EXPECT_NEAR(merged.location.x, c.merged.x, 1e-12);
        EXPECT_NEAR(merged.location.y, c.merged.y, 1e-12);
    }
}

TEST(PointForce2D, LabelsComeFromTheQuantityOrStayFixed)
{
    const CFakeQuantity kips;
    CPointForce2D force(3000, 4000, {0, 0}, &kips);
    EXPECT_EQ(force.label, "5 k");
    force.labelSuffix = " Wt";
    EXPECT_EQ(force.GetLabelText(), "5 k Wt");

    // Without a quantity the old label is cleared, so text that belonged to the previous values
    // cannot linger.
    force.Set(1, 2, {3, 4}, nullptr);
    EXPECT_EQ(force.label, "");
    force.label = "1.5 k";
    EXPECT_EQ(force.GetLabelText(), "1.5 k");
    // With no quantity to format from, Scale multiplies the number inside the text as well, 1.5 x
    // 2.5 = 3.75, and keeps the unit.
    force.Scale(2.5);
    EXPECT_EQ(force.label, "3.75 k");
    EXPECT_EQ(force.forceY, 5.0);
    force.Scale(2.0);
    EXPECT_EQ(force.label, "7.50 k"); // a whole factor keeps the decimals

    CMoment2D moment(-12000, {0, 0}, &kips);
    EXPECT_EQ(moment.GetLabelText(), "-12 k");
    moment.quantity = nullptr;
    moment.label = "Mr";
    // The text holds no number to scale, so it stays as it is while the magnitude doubles.
    moment.Scale(2.0);
    EXPECT_EQ(moment.GetLabelText(), "Mr");
    EXPECT_EQ(moment.magnitude, -24000.0);
}

TEST(PointForce2D, DescriptionsAndCopies)
{
    CPointForce2D force(1.5, -2, {3, 4.25}, nullptr);
    force.tag = 7;
    force.name = "Soil";
    CString text;
    force.GetDescription(text);
    EXPECT_EQ(text, "Point force:   Magnitude x-comp=1.50, y-comp=-2.00   Location x=3.00, y=4.25");
    EXPECT_EQ(force.GetDebugString(), "Point Force:  x=3.000000, y=4.250000, xMag=1.500000, yMag=-2.000000");

    // Clone returns a new object that the caller owns, with the tag and name carried over.
    std::unique_ptr<CForce2D> copy(force.Clone());
    EXPECT_EQ(copy->tag, 7);
    EXPECT_EQ(copy->name, "Soil");
    force.Translate(1, -1);
    EXPECT_EQ(force.location, CPoint2D(4, 3.25));
    // Zero only if the copy stayed at (3, 4.25). Had it moved along to (4, 3.25), the moment would
    // be 1 x 1.5 + 1 x -2 = -0.5.
    EXPECT_EQ(copy->GetMomentAbout({3, 4.25}), 0.0);

    CMoment2D moment(250, {1, 2}, nullptr);
    moment.GetDescription(text);
    EXPECT_EQ(text, "Moment:   Magnitude=250.00   Location x=1.00, y=2.00");
    EXPECT_TRUE(CMoment2D().IsZero());
    EXPECT_TRUE(CPointForce2D().IsZero());
    // IsZero has no tolerance: even 1e-300 counts as a force.
    EXPECT_FALSE(CPointForce2D(0, 1e-300, {0, 0}, nullptr).IsZero());
}
