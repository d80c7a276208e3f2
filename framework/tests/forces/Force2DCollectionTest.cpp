#include "FakeQuantity.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/forces/LineForce2D.h"
#include "framework/forces/Moment2D.h"
#include "framework/forces/PointForce2D.h"
#include "framework/numerics/TrapezoidalDistribution.h"

#include <gtest/gtest.h>

TEST(Force2DCollection, FootingInEquilibrium)
{
    // A 12 in footing strip carrying 1200 lb at x = 5: the bearing trapezoid is 150..50 and,
    // drawn heel to toe so that it pushes up, balances the load in force and moment.
    TTrapezoidalDistribution bearing;
    ASSERT_TRUE(bearing.SetFromResultant(1200, 5, 0, 12));
    CForce2DCollection forces;
    forces.AddPointForce(0, -1200, {5, 0}, nullptr, 1, "");
    forces.AddLineForce(bearing.endIntensity, bearing.startIntensity, {bearing.end, 0}, {bearing.start, 0}, "", "", 0,
                        2, nullptr);
    EXPECT_NEAR(forces.SumForceY(), 0.0, 1e-9);
    EXPECT_NEAR(forces.SumForceX(), 0.0, 1e-9);
    EXPECT_NEAR(forces.SumMomentAbout({0, 0}), 0.0, 1e-9);
    // Without the load the pressure alone: 1200 lb up at 5 in from the toe, P x = 6000 lb-in.
    EXPECT_NEAR(forces.GetAt(1)->GetMomentAbout({0, 0}), 6000.0, 1e-9);
}

TEST(Force2DCollection, LookupAndConcentratedLoadPoints)
{
    const CFakeQuantity kips;
    CForce2DCollection forces;
    forces.Add(nullptr);
    forces.AddPointForce(3000, 4000, {1, 1}, &kips, 5, " H");
    forces.AddLineForce(1, 1, {0, 0}, {0, 1}, "a", "b", 0, 5, nullptr);
    forces.Add(new CMoment2D(10, {2, 2}, nullptr));
    forces.AddLabelledPointForce(0, -1, {3, 3}, "Wt", 6);
    ASSERT_EQ(forces.GetCount(), 4);
    EXPECT_EQ(forces.GetAt(4), nullptr);
    EXPECT_EQ(forces.GetAt(-1), nullptr);

    auto* first = dynamic_cast<CPointForce2D*>(forces.FindByTag(5));
    ASSERT_NE(first, nullptr); // the earlier of the two with tag 5
    EXPECT_EQ(first->GetLabelText(), "5.00 k H");
    EXPECT_EQ(static_cast<CPointForce2D*>(forces.FindByTag(6))->GetLabelText(), "Wt");
    EXPECT_EQ(forces.FindByTag(9), nullptr);
    auto* line = static_cast<CLineForce2D*>(forces.GetAt(1));
    EXPECT_EQ(line->startLabel, "a");
    EXPECT_EQ(line->tag, 5);

    TPoint2DArray points;
    forces.GetConcentratedLoadPoints(points);
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_EQ(points[0], CPoint2D(3, 3));
    EXPECT_EQ(points[1], CPoint2D(2, 2));
    EXPECT_EQ(points[2], CPoint2D(1, 1));
}

TEST(Force2DCollection, OwnershipDecidesWhoDeletes)
{
    CPointForce2D kept(1, 1, {0, 0}, nullptr);
    {
        CForce2DCollection view;
        view.ownsForces = FALSE;
        view.Add(&kept);
    }
    CForce2DCollection borrowed;
    borrowed.Add(&kept);
    borrowed.RemoveAll(FALSE);
    EXPECT_EQ(borrowed.GetCount(), 0);
    EXPECT_EQ(kept.forceX, 1.0);

    // The leak checker reports owned forces that are not deleted.
    CForce2DCollection owner;
    owner.AddLabelledPointForce(1, 2, {0, 0}, "a", 0);
    owner.Add(new CMoment2D(5, {0, 0}, nullptr));
    owner.AddLineForce(1, 1, {0, 0}, {1, 0}, "", "", 0, 0, nullptr);
    owner.RemoveAll(TRUE);
    owner.AddLabelledPointForce(1, 2, {0, 0}, "b", 0);
    EXPECT_EQ(CForce2DCollection().SumMomentAbout({1, 1}), 0.0);
}
