/*
 * Checks the rule that bars start at 0 and repeat at the spacing while strictly short of the run,
 * and the limit beyond which a run gets no bars.
 */
#include "model/wall/BarPositions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST(BarPositions, StayShortOfTheRun)
{
    const struct {
        double run;
        double spacing;
        std::vector<double> positions;
    } cases[] = {
        {30.0, 12.0, {0, 12, 24}},
        {30.0, 30.0, {0}},     // the next bar would stand on the end
        {30.0, 29.0, {0, 29}},
        {0.0, 12.0, {}},       // no run, no bars
        {-5.0, 12.0, {}},
        {30.0, 0.0, {}},       // spacings only a file can hold
        {30.0, -12.0, {}},
        {30.0, std::numeric_limits<double>::quiet_NaN(), {}},
        {std::numeric_limits<double>::quiet_NaN(), 12.0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetBarPositions(c.run, c.spacing), c.positions) << c.run << " / " << c.spacing;
}

TEST(BarPositions, AtMostAThousandBarsOnARun)
{
    EXPECT_TRUE(IsDrawableBarSpacing(1000.0, 1.0));
    // The bars stand at 0 to 999; one at 1000 would be on the end.
    EXPECT_EQ(GetBarPositions(1000.0, 1.0).size(), 1000u);
    // Half a unit more makes room for a bar at 1000, the 1001st, so the whole run is refused, not
    // cut to 1000.
    EXPECT_FALSE(IsDrawableBarSpacing(1000.5, 1.0));
    EXPECT_TRUE(GetBarPositions(1000.5, 1.0).empty());
    EXPECT_TRUE(GetBarPositions(30.0, 1e-9).empty());
    EXPECT_FALSE(IsDrawableBarSpacing(std::numeric_limits<double>::infinity(), 12.0));
}
