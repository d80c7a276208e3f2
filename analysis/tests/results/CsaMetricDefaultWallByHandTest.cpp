#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/footing/FootingHand.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "model/units/TzqQuantityManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The default wall under both CSA editions, shown in metric units and worked by hand in SI.
// f'c 3000 psi = 20.685 MPa (√ 4.54808), fy 60000 psi = 413.7 MPa, φs 0.85 (8.4.3);
// α1 = 0.85 − 0.0015 f'c = 0.81897, β1 = 0.97 − 0.0025 f'c = 0.91829 (10.1.7).
// Stem: h 254 mm, d 192.0875 mm, 22.225 mm bars at 304.8 mm, As 1270 mm²/m. Footing: h 304.8 mm,
// toe d 220.6625 mm, heel d 246.0625 mm, 15.875 mm bars (200 mm²) at 304.8 mm, As 656.17 mm²/m.
// Per metre: a = φs fy As / (α1 φc f'c b), Mr = φs fy As (d − a/2) (10.1).
// Stem base under 1.6H: Mf = 1.6 Ka γ z³/6 = 28.82 kN·m/m (γ 15.709 kN/m³, z 2.7432 m; shown 28.83
// through the display's 224.8 lb/kN), Vf = 1.6 Ka γ z²/2 = 31.52 kN/m; the heel's Mf is held to it.
// Heel Vf under 1.4D: 1.4 × (its own weight and backfill) = 107.3 kN/m. The toe under 1.2D + 1.6H
// by its bearing (FootingHand.h): Mf 20.63 kN·m/m at the stem, Vf 27.5 kN/m near d from it.
// The shear resistances go back to lb/in by the libraries' 0.1751, which the display's 224.8 / 39.37
// reads 1.9e-4 high.
namespace csasi {

constexpr double kFc = 3000.0 * 0.006895;
constexpr double kFy = 60000.0 * 0.006895;
constexpr double kAlpha1 = 0.85 - 0.0015 * kFc;
constexpr double kStemAs = 1270.0;
constexpr double kFootingAs = 0.31 / 12.0 * 645.16 / 25.4 * 1000.0;
constexpr double kStemD = 7.5625 * 25.4;
constexpr double kToeD = 8.6875 * 25.4;
constexpr double kHeelD = 9.6875 * 25.4;
constexpr double kStemMf = 6480.0 * 4.448 / 1000.0;
constexpr double kStemVf = 180.0 * 0.1751;
constexpr double kHeelVf = 612.5 * 0.1751;
constexpr double kToeMf = hand::Bearing(1.2, 1.6).ToeMoment() * 4.448 / 1000.0;
constexpr double kToeVf = hand::Bearing(1.2, 1.6).ToeShearAt(hand::kToeShearSection) * 0.1751;
// CSA A23.3-04 reads it at dv = 0.72 h = 8.64 in from the stem face, 39.36 in from the toe's end,
// where the nearest of the 100 stations over the toe's 48 in is 48 × 81/99 = 39.273 in.
constexpr double kToeVfAtDv = hand::Bearing(1.2, 1.6).ToeShearAt(48.0 * 81.0 / 99.0) * 0.1751;

double Mr(double phiC, double as, double d)
{
    const double a = 0.85 * kFy * as / (kAlpha1 * phiC * kFc * 1000.0);
    return 0.85 * kFy * as * (d - a / 2.0) / 1e6;
}

// The hooked stem bars at the base (12.5): lhb = 100 db / √f'c = 488.67 mm, × fy/400 (1.03425),
// × 0.7 (cover), × Mf/Mr (excess steel) is below 8 db = 177.8 mm, which governs against the
// 228.6 mm of footing above the toe bars' 76.2 mm cover.
constexpr double kHookRatio = 8.0 * 22.225 / (304.8 - 76.2);
// The #5 footing bars straight (12.2.2): dcs above 2.5 db, k4 0.8:
// ld = 1.15 × 0.8 / (2.5 × 15.875) × (413.7 / 4.54808) × 200 = 421.7 mm, against 1702 mm in the toe
// and 1422 mm in the heel.
constexpr double kStraightLd = 1.15 * 0.8 / (2.5 * 15.875) * 413.7 / 4.548076516506731 * 200.0;

struct TShownCheck {
    int checkId;
    const char* capacity;
    const char* required;
    double ratio;
    // Relative; the toe's shear is read at the station nearest d from the stem.
    double tolerance = 2e-4;
};

} // namespace csasi

class CsaMetricDefaultWallByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterCSA94Equations();
        RegisterCSA04Equations();
    }

    void ExpectShownChecks(int buildingCode, const csasi::TShownCheck (&checks)[11])
    {
        SetBuildingCode(buildingCode);
        ResetQuantityDisplayOptions();
        GetTzqQuantityManager()->SwitchSystem(UNITS_METRIC);
        CResultsCIP results;
        results.Calculate(Inputs());
        for (const csasi::TShownCheck& hand : checks) {
            SCOPED_TRACE(hand.checkId);
            const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(hand.checkId);
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(std::string(check->capacityDescription), hand.capacity);
            EXPECT_EQ(std::string(check->requiredDescription), hand.required);
            EXPECT_NEAR(check->ratio, hand.ratio, hand.tolerance * std::max(hand.ratio, 1e-3));
            EXPECT_TRUE(check->passed);
        }
    }
};

} // namespace

// CSA A23.3-94: φc 0.60 (8.4.2). csasi::Mr: stem 75.97, toe 48.30, heel 54.16 kN·m/m. Vc = 0.2 λ φc √f'c d
// for d up to 300 mm (11.3.5.1): stem 104.84, toe 120.43, heel 134.29 kN/m. The stem's minimum steel
// is waived, csasi::Mr at least 4/3 Mf (10.5.1.3); the footing's is 0.002 Ag (7.8.1), which that
// waiver does not reach: 0.002 × 304.8 × 1000 = 609.6 mm²/m against 656.17. The footing bars' ld by
// Mf/csasi::Mr (12.2.5) falls under the 300 mm floor (12.2.1).
TEST_F(CsaMetricDefaultWallByHandTest, UnderCsa94TheShownStrengthIsTheClausesInSI)
{
    const double phiC = 0.6;
    const double stemVr = 0.2 * phiC * std::sqrt(csasi::kFc) * csasi::kStemD;
    const double heelVr = 0.2 * phiC * std::sqrt(csasi::kFc) * csasi::kHeelD;
    const csasi::TShownCheck checks[] = {
        {CHECK_STEM_MOMENT, "75.97 kN\xB7m/m", "28.83 kN\xB7m/m", csasi::kStemMf / csasi::Mr(phiC, csasi::kStemAs, csasi::kStemD)},
        {CHECK_STEM_SHEAR, "104.9 kN/m", "31.52 kN/m", csasi::kStemVf / stemVr},
        {CHECK_STEM_MIN_STEEL, "12.7 cm\xB2/m", "0 cm\xB2/m", 0.0},
        {CHECK_STEM_BASE_DEVELOPMENT, "22.86 cm", "17.78 cm", csasi::kHookRatio},
        {CHECK_HEEL_MOMENT, "54.16 kN\xB7m/m", "28.83 kN\xB7m/m", csasi::kStemMf / csasi::Mr(phiC, csasi::kFootingAs, csasi::kHeelD)},
        {CHECK_HEEL_SHEAR, "134.3 kN/m", "107.3 kN/m", csasi::kHeelVf / heelVr},
        {CHECK_HEEL_MIN_STEEL, "6.56 cm\xB2/m", "6.1 cm\xB2/m", 609.6 / csasi::kFootingAs},
        {CHECK_HEEL_DEVELOPMENT, "142.2 cm", "30 cm", 300.0 / (56.0 * 25.4)},
        {CHECK_TOE_MOMENT, "48.3 kN\xB7m/m", "20.63 kN\xB7m/m", csasi::kToeMf / csasi::Mr(phiC, csasi::kFootingAs, csasi::kToeD)},
        {CHECK_TOE_SHEAR, "120.5 kN/m", "27.51 kN/m", csasi::kToeVf / (0.2 * phiC * std::sqrt(csasi::kFc) * csasi::kToeD), 2e-3},
        {CHECK_TOE_DEVELOPMENT, "170.2 cm", "30 cm", 300.0 / (67.0 * 25.4)},
    };
    ExpectShownChecks(BUILDING_CODE_CSA_A23_3_94, checks);
}

// CSA A23.3-04: φc 0.65 (8.4.2). csasi::Mr: stem 76.73, toe 48.50, heel 54.36 kN·m/m. Vc = φc λ β √f'c dv
// (11.3.4), dv = max(0.9 d, 0.72 h) (2.3), β = 230 / (1000 + dv) (11.3.6.3): stem dv 182.88 mm,
// 105.12 kN/m; toe 219.456 mm, 122.36 kN/m; heel 221.456 mm, 123.28 kN/m. The toe's Vf is read at
// dv from the stem face (11.3.2), 1219.2 - 219.456 mm from its end, by the station nearest there
// (which is also the one nearest d). The heel's least steel 609.6 mm²/m as under -94. The footing bars' ld stays
// 421.7 mm (no reduction for excess steel is taken).
TEST_F(CsaMetricDefaultWallByHandTest, UnderCsa04TheShownStrengthIsTheClausesInSI)
{
    const double phiC = 0.65;
    const auto vr = [phiC](double d, double h) {
        const double dv = std::max(0.9 * d, 0.72 * h);
        return phiC * 230.0 / (1000.0 + dv) * std::sqrt(csasi::kFc) * dv;
    };
    const csasi::TShownCheck checks[] = {
        {CHECK_STEM_MOMENT, "76.73 kN\xB7m/m", "28.83 kN\xB7m/m", csasi::kStemMf / csasi::Mr(phiC, csasi::kStemAs, csasi::kStemD)},
        {CHECK_STEM_SHEAR, "105.1 kN/m", "31.52 kN/m", csasi::kStemVf / vr(csasi::kStemD, 254.0)},
        {CHECK_STEM_MIN_STEEL, "12.7 cm\xB2/m", "0 cm\xB2/m", 0.0},
        {CHECK_STEM_BASE_DEVELOPMENT, "22.86 cm", "17.78 cm", csasi::kHookRatio},
        {CHECK_HEEL_MOMENT, "54.36 kN\xB7m/m", "28.83 kN\xB7m/m", csasi::kStemMf / csasi::Mr(phiC, csasi::kFootingAs, csasi::kHeelD)},
        {CHECK_HEEL_SHEAR, "123.3 kN/m", "107.3 kN/m", csasi::kHeelVf / vr(csasi::kHeelD, 304.8)},
        {CHECK_HEEL_MIN_STEEL, "6.56 cm\xB2/m", "6.1 cm\xB2/m", 609.6 / csasi::kFootingAs},
        {CHECK_HEEL_DEVELOPMENT, "142.2 cm", "42.17 cm", csasi::kStraightLd / (56.0 * 25.4)},
        {CHECK_TOE_MOMENT, "48.5 kN\xB7m/m", "20.63 kN\xB7m/m", csasi::kToeMf / csasi::Mr(phiC, csasi::kFootingAs, csasi::kToeD)},
        {CHECK_TOE_SHEAR, "122.4 kN/m", "27.51 kN/m", csasi::kToeVfAtDv / vr(csasi::kToeD, 304.8)},
        {CHECK_TOE_DEVELOPMENT, "170.2 cm", "42.17 cm", csasi::kStraightLd / (67.0 * 25.4)},
    };
    ExpectShownChecks(BUILDING_CODE_CSA_A23_3_04, checks);
}

// Lighter bars: stem #5 at 355.6 mm (562.4 mm²/m, csasi::Mr about 36.7 kN·m/m under 4/3 × 28.82 =
// 38.43, so its minimum is not waived, 10.5.1.3); toe and heel #4 at 304.8 mm (423.3 mm²/m). The
// least steel is 0.002 Ag (7.8.1): stem 0.002 × 254 × 1000 = 508 mm²/m, which the bars pass at 0.903;
// the 304.8 mm footing 0.002 × 304.8 × 1000 = 609.6 mm²/m, which its bars fail at 609.6/423.3 = 1.44,
// the toe too though its csasi::Mr (about 32) is more than 4/3 × 20.63 = 27.51: the waiver reaches
// 10.5.1.2 only, never a footing's 7.8.1.
TEST_F(CsaMetricDefaultWallByHandTest, LighterBarsTakeTheSlabMinimumOfEitherEdition)
{
    constexpr int kBar4 = 1;
    constexpr int kBar5 = 2;
    const double stemAs = 0.31 / 14.0 * 645.16 / 25.4 * 1000.0;
    const double footingAs = 0.2 / 12.0 * 645.16 / 25.4 * 1000.0;
    for (const int code : {BUILDING_CODE_CSA_A23_3_94, BUILDING_CODE_CSA_A23_3_04}) {
        SCOPED_TRACE(code);
        SetBuildingCode(code);
        Edit(Wall(), Wall().m_VerticalBarSize, kBar5);
        Edit(Wall(), Wall().m_VerticalBarSpacing, 14.0);
        Edit(Wall(), Wall().m_HeelBarSize, kBar4);
        Edit(Wall(), Wall().m_ToeBarSize, kBar4);
        ResetQuantityDisplayOptions();
        GetTzqQuantityManager()->SwitchSystem(UNITS_METRIC);
        CResultsCIP results;
        results.Calculate(Inputs());
        const struct {
            int checkId;
            const char* provided;
            const char* least;
            double ratio;
            bool passes;
        } minima[] = {
            {CHECK_STEM_MIN_STEEL, "5.62 cm\xB2/m", "5.08 cm\xB2/m", 508.0 / stemAs, true},
            {CHECK_HEEL_MIN_STEEL, "4.23 cm\xB2/m", "6.1 cm\xB2/m", 609.6 / footingAs, false},
            {CHECK_TOE_MIN_STEEL, "4.23 cm\xB2/m", "6.1 cm\xB2/m", 609.6 / footingAs, false},
        };
        for (const auto& hand : minima) {
            SCOPED_TRACE(hand.checkId);
            const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(hand.checkId);
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(std::string(check->capacityDescription), hand.provided);
            EXPECT_EQ(std::string(check->requiredDescription), hand.least);
            EXPECT_NEAR(check->ratio, hand.ratio, 1e-6);
            EXPECT_EQ(check->passed != FALSE, hand.passes);
        }
    }
}
