#include "analysis/checks/CheckIds.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/stability/StabilityResults.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "analysis/tests/stability/HandStability.h"
#include "loadcombos/AppliedLoadCombination.h"

#include <cmath>
#include <memory>

// The default wall (see DefaultProject.h) under several loads at once, each number by hand about
// the toe-bottom corner. Its weights: footing 122.917 at x = 59, stem 135.417 at 53, backfill over
// the heel 375 at 88, soil over the toe 100 at 24; 733.333 resisting 49829.17. Bearing by
// hand: P the factored loads' vertical sum, r = (sum of V x - H y) / P from the toe, e = r - 59,
// and inside the middle third q = P/118 (1 + 6|e|/118).
// Friction is 0.35 of the net vertical force (what bears, less the backfill's vertical
// component, which does not count for sliding) times the combination's average vertical load
// factor over all that bears. With the seismic safety factors apart, the seismic loads' part of
// that factor (their factored vertical force over all that bears) resists only with them.

namespace {

struct TCombinedStability {
    const char* combination;
    double OTM;
    double OTMWithSeismic;
    double ResM;
    double SF;
    double SFWithSeismic;
    double RF;
    double RFWithSeismic;
    double eccentricity;
    double maxBearingPressure;
};

class StabilityCombinedByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
    }

    // The stability under the named combination of those the load set keeps.
    std::unique_ptr<CStabilityResults> Calculate(const char* text)
    {
        CForceCalcs forces;
        forces.Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                         Criteria().m_StabilityLoadCombinations.GetForm());
        return CalculateStability(Inputs(), forces, text);
    }

    void Check(const TCombinedStability& hand)
    {
        SCOPED_TRACE(hand.combination);
        const auto r = Calculate(hand.combination);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(Near(r->OTM, hand.OTM)) << "OTM";
        EXPECT_TRUE(Near(r->OTMWithSeismic, hand.OTMWithSeismic)) << "OTM with seismic";
        EXPECT_TRUE(Near(r->ResM, hand.ResM)) << "ResM";
        EXPECT_TRUE(Near(r->SF, hand.SF)) << "SF";
        EXPECT_TRUE(Near(r->SFWithSeismic, hand.SFWithSeismic)) << "SF with seismic";
        EXPECT_TRUE(Near(r->RF, hand.RF)) << "RF";
        EXPECT_TRUE(Near(r->RFWithSeismic, hand.RFWithSeismic)) << "RF with seismic";
        EXPECT_TRUE(Near(r->OFS, hand.ResM / hand.OTM)) << "OFS";
        EXPECT_TRUE(Near(r->OFSWithSeismic, hand.ResM / hand.OTMWithSeismic)) << "OFS with seismic";
        EXPECT_TRUE(Near(r->AFS, hand.RF / hand.SF)) << "AFS";
        EXPECT_TRUE(Near(r->AFSWithSeismic, hand.RFWithSeismic / hand.SFWithSeismic)) << "AFS with seismic";
        EXPECT_TRUE(Near(r->bearingResultantEccentricity, hand.eccentricity)) << "eccentricity";
        EXPECT_TRUE(Near(r->maxBearingPressure, hand.maxBearingPressure)) << "bearing pressure";
        EXPECT_TRUE(Near(r->maxBearingResultantEccentricity, 118.0 / 6.0));
    }
};

} // namespace

TEST_F(StabilityCombinedByHandTest, CoulombUnderA3To1SlopeWithSurchargeAndKey)
{
    // Coulomb with wall friction 25 deg on the vertical heel plane under a slope a = atan(1/3):
    // Ka = sin^2(90 + 30) / (sin(90 - 25) (1 + sqrt(sin 55 sin(30 - a) / (sin 65 sin(a + 90))))^2)
    // = 0.400727, over the heel plane from the key bottom (-15) to the surface at the heel end
    // (120 + 60/3 = 140), H = 155: Pa = 0.5 Ka g H^2 = 278.573 at 25 deg,
    // (252.473, 117.730) at y = -15 + 155/3 = 36.6667; its vertical part resists at x = 118.
    // 100 psf: Ka q = 0.278283 over the same 155, 43.1338 at y = 62.5; 100/144 x 60 = 41.6667
    // down at x = 88. Rankine passive to the key bottom 0.5 x 3 g 63^2 = 344.531 at y = 6.
    // Key 14 x 15: 18.2292 at x = 53; the slope's wedge over the heel 0.5 x 60 x 20 g = 34.7222
    // at x = 98. Weights 786.285 with 54198.1 about the toe.
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    Edit(LoadSet(), LoadSet().m_BackfillAnalysisType, BACKFILL_COULOMB_ACTIVE);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, TRUE);
    Edit(Criteria(), Criteria().m_UseVertCompForOT, TRUE);

    // OTM 252.473 x 36.6667 + 43.1338 x 62.5; ResM 54198.1 + 117.730 x 118 + 41.6667 x 88 +
    // 344.531 x 6; friction 0.35 (786.285 + 41.6667). 945.681 bears at r = 63.2387.
    Check({"1.0D + 1.0L + 1.0H", 11953.1896, 11953.1896, 73824.0690, 295.606342, 295.606342, 634.314236, 634.314236,
           4.23874073, 9.74155232});
    // Without the surcharge: 904.015 bears at r = 65.0796. The friction takes the average
    // factor 904.015 / 945.681 of the net 827.951: 0.35 x 791.472 = 277.015.
    Check({"1.0D + 1.0H", 9257.32572, 9257.32572, 70157.4024, 252.472520, 252.472520, 344.53125 + 277.015163,
           344.53125 + 277.015163, 6.07957913, 10.0294378});
}

TEST_F(StabilityCombinedByHandTest, WaterTableAxialLoadAndCoulombPassiveThatBears)
{
    // Water 36 above the footing top: dry soil 72 over submerged soil (80 - 62.4 pcf) 48 on the
    // heel plane: Ka g 72^2/2 = 50 at y = 72, Ka g 72 x 48 = 66.6667 at 24, Ka g' 48^2/2 =
    // 3.91111 at 16: 120.578 at y = 43.6447; water 0.5 x 62.4/1728 x 48^2 = 41.6 at y = 16.
    // Axial 2000 and 1000 plf 2 in to the toe of the stem's middle: 166.667 and 83.3333 at x = 51;
    // the live part bears but does not resist.
    // Coulomb passive, delta 25 deg, vertical face, level: Kp = sin^2 60 / (sin 115 (1 -
    // sqrt(sin 55 sin 30 / sin 115))^2) = 7.70361, over 48 - 12 ignored = 36: 0.5 Kp g 36^2 =
    // 288.885 at -25 deg, 261.819 toward the heel at y = 12, and it bears by its moment.
    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Edit(LoadSet(), LoadSet().m_HasAxialLoad, TRUE);
    Edit(LoadSet(), LoadSet().m_AxialDeadLoad, 2000.0 / 12.0);
    Edit(LoadSet(), LoadSet().m_AxialLiveLoad, 1000.0 / 12.0);
    Edit(LoadSet(), LoadSet().m_AxialEccentricity, 2.0);
    Edit(LoadSet(), LoadSet().m_PassiveAnalysisType, PASSIVE_COULOMB);
    Edit(LoadSet(), LoadSet().m_PassiveIgnoredDepth, 12.0);
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);

    // OTM 120.578 x 43.6447 + 41.6 x 16; ResM 49829.17 + 166.667 x 51 + 261.819 x 12; friction
    // 0.35 (733.333 + 166.667 + 83.3333). 983.333 bears at r = (62579.2 - 5928.18 + 3141.83) /
    // 983.333 = 60.8063.
    Check({"1.0D + 1.0F + 1.0L + 1.0H", 5928.17778, 5928.17778, 61470.9962, 162.177778, 162.177778, 605.985792,
           605.985792, 1.80625599, 9.09869604});
    // No water, no live load: friction 0.35 x 900; 900 bears at r = 62.4538.
    Check({"1.0D + 1.0H", 5262.57778, 5262.57778, 61470.9962, 120.577778, 120.577778, 576.819125, 576.819125,
           3.45379822, 8.96656926});
}

TEST_F(StabilityCombinedByHandTest, MononobeOkabeUnderA3To1SlopeWithSeismicLateralLoadAndSafetyFactors)
{
    // Rankine under a = atan(1/3): Ka = 0.398641 over H = 140, 226.081 parallel to the slope,
    // (214.479, 71.4931) at y = 140/3.
    // Mononobe-Okabe, kh 0.2, kv 0.1, delta 25 deg: theta = atan(0.2/0.9) = 12.5288 deg; the root's
    // operand sin 55 sin(30 - theta - a) / (sin(a + 90) sin(90 - 25 - theta)) = -0.0183134 is
    // negative, so the root is taken as 0: Kae = sin^2(30 + 90 - theta) / (sin(90 - theta - 25)
    // cos theta) = 1.17529; Pae = 0.5 Kae g 140^2 (1 - 0.1) = 599.887 less Coulomb's static Pa =
    // 0.5 x 0.400727 g 140^2 = 227.264 leaves 372.623 at 0.6 x 140 = 84, at 25 deg:
    // (337.711, 157.477). The lateral load 10 psf over the stem's top 12: 0.833333 at y = 162.
    // The wedge over the heel 34.7222 at x = 98; passive 200 at y = 16.
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Edit(LoadSet(), LoadSet().m_Kv, 0.1);
    Edit(LoadSet(), LoadSet().m_HasLateralPressure, TRUE);
    Edit(LoadSet(), LoadSet().m_LateralLoadSource, LATERAL_SEISMIC);
    Edit(Criteria(), Criteria().m_HasSeismicSafetyFactors, TRUE);

    // 0.7E: the static OTM 214.479 x 46.6667 leaves out 0.7 (0.833333 x 162 + 337.711 x 84);
    // ResM 49829.17 + 34.7222 x 98 + 3200. 949.783 bears at r = 47.0790, the seismic increment's
    // vertical part with it. Friction: 0.35 of the net 925.533 (997.026 less the backfill's
    // 71.4931) times (997.026 - 0.3 x 157.477) / 997.026: 308.587; of it 0.35 x 925.533 x 0.7 x
    // 157.477 / 997.026 = 35.8154 is the seismic increment's, which the static pair leaves out:
    // 272.772, the friction of the same loads without 0.7E below.
    const TCombinedStability seismic{"1.0D + 1.0H + 0.7E", 10009.0283, 29960.9242, 56431.9444, 214.479178,
                                     451.460081, 200.0 + 272.771682, 200.0 + 308.587015, 11.9210028, 12.9279313};
    Check(seismic);
    const auto r = Calculate(seismic.combination);
    ASSERT_NE(r, nullptr);
    // 1.5 against 5.63810 and 1.2 against 1.88352: the seismic pair governs and passes; 1.5
    // against 2.20428 passes sliding, 1.2 against 1.12654 fails it.
    EXPECT_TRUE(Near(r->checks.GetCheckRatio(CHECK_OVERTURNING), 1.2 / 1.88351815));
    EXPECT_TRUE(r->overturningPasses);
    EXPECT_TRUE(Near(r->checks.GetCheckRatio(CHECK_SLIDING), 1.2 / 1.12653817));
    EXPECT_FALSE(r->slidingPasses);
    EXPECT_TRUE(Near(r->checks.GetCheckRatio(CHECK_BEARING_PRESSURE), 12.9279313 / (3000.0 / 144.0)));

    // Without 0.7E: 839.549 bears at r = 61.5320; friction 0.35 x 925.533 x 0.842053.
    Check({"1.0D + 1.0H", 10009.0283, 10009.0283, 56431.9444, 214.479178, 214.479178, 200.0 + 272.771682,
           200.0 + 272.771682, 2.53199021, 8.03081800});
}

TEST_F(StabilityCombinedByHandTest, KeyAtTheHeelEndUnderA3To1SlopeWithSeismicToTheKeyBottomForSliding)
{
    // IBC 2009, the key 14 x 15 at the heel end (x 104 to 118), the backfill pressure not carried
    // to the key bottom except for sliding. Rankine under a = atan(1/3): Ka = 0.398641; over
    // H = 140 on the heel plane 226.081 parallel to the slope, (214.479, 71.4931) at y = 140/3;
    // carried to the key bottom, H = 155: Fx = 0.5 Ka g 155^2 cos a = 262.901.
    // Mononobe-Okabe, kh 0.2, delta 25 deg, theta = atan 0.2 = 11.3099 deg: Kae = cos^2(30 -
    // theta) / (cos theta cos(25 + theta) (1 + sqrt(sin 55 sin(30 - theta - a) / (cos(25 + theta)
    // cos a)))^2) = 0.993584, less Coulomb's static Ka 0.400727: 0.5 x 0.592856 g 140^2 = 336.226
    // at 25 deg, (304.725, 142.095) at y = 0.6 x 140 = 84 on the heel plane.
    // Passive to the key bottom, wherever the key is: 0.5 x 3 g 63^2 = 344.531 at y = 6.
    // Weights: footing 122.917 at 59, stem 135.417 at 53, key 18.2292 at 111, backfill over the
    // heel 375 at 88, the slope's wedge 34.7222 at 98, soil over the toe 100 at 24: 786.285
    // resisting 55255.4; with the passive 344.531 x 6 the resisting moment is 57322.6.
    SetBuildingCode(BUILDING_CODE_IBC_2009);
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyPosition, KEY_HEEL_END);
    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, FALSE);

    // The seismic forces count with the others (no separate safety factors): OTM 214.479 x
    // 46.6667 + 0.7 x 304.725 x 84; sliding 262.901 + 0.7 x 304.725. Bearing under the combination's own loads: 786.285 + 71.4931 + 0.7 x 142.095 =
    // 957.245 at r = (55255.4 + 71.4931 x 118 - 10009.0 + 0.7 (142.095 x 118 - 304.725 x 84)) /
    // 957.245 = 49.6235, e = 9.37652, q = 957.245/118 (1 + 6 e / 118). Friction: 0.35 of the net
    // 999.873 - 71.4931 times 957.245 / 999.873.
    Check({"1.0D + 1.0H + 0.7E", 27926.8362, 27926.8362, 57322.5694, 476.208372, 476.208372, 655.611095, 655.611095,
           9.37651829, 11.9799331});
    // Without 0.7E: 857.778 bears at r = 62.5833, e = 3.58327 to the heel; friction 0.35 x
    // 928.380 x 857.778 / 999.873.
    Check({"1.0D + 1.0H", 10009.0283, 10009.0283, 57322.5694, 262.901135, 262.901135, 623.286947, 623.286947,
           3.58326551, 8.59376985});
}

TEST_F(StabilityCombinedByHandTest, WaterSeismicAndPassiveOnTheKeyOnlyCarriedToTheKeyBottom)
{
    // The key 14 x 15 under the stem, the backfill pressure carried to its bottom (y = -15),
    // water 36 above the footing top (y = 48). On the heel plane: dry soil 72, Ka g 72^2/2 = 50 at
    // y = 72; below it the submerged layer 63 long from Ka g 72 = 1.38889 at its top to Ka (g 72 +
    // (80 - 62.4)/1728 x 63) = 1.60278 at the key bottom: 94.2375 at y = 15.7493; 144.238 in
    // all at y = 35.2486. Water 0.5 x 62.4/1728 x 63^2 = 71.6625 at y = 6.
    // The seismic increment stands on the same 135 from the key bottom up to the surface,
    // Mononobe-Okabe kh 0.2, delta 25 deg: 0.5 (0.460266 - 0.295927) g 135^2 = 86.6632 at 25
    // deg, (78.5435, 36.6254) at y = -15 + 0.6 x 135 = 66.
    // Passive only on the key: Kp g from depth 48 to 63, (8.33333 + 10.9375) / 2 x 15 = 144.531
    // toward the heel at y = -15 + 15 (10.9375 + 2 x 8.33333) / (3 x 19.2708) = -7.83784, below
    // the toe corner, so its resisting moment is -1132.81.
    // Weights: footing 122.917 at 59, stem 135.417 at 53, key 18.2292 at 53, backfill over the
    // heel 375 at 88, soil over the toe 100 at 24: 751.563 resisting 50795.3.
    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Edit(LoadSet(), LoadSet().m_PassiveOnKeyOnly, TRUE);
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, TRUE);
    Edit(Criteria(), Criteria().m_HasSeismicSafetyFactors, TRUE);

    // OTM 144.238 x 35.2486 + 71.6625 x 6, with seismic + 0.7 x 78.5435 x 66; sliding 144.238
    // + 71.6625, with seismic + 0.7 x 78.5435; ResM 50795.3 - 1132.81. Bearing: 751.563 + 0.7 x
    // 36.6254 = 777.200 at r = (50795.3 - 5514.15 + 0.7 (36.6254 x 118 - 78.5435 x 66)) /
    // 777.200 = 57.4855, e = 1.51454 to the toe. Friction 0.35 x 777.200 and the passive 144.531;
    // the static pair leaves out the friction of the seismic part, 0.35 x 0.7 x 36.6254 =
    // 8.97322: 0.35 x 751.563 + 144.531 = 407.578, as without 0.7E.
    Check({"1.0D + 1.0F + 1.0H + 0.7E", 5514.15, 9142.8605, 49662.5, 215.9, 270.880462, 407.578125, 416.551359,
           1.51454480, 7.09367027});
    // Without 0.7E: 751.563 bears at r = 60.2494.
    Check({"1.0D + 1.0F + 1.0H", 5514.15, 5514.15, 49662.5, 215.9, 215.9, 407.578125, 407.578125, 1.24936383,
           6.77378806});
}

TEST_F(StabilityCombinedByHandTest, KeyUnderTheToeWithSurchargeAndUsacePassiveToTheKeyBottom)
{
    // IBC 2009, the key 14 x 15 placed at 20 from the toe end (under the toe, its weight 18.2292
    // at x = 27), the pressures carried to the key bottom. Rankine on the heel plane over 135:
    // 0.5 Ka g 135^2 = 175.781 at y = 30; the surcharge 100 psf, Ka q = 0.231481 over the same
    // 135: 31.25 at y = 52.5, and 100/144 x 60 = 41.6667 down at x = 88. Passive with the top 24
    // ignored: 63 - 24 = 39 of it, 0.5 x 3 g 39^2 = 132.031 at y = -15 + 13 = -2; under the USACE
    // method it takes from the sliding force and still acts in the resisting moment (-264.063).
    // Weights 751.563 resisting 50321.4.
    SetBuildingCode(BUILDING_CODE_IBC_2009);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(LoadSet(), LoadSet().m_PassiveIgnoredDepth, 24.0);
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyPosition, KEY_SPECIFIED);
    Edit(Wall(), Wall().m_KeyLocation, 20.0);
    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, TRUE);
    Edit(Criteria(), Criteria().m_UseUsaceSlidingMethod, TRUE);

    // OTM 175.781 x 30 + 31.25 x 52.5; ResM 50321.4 + 41.6667 x 88 - 264.063; sliding 175.781 +
    // 31.25 - 132.031; friction alone resists, 0.35 (751.563 + 41.6667). 793.229 bears at
    // r = (50321.4 + 3666.67 - 6914.06) / 793.229 = 59.3447.
    Check({"1.0D + 1.0L + 1.0H", 6914.0625, 6914.0625, 53723.9583, 75.0, 75.0, 277.630208, 277.630208, 0.344714377,
           6.84010821});
    // Without the surcharge: sliding 175.781 - 132.031; friction 0.35 x 793.229 x 751.563 /
    // 793.229; 751.563 bears at r = 59.9390.
    Check({"1.0D + 1.0H", 5273.4375, 5273.4375, 50057.2917, 43.75, 43.75, 263.046875, 263.046875, 0.939015943,
           6.67327995});
}

TEST_F(StabilityCombinedByHandTest, KeyAtTheToeEndUnderA3To1SlopeWithWaterToTheKeyBottom)
{
    // The key 14 x 15 at the toe end (its weight 18.2292 at x = 7), the pressures carried to the
    // key bottom, water 36 above the footing top (y = 48) under a = atan(1/3), Rankine Ka =
    // 0.398641 for both layers, parallel to the slope. Dry from 48 to the surface at the heel end
    // (140): Ka g 92^2 / 2 = 97.6300 at y = 78.6667. Submerged 63 long from Ka g 92 = 2.12240 at
    // y = 48 to Ka (g 92 + (80 - 62.4)/1728 x 63) = 2.37820 at the key bottom: 141.768 at
    // y = 15.9032. In all 239.398 at y = 41.4991: (227.113, 75.7044). Water 0.5 x 62.4/1728 x
    // 63^2 = 71.6625 at y = 6. Passive 344.531 at y = 6. Weights 786.285 resisting 53359.5.
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyPosition, KEY_TOE_END);
    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, TRUE);

    // OTM 227.113 x 41.4991 + 71.6625 x 6; ResM 53359.5 + 344.531 x 6; sliding 227.113 + 71.6625;
    // 861.989 bears (the backfill's 75.7044 with the weights) at r = (53359.5 + 75.7044 x 118 -
    // 9854.96) / 861.989 = 60.8334; friction 0.35 (861.989 - 75.7044).
    Check({"1.0D + 1.0F + 1.0H", 9854.95530, 9854.95530, 55426.7361, 298.775639, 298.775639, 619.730903, 619.730903,
           1.83337945, 7.98598339});
    // Without the water: r = 61.3322.
    Check({"1.0D + 1.0H", 9424.98030, 9424.98030, 55426.7361, 227.113139, 227.113139, 619.730903, 619.730903,
           2.33219666, 8.17126420});
}
