#pragma once
// A restrained wall's footing takes the stem's unfactored base shear toward the toe at the top of
// the 12 in footing and its base moment reversed: the last two contributions to the bearing.

#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/ResultsCIP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

inline void ExpectStemBaseIntoFooting(const CResultsCIP& results, double baseShear, double baseMoment, double relative)
{
    const auto near = [&](double actual, double expected) {
        EXPECT_NEAR(actual, expected, relative * std::max(1.0, std::fabs(expected)));
    };
    const CBearingPressure& bearing = results.GetForceCalcs(0)->bearing;
    const int count = bearing.contributions.GetCount();
    ASSERT_GE(count, 2);
    const CBearingContributorForce& shear = *bearing.contributions.GetAt(count - 2);
    const CBearingContributorForce& moment = *bearing.contributions.GetAt(count - 1);
    EXPECT_EQ(shear.name, "Stem Base Shear");
    near(shear.horzForce, -baseShear);
    near(shear.moment, baseShear * 12.0);
    EXPECT_EQ(moment.name, "Stem Base Moment");
    near(moment.moment, -baseMoment);
}
