#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/HandRatios.h"
#include "model/loads/LoadSetEnumerations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
namespace aci14hand {

// ACI 318-14 (IBC 2015) by hand, f'c 3000 psi (sqrt 54.772), fy 60000 psi, beta1 0.85, per inch
// of wall: a = As fy / (0.85 f'c), phi Mn = 0.9 As fy (d - a/2) (22.2, 21.2), eps_t = 0.003 (d/c - 1),
// phi Vc = 0.75 x 2 sqrt(f'c) d (22.5.5.1).
constexpr double kSqrtFc = 54.772256;

double PhiMn(double as, double d)
{
    const double a = as * 60000.0 / (0.85 * 3000.0);
    return 0.9 * as * 60000.0 * (d - a / 2.0);
}

double StrainT(double as, double d)
{
    const double c = as * 60000.0 / (0.85 * 3000.0) / 0.85;
    return 0.003 * (d / c - 1.0);
}

double PhiVc(double d) { return 0.75 * 2.0 * kSqrtFc * d; }

struct THandRatio {
    int checkId;
    THandRatioOfFactors ratio;
    bool passes;
    double tolerance = 1e-4; // relative
};

// Each check's governing ratio against the largest over the combinations by hand.
void ExpectGoverningRatios(const CResultsCIP& results, const THandRatio* first, const THandRatio* last)
{
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    for (const THandRatio* hand = first; hand != last; ++hand) {
        SCOPED_TRACE(hand->checkId);
        const double largest = GoverningHandRatio(results, hand->ratio).ratio;
        const CExtremeCheck* check = governing.FindGoverningCheck(hand->checkId);
        ASSERT_NE(check, nullptr);
        EXPECT_NEAR(check->ratio, largest, hand->tolerance * std::max(largest, 1e-3));
        EXPECT_EQ(check->passed, hand->passes);
    }
}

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

const THandRatio kRatios[] = {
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

// The wide-toe footing: 18 in thick, toe 72, stem 10, heel 30 (W 112), toe #7 at 8 in under 3 in
// cover (d 14.5625), heel #6 at 10 in under 2 in (d 15.625); the default stem, backfill 102 in
// above the footing top, soil over the toe 30 in; bearing at the heel neglected.
// Unfactored weights per inch: stem 10 x 156 x 150/1728 = 135.417 at 77, footing 112 x 18 x
// 150/1728 = 175.0 at 56, soil over the toe 72 x 30 x 100/1728 = 125.0 at 36, backfill over the
// heel 30 x 102 x 100/1728 = 177.083 at 97: P = 612.5, about the toe corner 41904.17; thrust on
// the heel plane 120 in high: Ka g 120^2/2 = 138.889 at 40 in.
namespace widetoe {

constexpr double kWidth = 112.0;
constexpr double kToe = 72.0;
constexpr double kToeD = 18.0 - 3.0 - 0.875 / 2.0;
constexpr double kHeelD = 18.0 - 2.0 - 0.75 / 2.0;
constexpr double kToeAs = 0.60 / 8.0;
constexpr double kHeelAs = 0.44 / 10.0;
// Footing and soil over the toe (factored as Dead), lb/in per inch.
constexpr double kToeLoad = 18.0 * 150.0 / 1728.0 + 30.0 * 100.0 / 1728.0;
// Footing and backfill over the heel.
constexpr double kHeelLoad = 30.0 * (18.0 * 150.0 / 1728.0 + 102.0 * 100.0 / 1728.0);

// The trapezoid under the factored resultant: r = (gD 41904.17 - gH 138.889 x 40) / (gD 612.5),
// e = r - W/2, q = P/W (1 -+ 6e/W) at the toe and the heel end.
struct TToe {
    double moment; // about the stem's front face
    double shearAtD; // at 72 - d = 57.4375 from the toe end
};

TToe Toe(double gD, double gH)
{
    const double P = gD * 612.5;
    const double r = (gD * 41904.166667 - gH * 138.888889 * 40.0) / P;
    const double e = r - kWidth / 2.0;
    const double q0 = P / kWidth * (1.0 - 6.0 * e / kWidth);
    const double k = (P / kWidth * (1.0 + 6.0 * e / kWidth) - q0) / kWidth;
    const double w = gD * kToeLoad;
    const double x = kToe - kToeD;
    return {q0 * kToe * kToe / 2.0 + k * kToe * kToe * kToe / 6.0 - w * kToe * kToe / 2.0, q0 * x + k * x * x / 2.0 - w * x};
}

// Heel: gD 30 (1.5625 + 5.9028) = gD 223.96 lb/in down at 15 in from the stem's back face,
// limited by the stem base moment Ka g 102^3/6 = 3411.8 per gH; shear at the face gD 223.96.
double HeelMoment(double gD, double gH) { return std::min(gD * kHeelLoad * 15.0, 3411.8056 * gH); }

// phi Mn 55404.6 (toe, eps_t 0.018043) and 35895.1 (heel, eps_t 0.035485); phi Vc 1196.43 and
// 1283.72 lb/in.
const THandRatio kRatios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return Toe(gD, gH).moment / PhiMn(kToeAs, kToeD); }, true},
    // The analysis reads the shear at its station nearest to 72 - d.
    {CHECK_TOE_SHEAR, [](double gD, double gH) { return Toe(gD, gH).shearAtD / PhiVc(kToeD); }, true, 1e-3},
    {CHECK_TOE_MIN_STRAIN, [](double, double) { return 0.004 / StrainT(kToeAs, kToeD); }, true},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return HeelMoment(gD, gH) / PhiMn(kHeelAs, kHeelD); }, true},
    {CHECK_HEEL_SHEAR, [](double gD, double) { return gD * kHeelLoad / PhiVc(kHeelD); }, true},
    {CHECK_HEEL_MIN_STRAIN, [](double, double) { return 0.004 / StrainT(kHeelAs, kHeelD); }, true},
    // Waived: phi Mn >= 4/3 Mu (9.6.1.3).
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.0; }, true},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.0; }, true},
    // Straight bars (25.4.2.3), (cb + Ktr)/db held at 2.5: #7 (psi_s 1.0) 3/40 x 60000 / sqrt(f'c)
    // / 2.5 x 0.875 = 28.755 in, #6 (psi_s 0.8) 19.718 in; times Mu/phi Mn (25.4.10) both fall
    // below 12 in, which governs against the lengths past the stem's faces: the toe bars
    // 30 + 10 - 3 = 37 in, the heel bars 72 + 10 - 2 = 80 in.
    {CHECK_TOE_DEVELOPMENT, [](double, double) { return 12.0 / 37.0; }, true},
    {CHECK_HEEL_DEVELOPMENT, [](double, double) { return 12.0 / 80.0; }, true},
    // #5 in two mats at 12 in through 18 in: 0.62 / (18 x 12) = 0.0028704 against 0.0018 (24.4.3.2),
    // spacing 12 against min(5 x 18, 18) in (24.4.3.3).
    {CHECK_TOE_ST_MIN_RHO, [](double, double) { return 0.0018 / (0.62 / 216.0); }, true},
    {CHECK_HEEL_ST_MIN_RHO, [](double, double) { return 0.0018 / (0.62 / 216.0); }, true},
    {CHECK_TOE_ST_MAX_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
    // The default #7 stem bars hooked into 18 - 3 = 15 in: 8 db = 7.0 in governs.
    {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.0 / 15.0; }, true},
};

} // namespace widetoe
} // namespace aci14hand

class Aci14TallerWallByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
    }

    void MakeTallerBatteredWall()
    {
        CRetWall& wall = Wall();
        Edit(LoadSet(), LoadSet().m_BackfillDepth, 120.0);
        Edit(wall, wall.m_Height, 12.0);
        Edit(wall, wall.m_Tapered, TRUE);
        Edit(wall, wall.m_ExtraThicknessAtToe, 6.0);
        Edit(wall, wall.m_ExtraThicknessAtHeel, 0.0);
        Edit(wall, wall.m_VerticalBarSize, 3); // #6
        Edit(wall, wall.m_VerticalBarSpacing, 6.0);
        Edit(wall, wall.m_CutOffAlternateBars, TRUE);
        Edit(wall, wall.m_CutoffLength, 60.0);
        Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
        Edit(LoadSet(), LoadSet().m_SurchargePressure, 100.0 / 144.0);
    }

    void MakeWideToeFooting()
    {
        CRetWall& wall = Wall();
        Edit(wall, wall.m_FootingThickness, 18.0);
        Edit(wall, wall.m_ToeLength, 72.0);
        Edit(wall, wall.m_HeelLength, 30.0);
        Edit(wall, wall.m_ToeBarSize, 4); // #7
        Edit(wall, wall.m_ToeBarSpacing, 8.0);
        Edit(wall, wall.m_HeelBarSize, 3); // #6
        Edit(wall, wall.m_HeelBarSpacing, 10.0);
    }
};

} // namespace

TEST_F(Aci14TallerWallByHandTest, BatteredStemWithSurchargeAndCutoffBars)
{
    using namespace aci14hand;
    MakeTallerBatteredWall();
    ASSERT_DOUBLE_EQ(Wall().GetStemHeight(), 168.0);
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectGoverningRatios(results, std::begin(taller::kRatios), std::end(taller::kRatios));

    // Above the base the moment is checked where the capacity changes: at the end of the cut
    // bars' full development, 60 - ld = 40.282 in (#6, psi_s 0.8, cb/db held at 2.5: 3/40 x
    // 60000 / sqrt(f'c) x 0.8 / 2.5 x 0.75 = 19.718 in), with phi Mn of all bars 44841.8, and at
    // the cutoff with phi Mn of half of them; the demand is read at the stations nearest.
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_LIVE), 1.6);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    const TStemCheckPoints& points = worked.stem.GetMomentResults().GetCheckPoints().GetPoints(false);
    const double developed = 60.0 - 19.718012;
    const struct {
        double height;
        double capacity;
    } expected[] = {{0.0, taller::kBasePhiMn}, {developed, PhiMn(taller::kFullAs, taller::Depth(developed))}, {60.0, taller::kCutoffPhiMn}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.height);
        const auto point = std::find_if(points.begin(), points.end(), [&](const auto& p) { return std::fabs(p->height - e.height) < 1e-3; });
        ASSERT_NE(point, points.end());
        EXPECT_NEAR((*point)->capacity, e.capacity, 1e-4 * e.capacity);
        EXPECT_NEAR((*point)->demand, taller::Moment(e.height), 0.02 * taller::Moment(e.height));
    }
}

TEST_F(Aci14TallerWallByHandTest, WideToeThickFootingWithOtherBars)
{
    using namespace aci14hand;
    MakeWideToeFooting();
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    ExpectGoverningRatios(results, std::begin(widetoe::kRatios), std::end(widetoe::kRatios));

    // Under 1.2D + 1.6H the heel's own moment, 1.2 x 223.96 x 15 = 4031.3, is below the stem
    // base moment 1.6 x 3411.8 = 5458.9, so the heel is designed for its own loads (under
    // 1.2D + 0.9H the stem base moment 3070.6 limits it instead).
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_DEAD), 1.2);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    EXPECT_NEAR(worked.GetHeelResults().GetCheckRatio(CHECK_HEEL_MOMENT),
                1.2 * widetoe::kHeelLoad * 15.0 / PhiMn(widetoe::kHeelAs, widetoe::kHeelD), 1e-6);
}
