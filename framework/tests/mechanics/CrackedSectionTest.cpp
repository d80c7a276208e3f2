#include "framework/mechanics/CrackedSection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 12 in strip, 12 in thick, d = 10, As = 0.6 (rho = 0.6 / 120 = 0.005), f'c = 4000 psi.
// E = 57000 sqrt(4000) = 3,604,996.5 psi, n = 29e6 / E = 8.044391, rho n = 0.0402220,
// k = sqrt(2 rho n + (rho n)^2) - rho n = 0.2462422, kd = 2.462422,
// Icr = 12 kd^3 / 3 + n 0.6 (10 - kd)^2 = 59.72 + 274.23 = 333.9494 in^4.
constexpr double kB = 12.0;
constexpr double kD = 10.0;
constexpr double kAs = 0.6;
constexpr double kFc = 4000.0;
const double kN = 29e6 / (57000.0 * std::sqrt(4000.0));
constexpr double kKd = 2.462422;
constexpr double kIcr = 333.9494;
// Ig = 12 x 12^3 / 12 = 1728, yt = 6, fr = 7.5 sqrt(4000) = 474.3416, Mcr = fr Ig / yt = 136,610.4.
constexpr double kIg = 1728.0;
constexpr double kYt = 6.0;
constexpr double kMcr = 136610.39;

} // namespace

TEST(CrackedSection, NeutralAxisAndInertiaMatchTheTransformedSection)
{
    const double c = CalcCrackedNeutralAxisDepth(kAs, 0.0, kN, kB, kD, 0.0);
    EXPECT_NEAR(c, kKd, 1e-6);
    EXPECT_NEAR(CalcCrackedMomentOfInertia(c, kAs, 0.0, kN, kB, kD, 0.0), kIcr, 1e-4);
}

TEST(CrackedSection, CompressionSteelBalancesWithItsOwnFirstMoment)
{
    // As2 = 0.4 at d2 = 2: 6 c^2 + (n - 1) 0.4 (c - 2) = n 0.6 (10 - c), i.e.
    // 6 c^2 + (0.6 n + 0.4 (n - 1)) c - (6 n + 0.8 (n - 1)) = 0 with n = 8.044391:
    // 6 c^2 + 7.644391 c - 53.901856 = 0, c = (sqrt(7.644391^2 + 24 x 53.901856) - 7.644391) / 12 = 2.427189.
    const double c = CalcCrackedNeutralAxisDepth(kAs, 0.4, kN, kB, kD, 2.0);
    EXPECT_NEAR(c, 2.427189, 1e-6);
    // Icr = 12 c^3 / 3 + n 0.6 (10 - c)^2 + (n - 1) 0.4 (c - 2)^2.
    const double expected = 4.0 * std::pow(2.427189, 3) + kN * 0.6 * std::pow(10 - 2.427189, 2) +
                            (kN - 1) * 0.4 * std::pow(0.427189, 2);
    EXPECT_NEAR(CalcCrackedMomentOfInertia(c, kAs, 0.4, kN, kB, kD, 2.0), expected, 1e-4);
}

TEST(CrackedSection, NeutralAxisFailuresAreReportedOnStandardError)
{
    struct Case {
        double d;
        const char* message;
    };
    // d = -10: D = (2 x 0.6n)^2 + 96 (0.6n x -10) < 0. d = -0.1: D > 0 but both roots are negative.
    const Case cases[] = {
        {-10.0, "Error: No real solutions for the neutral axis depth 'c'\n"},
        {-0.1, "Error: No positive solutions for the neutral axis depth 'c'\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(CalcCrackedNeutralAxisDepth(kAs, 0.0, kN, kB, c.d, 0.0), -1.0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    }
}

TEST(CrackedSection, EffectiveInertiaFollowsAci318_19)
{
    // Ma = 300,000 lb-in > (2/3) Mcr = 91,073.6: (2/3) Mcr / Ma = 0.3035787,
    // Ie = Icr / (1 - 0.3035787^2 (1 - 333.9494 / 1728)) = 333.9494 / 0.9256524 = 360.7726 in^4.
    // (The ratio to the first power would give 442.26.)
    EXPECT_NEAR(CalcIeFromMoments(kFc, kIcr, kIg, 300000.0, kYt), 360.7726, 1e-3);
    EXPECT_NEAR(CalcIeFromMoments(kFc, kIcr, kIg, -300000.0, kYt), 360.7726, 1e-3);
    EXPECT_NEAR(CalcIeBranson(kIcr, kIg, kMcr, 300000.0), 360.7726, 1e-3);

    // Up to (2/3) Mcr the gross section; just above it the expression starts at Ig.
    const double limit = 2.0 / 3.0 * CalcCrackingMoment(CalcModulusOfRupture(kFc), kIg, kYt);
    EXPECT_NEAR(limit, 2.0 / 3.0 * kMcr, 0.01);
    EXPECT_EQ(CalcIeFromMoments(kFc, kIcr, kIg, limit, kYt), kIg);
    const double justAbove = CalcIeFromMoments(kFc, kIcr, kIg, limit * 1.0001, kYt);
    EXPECT_LT(justAbove, kIg);
    EXPECT_GT(justAbove, kIg * 0.999);
    // Far beyond cracking Ie tends to Icr.
    EXPECT_NEAR(CalcIeFromMoments(kFc, kIcr, kIg, 1e9, kYt), kIcr, 1e-3);
}

TEST(CrackedSection, EffectiveInertiaNeedsACrackedNeutralAxis)
{
    double ie = -1.0;
    ASSERT_TRUE(CalcEffectiveMomentOfInertia(kAs, 0.0, kFc, kN, kB, kD, 0.0, kIg, 300000.0, kYt, ie));
    EXPECT_NEAR(ie, 360.7726, 1e-3);

    ie = -1.0;
    EXPECT_FALSE(CalcEffectiveMomentOfInertia(0.0, 0.0, kFc, kN, kB, kD, 0.0, kIg, 300000.0, kYt, ie));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CalcEffectiveMomentOfInertia(kAs, 0.0, kFc, kN, kB, -10.0, 0.0, kIg, 300000.0, kYt, ie));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ie, -1.0);
}

TEST(CrackedSection, IntegerPower)
{
    EXPECT_EQ(IntegerPower(2.0, 10), 1024.0);
    EXPECT_EQ(IntegerPower(-3.0, 3), -27.0);
    EXPECT_EQ(IntegerPower(5.0, 0), 1.0);
    EXPECT_EQ(IntegerPower(2.0, -2), 0.25);
}
