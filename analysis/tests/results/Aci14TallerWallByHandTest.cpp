#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/AciWideToeByHand.h"
#include "analysis/tests/results/WallVariantsByHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
namespace aci14hand {

// ACI 318-14 (IBC 2015) by hand, per inch of wall (AciSectionByHand.h): phi Mn (22.2, 21.2),
// eps_t, phi Vc (22.5.5.1).
using namespace acihand;

// The taller wall: stem 168 in, battered on the toe side from 10 in at the top to 16 in at the
// base, backfill 156 in above the footing top (Rankine, Ka 1/3, 100 pcf) under a 100 psf
// surcharge (Live), #6 at 6 in with alternate bars cut off 60 in above the base, covers 2 in.
// Under 1.2D + 1.6L + 1.6H, z = 156 - y below the backfill top:
//   Mu(y) = 1.6 Ka g z^3/6 + 1.6 Ka q z^2/2, Vu(y) = 1.6 Ka g z^2/2 + 1.6 Ka q z;
//   base: Mu = 19528.9 + 4506.7 = 24035.6 lb in/in, Vu = 433.33 lb/in.
// d(y) = 16 - 6 y/168 - 2 - 0.75/2: 13.625 at the base, 11.482 at the cutoff, 7.625 at the top.
namespace taller {

constexpr double kGammaKa = kKa * 100.0 / 1728.0;
constexpr double kSurchargeKa = kKa * 100.0 / 144.0;
constexpr double kFullAs = 0.44 / 6.0;
constexpr double kHalfAs = 0.44 / 12.0;

double Depth(double y) { return 16.0 - 6.0 * y / 168.0 - 2.0 - 0.75 / 2.0; }
double Moment(double y)
{
    const double z = 156.0 - y;
    return 1.6 * kGammaKa * z * z * z / 6.0 + 1.6 * kSurchargeKa * z * z / 2.0;
}

// phi Mn at the base 50538.5 (a 1.7255, eps_t 0.017136), of the bars left above the cutoff at
// 60 in 21880.5; phi Vc 1119.41 at the base.
const double kBasePhiMn = PhiMn(kFullAs, Depth(0.0));
const double kCutoffPhiMn = PhiMn(kHalfAs, Depth(60.0));
// The cut bars' extension is measured from the height h0 where Mu reaches phi Mn at the cutoff,
// Mu(h0) = 21880.5 at h0 = 5.1289 in (by bisection), so 60 - 5.1289 = 54.871 in provided against
// max(d, 12 db) = max(11.482, 9.0) (7.7.3.3).
constexpr double kCutoffExtension = 60.0 - 5.1289313;

const THandCheck kRatios[] = {
    {CHECK_STEM_MOMENT, [](double, double) { return Moment(0.0) / kBasePhiMn; }, true},
    {CHECK_STEM_SHEAR, [](double, double) { return 433.33333 / PhiVc(Depth(0.0)); }, true},
    {CHECK_STEM_MAX_STEEL, [](double, double) { return 0.004 / StrainT(kFullAs, Depth(0.0)); }, true},
    // Waived: phi Mn >= 4/3 Mu (9.6.1.3).
    {CHECK_STEM_MIN_STEEL, [](double, double) { return 0.0; }, true},
    // #6 hooked into the 12 in footing, psi_c 0.7: ldh = 60000 x 0.7 / (50 sqrt(f'c)) x 0.75
    // = 11.502 in, x Mu/phi Mn 0.47559 = 5.47 in (25.4.10), so max(8 db, 6 in) = 6.0 in
    // against 12 - 3 = 9 in.
    {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 6.0 / 9.0; }, true},
    {CHECK_STEM_BAR_CUTOFF_EXTENSION, [](double, double) { return Depth(60.0) / kCutoffExtension; }, true},
    // Bars cut off in a tension zone: Vu at most 2/3 phi Vn there (7.7.3.5a). Vu is read at the
    // station nearest the cutoff, 35 x 168/99 = 59.394 in (z = 96.606): 179.80 lb/in, against
    // 2/3 x 0.75 x 2 sqrt(f'c) x 11.482 = 2/3 x 943.35.
    {CHECK_STEM_BAR_CUTOFF_SHEAR, [](double, double) { return 179.80365 / (2.0 / 3.0 * PhiVc(Depth(60.0))); }, true},
    // #5 at 12 in horizontally in the 16 in base: 0.31 / 12 / 16 = 0.0016146 against 0.0020.
    {CHECK_STEM_HORZ_BAR_RHO, [](double, double) { return 0.0020 / (0.31 / 12.0 / 16.0); }, false},
    {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
};

} // namespace taller

} // namespace aci14hand

class Aci14TallerWallByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
    }
};

} // namespace

TEST_F(Aci14TallerWallByHandTest, BatteredStemWithSurchargeAndCutoffBars)
{
    using namespace aci14hand;
    wallvariants::MakeTallerBatteredStemWithCutoffBars(Wall(), LoadSet());
    ASSERT_DOUBLE_EQ(Wall().GetStemHeight(), 168.0);
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectGoverningRatios(results, taller::kRatios);

    // Above the base the moment is checked where the capacity changes: at the end of the cut
    // bars' full development, 60 - ld = 40.282 in (#6, psi_s 0.8, cb/db held at 2.5: 3/40 x
    // 60000 / sqrt(f'c) x 0.8 / 2.5 x 0.75 = 19.718 in), with phi Mn of all bars 44841.8, and at
    // the cutoff with phi Mn of half of them; the demand is read at the stations nearest.
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_LIVE), 1.6);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    const double developed = 60.0 - 19.718012;
    const double developedMn = PhiMn(taller::kFullAs, taller::Depth(developed));
    const wallvariants::TMomentPoint expected[] = {{0.0, taller::kBasePhiMn, taller::Moment(0.0)},
                                                   {developed, developedMn, taller::Moment(developed)},
                                                   {60.0, taller::kCutoffPhiMn, taller::Moment(60.0)}};
    wallvariants::ExpectMomentCheckPoints(worked, expected);
}

TEST_F(Aci14TallerWallByHandTest, WideToeThickFootingWithOtherBars)
{
    using namespace aci14hand;
    wallvariants::MakeWideToeFooting(Wall());
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    ExpectGoverningRatios(results, aciwidetoe::kRatios);
    ExpectGoverningRatios(results, aciwidetoe::kWaivedMinSteel);

    // Under 1.2D + 1.6H the heel's own moment, 1.2 x 223.96 x 15 = 4031.3, is below the stem
    // base moment 1.6 x 3411.8 = 5458.9, so the heel is designed for its own loads (under
    // 1.2D + 0.9H the stem base moment 3070.6 limits it instead).
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_DEAD), 1.2);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    EXPECT_NEAR(worked.GetHeelResults().GetCheckRatio(CHECK_HEEL_MOMENT),
                1.2 * aciwidetoe::kHeelLoad * 15.0 / PhiMn(aciwidetoe::kHeelAs, aciwidetoe::kHeelD), 1e-6);
}
