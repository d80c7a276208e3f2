#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/results/AciDefaultWallByHand.h"
#include "analysis/tests/results/AciEditionProject.h"
#include "analysis/tests/results/AciWideToeByHand.h"
#include "analysis/tests/results/WallVariantsByHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
namespace aci02to11hand {

// ACI 318-02, -05, -08 and -11 by hand, f'c 3000 psi, fy 60000 psi, per inch of wall: phi Mn =
// 0.9 As fy (d - a/2) (10.2, 9.3.2.1), eps_t at least 0.004 (10.3.5), phi Vc = 0.75 x 2 lambda
// sqrt(f'c) d (11.3.1.1 of -02 and -05, 11.2.1.1 of -08 and -11) (AciSectionByHand.h). The four
// editions give the same numbers here: ACI 318-02 names psi_t, psi_e and psi_s alpha, beta and
// gamma (12.2.4).
using namespace acihand;

// The taller stem (WallVariantsByHand.h), 10 in thick, lapped at its base on #6 dowels over
// 30 in. Under gD, gL (the 100 psf surcharge) and gH, z = 156 - y below the backfill top:
//   Mu(y) = gH Ka g z^3/6 + gL Ka q z^2/2, Vu(y) = gH Ka g z^2/2 + gL Ka q z;
// under 1.2D + 1.6L + 1.6H (9-2) the base takes Mu 24035.6 lb in/in and Vu 433.33 lb/in.
namespace taller {
using wallvariants::tallerstem::kD; // 7.625
using wallvariants::tallerstem::kFullAs;
using wallvariants::tallerstem::kHalfAs;

constexpr double kGammaKa = kKa * 100.0 / 1728.0;
constexpr double kSurchargeKa = kKa * 100.0 / 144.0;

double Moment(double gL, double gH, double y)
{
    const double z = 156.0 - y;
    return gH * kGammaKa * z * z * z / 6.0 + gL * kSurchargeKa * z * z / 2.0;
}
double Shear(double gL, double gH, double y)
{
    const double z = 156.0 - y;
    return gH * kGammaKa * z * z / 2.0 + gL * kSurchargeKa * z;
}

// phi Mn 26778.5 of all bars (a 1.7255, eps_t 0.0082685), 14243.4 of the bars left above the
// cutoff at 60 in; phi Vc 626.46 lb/in.
const double kBasePhiMn = PhiMn(kFullAs, kD);
const double kCutoffPhiMn = PhiMn(kHalfAs, kD);

// Where Mu falls to phi Mn of the bars left (by bisection; 26.610 in under 1.2D + 1.6L + 1.6H),
// or the base when it never reaches it.
double CutoffHeight(double gL, double gH)
{
    if (Moment(gL, gH, 0.0) <= kCutoffPhiMn)
        return 0.0;
    double below = 0.0;
    double above = 60.0;
    for (int i = 0; i < 60; ++i) {
        const double middle = (below + above) / 2.0;
        (Moment(gL, gH, middle) > kCutoffPhiMn ? below : above) = middle;
    }
    return below;
}

const THandCheckWithLive kRatios[] = {
    {CHECK_STEM_MOMENT, [](double, double gL, double gH) { return Moment(gL, gH, 0.0) / kBasePhiMn; }, true},
    {CHECK_STEM_SHEAR, [](double, double gL, double gH) { return Shear(gL, gH, 0.0) / PhiVc(kD); }, true},
    {CHECK_STEM_MAX_STEEL, [](double, double, double) { return 0.004 / StrainT(kFullAs, kD); }, true},
    // At the base 4/3 x 24035.6 = 32047 exceeds phi Mn, so 0.025417 in^2/in is required.
    {CHECK_STEM_MIN_STEEL, [](double, double gL, double gH) { return MinSteelRatio(Moment(gL, gH, 0.0), kFullAs, kD); }, true},
    // The #6 dowels hooked into the 12 in footing (12.5.2, 12.5.3a and d): ldh = 0.02 psi_e
    // lambda fy / sqrt(f'c) db = 16.432 in, x 0.7 x Mu/phi Mn 0.89757 = 10.324 in, above
    // max(8 db, 6 in), against 12 - 3 = 9 in: it fails.
    {CHECK_STEM_BASE_DEVELOPMENT,
     [](double, double gL, double gH) {
         return std::max(0.02 * 60000.0 / kSqrtFc * 0.75 * 0.7 * std::min(1.0, Moment(gL, gH, 0.0) / kBasePhiMn), 6.0) / 9.0;
     },
     false},
    // Class B (12.15.1, 12.15.2): 1.3 ld of #6 without the excess-steel reduction, 1.3 x 19.718
    // = 25.634 in against 30 in.
    {CHECK_STEM_LAP_SPLICE_LENGTH, [](double, double, double) { return 1.3 * StraightLd(0.75, 1.0) / 30.0; }, true},
    // The cut bars extend 60 - 26.610 = 33.390 in past the height where the bars left suffice,
    // against max(d, 12 db) = 9.0 in (12.10.3); the analysis finds that height on its diagram.
    {CHECK_STEM_BAR_CUTOFF_EXTENSION, [](double, double gL, double gH) { return 9.0 / (60.0 - CutoffHeight(gL, gH)); }, true, 5e-4},
    // 12.10.5.1: Vu at most 2/3 phi Vn at the cutoff. Vu is read at the station nearest it,
    // 35 x 168/99 = 59.394 in: 179.80 lb/in against 2/3 x 626.46 = 417.64.
    {CHECK_STEM_BAR_CUTOFF_SHEAR, [](double, double gL, double gH) { return Shear(gL, gH, 35.0 * 168.0 / 99.0) / (2.0 / 3.0 * PhiVc(kD)); }, true},
    // #5 at 12 in horizontally in the 10 in stem: 0.31 / 120 against 0.0020 (14.3.3), spacing
    // 12 in against min(3 h, 18 in) (14.3.5).
    {CHECK_STEM_HORZ_BAR_RHO, [](double, double, double) { return 0.0020 / (0.31 / 120.0); }, true},
    {CHECK_STEM_HORZ_BAR_SPACING, [](double, double, double) { return 12.0 / 18.0; }, true},
};

} // namespace taller

// The default footing (118 x 12, toe 48, stem 10, heel 60, #5 at 12: toe d 8.6875, heel d
// 9.6875) under the taller stem. Per inch: stem 10 x 168 x 150/1728 = 145.833 at 53, footing
// 122.917 at 59, soil over the toe 100 at 24, backfill over the heel 60 x 156 x 100/1728 =
// 541.667 at 88 (Dead: 910.417, about the toe corner 65047.92); the surcharge over the heel 60 x
// 100/144 = 41.667 at 88 (Live); on the heel plane 168 high Ka g 168^2/2 = 272.222 at 56 (Earth)
// and Ka q 168 = 38.889 at 84 (Live). Every combination keeps the resultant inside the middle
// third, so q = P/W (1 -+ 6e/W) at the toe and the heel end, e = r - 59.
namespace tallerfooting {

constexpr double kToeD = 12.0 - 3.0 - 0.625 / 2.0;
constexpr double kHeelD = 12.0 - 2.0 - 0.625 / 2.0;
constexpr double kAs = 0.31 / 12.0;
// Footing and soil over the toe, 3.125 lb/in per inch; footing and backfill over the heel,
// 10.069, and the surcharge 0.69444.
constexpr double kToeLoad = (12.0 * 150.0 + 36.0 * 100.0) / 1728.0;
constexpr double kHeelLoad = (12.0 * 150.0 + 156.0 * 100.0) / 1728.0;
constexpr double kSurcharge = 100.0 / 144.0;

struct TToe {
    double moment; // about the stem's front face
    double shearAtD; // at 48 - d = 39.3125 from the toe end
};

TToe Toe(double gD, double gL, double gH)
{
    const double P = gD * 910.41667 + gL * 41.666667;
    const double r = (gD * 65047.917 + gL * 41.666667 * 88.0 - gH * 272.22222 * 56.0 - gL * 38.888889 * 84.0) / P;
    const double e = r - 59.0;
    const double q0 = P / 118.0 * (1.0 - 6.0 * e / 118.0);
    const double k = (P / 118.0 * (1.0 + 6.0 * e / 118.0) - q0) / 118.0;
    const double w = gD * kToeLoad;
    const double x = 48.0 - kToeD;
    return {q0 * 48.0 * 48.0 / 2.0 + k * 48.0 * 48.0 * 48.0 / 6.0 - w * 48.0 * 48.0 / 2.0, q0 * x + k * x * x / 2.0 - w * x};
}

// The heel's own loads at 30 in (bearing under it neglected), limited by the stem base moment.
double HeelMoment(double gD, double gL, double gH)
{
    return std::min((gD * kHeelLoad + gL * kSurcharge) * 60.0 * 30.0, taller::Moment(gL, gH, 0.0));
}
double HeelShear(double gD, double gL) { return (gD * kHeelLoad + gL * kSurcharge) * 60.0; }

// Straight #5 bars (psi_t 1.0: at most 12 in of concrete below), ld 16.432 in times Mu/phi Mn
// (12.2.5), at least 12 in; against 10 + 60 - 3 = 67 in (toe) and 48 + 10 - 2 = 56 in (heel).
double Development(double mu, double d) { return std::max(StraightLd(0.625, 1.0) * std::min(1.0, mu / PhiMn(kAs, d)), 12.0); }

// phi Mn 11695.1 (toe) and 13090.1 (heel), phi Vc 713.75 and 795.91 lb/in. Under 1.2D + 1.6L
// + 1.6H the toe takes 12092.2 and 397.87 at d; the heel 23750 (below the stem's 24035.6), and
// under 1.4D (9-1) 845.83 of shear. Toe and heel fail in flexure; their least flexural steel is
// that of a footing of uniform thickness (10.5.4), the 7.12.2.1 steel of Grade 60 bars, 0.0018 b h
// = 0.0018 x 12 = 0.0216 in^2/in, which the 0.025833 provided passes at 0.83613 (10.5.1 would ask
// 200/fy d = 0.028958 and 0.032292 in^2/in).
const THandCheckWithLive kRatios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gL, double gH) { return Toe(gD, gL, gH).moment / PhiMn(kAs, kToeD); }, false},
    {CHECK_TOE_SHEAR, [](double gD, double gL, double gH) { return Toe(gD, gL, gH).shearAtD / PhiVc(kToeD); }, true, 2e-3},
    {CHECK_TOE_MIN_STEEL, [](double, double, double) { return 0.0018 * 12.0 / kAs; }, true},
    {CHECK_TOE_DEVELOPMENT, [](double gD, double gL, double gH) { return Development(Toe(gD, gL, gH).moment, kToeD) / 67.0; }, true},
    {CHECK_HEEL_MOMENT, [](double gD, double gL, double gH) { return HeelMoment(gD, gL, gH) / PhiMn(kAs, kHeelD); }, false},
    {CHECK_HEEL_SHEAR, [](double gD, double gL, double) { return HeelShear(gD, gL) / PhiVc(kHeelD); }, false},
    {CHECK_HEEL_MIN_STEEL, [](double, double, double) { return 0.0018 * 12.0 / kAs; }, true},
    {CHECK_HEEL_DEVELOPMENT, [](double gD, double gL, double gH) { return Development(HeelMoment(gD, gL, gH), kHeelD) / 56.0; }, true},
};

} // namespace tallerfooting
} // namespace aci02to11hand

class Aci02To11TallerWallByHandTest : public AciEditionProjectTest {};

} // namespace

TEST_P(Aci02To11TallerWallByHandTest, TallerStemLappedOnDowelsWithCutoffBars)
{
    using namespace aci02to11hand;
    wallvariants::MakeTallerStemWithCutoffBars(Wall(), LoadSet());
    Edit(Wall(), Wall().m_LapWithDowels, TRUE);
    Edit(Wall(), Wall().m_LapLength, 30.0);
    Edit(Wall(), Wall().m_DowelBarSize, 3); // #6
    ASSERT_DOUBLE_EQ(Wall().GetStemHeight(), 168.0);
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectGoverningRatios(results, taller::kRatios);
    ExpectGoverningRatios(results, tallerfooting::kRatios);

    // The moment capacity at the base, at the end of the cut bars' full development 60 - 19.718
    // = 40.282 in, and at the cutoff.
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_DEAD), 1.2);
    ASSERT_EQ(Factor(worked, LS_LIVE), 1.6);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    const double developed = 60.0 - StraightLd(0.75, 1.0);
    const wallvariants::TMomentPoint expected[] = {{0.0, taller::kBasePhiMn, taller::Moment(1.6, 1.6, 0.0)},
                                                   {developed, taller::kBasePhiMn, taller::Moment(1.6, 1.6, developed)},
                                                   {60.0, taller::kCutoffPhiMn, taller::Moment(1.6, 1.6, 60.0)}};
    wallvariants::ExpectMomentCheckPoints(worked, expected);

    const std::vector<std::string> laps = DisplayTitles(worked.stem.GetLapSpliceChecks().GetDisplayCollection());
    ASSERT_EQ(laps.size(), 1u);
    EXPECT_NE(laps.front().find(std::string("Lap Splice Checks (") + GetParam().name), std::string::npos) << laps.front();
}

TEST_P(Aci02To11TallerWallByHandTest, AStemShortOfTensionControlledTakesPhiFromItsStrain)
{
    // The taller stem without the cutoff, #7 at 5.5 in: As 0.10909 in^2/in, d = 10 - 2 - 0.875/2
    // = 7.5625, a = 2.5668, c = a / 0.85 = 3.0198, eps_t = 0.003 (d/c - 1) = 0.0045129, between
    // eps_ty = 60000 / 29e6 and 0.005 (9.3.2.2): phi = 0.65 + 0.25 (eps_t - eps_ty) / (0.005 -
    // eps_ty) = 0.85845, phi Mn = 35281.8 lb in/in (0.9 would give 36989.5); the 0.004 of 10.3.5
    // passes.
    using namespace aci02to11hand;
    wallvariants::MakeTallerStemWithCutoffBars(Wall(), LoadSet());
    Edit(Wall(), Wall().m_CutOffAlternateBars, FALSE);
    Edit(Wall(), Wall().m_VerticalBarSize, 4); // #7
    Edit(Wall(), Wall().m_VerticalBarSpacing, 5.5);
    static constexpr double kAs = 0.60 / 5.5;
    static constexpr double kDepth = 10.0 - 2.0 - 0.875 / 2.0;
    const auto phiMn = [] {
        const double strain = StrainT(kAs, kDepth);
        const double yieldStrain = 60000.0 / 29.0e6;
        const double phi = 0.65 + 0.25 * (strain - yieldStrain) / (0.005 - yieldStrain);
        return phi / 0.9 * PhiMn(kAs, kDepth);
    };
    EXPECT_NEAR(StrainT(kAs, kDepth), 0.0045129, 1e-7);
    EXPECT_NEAR(phiMn(), 35281.8, 0.1);
    static const double kPhiMn = phiMn();
    const THandCheckWithLive ratios[] = {
        {CHECK_STEM_MOMENT, [](double, double gL, double gH) { return taller::Moment(gL, gH, 0.0) / kPhiMn; }, true},
        {CHECK_STEM_MAX_STEEL, [](double, double, double) { return 0.004 / StrainT(kAs, kDepth); }, true},
    };
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectGoverningRatios(results, ratios);
}

TEST_P(Aci02To11TallerWallByHandTest, WideToeThickFootingWithOtherBars)
{
    using namespace aci02to11hand;
    wallvariants::MakeWideToeFooting(Wall());
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    ExpectGoverningRatios(results, aciwidetoe::kRatios);
    ExpectGoverningRatios(results, aciwidetoe::kFootingMinSteel);

    // The heel bars have 15.25 in of concrete below them: psi_t (alpha of ACI 318-02) 1.3
    // lengthens ld to 25.63 in before the 12 in minimum takes over.
    const CDisplayGroupedEquationCollection& heel = results.GetStrengthResults(0)->GetHeelResults().GetDisplayCollection();
    const std::vector<std::string> titles = DisplayTitles(heel);
    const auto development = std::find_if(titles.begin(), titles.end(), [](const std::string& t) { return t.starts_with("Development Check"); });
    ASSERT_NE(development, titles.end());
    const std::vector<std::string> rows = DisplayRows(*heel.GetGroup(static_cast<int>(development - titles.begin())));
    const char* location = GetParam().code == BUILDING_CODE_IBC_2003 ? "\xA7" "a = 1.30" : "\xA7y\xBBt = 1.30";
    EXPECT_NE(std::find(rows.begin(), rows.end(), location), rows.end()) << location;
    EXPECT_NE(std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.starts_with("l\xBB" "d=(") && r.ends_with(" = 25.63 in"); }),
              rows.end());
}

INSTANTIATE_TEST_SUITE_P(Editions, Aci02To11TallerWallByHandTest,
                         testing::Values(TAciEdition{BUILDING_CODE_IBC_2003, "ACI 318-02"}, TAciEdition{BUILDING_CODE_IBC_2006, "ACI 318-05"},
                                         TAciEdition{BUILDING_CODE_IBC_2009, "ACI 318-08"}, TAciEdition{BUILDING_CODE_IBC_2012, "ACI 318-11"}),
                         [](const testing::TestParamInfo<TAciEdition>& info) { return std::string("Ibc") + std::to_string(2003 + 3 * static_cast<int>(info.index)); });
