/*
 * Checks that GetPartAction, which gives the force and moment of the part of a load inside an x or
 * y band, agrees with cutting that part out. One test compares two line loads with hand-worked
 * numbers. The other runs loads of several kinds through a table of bands in both directions and
 * takes CreatePartInXRange and CreatePartInYRange as the reference.
 */
#include "framework/forces/ArbitraryForce2D.h"
#include "framework/forces/LineForce2D.h"
#include "framework/forces/Moment2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(PartAction, InclinedLineLoadByHand)
{
    // 10 lb/in on the line (0, 0)-(30, 40), 50 in long, pushing to the right of its direction
    // (0.6, 0.8): toward (0.8, -0.6). The part with x <= 15 is the lower half, 250 lb at its
    // middle (7.5, 10): (200, -150), about the origin -10 x 200 + 7.5 x -150 = -3125.
    const CLineForce2D load(10, 10, {0, 0}, {30, 40}, 0, nullptr);
    TForceAction action;
    ASSERT_TRUE(load.GetPartAction(TRUE, 0, 15, {0, 0}, action));
    EXPECT_NEAR(action.forceX, 200.0, 1e-9);
    EXPECT_NEAR(action.forceY, -150.0, 1e-9);
    EXPECT_NEAR(action.moment, -3125.0, 1e-9);
    // Triangular 0..12 up (0, 0)-(0, 12), the part below y = 6: 0..6 over 6 in, 18 lb toward +x
    // at y = 4, 2 in below (0, 6): counter-clockwise about it, +36.
    const CLineForce2D pressure(0, 12, {0, 0}, {0, 12}, 0, nullptr);
    ASSERT_TRUE(pressure.GetPartAction(FALSE, 0, 6, {0, 6}, action));
    EXPECT_NEAR(action.forceX, 18.0, 1e-12);
    EXPECT_NEAR(action.forceY, 0.0, 1e-12);
    EXPECT_NEAR(action.moment, 36.0, 1e-9);
}

// The doubles are compared with EXPECT_EQ, so GetPartAction has to round exactly as the part does.
// A rearranged formula that is equal on paper can fail here in the last bit.
TEST(PartAction, AddsUpAsThePartWouldBitForBit)
{
    std::vector<std::unique_ptr<CForce2D>> loads;
    loads.emplace_back(new CLineForce2D(10, 10, {0, 0}, {30, 40}, 0, nullptr));
    loads.emplace_back(new CLineForce2D(-3.7, 11.3, {31.5, 40}, {2.25, 1.5}, 0.3, nullptr));
    loads.emplace_back(new CLineForce2D(7, 0, {4, 12.5}, {4, -0.5}, 0, nullptr));
    loads.emplace_back(new CLineForce2D(5, 9, {-2, 3}, {27, 3}, -0.2, nullptr));
    loads.emplace_back(new CLineForce2D(5, 5, {1, 1}, {1, 1}, 0, nullptr)); // no length
    loads.emplace_back(new CPointForce2D(13, -8, {6, 7}, nullptr));
    loads.emplace_back(new CMoment2D(250, {12, 9}, nullptr));
    loads.emplace_back(
        new CArbitraryForce2D([](double depth) { return 3.0 + depth / 5.0; }, 0, 12, {4, 12}, {4, 0}, nullptr, 1.5));
    // The intensity changes sign within the load: 2 - 25/400 = 1.9375 at x = 5 and 2 - 1225/400 =
    // -1.0625 at x = 35.
    loads.emplace_back(
        new CArbitraryForce2D([](double x) { return 2.0 - x * x / 400.0; }, 5, 35, {-2, 3}, {28, 3}, nullptr, -0.5));
    // Inclined: no resultant, nor any part's.
    loads.emplace_back(new CArbitraryForce2D([](double) { return 4.0; }, 0, 50, {0, 0}, {30, 40}, nullptr, 1.0));
    // Inside, across either end, wholly outside, of no width, reversed.
    const struct {
        double from;
        double to;
    } bands[] = {{-5, 50}, {0, 15}, {3.3, 9.7}, {20, 45}, {60, 70}, {6, 6}, {9, 2}, {0, 12}};
    // Off the origin in both x and y, so both force components enter the moment.
    const CPoint2D about(3.1, -2.4);
    for (const auto& load : loads) {
        for (const BOOL byX : {TRUE, FALSE}) {
            for (const auto& band : bands) {
                CString description;
                load->GetDescription(description);
                SCOPED_TRACE(testing::Message() << description.GetString() << " by " << (byX ? "x" : "y") << " "
                                                << band.from << ".." << band.to);
                // The caller owns the part it gets, and null means that the band yields none.
                const std::unique_ptr<CForce2D> part(byX ? load->CreatePartInXRange(band.from, band.to)
                                                         : load->CreatePartInYRange(band.from, band.to));
                // The -1 values are markers: when no part exists, the call has to return FALSE and
                // leave forceX untouched.
                TForceAction action{-1, -1, -1};
                const BOOL found = load->GetPartAction(byX, band.from, band.to, about, action);
                ASSERT_EQ(found != FALSE, part != nullptr);
                if (part == nullptr) {
                    EXPECT_EQ(action.forceX, -1.0) << "left as it was";
                    continue;
                }
                EXPECT_EQ(action.forceX, part->GetForceX());
                EXPECT_EQ(action.forceY, part->GetForceY());
                EXPECT_EQ(action.moment, part->GetMomentAbout(about));
            }
        }
    }
}
