/*
 * Compares the factored forces on the toe and the heel with hand calculations per inch of wall.
 * The wall's forces are calculated first, then a toe or heel takes them with the inputs and one
 * load combination and builds its unfactored loads, its factored loads and the shear and moment
 * reactions at the stem face. Bearing comes from the combination's own factored resultant, not
 * from scaling the unfactored pressure. The later tests cover a resultant outside the footing, a
 * missing toe or heel, surcharge, and bearing that does not reach the toe. Lengths are in inches,
 * with x measured from the toe end.
 */
#include "analysis/footing/FootingForces.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/footing/FootingHand.h"
#include "framework/properties/PropertyItem2.h"
#include "loadcombos/AppliedLoadCombination.h"

#include <cfloat>
#include <cmath>
#include <memory>

namespace {

class FootingForcesTest : public DefaultProjectTest {
protected:
    // m_forces keeps the result of the last call, so a test makes its edits of the wall, criteria
    // or loads first and then calls this, again after any further edit.
    void CalculateForces() { m_forces.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL); }

    // The factored list includes the reactions at the face, so its sums must vanish. The point c
    // lies on the stem face at half the footing's thickness of 12. The moment gets the wider
    // tolerance because it multiplies forces by arms of tens of inches.
    void ExpectInEquilibriumAbout(const CFootingForces& footing, const CPoint2D& c)
    {
        EXPECT_NEAR(footing.factoredForces.SumForceY(), 0.0, 1e-9);
        EXPECT_NEAR(footing.factoredForces.SumForceX(), 0.0, 1e-9);
        EXPECT_NEAR(footing.factoredForces.SumMomentAbout(c), 0.0, 1e-7);
    }

    CForceCalcs m_forces;
};

struct TFootingFactors {
    double gammaD;
    double gammaH;
};

// The last combination has no earth load, which moves the resultant toward the heel and there
// reverses the sign of the heel moment once bearing is counted.
constexpr TFootingFactors kFootingFactors[] = {{1.2, 1.6}, {0.9, 1.6}, {1.4, 0.0}};

// The toe under the pressure of each combination's own factored resultant, by hand (FootingHand.h):
// e.g. 1.2D + 1.6H: r = (1.2 x 49829.17 - 1.6 x 5555.56) / (1.2 x 733.333) = 57.848, e = -1.152,
// q = 880 / 118 (1 + 6 x 1.152 / 118) = 7.8945 psi at the toe, 7.0207 at the heel; about the stem
// face 7.8945 x 48^2 / 2 - 0.007405 x 48^3 / 6 - 1.2 x 150 x 24 = 4638.0. Scaling the unfactored
// pressure by 1.2 instead would give 3834 (17 % low).
struct TToeByHand {
    // The hand results for one pair of factors: the resultant's distance from the toe end, the
    // pressure at that end, the moment at the stem face and the shear at distance d from it.
    TFootingFactors factors;
    double resultantX;
    double toePressure;
    double moment;
    double shearAtD;
};

// With dead load alone the factor cancels out of the resultant: 49829.17 / 733.333 = 67.949 at
// 1.4D. The last row has both factors at 1.0, so its bearing equals the unfactored one.
constexpr TToeByHand kToesByHand[] = {
    {{1.2, 1.6}, 57.848, 7.8945, 4638.00, 157.21},
    {{0.9, 1.6}, 54.481, 6.8785, 4282.48, 143.01},
    {{1.4, 0.0}, 67.949, 4.7416, 1659.11, 66.26},
    {{1.0, 1.0}, 60.373, 5.7808, 3195.02, 110.09},
};

TEST_F(FootingForcesTest, ToeBearsThePressureOfItsCombinationsFactoredResultant)
{
    // The hand helpers are themselves held against the written figures, here and at the start of
    // each case. A wrong helper then shows up as such and is not taken for an error of the toe.
    EXPECT_NEAR(hand::kToeBearing, 285.950, 0.0005);
    EXPECT_NEAR(hand::kToeBearingX, 24.237, 0.0005);
    CalculateForces();
    for (const TToeByHand& c : kToesByHand) {
        const TFootingFactors& f = c.factors;
        SCOPED_TRACE(testing::Message() << f.gammaD << "D + " << f.gammaH << "H");
        const hand::TBearing bearing = hand::Bearing(f.gammaD, f.gammaH);
        EXPECT_NEAR(bearing.resultantX, c.resultantX, 0.0005);
        EXPECT_NEAR(bearing.toePressure, c.toePressure, 0.00005);
        EXPECT_NEAR(bearing.ToeMoment(), c.moment, 0.005);
        EXPECT_NEAR(bearing.ToeShearAt(hand::kToeShearSection), c.shearAtD, 0.005);

        CToeForces toe;
        toe.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, f.gammaD}, {LS_EARTH, f.gammaH}}));
        // Asserted, because the lines below index into the list in this order: bearing, self
        // weight, soil.
        ASSERT_EQ(toe.unfactoredForces.GetCount(), 3) << "bearing, self weight, soil";
        EXPECT_NEAR(toe.unfactoredForces.GetAt(0)->GetForceY(), hand::kToeBearing, 1e-3) << "as it acts";
        EXPECT_EQ(toe.unfactoredForces.GetAt(1)->name, "Self-wt");
        EXPECT_NEAR(toe.unfactoredForces.GetAt(1)->GetForceY(), -50.0, 1e-9);
        EXPECT_EQ(toe.unfactoredForces.GetAt(2)->name, "Soil");
        EXPECT_NEAR(toe.unfactoredForces.GetAt(2)->GetForceY(), -100.0, 1e-9);
        // The area of the pressure trapezoid between the toe end and the face at x = 48. For 1.2D
        // + 1.6H the pressures 7.8945 and 7.5391 give about 370.4 lb.
        const double factoredBearing = (bearing.toePressure + bearing.PressureAt(48.0)) / 2.0 * 48.0;
        EXPECT_NEAR(toe.factoredForces.GetAt(0)->GetForceY(), factoredBearing, 1e-3);
        // The bearing factor is a result, not an input: factored over unfactored bearing on the
        // toe. That is about 370.4 / 285.95 = 1.295 for 1.2D + 1.6H, and 1 for 1.0D + 1.0H.
        EXPECT_NEAR(toe.bearingFactor, factoredBearing / hand::kToeBearing, 1e-6);

        EXPECT_NEAR(toe.GetValue(CToeForces::VALUE_MOMENT), c.moment, 0.01);
        EXPECT_NEAR(toe.GetValue(CToeForces::VALUE_SUM_FY), bearing.ToeSumFy(), 0.001);
        // The nearest station to d from the face, 48 / 99 apart.
        const double spacing = 48.0 / 99.0;
        // The shear is read at a station, which can miss the section by up to half a spacing,
        // 0.2424 in. The net upward load makes the shear grow toward the face, so the hand values
        // half a spacing to either side bound it from below and above.
        const double shear = toe.GetValue(CToeForces::VALUE_SHEAR);
        EXPECT_GE(shear, bearing.ToeShearAt(hand::kToeShearSection - spacing / 2.0) - 1e-6);
        EXPECT_LE(shear, bearing.ToeShearAt(hand::kToeShearSection + spacing / 2.0) + 1e-6);

        // The three loads keep their positions, and the two reactions follow at 3 and 4.
        ASSERT_EQ(toe.factoredForces.GetCount(), 5);
        EXPECT_EQ(toe.factoredForces.GetAt(3)->tag, CFootingForces::TAG_SHEAR_REACTION);
        EXPECT_EQ(toe.factoredForces.GetAt(4)->tag, CFootingForces::TAG_MOMENT_REACTION);
        // Found by their tags among the loads, which keep the unset tag.
        EXPECT_EQ(toe.factoredForces.FindByTag(CFootingForces::TAG_SHEAR_REACTION), toe.factoredForces.GetAt(3));
        EXPECT_EQ(toe.factoredForces.FindByTag(CFootingForces::TAG_MOMENT_REACTION), toe.factoredForces.GetAt(4));
        ExpectInEquilibriumAbout(toe, {48.0, 6.0});
        // An id that has no value reads 0.
        EXPECT_EQ(toe.GetValue(3), 0.0);
    }
}

// By default the criteria neglect the bearing under the heel, so the list starts with the concrete
// and has no pressure entry. The earth factor then has no effect, and the results scale with the
// dead load factor alone.
TEST_F(FootingForcesTest, DefaultHeelCarriesItsWeightsWithoutBearing)
{
    CalculateForces();
    for (const TFootingFactors& f : kFootingFactors) {
        SCOPED_TRACE(f.gammaD);
        CHeelForces heel;
        heel.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, f.gammaD}, {LS_EARTH, f.gammaH}}));
        ASSERT_EQ(heel.unfactoredForces.GetCount(), 2);
        EXPECT_EQ(heel.unfactoredForces.GetAt(0)->name, "Concrete self-wt");
        EXPECT_EQ(heel.unfactoredForces.GetAt(1)->name, "Soil weight");
        // 62.5 lb of footing and 375 lb of backfill (60 x 108 at 100 pcf), both at 30 in from C.
        EXPECT_NEAR(heel.GetValue(CHeelForces::VALUE_MOMENT), 13125.0 * f.gammaD, 1e-6);
        EXPECT_NEAR(heel.GetValue(CHeelForces::VALUE_SHEAR), 437.5 * f.gammaD, 1e-9);
        EXPECT_NEAR(heel.GetValue(CHeelForces::VALUE_SIGNED_MOMENT), 13125.0 * f.gammaD, 1e-6);
        // The flag runs against the sign of VALUE_SIGNED_MOMENT: it is false for the positive
        // moment of a heel bent down by its weights, and true in the next test where the pressure
        // lifts the heel.
        EXPECT_FALSE(heel.heelMomentNonNegative);
        ExpectInEquilibriumAbout(heel, {58.0, 6.0});
    }
}

TEST_F(FootingForcesTest, HeelWithBearingBearsThePressureOfItsCombinationsFactoredResultant)
{
    // By hand (FootingHand.h): the trapezoid between the stem's back (x = 58) and the heel end
    // against 1.2 x 437.5 lb at 30 in; e.g. 1.2D + 1.6H: q = 7.4650 at 58 and 7.0207 at 118, so
    // 434.57 lb up and 12903.9 about C, leaving 1.2 x 13125 - 12903.9 = 2846.1 down. At 1.4D
    // the resultant (67.949) moves heelward and the pressure lifts the heel.
    struct THeelByHand {
        TFootingFactors factors;
        double signedMoment;
        double signedShear;
    };
    // At 1.4D the weights give 1.4 x 13125 = 18375 about the face and the pressure about 20371.5
    // the other way, which leaves -1996.55.
    const THeelByHand cases[] = {
        {{1.2, 1.6}, 2846.10, 90.427},
        {{0.9, 1.6}, 3273.93, 96.061},
        {{1.4, 0.0}, -1996.55, -26.291},
    };
    // Must precede CalculateForces. With the bearing counted, the list has three loads and the
    // pressure comes first, which shifts the weights by one position.
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    CalculateForces();
    for (const THeelByHand& c : cases) {
        const TFootingFactors& f = c.factors;
        SCOPED_TRACE(testing::Message() << f.gammaD << "D + " << f.gammaH << "H");
        const hand::TBearing bearing = hand::Bearing(f.gammaD, f.gammaH);
        EXPECT_NEAR(bearing.SignedHeelMoment(), c.signedMoment, 0.005);
        EXPECT_NEAR(bearing.SignedHeelShear(), c.signedShear, 0.0005);

        CHeelForces heel;
        heel.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, f.gammaD}, {LS_EARTH, f.gammaH}}));
        ASSERT_EQ(heel.unfactoredForces.GetCount(), 3);
        EXPECT_EQ(heel.factoredForces.GetAt(0)->name, "Bearing pressure");
        // The signed value keeps the direction, while VALUE_MOMENT and VALUE_SHEAR are magnitudes.
        // Hence the absolute values in the next two comparisons.
        EXPECT_NEAR(heel.GetValue(CHeelForces::VALUE_SIGNED_MOMENT), c.signedMoment, 0.01);
        EXPECT_NEAR(heel.GetValue(CHeelForces::VALUE_MOMENT), std::fabs(c.signedMoment), 0.01);
        EXPECT_NEAR(heel.GetValue(CHeelForces::VALUE_SHEAR), std::fabs(c.signedShear), 0.001);
        EXPECT_EQ(heel.heelMomentNonNegative, c.signedMoment < 0.0);
        ExpectInEquilibriumAbout(heel, {58.0, 6.0});
    }
}

TEST_F(FootingForcesTest, FactoredLoadsThatOverturnTheWallLeaveTheBearingPartsNotCalculable)
{
    // 0.3 x 49829.17 < 3 x 5555.56 about the toe corner: the factored resultant falls outside the footing.
    CalculateForces();
    // The net moment is 14948.75 - 16666.67 = -1717.92 on a weight of 0.3 x 733.333 = 220, so the
    // resultant lies about 7.8 in beyond the toe end, where no pressure can balance it.
    const CAppliedLoadCombination overturning = Combination({{LS_DEAD, 0.3}, {LS_EARTH, 3.0}});
    CToeForces toe;
    toe.Calculate(Inputs(), m_forces, overturning);
    EXPECT_EQ(toe.GetValue(CToeForces::VALUE_MOMENT), DBL_MAX);
    EXPECT_EQ(toe.GetValue(CToeForces::VALUE_SHEAR), DBL_MAX);
    // While its bearing is neglected, the heel does not depend on the resultant and its moment can
    // still be calculated: 0.3 x 13125 = 3937.5.
    CHeelForces withoutBearing;
    withoutBearing.Calculate(Inputs(), m_forces, overturning);
    EXPECT_NEAR(withoutBearing.GetValue(CHeelForces::VALUE_MOMENT), 0.3 * 13125.0, 1e-6) << "bears nothing";

    // The same combination with the bearing counted. DBL_MAX marks the values as not calculable,
    // so they cannot be read as a small or zero demand.
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    CalculateForces();
    CHeelForces heel;
    heel.Calculate(Inputs(), m_forces, overturning);
    EXPECT_EQ(heel.GetValue(CHeelForces::VALUE_MOMENT), DBL_MAX);
    EXPECT_EQ(heel.GetValue(CHeelForces::VALUE_SHEAR), DBL_MAX);
}

// The surcharge joins as a fourth load after bearing, concrete and soil. It is taken over the full
// heel length, although the bearing that opposes it is counted too.
TEST_F(FootingForcesTest, HeelWithBearingAndSurchargeTakesTheSurchargeWhole)
{
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    CalculateForces();
    CHeelForces heel;
    heel.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.0}, {LS_LIVE, 1.6}, {LS_EARTH, 1.0}}));
    ASSERT_EQ(heel.unfactoredForces.GetCount(), 4);
    EXPECT_EQ(heel.unfactoredForces.GetAt(0)->name, "Bearing pressure");
    EXPECT_GT(heel.unfactoredForces.GetAt(0)->GetForceY(), 0.0);
    EXPECT_EQ(heel.unfactoredForces.GetAt(3)->name, "Uniform Surcharge");
    // 100 psf over the 60 in heel, factored as live load.
    EXPECT_NEAR(heel.unfactoredForces.GetAt(3)->GetForceY(), -100.0 / 144.0 * 60.0, 1e-9);
    // Unfactored 100/144 x 60 = 41.67 lb, factored 66.67 lb. Dead and earth load have the factor
    // 1.0 here, so a wrong load type would show as a missing 1.6.
    EXPECT_NEAR(heel.factoredForces.GetAt(3)->GetForceY(), -1.6 * 100.0 / 144.0 * 60.0, 1e-9);
    ExpectInEquilibriumAbout(heel, {58.0, 6.0});
}

TEST_F(FootingForcesTest, EdgeCasesOfTheToe)
{
    struct TToeEdgeCase {
        const char* what;
        double toeLength;
        BOOL neglectSoil;
        int loads;
    };
    // Each case sets both fields, so the second one restores the toe length that the first one
    // took away.
    const TToeEdgeCase cases[] = {
        {"no toe: nothing to carry", 0.0, FALSE, 0},
        {"soil neglected: bearing and self weight", 48.0, TRUE, 2},
    };
    for (const TToeEdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Edit(Wall(), Wall().m_ToeLength, c.toeLength);
        Edit(Criteria(), Criteria().m_NeglectSoilOverToe, c.neglectSoil);
        CalculateForces();
        CToeForces toe;
        toe.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
        EXPECT_EQ(toe.unfactoredForces.GetCount(), c.loads);
        // Without a toe there is no unfactored bearing to divide by, and the bearing factor stays
        // at 1.0.
        if (c.loads == 0) {
            EXPECT_EQ(toe.GetValue(CToeForces::VALUE_MOMENT), 0.0);
            EXPECT_EQ(toe.GetValue(CToeForces::VALUE_SHEAR), 0.0);
            EXPECT_EQ(toe.bearingFactor, 1.0);
        }
        // The stem face moves with the toe length, so the point for the moments is at x = 0 in the
        // first case.
        ExpectInEquilibriumAbout(toe, {c.toeLength, 6.0});
        CHeelForces heel;
        heel.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
        EXPECT_EQ(heel.unfactoredForces.GetCount(), 2) << "the toe's settings leave the heel alone";
    }
}

// Bearing, surcharge and a sloped backfill are all switched on, and each could put a load on a
// heel. With a heel length of 0 none may appear in the list.
TEST_F(FootingForcesTest, NoHeelCarriesNothingEvenUnderASurchargeAndASlope)
{
    // The thrust's vertical part on the plane of the stem's back has no heel to weigh on.
    Edit(Wall(), Wall().m_HeelLength, 0.0);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    CalculateForces();
    CHeelForces heel;
    heel.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.2}, {LS_LIVE, 1.6}, {LS_EARTH, 1.6}}));
    EXPECT_EQ(heel.unfactoredForces.GetCount(), 0);
    for (int id : {0, 1, 2})
        EXPECT_EQ(heel.GetValue(id), 0.0) << id;
    // With nothing to carry the moment is zero, and the flag is true as it is for a lifted heel.
    EXPECT_TRUE(heel.heelMomentNonNegative);
}

// Results belong to the last Calculate. An edit through the page clears them, and they read zero
// instead of showing figures from before the edit.
TEST_F(FootingForcesTest, AnEditOfTheirPageLeavesTheValuesReadingZero)
{
    CalculateForces();
    CToeForces toe;
    toe.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
    // Makes the zeros below meaningful: there was a moment to lose.
    ASSERT_GT(toe.GetValue(CToeForces::VALUE_MOMENT), 0.0);
    CPropertyItem2* dummy = toe.GetPropertyPage()->GetFieldItem(0);
    EXPECT_EQ(dummy->GetLabel(), "Dummy");
    dummy->Toggle();
    for (int id : {0, 1, 2})
        EXPECT_EQ(toe.GetValue(id), 0.0) << id;
}

// Both the unfactored and the factored pressure have to miss the toe, so the distribution and the
// contributions it comes from are replaced. This is done after CalculateForces, which would
// otherwise overwrite them.
TEST_F(FootingForcesTest, BearingThatMissesTheToeLeavesItsFactorAtOne)
{
    CalculateForces();
    // A triangle under the heel end only, as it acts and, from one 100 lb dead load at x = 100,
    // factored: from x = 118 - 3 x 18 = 64 to the heel end.
    m_forces.bearing.pressureDistribution.Set(10.0, 0.0, {118.0, 0.0}, {80.0, 0.0}, 0.0, nullptr);
    m_forces.bearing.contributions.DeleteAll();
    // The factored resultant is found from these contributions: 1.2 x 100 = 120 lb at x = 100,
    // which is 18 in from the heel end. Its triangle is 54 in long and starts at 64, beyond the
    // stem face at 48.
    m_forces.bearing.contributions.Add(
        std::make_unique<CBearingContributorForce>("Load", LS_DEAD, LS_DEAD, LS_DEAD, LS_DEAD, -100.0, 0.0, 100.0, 0.0));
    CToeForces toe;
    toe.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
    // The bearing is left out of the list altogether, not kept as a load of zero.
    EXPECT_EQ(toe.unfactoredForces.GetCount(), 2);
    // Neither pressure reaches the toe, so the quotient would be 0 over 0; the factor takes its
    // neutral value.
    EXPECT_EQ(toe.bearingFactor, 1.0);
    // Self weight and soil only: 150 lb at 24 in from C.
    EXPECT_NEAR(toe.GetValue(CToeForces::VALUE_MOMENT), 1.2 * 150.0 * 24.0, 1e-9);
    // The sum keeps its sign, negative for the 180 lb acting down, whereas the moment of 4320
    // above reads positive although the toe bends downward here.
    EXPECT_NEAR(toe.GetValue(CToeForces::VALUE_SUM_FY), -1.2 * 150.0, 1e-9);
}

} // namespace
