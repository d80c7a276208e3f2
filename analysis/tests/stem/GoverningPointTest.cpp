#include "analysis/stem/GoverningPoint.h"

#include <gtest/gtest.h>

#include <optional>

TEST(GoverningPointTest, TheLargestRatioGovernsWithItsOwnDemandAndCapacity)
{
    struct Case {
        const char* what;
        std::vector<TDemandCapacity> points;
        std::optional<std::size_t> governing;
    };
    const Case cases[] = {
        {"0.5 then 0.8: the second", {{50.0, 100.0}, {80.0, 100.0}}, 1},
        {"0.8 and 0.8: the first", {{80.0, 100.0}, {160.0, 200.0}}, 0},
        {"0.5 then no capacity under demand: infinite", {{50.0, 100.0}, {10.0, 0.0}}, 1},
        {"two without capacity: the larger demand", {{10.0, 0.0}, {30.0, 0.0}, {20.0, 0.0}}, 1},
        {"a bar-less point does not hide a later failure", {{10.0, 0.0}, {300.0, 100.0}}, 0},
        {"neither demand nor capacity: ignored", {{0.0, 0.0}, {10.0, 100.0}, {0.0, 0.0}}, 1},
        {"capacity without demand takes part", {{0.0, 100.0}}, 0},
        {"a negative demand counts as its magnitude", {{-90.0, 100.0}, {80.0, 100.0}}, 0},
        {"nothing takes part", {{0.0, 0.0}}, std::nullopt},
        {"no points", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindGoverningPoint(c.points), c.governing);
        const TDemandCapacity governing = GetGoverningPoint(c.points);
        const TDemandCapacity expected = c.governing ? c.points[*c.governing] : TDemandCapacity{};
        EXPECT_EQ(governing.demand, expected.demand);
        EXPECT_EQ(governing.capacity, expected.capacity);
    }
}
