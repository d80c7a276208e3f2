#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/stability/StabilityResults.h"
#include "analysis/tests/DefaultProject.h"
#include "loadcombos/AppliedLoadCombination.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The default wall (see DefaultProject.h) by hand, about the toe-bottom corner: weights 733.333
// resisting 49829.17; Rankine passive 200 at y = 16 resists 3200; friction 0.35 of what bears.
// Each variant below changes one thing; its numbers come from the published formulas:
// - Mononobe-Okabe, wall friction 25 deg, vertical back, theta = atan(kh / (1 - kv)):
//   Kae = sin^2(phi + 90 - theta) / (cos theta sin(90 - theta - delta) (1 + sqrt(sin(phi + delta)
//   sin(phi - theta) / sin(90 - delta - theta)))^2); the increment 0.5 (Kae (1 - kv) - Ka) gamma H^2
//   over the heel plane (H = 120) at 0.6 H, inclined at delta; kh 0.2: Kae 0.460266, Ka 0.295927,
//   68.4746 = (62.0591, 28.9386); kh 0.2 with kv 0.1: Kae 0.484884, (53.0449, 24.7352).
// - Rankine with a 3:1 backfill slope a = atan(1/3): Ka = cos a (cos a - sqrt(cos^2 a - cos^2 phi)) /
//   (cos a + sqrt(...)) = 0.398641 on the heel plane H = 120 + 60/3 = 140, parallel to the slope:
//   (214.4792, 71.4931) at y = 140/3; the wedge over the heel 0.5 x 60 x 20 x 100/1728 = 34.7222 at x = 98.
// - Coulomb, delta 25 deg, level: Ka 0.295927, 123.3028 = (111.7503, 52.1100) at y = 40.
// - At rest, K0 = 1 - sin 30 = 0.5: 208.333 at y = 40.
// - Key 15 deep, 14 wide under the stem: weight 18.2292 at x = 53; passive to the key bottom,
//   0.5 x 3 x 100/1728 x 63^2 = 344.531 at y = -15 + 63/3 = 6.
// - Water 36 above the footing top: dry soil 72 deep over submerged soil (80 - 62.4 pcf) 48 deep,
//   120.578 at y = 43.6447; water 0.5 x 62.4/1728 x 48^2 = 41.6 at y = 16.
// The vertical components bear (default criteria) but neither resist overturning nor add friction.
struct TStabilityVariant {
    const char* name;
    ETLoadSource governs; // the combination that has this source, or the first one
    double OTM;
    double ResM;
    double SF;
    double RF;
    // Unfactored bearing: resultant from the toe and its largest pressure.
    double offset;
    double qmax;
    // The combination's own, when it leaves a load out or factors one: its eccentricity and pressure.
    double combinationEccentricity = -1.0;
    double combinationQmax = -1.0;
};

::testing::AssertionResult NearHand(double actual, double hand)
{
    if (std::fabs(actual - hand) <= 1e-5 * std::max(1.0, std::fabs(hand)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << hand << " by hand";
}

class StabilityVariantsByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
    }

    void Check(const TStabilityVariant& v)
    {
        SCOPED_TRACE(v.name);
        CForceCalcs forces;
        forces.Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                         Criteria().m_StabilityLoadCombinations.GetForm());
        EXPECT_TRUE(NearHand(forces.bearing.resultantOffset, v.offset)) << "bearing offset";
        EXPECT_TRUE(NearHand(forces.bearing.maxBearingPressure, v.qmax)) << "bearing pressure";

        CAppliedLoadCombinationSet set(Criteria().m_StabilityLoadCombinations, false, -1.0);
        PrepareAppliedLoadCombinations(set, LoadSet(), Criteria());
        ASSERT_GT(set.GetCount(), 0);
        int chosen = 0;
        for (int k = 0; k < set.GetCount(); ++k)
            if (set.GetCombination(k)->GetEffectiveFactor(v.governs) >
                set.GetCombination(chosen)->GetEffectiveFactor(v.governs))
                chosen = k;
        const CAppliedLoadCombination& combination = *set.GetCombination(chosen);
        ASSERT_EQ(combination.GetEffectiveFactor(LS_DEAD), 1.0);
        ASSERT_EQ(combination.GetEffectiveFactor(LS_EARTH), 1.0);
        ASSERT_EQ(combination.GetEffectiveFactor(v.governs), v.governs == LS_SEISMIC ? 0.7 : 1.0)
            << "the hand numbers take 0.7E and 1.0F";

        CStabilityResults r;
        r.CalculateStabilityForLoadCombination(Inputs(), forces, combination, chosen);
        EXPECT_TRUE(NearHand(r.OTM, v.OTM)) << "OTM";
        EXPECT_TRUE(NearHand(r.ResM, v.ResM)) << "ResM";
        EXPECT_TRUE(NearHand(r.SF, v.SF)) << "SF";
        EXPECT_TRUE(NearHand(r.RF, v.RF)) << "RF";
        EXPECT_TRUE(NearHand(r.OFS, v.ResM / v.OTM));
        EXPECT_TRUE(NearHand(r.AFS, v.RF / v.SF));
        const bool own = v.combinationEccentricity >= 0.0;
        EXPECT_TRUE(NearHand(r.bearingResultantEccentricity, own ? v.combinationEccentricity : std::fabs(v.offset - 59.0)));
        EXPECT_TRUE(NearHand(r.maxBearingPressure, own ? v.combinationQmax : v.qmax));
    }
};

constexpr double kVariantResM = 49829.1667 + 3200.0;

} // namespace

TEST_F(StabilityVariantsByHandTest, EarthPressureTheoriesSeismicKeyAndWater)
{
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    // 5555.56 + 0.7 x 62.0591 x 72; friction on 733.333 + 0.7 x 28.9386. Under 0.7E the resultant
    // of 753.590 lies 1.22834 to the toe side of the middle (the unfactored one 2.30092).
    Check({"seismic, kh 0.2", LS_SEISMIC, 8683.3330, kVariantResM, 182.33024, 463.75663, 56.699075, 7.2157191, 1.2283436,
           6.7852392});
    Edit(LoadSet(), LoadSet().m_Kv, 0.1);
    Check({"seismic, kh 0.2 and kv 0.1", LS_SEISMIC, 8229.0162, kVariantResM, 176.02029, 462.72680, 57.215324,
           7.0072918, 0.85919307, 6.6393401});
    Edit(LoadSet(), LoadSet().m_Kv, 0.0);
    Edit(LoadSet(), LoadSet().m_HasSeismic, FALSE);

    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    Check({"Rankine, 3:1 slope", LS_DEAD, 10009.028, 56431.944, 214.47918, 468.81944, 61.531990, 8.0308180});
    Edit(LoadSet(), LoadSet().m_BackfillSlope, 0.0);

    Edit(LoadSet(), LoadSet().m_BackfillAnalysisType, BACKFILL_COULOMB_ACTIVE);
    Check({"Coulomb", LS_DEAD, 4470.0125, kVariantResM, 111.75031, 456.66667, 65.578424, 8.8828060});
    Edit(LoadSet(), LoadSet().m_BackfillAnalysisType, BACKFILL_AT_REST);
    Check({"at rest", LS_DEAD, 8333.3333, kVariantResM, 208.33333, 456.66667, 56.585227, 6.9777602});
    Edit(LoadSet(), LoadSet().m_BackfillAnalysisType, BACKFILL_RANKINE_ACTIVE);

    Edit(Wall(), Wall().m_HasKey, TRUE);
    Check({"key under the stem", LS_DEAD, 5555.5556, 52862.500, 138.88889, 607.57813, 60.194271, 6.7559460});
    Edit(Wall(), Wall().m_HasKey, FALSE);

    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    // 120.578 x 43.6447 + 41.6 x 16. The water pushes but does not lift: what bears is the default's.
    Check({"water 36 above the footing top", LS_FLUID, 5928.1778, kVariantResM, 162.17778, 456.66667,
           59.864985, 6.4880255});
}

TEST_F(StabilityVariantsByHandTest, ACombinationBearsOnlyTheLoadsItHas)
{
    // 100 psf surcharge: 41.667 down on the heel at x = 88 and 27.778 toward the toe at y = 60.
    // With it (1.0D + 1.0L + 1.0H) 775 bears at r = 46273.6 / 775 = 59.7079; without it the
    // default wall's 733.333 at 60.3731, q 6.64859 on the heel side, not the 6.43838 that
    // scaling the pressure with the surcharge by 733.333 / 775 would give.
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                     Criteria().m_StabilityLoadCombinations.GetForm());
    CAppliedLoadCombinationSet set(Criteria().m_StabilityLoadCombinations, false, -1.0);
    PrepareAppliedLoadCombinations(set, LoadSet(), Criteria());
    bool with = false;
    bool without = false;
    for (int k = 0; k < set.GetCount(); ++k) {
        const CAppliedLoadCombination& combination = *set.GetCombination(k);
        SCOPED_TRACE(static_cast<const char*>(combination.GetText()));
        ASSERT_EQ(combination.GetEffectiveFactor(LS_DEAD), 1.0);
        CStabilityResults r;
        r.CalculateStabilityForLoadCombination(Inputs(), forces, combination, k);
        if (combination.GetEffectiveFactor(LS_LIVE) == 1.0) {
            with = true;
            EXPECT_TRUE(NearHand(r.bearingResultantEccentricity, 0.707885));
            EXPECT_TRUE(NearHand(r.maxBearingPressure, 6.804199));
        } else if (combination.GetEffectiveFactor(LS_LIVE) == 0.0) {
            without = true;
            EXPECT_TRUE(NearHand(r.bearingResultantEccentricity, 1.373106));
            EXPECT_TRUE(NearHand(r.maxBearingPressure, 6.648592));
        }
    }
    EXPECT_TRUE(with && without);
}
