#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/results/Aci19Project.h"

#include <gtest/gtest.h>

namespace {

// The default wall under ACI 318-19 by hand (f'c 3000, sqrt 54.772; fy 60000; eps_ty = fy / 29e6):
// - one-way shear without stirrups, Table 22.5.5.1(c): phi Vc = 0.75 x 8 lambda_s rho_w^(1/3) sqrt(f'c) d,
//   lambda_s = sqrt(2 / (1 + d/10)) held at 1.0 for these d:
//   heel #5 at 12, d 9.6875: 441.48 lb/in against 1.4 x 437.5 (its soil and concrete, no bearing);
//   stem #7 at 12, d 7.5625: 466.46 lb/in against 1.6 x 112.5;
// - stem flexure, #7 at 12: a = 0.05 x 60000 / (0.85 x 3000) = 1.1765, phi Mn = 0.9 x 3000 (7.5625 - a/2)
//   = 18830.9 against 1.6 x 4050; eps_t = 0.003 (d - c) / c = 0.013392 against eps_ty + 0.003 = 0.0050690,
//   footing #5 at 12: eps_t 0.033449 (toe, d 8.6875) and 0.037641 (heel);
// - footing minimum steel 0.0018 x 12 = 0.0216 in^2/in against 0.31 / 12;
// - stem horizontal steel as shrinkage and temperature steel: 0.0018 against #5 at 12 in 10 in, 0.0025833;
// - stem bars hooked into the footing, 25.4.3.1 with psi_c = 3000/15000 + 0.6 = 0.8 and no reduction
//   for excess steel: 0.875^1.5 x 60000 x 0.8 / (55 x 54.772) = 13.042 in against 12 - 3 = 9 in available.
struct TAci19Ratio {
    int checkId;
    double ratio;
    bool passes;
};

constexpr TAci19Ratio kAci19Ratios[] = {
    {CHECK_HEEL_SHEAR, 612.5 / 441.48217, false},
    {CHECK_STEM_SHEAR, 180.0 / 466.45756, true},
    {CHECK_STEM_MOMENT, 6480.0 / 18830.94, true},
    {CHECK_STEM_MAX_STEEL, 0.0050690 / 0.013392, true},
    {CHECK_TOE_MIN_STRAIN, 0.0050690 / 0.033449, true},
    {CHECK_HEEL_MIN_STRAIN, 0.0050690 / 0.037641, true},
    {CHECK_TOE_MIN_STEEL, 0.0216 / (0.31 / 12.0), true},
    {CHECK_HEEL_MIN_STEEL, 0.0216 / (0.31 / 12.0), true},
    {CHECK_STEM_HORZ_BAR_RHO, 0.0018 / (0.31 / 120.0), true},
    {CHECK_STEM_BASE_DEVELOPMENT, 13.041574 / 9.0, false},
};

class Aci19DefaultWallByHandTest : public Aci19ProjectTest {};

} // namespace

TEST_F(Aci19DefaultWallByHandTest, GoverningRatiosOfTheCodesFormulas)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    for (const TAci19Ratio& hand : kAci19Ratios) {
        SCOPED_TRACE(hand.checkId);
        const CExtremeCheck* check = governing.FindGoverningCheck(hand.checkId);
        ASSERT_NE(check, nullptr);
        EXPECT_NEAR(check->ratio, hand.ratio, 1e-4 * hand.ratio);
        EXPECT_EQ(check->passed, hand.passes);
    }
}
