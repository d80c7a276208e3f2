#include "analysis/checks/CheckIds.h"
#include "analysis/footing/FootingForces.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/stability/StabilityResults.h"
#include "analysis/stem/StemMomentResults.h"
#include "analysis/stem/StemShearResults.h"
#include "analysis/tests/metric/MetricWall.h"
#include "analysis/tests/results/HandRatios.h"
#include "equations/common/ACI19Mode.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "model/units/TzqQuantityManager.h"
#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The metric wall (MetricWall.h) by hand in SI, per metre of wall, about the toe's bottom corner
// (x from the toe end). Unfactored:
// - weights: stem 0.3 x 3 x 24 = 21.6 kN/m at 0.75 m; footing 2.4 x 0.45 x 24 = 25.92 at 1.2;
//   backfill over the heel 1.5 x 3 x 18 = 81 at 1.65; soil over the toe 0.6 x 0.45 x 18 = 4.86 at
//   0.3: 133.38 kN/m resisting 182.412 kN.m/m; the surcharge on the heel 10 x 1.5 = 15 at 1.65;
// - on the heel plane H = 3.45 m: Ka g H^2/2 = 35.7075 at H/3 = 1.15 (41.0636 kN.m/m), Ka q H = 11.5
//   at H/2 (19.8375); in front Kp g D^2/2 = 3 x 18 x 0.9^2/2 = 21.87 at 0.3 (6.561).
namespace si {
constexpr double kDeadWeight = 21.6 + 25.92 + 81.0 + 4.86;
constexpr double kDeadMoment = 21.6 * 0.75 + 25.92 * 1.2 + 81.0 * 1.65 + 4.86 * 0.3;
constexpr double kSurcharge = 15.0;
constexpr double kSurchargeMoment = 15.0 * 1.65;
constexpr double kBackfillThrust = 35.7075;
constexpr double kBackfillOverturning = 35.7075 * 1.15;
constexpr double kSurchargeThrust = 11.5;
constexpr double kSurchargeOverturning = 11.5 * 1.725;
constexpr double kPassive = 21.87;
constexpr double kPassiveMoment = 21.87 * 0.3;
constexpr double kWidth = 2.4;

// Internal units per SI unit, by the program's rounded constants (39.37 in/m, 224.8 lb/kN).
constexpr double kLbInPerKNmPerM = 224.8;
constexpr double kLbPerInPerKNPerM = 224.8 / 39.37;
constexpr double kPsiPerKPa = 224.8 / (39.37 * 39.37);
constexpr double kInPerM = 39.37;

// The trapezoid under the factored loads (every combination keeps e within B/6): q at the toe
// end and at the heel end.
struct TBearing {
    double q0, q1;
};
TBearing Bearing(double gD, double gL, double gH)
{
    const double P = gD * kDeadWeight + gL * kSurcharge;
    const double M = gD * kDeadMoment + gL * kSurchargeMoment - gH * kBackfillOverturning - gL * kSurchargeOverturning;
    const double e = kWidth / 2.0 - M / P;
    return {P / kWidth * (1.0 + 6.0 * e / kWidth), P / kWidth * (1.0 - 6.0 * e / kWidth)};
}

// The toe's moment and shear x from its end: bearing less the factored footing and soil over
// it, gD (0.45 x 24 + 0.45 x 18) = 18.9 gD kPa.
struct TToe {
    double moment, shear;
};
TToe Toe(double gD, double gL, double gH, double x)
{
    const TBearing b = Bearing(gD, gL, gH);
    const double k = (b.q1 - b.q0) / kWidth;
    const double w = gD * 18.9;
    return {b.q0 * x * x / 2.0 + k * x * x * x / 6.0 - w * x * x / 2.0, b.q0 * x + k * x * x / 2.0 - w * x};
}

// Stem base, z = 3 m of backfill: Mf = Ka g z^3/6 gH + Ka q z^2/2 gL = 27 gH + 15 gL kN.m/m,
// Vf = Ka g z^2/2 gH + Ka q z gL = 27 gH + 10 gL kN/m.
double StemMoment(double gL, double gH) { return 27.0 * gH + 15.0 * gL; }
double StemShear(double gL, double gH) { return 27.0 * gH + 10.0 * gL; }
// The heel (its bearing neglected): 1.5 m of footing 10.8 kPa and backfill 54 kPa (factored as
// Dead) and surcharge 10 kPa: Vf at the stem's back face 97.2 gD + 15 gL; its moment there 0.75 Vf,
// limited to the stem base moment.
double HeelShear(double gD, double gL) { return 97.2 * gD + 15.0 * gL; }
double HeelMoment(double gD, double gL, double gH) { return std::min(0.75 * HeelShear(gD, gL), StemMoment(gL, gH)); }

// M15 (16.002 mm, 200 mm^2) at 200 mm: As = 1000 mm^2/m; d = 300 - 50 - 8.001 = 241.999 mm
// (stem), 450 - 75 - 8.001 = 366.999 (toe), 450 - 50 - 8.001 = 391.999 (heel).
constexpr double kAs = 1000.0;
constexpr double kStemD = 241.999;
constexpr double kToeD = 366.999;
constexpr double kHeelD = 391.999;
} // namespace si

// CSA A23.3-04, f'c 25 MPa, fy 400 MPa, phi_c 0.65, phi_s 0.85: alpha1 = 0.85 - 0.0015 f'c = 0.8125,
// a = phi_s fy As / (alpha1 phi_c f'c b) = 25.7515 mm, Mr = phi_s fy As (d - a/2) (10.1);
// Vr = phi_c beta sqrt(f'c) dv, beta = 230 / (1000 + dv), dv = max(0.9 d, 0.72 h) (11.3.4, 11.3.6.3).
namespace csa {
// The edition works Vr in N/mm and takes it back to lb/in by its own 0.1751, which the display's
// 224.8 / 39.37 reads 1.9e-4 high: 194.94 N/mm shows as 195 kN/m.
constexpr double kShearBack = 1.0 / 0.1751 / si::kLbPerInPerKNPerM;
constexpr double kA = 0.85 * 400.0 * si::kAs / (0.8125 * 0.65 * 25.0 * 1000.0);
double Mr(double d) { return 0.85 * 400.0 * si::kAs * (d - kA / 2.0) / 1e6; }
double Vr(double d, double h)
{
    const double dv = std::max(0.9 * d, 0.72 * h);
    return 0.65 * 230.0 / (1000.0 + dv) * 5.0 * dv * kShearBack;
}
// The toe, 600 / 450 < 2, is deep (10.7): Mr = phi_s fy z As, z = 0.4 (d + Mf/Vf) for
// 1 < d Vf/Mf < 2 (Park and Paulay), Vf at the stem face. Under 1.2D + 1.6L + 1.6H: Mf 19.068,
// Vf 60.444, d Vf/Mf 1.1634, z 272.98 mm, Mr 92.815 kN.m/m.
double ToeRatio(double gD, double gL, double gH)
{
    const si::TToe face = si::Toe(gD, gL, gH, 0.6);
    const double z = 0.4 * (si::kToeD + face.moment / face.shear * 1000.0);
    EXPECT_GT(si::kToeD / 1000.0 * face.shear / face.moment, 1.0);
    EXPECT_LT(si::kToeD / 1000.0 * face.shear / face.moment, 2.0);
    return face.moment / (0.85 * 400.0 * z * si::kAs / 1e6);
}
} // namespace csa

// CSA A23.3-94, phi_c 0.6: a = 27.8974 mm; no deep-beam step; Vc = 0.2 l phi_c sqrt(f'c) bw d for
// d up to 300 mm, else 260 / (1000 + d) l phi_c sqrt(f'c) bw d, not below 0.1 l phi_c sqrt(f'c) bw d
// (11.3.5), back to lb/in by the same 0.1751.
namespace csa94 {
constexpr double kA = 0.85 * 400.0 * si::kAs / (0.8125 * 0.6 * 25.0 * 1000.0);
double Mr(double d) { return 0.85 * 400.0 * si::kAs * (d - kA / 2.0) / 1e6; }
double Vr(double d)
{
    const double factor = d <= 300.0 ? 0.2 : std::max(260.0 / (1000.0 + d), 0.1);
    return factor * 0.6 * 5.0 * d * csa::kShearBack;
}
} // namespace csa94

// ACI 318-19 in its inch-pound form: a = As fy / (0.85 f'c b) = 18.8235 mm, phi Mn = 0.9 As fy
// (d - a/2) (tension-controlled: c = a / 0.85, et = 0.0298); Vc = 8 ls l rho^(1/3) sqrt(f'c) bw d,
// where 8 sqrt(f'c psi) psi is 8 x 0.0830347 sqrt(f'c MPa) MPa (1 psi = 0.00689476 MPa), so
// 0.664277 rho^(1/3) sqrt(f'c) d in N/mm; ls = sqrt(2 / (1 + d/254 mm)), at most 1, is 1.0 in the
// stem and neglected in the footing (13.2.6.2). (ACI 318M's 0.66 rounds the same coefficient.)
namespace aci {
constexpr double kA = si::kAs * 400.0 / (0.85 * 25.0 * 1000.0);
double PhiMn(double d) { return 0.9 * si::kAs * 400.0 * (d - kA / 2.0) / 1e6; }
double PhiVc(double d)
{
    const double coefficient = 8.0 * std::sqrt(1.0 / 0.0068947573) * 0.0068947573;
    return 0.75 * coefficient * std::cbrt(si::kAs / (1000.0 * d)) * 5.0 * d;
}
} // namespace aci

class MetricWallByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterCSA94Equations();
        RegisterCSA04Equations();
        // The program's display options, feet and inches on: Metric shows no feet.
        ResetQuantityDisplayOptions();
        GetTzqQuantityManager()->SwitchSystem(UNITS_METRIC);
    }
    void TearDown() override
    {
        ResetACI19ModeForACI14();
        DefaultProjectTest::TearDown();
    }

    static std::string Shown(ETTzqQuantity quantity, double value) { return std::string(FormatTzqQuantity(quantity, value)); }

    // The stability under the stability combination with 1.0 on Dead and Earth and the most on
    // Live; false when there is none.
    bool CalculateStability(CStabilityResults& r)
    {
        CForceCalcs forces;
        forces.Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                         Criteria().m_StabilityLoadCombinations.GetForm());
        CAppliedLoadCombinationSet set(Criteria().m_StabilityLoadCombinations, false, -1.0);
        PrepareAppliedLoadCombinations(set, LoadSet(), Criteria());
        int chosen = -1;
        for (int k = 0; k < set.GetCount(); ++k) {
            const CAppliedLoadCombination& c = *set.GetCombination(k);
            if (c.GetEffectiveFactor(LS_DEAD) == 1.0 && c.GetEffectiveFactor(LS_EARTH) == 1.0 &&
                (chosen < 0 || c.GetEffectiveFactor(LS_LIVE) > set.GetCombination(chosen)->GetEffectiveFactor(LS_LIVE)))
                chosen = k;
        }
        if (chosen < 0)
            return false;
        r.CalculateStabilityForLoadCombination(Inputs(), forces, *set.GetCombination(chosen), chosen);
        return true;
    }

    // The stability of the one combination that carries the surcharge, 1.0D + 1.0L + 1.0H.
    void ExpectStabilityByHand()
    {
        CStabilityResults r;
        ASSERT_TRUE(CalculateStability(r));

        // OTM = 41.0636 + 19.8375 = 60.9011; ResM = 182.412 + 24.75 (the surcharge, by the default
        // criteria) + 6.561 (passive) = 213.723; SF = 47.2075; RF = 0.35 (133.38 + 15) + 21.87
        // = 73.803; r = (182.412 + 24.75 - 60.9011) / 148.38 = 0.985718, e = 0.214282 m,
        // q = 148.38 / 2.4 (1 + 6 e / 2.4) = 94.9449 kPa.
        const double OTM = si::kBackfillOverturning + si::kSurchargeOverturning;
        const double ResM = si::kDeadMoment + si::kSurchargeMoment + si::kPassiveMoment;
        const double SF = si::kBackfillThrust + si::kSurchargeThrust;
        const double P = si::kDeadWeight + si::kSurcharge;
        const double RF = 0.35 * P + si::kPassive;
        const double e = si::kWidth / 2.0 - (si::kDeadMoment + si::kSurchargeMoment - OTM) / P;
        const double q = P / si::kWidth * (1.0 + 6.0 * e / si::kWidth);
        EXPECT_NEAR(r.OTM / si::kLbInPerKNmPerM, OTM, 1e-5 * OTM);
        EXPECT_NEAR(r.ResM / si::kLbInPerKNmPerM, ResM, 1e-5 * ResM);
        EXPECT_NEAR(r.SF / si::kLbPerInPerKNPerM, SF, 1e-5 * SF);
        EXPECT_NEAR(r.RF / si::kLbPerInPerKNPerM, RF, 1e-5 * RF);
        EXPECT_NEAR(r.bearingResultantEccentricity / si::kInPerM, e, 1e-5 * e);
        EXPECT_NEAR(r.maxBearingPressure / si::kPsiPerKPa, q, 1e-5 * q);
        // As shown: four significant digits at most, trailing zeros dropped.
        EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT, r.OTM), "60.9 kN\xB7m/m");
        EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT, r.ResM), "213.7 kN\xB7m/m");
        EXPECT_EQ(Shown(TQ_SOIL_PRESSURE_RESULTANT, r.SF), "47.21 kN/m");
        EXPECT_EQ(Shown(TQ_SOIL_PRESSURE_RESULTANT, r.RF), "73.8 kN/m");
        EXPECT_EQ(Shown(TQ_SOIL_PRESSURE, r.maxBearingPressure), "94.94 kPa");
        EXPECT_EQ(Shown(TQ_FORCE_ECCENTRICITY, r.bearingResultantEccentricity), "0.21 m");
    }
};

} // namespace

TEST_F(MetricWallByHandTest, UnderCsa04TheSIFormulasGiveTheShownStabilityAndStrength)
{
    SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
    metricwall::MakeMetricWall(Wall(), LoadSet());
    ExpectStabilityByHand();

    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    // Stem Mr 77.9018, Vr (dv 0.9 d = 217.799, beta 0.188865) 133.688; heel Mr 128.902, Vr (dv
    // 352.799, beta 0.170019) 194.941; the toe's shear read at dv from the stem face (11.3.2), dv =
    // max(0.9 x 366.999, 0.72 x 450) = 330.299 mm, 0.6 - 0.330299 = 0.269701 m from the toe's end
    // (at d it would be 0.233001 m, about 14 % less shear), by the station nearest there.
    const THandCheckWithLive ratios[] = {
        {CHECK_STEM_MOMENT, [](double, double gL, double gH) { return si::StemMoment(gL, gH) / csa::Mr(si::kStemD); }, true},
        {CHECK_STEM_SHEAR, [](double, double gL, double gH) { return si::StemShear(gL, gH) / csa::Vr(si::kStemD, 300.0); }, true},
        {CHECK_HEEL_MOMENT, [](double gD, double gL, double gH) { return si::HeelMoment(gD, gL, gH) / csa::Mr(si::kHeelD); }, true},
        {CHECK_HEEL_SHEAR, [](double gD, double gL, double) { return si::HeelShear(gD, gL) / csa::Vr(si::kHeelD, 450.0); }, true},
        {CHECK_TOE_MOMENT, csa::ToeRatio, true},
        {CHECK_TOE_SHEAR,
         [](double gD, double gL, double gH) {
             const double dv = std::max(0.9 * si::kToeD, 0.72 * 450.0);
             return si::Toe(gD, gL, gH, 0.6 - dv / 1000.0).shear / csa::Vr(si::kToeD, 450.0);
         },
         true, 1.5e-2},
    };
    ExpectGoverningRatios(results, ratios);

    const CStrengthResults& first = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(first, LS_LIVE), 1.6);
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT, first.stem.GetMomentResults().GetValue(CStemMomentResults::VALUE_GOVERNING_CAPACITY)),
              "77.9 kN\xB7m/m");
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT, first.stem.GetMomentResults().GetValue(CStemMomentResults::VALUE_GOVERNING_DEMAND)),
              "67.2 kN\xB7m/m") << "1.6 (27 + 15)";
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_SHEAR_FORCE, first.stem.GetShearResults().GetValue(CStemShearResults::VALUE_GOVERNING_CAPACITY)),
              "133.7 kN/m");
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT, first.heel.GetDesignValue(VAR_PHI_MN_PER_LENGTH)), "128.9 kN\xB7m/m");
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_SHEAR_FORCE, first.heel.GetDesignValue(VAR_PHI_VN_PER_LENGTH)), "195 kN/m");
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT, first.toe.GetDesignValue(VAR_PHI_MN_PER_LENGTH)), "92.81 kN\xB7m/m");
    // The toe's and heel's least-steel check shows an area per length, as the stem's: 15M at
    // 200 mm provide 200/0.2 = 1000 mm2/m.
    for (const auto& [part, checkId] : {std::pair<const CFootingResults*, int>{&first.toe, CHECK_TOE_MIN_STEEL},
                                        {&first.heel, CHECK_HEEL_MIN_STEEL}}) {
        const auto shownAs = static_cast<ETTzqQuantity>(FindCheckIdInfo(checkId)->display);
        EXPECT_EQ(Shown(shownAs, part->GetDesignValue(VAR_AS_PER_LENGTH)), "10 cm\xB2/m");
    }
}

TEST_F(MetricWallByHandTest, UnderCsa94TheShallowSectionsTakeTheirOwnShearFormula)
{
    SetBuildingCode(BUILDING_CODE_CSA_A23_3_94);
    metricwall::MakeMetricWall(Wall(), LoadSet());
    CResultsCIP results;
    results.Calculate(Inputs());
    // Stem Mr 77.5375, Vr 0.2 x 0.6 x 5 x 241.999 = 145.2 (d under 300 mm); heel Vr 219.65 and toe
    // Vr 209.41 by 260 / (1000 + d); toe Mr 120.04, heel Mr 128.54.
    const THandCheckWithLive ratios[] = {
        {CHECK_STEM_MOMENT, [](double, double gL, double gH) { return si::StemMoment(gL, gH) / csa94::Mr(si::kStemD); }, true},
        {CHECK_STEM_SHEAR, [](double, double gL, double gH) { return si::StemShear(gL, gH) / csa94::Vr(si::kStemD); }, true},
        {CHECK_HEEL_MOMENT, [](double gD, double gL, double gH) { return si::HeelMoment(gD, gL, gH) / csa94::Mr(si::kHeelD); }, true},
        {CHECK_HEEL_SHEAR, [](double gD, double gL, double) { return si::HeelShear(gD, gL) / csa94::Vr(si::kHeelD); }, true},
        {CHECK_TOE_MOMENT, [](double gD, double gL, double gH) { return si::Toe(gD, gL, gH, 0.6).moment / csa94::Mr(si::kToeD); }, true},
        {CHECK_TOE_SHEAR,
         [](double gD, double gL, double gH) { return si::Toe(gD, gL, gH, 0.6 - si::kToeD / 1000.0).shear / csa94::Vr(si::kToeD); },
         true, 1.5e-2},
    };
    ExpectGoverningRatios(results, ratios);
    const CStrengthResults& first = *results.GetStrengthResults(0);
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_SHEAR_FORCE, first.stem.GetShearResults().GetValue(CStemShearResults::VALUE_GOVERNING_CAPACITY)),
              "145.2 kN/m");
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_SHEAR_FORCE, first.heel.GetDesignValue(VAR_PHI_VN_PER_LENGTH)), "219.7 kN/m");
}

TEST_F(MetricWallByHandTest, UnderAci19TheInchPoundFormulasGiveTheShownStrength)
{
    SetBuildingCode(BUILDING_CODE_IBC_2021);
    metricwall::MakeMetricWall(Wall(), LoadSet());
    ExpectStabilityByHand();

    CResultsCIP results;
    results.Calculate(Inputs());
    // Stem phi Mn 83.7312, phi Vc 96.738; heel phi Mn 0.9 x 400000 x (391.999 - 9.4118) = 137.731,
    // phi Vc 133.44 below Vf = 1.2 x 97.2 + 1.6 x 15 = 140.64: the heel fails in shear.
    const THandCheckWithLive ratios[] = {
        {CHECK_STEM_MOMENT, [](double, double gL, double gH) { return si::StemMoment(gL, gH) / aci::PhiMn(si::kStemD); }, true},
        {CHECK_STEM_SHEAR, [](double, double gL, double gH) { return si::StemShear(gL, gH) / aci::PhiVc(si::kStemD); }, true},
        {CHECK_HEEL_MOMENT, [](double gD, double gL, double gH) { return si::HeelMoment(gD, gL, gH) / aci::PhiMn(si::kHeelD); }, true},
        {CHECK_HEEL_SHEAR, [](double gD, double gL, double) { return si::HeelShear(gD, gL) / aci::PhiVc(si::kHeelD); }, false},
        {CHECK_TOE_MOMENT, [](double gD, double gL, double gH) { return si::Toe(gD, gL, gH, 0.6).moment / aci::PhiMn(si::kToeD); }, true},
    };
    ExpectGoverningRatios(results, ratios);

    const CStrengthResults& first = *results.GetStrengthResults(0);
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT, first.stem.GetMomentResults().GetValue(CStemMomentResults::VALUE_GOVERNING_CAPACITY)),
              "83.73 kN\xB7m/m");
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_SHEAR_FORCE, first.stem.GetShearResults().GetValue(CStemShearResults::VALUE_GOVERNING_CAPACITY)),
              "96.74 kN/m");
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_SHEAR_FORCE, first.heel.GetDesignValue(VAR_PHI_VN_PER_LENGTH)), "133.4 kN/m");
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT, first.toe.GetForces().GetValue(CFootingForces::VALUE_MOMENT)), "19.07 kN\xB7m/m")
        << "the toe's own Mu under 1.2D + 1.6L + 1.6H";
}

TEST_F(MetricWallByHandTest, ASavedMetricWallReadsBackShowingWhatWasTyped)
{
    SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
    metricwall::MakeMetricWall(Wall(), LoadSet());
    const Bytes saved = StoreBytes(Project());
    CTzqProjectCIP read;
    LoadBytes(read, saved);

    // Every field of the wall's and the load case's pages shows the same text as before.
    const auto expectSamePage = [](const CModelInputObject& written, const CModelInputObject& loaded) {
        const CModelPropertyPage& before = *written.GetPropertyPage();
        const CModelPropertyPage& after = *loaded.GetPropertyPage();
        ASSERT_EQ(before.GetFieldItemCount(), after.GetFieldItemCount());
        for (int i = 0; i < before.GetFieldItemCount(); ++i)
            EXPECT_EQ(std::string(after.GetFieldItem(i)->GetValueText()), std::string(before.GetFieldItem(i)->GetValueText()))
                << std::string(before.GetFieldItem(i)->GetLabel());
    };
    expectSamePage(Wall(), read.GetInputs().m_Wall);
    expectSamePage(LoadSet(), *read.GetInputs().GetFirstLoadSet());
    const CRetWall& wall = read.GetInputs().m_Wall;
    EXPECT_EQ(Shown(TQ_WALL_HEIGHT, wall.GetStemHeight()), "3 m");
    EXPECT_EQ(Shown(TQ_MATERIAL_STRESS, wall.m_FootingFc), "25 MPa");
    EXPECT_EQ(Shown(TQ_SOIL_PRESSURE, read.GetInputs().GetFirstLoadSet()->m_SurchargePressure), "10 kPa");

    // And calculates to the same stem capacity.
    CResultsCIP results;
    results.Calculate(read.GetInputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 0);
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT,
                    results.GetStrengthResults(0)->stem.GetMomentResults().GetValue(CStemMomentResults::VALUE_GOVERNING_CAPACITY)),
              "77.9 kN\xB7m/m");
}

TEST_F(MetricWallByHandTest, ABackfillSlopeTypedAsARatioAndAStemLoadInKNPerMetre)
{
    SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
    metricwall::MakeMetricWall(Wall(), LoadSet());
    CLoadSet& l = LoadSet();
    Edit(l, l.m_SurchargeType, SURCHARGE_NONE);
    // 2 horizontal to 1 vertical: atan(0.5) = 26.565 deg.
    metricwall::Type(l, l.m_BackfillSlope, "2:1", "26.57\xB0");
    Edit(l, l.m_HasAxialLoad, TRUE);
    metricwall::Type(l, l.m_AxialDeadLoad, "20 kN/m", "20 kN/m");
    metricwall::Type(l, l.m_AxialEccentricity, "100 mm", "0.1 m");

    CStabilityResults r;
    ASSERT_TRUE(CalculateStability(r));

    // Rankine on the slope b: Ka = cos b (cos b - sqrt(cos^2 b - cos^2 phi)) / (cos b + sqrt(...))
    // = 0.894427 (0.894427 - 0.223607) / 1.118034 = 0.536656 on the heel plane 3.45 + 1.5 / 2 = 4.2 m
    // high: 0.5 x 0.536656 x 18 x 4.2^2 = 85.2003 kN/m along the slope, 76.2055 across at 1.4 m
    // (overturning) and 38.1027 down at the heel end, 2.4 m, which bears but neither resists nor
    // rubs (the default criteria). The wedge over the heel 0.5 x 1.5 x 0.75 x 18 = 10.125 at 1.9 m;
    // the stem load 20 kN/m 0.1 m to the toe side of the stem's middle, at 0.65 m.
    // OTM = 106.688; ResM = 182.412 + 6.561 + 19.2375 + 13 = 221.211; SF 76.2055; RF = 0.35
    // (133.38 + 10.125 + 20) + 21.87 = 79.0968. Bearing: P = 163.505 + 38.1027 = 201.608 at
    // r = (182.412 + 19.2375 + 13 + 38.1027 x 2.4 - 106.688) / 201.608 = 0.989088, e = 0.210912,
    // q = 201.608 / 2.4 (1 + 6 e / 2.4) = 128.296 kPa. (The slope is read to 6 decimals of a radian.)
    const double b = std::atan(0.5);
    const double phi = 30.0 * M_PI / 180.0;
    const double root = std::sqrt(std::cos(b) * std::cos(b) - std::cos(phi) * std::cos(phi));
    const double Ka = std::cos(b) * (std::cos(b) - root) / (std::cos(b) + root);
    const double Pa = 0.5 * Ka * 18.0 * 4.2 * 4.2;
    const double across = Pa * std::cos(b);
    const double down = Pa * std::sin(b);
    const double wedge = 0.5 * 1.5 * 0.75 * 18.0;
    const double resisting = si::kDeadMoment + wedge * 1.9 + 20.0 * 0.65;
    const double P = si::kDeadWeight + wedge + 20.0 + down;
    const double e = si::kWidth / 2.0 - (resisting + down * si::kWidth - across * 1.4) / P;
    const double q = P / si::kWidth * (1.0 + 6.0 * e / si::kWidth);
    constexpr double kTolerance = 2e-5;
    EXPECT_NEAR(r.OTM / si::kLbInPerKNmPerM, across * 1.4, kTolerance * across * 1.4);
    EXPECT_NEAR(r.ResM / si::kLbInPerKNmPerM, resisting + si::kPassiveMoment, kTolerance * resisting);
    EXPECT_NEAR(r.SF / si::kLbPerInPerKNPerM, across, kTolerance * across);
    EXPECT_NEAR(r.RF / si::kLbPerInPerKNPerM, 0.35 * (si::kDeadWeight + wedge + 20.0) + si::kPassive, kTolerance * 80.0);
    EXPECT_NEAR(r.bearingResultantEccentricity / si::kInPerM, e, kTolerance * e);
    EXPECT_NEAR(r.maxBearingPressure / si::kPsiPerKPa, q, kTolerance * q);
    EXPECT_EQ(Shown(TQ_CONCRETE_MASONRY_MOMENT, r.OTM), "106.7 kN\xB7m/m");
    EXPECT_EQ(Shown(TQ_SOIL_PRESSURE, r.maxBearingPressure), "128.3 kPa");
}
