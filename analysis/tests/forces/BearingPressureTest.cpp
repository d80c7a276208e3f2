/*
 * Checks the soil pressure under the default wall's footing, from the list of loads that bear on
 * it to the pressure at the toe and heel ends, with and without load factors. Most tests edit the
 * criteria, wall or load set, run the whole force calculation through the fixture, and compare the
 * resulting bearing object with figures worked by hand. Edits must come before that calculation,
 * since its results are not refreshed by a later edit. Two tests go without the wall: one feeds a
 * resultant straight into the distribution step, the other builds single contributors.
 */
#include "analysis/forces/BearingPressure.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/LoadSourceAuthority.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "loadcombos/AppliedLoadCombination.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using A = CLoadSourceAuthority;

// The default wall by hand, about the toe-bottom corner (weights downward):
//   footing 118 x 12 x 150/1728 = 122.917 at x 59; stem 10 x 156 x 150/1728 = 135.417 at 53;
//   backfill 60 x 108 x 100/1728 = 375 at 88; soil over the toe 48 x 36 x 100/1728 = 100 at 24;
//   backfill on the heel plane 138.889 toward the toe at y = 40, no vertical component.
constexpr double kWeights = 122.916667 + 135.416667 + 375.0 + 100.0;
// Negative because counterclockwise moments are positive here: a downward weight to the right of
// the toe corner turns clockwise. The sum is -(7252.08 + 7177.08 + 33000 + 2400) = -49829.17.
constexpr double kWeightMoment = -(122.916667 * 59.0 + 135.416667 * 53.0 + 375.0 * 88.0 + 100.0 * 24.0);
// Positive, as a push toward the toe above the corner turns counterclockwise: 138.889 x 40 =
// 5555.56. It works against the weights and so moves the resultant toward the toe.
constexpr double kBackfillMoment = 138.888889 * 40.0;
constexpr double kFootingWidth = 118.0;

// The linear pressure under a footing of width L from the vertical load P at r.
struct TTrapezoid {
    // The pressure at x = 0; heel is the one at x = L.
    double toe;
    double heel;
};
// Valid only while r stays in the middle third, abs(e) <= L/6, because beyond it one end would
// come out negative. For L = 118 that means r from 39.33 to 78.67, and the tests that call this
// stay between about 54 and 68.
TTrapezoid ByHand(double P, double r, double L)
{
    // Positive toward the heel, which then takes the larger pressure. For P = 733.333 and r =
    // 60.3731, e = 1.3731, P/L = 6.2147 and 6e/L = 0.0698, so the toe gets 5.7808 and the heel
    // 6.6486.
    const double e = r - L / 2.0;
    return {P / L * (1.0 - 6.0 * e / L), P / L * (1.0 + 6.0 * e / L)};
}

// Keeps one calculation per test, so that a test can read the bearing and also the friction and
// force factors that come from the same run.
class BearingPressureTest : public DefaultProjectTest {
protected:
    // Returns a reference into m_forces, not a copy: a second call in the same test changes what
    // an earlier reference shows. The first form decides the strength sources of the contributions
    // and the second the stability sources.
    const CBearingPressure& Calculate(int concreteForm = LCF_NORMAL, int stabilityForm = LCF_NORMAL)
    {
        m_forces.Calculate(Criteria(), Wall(), LoadSet(), concreteForm, stabilityForm);
        return m_forces.bearing;
    }
    // Lists the contributions in their stored order. The tests pick entries by index, so they
    // check this order first where an option adds entries.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_forces.bearing.contributions.GetCount(); ++i)
            names.emplace_back(static_cast<const char*>(m_forces.bearing.contributions.GetAt(i)->name));
        return names;
    }
    // The pressure is entered per square inch, hence 100 psf / 144 = 0.6944. Takes effect at the
    // next Calculate.
    void AddUniformSurcharge()
    {
        Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
        Edit(LoadSet(), LoadSet().m_SurchargePressure, 100.0 / 144.0);
    }

    // A member rather than a local, so the reference handed out by Calculate stays valid until the
    // test ends.
    CForceCalcs m_forces;
};

} // namespace

TEST_F(BearingPressureTest, DefaultWallBearsItsWeightsAndTheBackfillsMoment)
{
    const CBearingPressure& bearing = Calculate();
    // The order matters as well as the names: other tests rely on the backfill at index 0 and on
    // an unrestrained wall's toe soil at the end.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Backfill Pressure", "Footing Weight", "Stem Weight",
                                                  "Backfill Weight", "Soil over toe Weight"}));
    EXPECT_TRUE(NearFigure(bearing.sumVertForces, -733.333));
    EXPECT_TRUE(Near(bearing.sumMoments, kWeightMoment + kBackfillMoment));
    EXPECT_TRUE(NearFigure(bearing.sumMoments, -44273.61));
    // Both the moment and the vertical sum are negative, so their quotient is a positive distance
    // from the toe: -44273.61 / -733.333 = 60.3731.
    const double r = (kWeightMoment + kBackfillMoment) / -kWeights;
    EXPECT_TRUE(Near(bearing.resultantOffset, r));
    EXPECT_TRUE(NearFigure(bearing.resultantOffset, 60.3731));
    EXPECT_TRUE(NearFigure(bearing.bearingEccentricity, 1.3731));
    // The resultant is the soil's reaction, so it points up with the opposite sign of
    // sumVertForces.
    ExpectForce(bearing.bearingResultant, 0.0, kWeights, r, 0.0);

    const TTrapezoid hand = ByHand(kWeights, r, kFootingWidth);
    EXPECT_FALSE(bearing.distributionInvalid);
    EXPECT_TRUE(Near(bearing.toeSidePressure, hand.toe));
    EXPECT_TRUE(Near(bearing.heelSidePressure, hand.heel));
    EXPECT_TRUE(NearFigure(bearing.toeSidePressure, 5.78079));
    EXPECT_TRUE(NearFigure(bearing.heelSidePressure, 6.64859));
    // An exact comparison, as the maximum must be one of the two end pressures. Here it is the
    // heel's, the resultant lying 1.3731 past the middle.
    EXPECT_EQ(bearing.maxBearingPressure, bearing.heelSidePressure);
    // The line load runs from the heel end to the toe end, so the heel's value and point come
    // first.
    ExpectLine(bearing.pressureDistribution, hand.heel, hand.toe, {kFootingWidth, 0.0}, {0.0, 0.0});
    EXPECT_TRUE(Near(bearing.pressureDistribution.GetForceY(), kWeights)) << "the soil pushes up";

    EXPECT_TRUE(NearFigure(bearing.GetValue(CBearingPressure::VALUE_NET_VERTICAL_FORCE), 733.333));
    EXPECT_EQ(bearing.GetValue(1), 0.0);
    // Friction: 0.35 x 733.333 at the middle of the base, toward the heel.
    ExpectForce(m_forces.friction.force, 0.35 * kWeights, 0.0, 59.0, 0.0);
}

TEST_F(BearingPressureTest, UniformSurchargeBearsOnTheHeelAndCountsByItsOwnFactor)
{
    AddUniformSurcharge();
    // 100 psf over the 60 in heel: 41.667 down at x 88; Ka q 120 = 27.778 toward the toe at y 60.
    const double V = 100.0 / 144.0 * 60.0;
    // Ka = 1/3 over the 120 in heel plane. Being uniform, this push acts at mid-height, y = 60,
    // and not at a third of the height as the backfill's does.
    const double H = 100.0 / 144.0 / 3.0 * 120.0;
    const CBearingPressure& bearing = Calculate();
    EXPECT_TRUE(NearFigure(bearing.sumVertForces, -775.0));
    // The push adds 1666.67 and the weight takes off 3666.67, giving -46273.61. Over 775 that is r
    // = 59.7079, slightly nearer the toe than without the surcharge.
    const double moment = kWeightMoment + kBackfillMoment + H * 60.0 - V * 88.0;
    EXPECT_TRUE(Near(bearing.sumMoments, moment));
    EXPECT_TRUE(NearFigure(bearing.resultantOffset, 59.7079));
    const TTrapezoid hand = ByHand(kWeights + V, moment / -(kWeights + V), kFootingWidth);
    EXPECT_TRUE(Near(bearing.toeSidePressure, hand.toe));
    EXPECT_TRUE(Near(bearing.heelSidePressure, hand.heel));
    EXPECT_TRUE(NearFigure(bearing.toeSidePressure, 6.33139));
    EXPECT_TRUE(NearFigure(bearing.heelSidePressure, 6.80420));
    EXPECT_TRUE(NearFigure(m_forces.friction.force.forceX, 271.25));
    // This pointer singles out the surcharge's entry, which lets its weight be averaged by the
    // live factor or left out. It stays null for a kind of surcharge that is not there, so test it
    // before use.
    ASSERT_NE(bearing.uniformSurchargeContribution, nullptr);
    EXPECT_EQ(bearing.lineStripContribution, nullptr);

    const double gammaD = 1.2;
    const double gammaL = 1.6;
    const CAppliedLoadCombination combination = Combination({{LS_DEAD, gammaD}, {LS_LIVE, gammaL}});
    // The average is weighted by vertical force: (733.333 x 1.2 + 41.667 x 1.6) / 775 = 1.2215.
    // With the last argument false the surcharge drops out of both sums, which leaves the plain
    // dead factor 1.2.
    EXPECT_TRUE(Near(bearing.GetAverageVerticalLoadFactor(combination, true, true),
                     (kWeights * gammaD + V * gammaL) / (kWeights + V)));
    EXPECT_TRUE(Near(bearing.GetAverageVerticalLoadFactor(combination, true, false), gammaD));
    CAppliedLoadCombination ones;
    ones.SetAllFactorsToOne();
    EXPECT_TRUE(Near(bearing.GetAverageVerticalLoadFactor(ones, false, true), 1.0));

    // Without the surcharge for sliding, its weight bears but does not press the base.
    Edit(Criteria(), Criteria().m_UseSurchargeForSlidingAndOT, FALSE);
    // Calculated anew because the criterion has changed. The net vertical force falls back to
    // 733.333, while the bearing factor below still includes the surcharge.
    EXPECT_TRUE(Near(Calculate().GetValue(CBearingPressure::VALUE_NET_VERTICAL_FORCE), kWeights));
    // The last argument decides which average the sliding factor gets: false leaves the surcharge
    // out and gives 1.2, true makes it the same as the bearing factor.
    const A::TForceFactors factors = A::GetForceFactors(combination, m_forces, Criteria(), false);
    EXPECT_TRUE(Near(factors[A::FACTOR_BEARING], (kWeights * gammaD + V * gammaL) / (kWeights + V)));
    EXPECT_TRUE(Near(factors[A::FACTOR_BEARING_SLIDING_OT], gammaD));
    EXPECT_EQ(A::GetForceFactors(combination, m_forces, Criteria(), true)[A::FACTOR_BEARING_SLIDING_OT],
              factors[A::FACTOR_BEARING]);
}

TEST_F(BearingPressureTest, CriteriaChooseWhatBears)
{
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);
    const CBearingPressure& withPassive = Calculate();
    // Stops the test here if the option did not insert the passive pressure, since the next lines
    // read entry 1.
    ASSERT_EQ(Names().at(1), "Passive Pressure (user option)");
    // Kp = 3: 200 toward the heel at y = 16, no weight.
    EXPECT_TRUE(Near(withPassive.contributions.GetAt(1)->moment, -200.0 * 16.0));
    // The passive pressure pushes opposite to the backfill, so its moment has the sign of the
    // weights and moves the resultant toward the heel.
    EXPECT_TRUE(Near(withPassive.sumMoments, kWeightMoment + kBackfillMoment - 3200.0));
}

TEST_F(BearingPressureTest, RestrainedWallPassesLateralSoilLoadsThroughItsStem)
{
    // With the passive pressure there are six entries ahead of the stem's two reactions, which
    // puts those at indexes 6 and 7.
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    Edit(Wall(), Wall().m_StemBaseIsPinned, TRUE);
    const CBearingPressure& bearing = Calculate();
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[6], "Stem Base Shear");
    EXPECT_EQ(names[7], "Stem Base Moment");
    // The stem carries the backfill's push to the footing as base shear and moment. Leaving the
    // push in this entry too would count it twice. The passive pressure does not go through the
    // stem and stays.
    EXPECT_EQ(bearing.contributions.GetAt(0)->horzForce, 0.0) << "backfill";
    EXPECT_TRUE(Near(bearing.contributions.GetAt(1)->horzForce, 200.0)) << "passive keeps its own";
    // The backfill of a restrained wall is at rest, K0 = 1 - sin 30 deg = 0.5: 0.5 K0 gamma 108^2 =
    // 168.75 at 36 above the base. The pinned stem's prop takes sum M(B) / L = 6075 / 156; the base
    // the rest.
    const CBearingContributorForce& shear = *bearing.contributions.GetAt(6);
    // The prop takes 6075 / 156 = 38.94 and the base 129.81, negative because it pushes toward the
    // toe.
    EXPECT_TRUE(Near(shear.horzForce, -(168.75 - 6075.0 / 156.0)));
    // The shear enters the footing at its top, 12 above the bottom, and this is its lever arm
    // about the toe corner.
    EXPECT_TRUE(Near(shear.horzForceOffset, 12.0));
    EXPECT_EQ(shear.horizontalSourceStrength, LS_EARTH);
    EXPECT_EQ(shear.horizontalSourceStability, LS_EARTH);
    const CBearingContributorForce& moment = *bearing.contributions.GetAt(7);
    EXPECT_EQ(moment.moment, 0.0) << "a pinned base";
    EXPECT_EQ(moment.vertForce, 0.0);
    EXPECT_EQ(moment.verticalSourceStrength, LS_EARTH);

    // A prop below the base: the reactions are unknown and the bearing cannot pass.
    Edit(Wall(), Wall().m_SupportTopOffset, 156.0);
    CForceCalcs failed;
    failed.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
    EXPECT_TRUE(failed.bearing.distributionInvalid);
    // Infinity exceeds every finite limit, so a failed calculation cannot look like a low
    // pressure.
    EXPECT_EQ(failed.bearing.maxBearingPressure, std::numeric_limits<double>::infinity());
}

TEST_F(BearingPressureTest, ContributionSourcesFollowTheForms)
{
    // With this off, soil weight takes an earth source instead of the dead one, which makes it
    // distinguishable from the weight of the wall.
    Edit(Criteria(), Criteria().m_FactorSoilWeightAsDead, FALSE);
    AddUniformSurcharge();
    // Two different forms on purpose: the strength sources must follow the first and the stability
    // sources the second, so a mix-up between them shows.
    const CBearingPressure& bearing = Calculate(LCF_NORMAL, LCF_AASHTO);
    const CBearingContributorForce& backfill = *bearing.contributions.GetAt(0);
    EXPECT_EQ(backfill.verticalSourceStrength, LS_EARTH);
    EXPECT_EQ(backfill.horizontalSourceStrength, LS_EARTH);
    EXPECT_EQ(backfill.verticalSourceStability, LS_EARTH_VERTICAL);
    EXPECT_EQ(backfill.horizontalSourceStability, LS_EARTH_HORIZONTAL);
    const CBearingContributorForce& surcharge = *bearing.uniformSurchargeContribution;
    EXPECT_EQ(surcharge.verticalSourceStrength, LS_LIVE);
    EXPECT_EQ(surcharge.verticalSourceStability, LS_EARTH_SURCHARGE);
    // The toe soil is last only because this wall is unrestrained; a restrained one has the stem's
    // reactions after it.
    const CBearingContributorForce& soil = *bearing.contributions.GetAt(bearing.contributions.GetCount() - 1);
    EXPECT_EQ(soil.name, "Soil over toe Weight");
    EXPECT_EQ(soil.verticalSourceStrength, LS_EARTH);
    EXPECT_EQ(soil.verticalSourceStability, LS_EARTH_VERTICAL);

    // The record: with the AASHTO form both backfill entries take Earth (Horizontal).
    CAppliedLoadCombination aashto = Combination({{LS_EARTH_HORIZONTAL, 1.5}, {LS_EARTH_VERTICAL, 1.35}, {LS_DEAD, 1.25}});
    // Three different factors, so that each expected value below tells which source was used.
    aashto.SetForm(LCF_AASHTO);
    const A::TForceFactors factors = A::GetForceFactors(aashto, m_forces, Criteria(), false);
    EXPECT_EQ(factors[A::FACTOR_BACKFILL_HORIZONTAL], 1.5);
    EXPECT_EQ(factors[A::FACTOR_BACKFILL_VERTICAL], 1.5);
    EXPECT_EQ(factors[A::FACTOR_SOIL_WEIGHT], 1.35) << "soil as Earth (Vertical)";
    EXPECT_EQ(factors[A::FACTOR_WALL_WEIGHT], 1.25);
    EXPECT_EQ(factors[A::FACTOR_DEAD], 1.25);
    Edit(Criteria(), Criteria().m_FactorSoilWeightAsDead, TRUE);
    // The forces are not recalculated: the criterion is read when the factors are asked for, and
    // the soil changes from 1.35 to 1.25 on the same m_forces.
    EXPECT_EQ(A::GetForceFactors(aashto, m_forces, Criteria(), false)[A::FACTOR_SOIL_WEIGHT], 1.25);
}

TEST_F(BearingPressureTest, DistributionByWhereTheResultantFalls)
{
    const double P = 600.0;
    const double L = 120.0;
    const double inf = std::numeric_limits<double>::infinity();
    struct TCase {
        const char* name;
        double r;
        double toe;
        double heel;
        double toeEnd;
        double heelEnd;
        bool invalid;
    };
    // With P = 600 and L = 120 the middle gives 5 throughout, and either third point a peak of 10.
    // At L/4, r = 30, the pressure covers only 3r = 90 with a peak of 1200 / 90 = 13.333. On or
    // beyond an edge no length is left to bear, and both end pressures stay 0.
    const TCase cases[] = {
        {"middle: uniform P/L", L / 2.0, P / L, P / L, 0.0, L, false},
        {"L/3: triangle of length L, peak 2P/L", L / 3.0, 2.0 * P / L, 0.0, 0.0, L, false},
        {"L/4: triangle of length 3r, peak 2P/(3r)", L / 4.0, 2.0 * P / (3.0 * L / 4.0), 0.0, 0.0, 3.0 * L / 4.0, false},
        {"2L/3: heel-side triangle of length L", 2.0 * L / 3.0, 0.0, 2.0 * P / L, 0.0, L, false},
        {"at the toe edge", 0.0, 0.0, 0.0, 0.0, 0.0, true},
        {"at the heel edge", L, 0.0, 0.0, 0.0, 0.0, true},
        {"beyond the toe", -5.0, 0.0, 0.0, 0.0, 0.0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBearingPressure bearing;
        // FormDistribution works from these two members, so both must be set, and agree, before
        // the call.
        bearing.bearingResultant.Set(0.0, P, {c.r, 0.0}, nullptr);
        bearing.resultantOffset = c.r;
        bearing.FormDistribution(L);
        EXPECT_EQ(bearing.distributionInvalid, c.invalid);
        EXPECT_TRUE(Near(bearing.toeSidePressure, c.toe));
        EXPECT_TRUE(Near(bearing.heelSidePressure, c.heel));
        if (c.invalid) {
            EXPECT_EQ(bearing.maxBearingPressure, inf);
            continue;
        }
        EXPECT_EQ(bearing.maxBearingPressure, std::max(c.toe, c.heel));
        ExpectLine(bearing.pressureDistribution, c.heel, c.toe, {c.heelEnd, 0.0}, {c.toeEnd, 0.0});
        EXPECT_TRUE(Near(bearing.pressureDistribution.GetForceY(), P));
        // The pressure's centroid must lie under the resultant. For L/4, the triangle from 0 to 90
        // with its peak at the toe has it at 90 / 3 = 30.
        EXPECT_TRUE(Near(bearing.pressureDistribution.resultant.location.x, c.r));
    }

    struct TBad {
        const char* name;
        double P;
        double L;
    };
    // For the downward pull the resultant is at mid-width, so its sign alone makes the
    // distribution invalid.
    for (const TBad& c : {TBad{"no footing", P, 0.0}, TBad{"a reaction pulling down", -P, L}}) {
        SCOPED_TRACE(c.name);
        CBearingPressure bearing;
        bearing.bearingResultant.Set(0.0, c.P, {L / 2.0, 0.0}, nullptr);
        bearing.resultantOffset = L / 2.0;
        bearing.FormDistribution(c.L);
        EXPECT_TRUE(bearing.distributionInvalid);
        EXPECT_EQ(bearing.maxBearingPressure, inf);
    }
}

TEST_F(BearingPressureTest, ContributorMomentAboutTheToeCorner)
{
    const CBearingContributorForce contributor("Load", LS_DEAD, LS_DEAD, LS_DEAD, LS_DEAD, 1000.0, 200.0, 3.0, 2.0);
    // An upward force to the right of the corner counts positive and a push toward the heel above
    // it negative: 1000 x 3 - 200 x 2 = 2600.
    EXPECT_EQ(contributor.moment, 2600.0);
    const CBearingContributorForce none;
    EXPECT_EQ(none.moment, 0.0);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.horizontalSourceStability, LS_DEAD);
}

TEST_F(BearingPressureTest, EachCombinationBearsItsOwnFactoredResultant)
{
    // Weights by gD and the backfill's moment by gH: r = (49829.17 gD - 5555.56 gH) / (733.333 gD).
    struct TCase {
        double gD;
        double gH;
        double r;
    };
    // One calculation serves all the combinations, since the factors are applied to the stored
    // contributions afterwards.
    const CBearingPressure& bearing = Calculate();
    // For 1.2 and 1.6: (59795.0 - 8888.9) / 880 = 57.8479. With no earth load gD cancels out,
    // leaving 49829.17 / 733.333 = 67.9489, and unit factors give back the unfactored 60.3731.
    for (const TCase& c : {TCase{1.2, 1.6, 57.847854}, TCase{0.9, 1.6, 54.480850}, TCase{1.4, 0.0, 67.948864},
                           TCase{1.0, 1.0, 60.373106}}) {
        SCOPED_TRACE(c.gD);
        const CAppliedLoadCombination combination = Combination({{LS_DEAD, c.gD}, {LS_EARTH, c.gH}});
        const TBearingDistribution d = bearing.GetFactoredDistribution(combination, false, kFootingWidth);
        const TTrapezoid hand = ByHand(kWeights * c.gD, c.r, kFootingWidth);
        ASSERT_FALSE(d.invalid);
        EXPECT_TRUE(Near(d.verticalForce, kWeights * c.gD));
        EXPECT_TRUE(NearFigure(d.resultantOffset, c.r));
        EXPECT_TRUE(Near(d.eccentricity, d.resultantOffset - 59.0));
        EXPECT_TRUE(Near(d.toeSidePressure, hand.toe));
        EXPECT_TRUE(Near(d.heelSidePressure, hand.heel));
        EXPECT_EQ(d.maxPressure, std::max(d.toeSidePressure, d.heelSidePressure));
    }
    // Without the dead load (the soil weighs as dead) nothing bears.
    const TBearingDistribution none = bearing.GetFactoredDistribution(Combination({{LS_EARTH, 1.0}}), true, kFootingWidth);
    EXPECT_TRUE(none.invalid) << "nothing bears";
    EXPECT_EQ(none.maxPressure, std::numeric_limits<double>::infinity());
}

TEST_F(BearingPressureTest, ThePassivePressureThatResistsCountsAtMostAsAPermanentLoadInStrength)
{
    // The toe's passive pressure (200 lb at y = 16) resists: in strength it counts 0.9 at most, so
    // 1.2D + 1.6H: r = (59795.0 - 8888.89 + 0.9 x 3200) / 880 = 61.1206, q at the toe 6.6535;
    // in stability by its own factor, r = (44273.61 + 3200) / 733.333 = 64.7367.
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);
    // The cap matters because the passive pressure relieves the toe. Counted by the full 1.6 it
    // would put r at 63.67 and lower the toe pressure from 6.65 to about 5.69.
    const CBearingPressure& withPassive = Calculate();
    const CAppliedLoadCombination factored = Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}});
    const TBearingDistribution strength = withPassive.GetFactoredDistribution(factored, false, kFootingWidth);
    EXPECT_TRUE(NearFigure(strength.resultantOffset, 61.120581));
    EXPECT_NEAR(strength.toeSidePressure, 6.6535, 0.00005);
    // Here the flag is true, for stability: the 0.9 limit does not apply and the passive pressure
    // keeps its whole earth factor.
    const TBearingDistribution stability =
        withPassive.GetFactoredDistribution(Combination({{LS_DEAD, 1.0}, {LS_EARTH, 1.0}}), true, kFootingWidth);
    EXPECT_TRUE(NearFigure(stability.resultantOffset, 64.736742));
}

TEST_F(BearingPressureTest, UnitFactorsGiveTheUnfactoredDistributionAlsoWithTheStemsReactions)
{
    // A restrained wall on a fixed base bears the stem's base moment, which no force of the list makes.
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    const CBearingPressure& bearing = Calculate();
    // Guards the premise of the test: were the base moment zero, the comparison below would pass
    // without covering it.
    ASSERT_NE(bearing.contributions.GetAt(bearing.contributions.GetCount() - 1)->moment, 0.0);
    CAppliedLoadCombination all;
    all.SetAllFactorsToOne();
    const TBearingDistribution d = bearing.GetFactoredDistribution(all, true, kFootingWidth);
    ASSERT_FALSE(d.invalid);
    EXPECT_TRUE(Near(d.resultantOffset, bearing.resultantOffset));
    EXPECT_TRUE(Near(d.toeSidePressure, bearing.toeSidePressure));
    EXPECT_TRUE(Near(d.heelSidePressure, bearing.heelSidePressure));
    // The base shear and moment count by the earth factor, as the stem's load that makes them.
    const TBearingDistribution half =
        bearing.GetFactoredDistribution(Combination({{LS_DEAD, 1.0}, {LS_EARTH, 0.5}}), true, kFootingWidth);
    const int count = bearing.contributions.GetCount();
    const double moment =
        bearing.contributions.GetAt(count - 2)->moment + bearing.contributions.GetAt(count - 1)->moment;
    // Half the earth factor removes half of both reactions' moments. The divisor stays the same
    // because neither reaction has a vertical force, and the backfill's own entry adds no
    // horizontal push.
    EXPECT_TRUE(Near(half.resultantOffset, (bearing.sumMoments - 0.5 * moment) / bearing.sumVertForces));
}

TEST_F(BearingPressureTest, RestrainedStemsReactionsCountByTheEarthFactor)
{
    // Fixed base, prop at the stem top (a = 156), earth w = k (108 - y) with k = K0 gamma, the
    // restrained wall's backfill at rest (K0 = 1 - sin 30 deg = 0.5):
    // prop R = k (12 x 108^4 + 108^5 / 5) / (2 a^3) = 17.4203, base shear 168.75 - R = 151.3297 at
    // y = 12, base moment 6075 - 156 R = 3357.426; both by gH:
    // r = (49829.17 gD - (12 x 151.3297 + 3357.426) gH) / (733.333 gD). The program's prop comes
    // from numeric deflections (0.04 % high here, so r up to 0.003 high), hence the tolerances.
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    const CBearingPressure& bearing = Calculate();
    struct TCase {
        double gD;
        double gH;
        double r;
    };
    // For 1.2 and 1.6 the reactions make 12 x 151.33 + 3357.43 = 5173.38, so r = (59795.0 -
    // 8277.4) / 880 = 58.5427. With gH = 0 the prop has no influence, and r is the same 67.9489 as
    // for the unrestrained wall.
    for (const TCase& c : {TCase{1.2, 1.6, 58.542715}, TCase{0.9, 1.6, 55.407332}, TCase{1.4, 0.0, 67.948864},
                           TCase{1.0, 1.0, 60.894252}}) {
        SCOPED_TRACE(c.gD);
        const TBearingDistribution d = bearing.GetFactoredDistribution(
            Combination({{LS_DEAD, c.gD}, {LS_EARTH, c.gH}}), false, kFootingWidth);
        ASSERT_FALSE(d.invalid);
        EXPECT_NEAR(d.resultantOffset, c.r, 0.003);
        // Uses the hand value of r, not the calculated one, so the pressures are an independent
        // check. At gD = 1.2 an end pressure changes by 6 x 880 / 118^2 = 0.379 per inch of r, so
        // 0.001 allows about 0.0026 in r.
        const TTrapezoid hand = ByHand(kWeights * c.gD, c.r, kFootingWidth);
        EXPECT_NEAR(d.toeSidePressure, hand.toe, 0.001);
        EXPECT_NEAR(d.heelSidePressure, hand.heel, 0.001);
    }
}
