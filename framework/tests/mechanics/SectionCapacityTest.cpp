#include "framework/mechanics/SectionCapacity.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SectionCapacity, MomentByStrainCompatibility)
{
    // Per inch of wall: beta1 0.90, alpha1 0.81, f'c 4000, As 0.3, d 10, h 12, Es 29e6,
    // phiC 0.65, phiS 0.85, concrete strain 0.0035.
    // Block force 0.90 c (0.81 x 0.65 x 4000 = 2106) balances the steel force
    // 0.3 (0.85 x 29e6) 0.0035 (10 - c) / c: k c^2 + c - 10 = 0 with
    // k = 0.90 x 2106 / (0.3 x 24.65e6 x 0.0035) = 1895.4 / 25882.5 = 0.07323095,
    // c = (sqrt(1 + 40 k) - 1) / 2k = (1.982231 - 1) / 0.1464619 = 6.706390.
    // Steel strain 0.0035 (10 - c) / c = 0.0017189, below yield (60000 / 29e6 = 0.00207), the
    // callers' case: fs = 29e6 x 0.0017189 = 49848.20 psi;
    // Mr = fs x 0.3 x 0.85 (10 - 0.90 c / 2) = 12711.29 x 6.982125 = 88751.82 lb-in.
    double c = -1.0;
    EXPECT_NEAR(CalcMomentCapacityStrainCompatibility(0.90, 1.0, 0.81, 0.3, 29e6, 4000, 10, 12, 0.65, 0.85, &c),
                88751.82, 0.01);
    EXPECT_NEAR(c, 6.706390, 1e-6);
    // The forces balance at that depth.
    EXPECT_NEAR(0.90 * c * 2106.0, 0.3 * 24.65e6 * 0.0035 * (10 - c) / c, 1e-6);

    c = -1.0;
    EXPECT_EQ(CalcMomentCapacityStrainCompatibility(0.90, 1.0, 0.81, 0.0, 29e6, 4000, 10, 12, 0.65, 0.85, &c), 0.0);
    EXPECT_EQ(c, -1.0);
    // No concrete: no depth and no capacity.
    EXPECT_EQ(CalcMomentCapacityStrainCompatibility(0.90, 0.0, 0.81, 0.2, 29e6, 4000, 10, 12, 0.65, 0.85, &c), 0.0);
    EXPECT_EQ(c, -1.0);
}

TEST(SectionCapacity, NoMomentCapacityWithoutCover)
{
    // Steel at or beyond the tension face (d >= h): no section to speak of. With As 2.0, d 14 and
    // h 12 the balancing depth (sqrt(1 + 56 k) - 1) / 2k, k = 0.010985, would be 12.33 > h.
    double c = -1.0;
    EXPECT_EQ(CalcMomentCapacityStrainCompatibility(0.90, 1.0, 0.81, 2.0, 29e6, 4000, 14, 12, 0.65, 0.85, &c), 0.0);
    EXPECT_EQ(CalcMomentCapacityStrainCompatibility(0.90, 1.0, 0.81, 0.3, 29e6, 4000, 12, 12, 0.65, 0.85, &c), 0.0);
    EXPECT_EQ(c, -1.0);
}

TEST(SectionCapacity, NeutralAxisWithoutSteelIsHalfTheDepth)
{
    EXPECT_EQ(CalcNeutralAxisStrainCompatibility(0.9, 12, 2000, 0.0, 24e6, 0.0035, 10, 12), 6.0);
    EXPECT_EQ(CalcNeutralAxisStrainCompatibility(0.9, 12, 2000, 0.5, 0.0, 0.0035, 10, 12), 0.0);
}

TEST(SectionCapacity, NeutralAxisRatioOfAFlangedSection)
{
    // n = 29e6 / (900 x 1500) = 21.481481; p1 6, p2 0, p3 0.31, p4 2, depth 9.
    // 6 x^2 + (n 6 x 9) x + (0 - 0.5 x 2 x 0.31 n 9) 9 = 6 x^2 + 1160 x - 539.4 = 0:
    // x = (sqrt(1160^2 + 24 x 539.4) - 1160) / 12 = 0.4638869 (the other root is negative).
    // Within a flange 5 deep: y = 9, kd = x, ratio 9n / (9n + x) = 0.9976063.
    EXPECT_NEAR(CalcNeutralAxisRatioFlanged(6, 0, 0.31, 2, 5.0, 9, 900 * 1500, 29e6), 0.9976063, 1e-7);
    // Below a flange 0.25 deep: kd = 0.25, t = 6 x 0.25 = 1.5,
    // -6.659259 y^2 + 32.222222 y + 0.375 = 0; the first root (-0.0116) is negative and the
    // second is not, so y = 4.8503198 and the ratio 4.8503198 n / (4.8503198 n + 0.25) = 0.9976063.
    EXPECT_NEAR(CalcNeutralAxisRatioFlanged(6, 0, 0.31, 2, 0.25, 9, 900 * 1500, 29e6), 0.9976063, 1e-7);
    EXPECT_EQ(CalcNeutralAxisRatioFlanged(6, 0, 0.31, 2, 5.0, 9, 0.0, 29e6), 0.0);
}
