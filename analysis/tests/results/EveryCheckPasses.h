#pragma once
// Every governing check of a calculation passes below 1.0 and none reads "Can't calc".

#include "analysis/results/ResultsCIP.h"

#include <gtest/gtest.h>

inline void ExpectEveryCheckCalculatesAndPasses(const CResultsCIP& results)
{
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    ASSERT_GT(governing.GetGoverningCheckCount(), 20);
    for (int i = 0; i < governing.GetGoverningCheckCount(); ++i) {
        const CExtremeCheck& check = *governing.GetGoverningCheck(i);
        EXPECT_TRUE(check.passed) << check.checkId;
        EXPECT_LT(check.ratio, 1.0) << check.checkId;
        EXPECT_NE(check.requiredDescription, "Can't calc") << check.checkId;
        EXPECT_NE(check.capacityDescription, "Can't calc") << check.checkId;
    }
}
