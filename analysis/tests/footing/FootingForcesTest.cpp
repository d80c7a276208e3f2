#include "analysis/footing/FootingForces.h"
#include "analysis/results/ForceCalcs.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/footing/FootingHand.h"
#include "framework/properties/PropertyItem2.h"
#include "loadcombos/AppliedLoadCombination.h"

#include <cmath>

namespace {

class FootingForcesTest : public DefaultProjectTest {
protected:
    void CalculateForces() { m_forces.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL); }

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

constexpr TFootingFactors kFootingFactors[] = {{1.2, 1.6}, {0.9, 1.6}, {1.4, 0.0}};

TEST_F(FootingForcesTest, DefaultToeMatchesTheStaticsOfItsCantilever)
{
    EXPECT_NEAR(hand::kToeBearing, 285.950, 0.0005);
    EXPECT_NEAR(hand::kToeBearingX, 24.237, 0.0005);
    EXPECT_NEAR(hand::kToeMoment, 3195.02, 0.005);
    CalculateForces();
    for (const TFootingFactors& f : kFootingFactors) {
        SCOPED_TRACE(f.gammaD);
        CToeForces toe;
        toe.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, f.gammaD}, {LS_EARTH, f.gammaH}}));
        ASSERT_EQ(toe.unfactoredForces.GetCount(), 3) << "bearing, self weight, soil";
        EXPECT_NEAR(toe.unfactoredForces.GetAt(0)->GetForceY(), hand::kToeBearing, 1e-3);
        EXPECT_EQ(toe.unfactoredForces.GetAt(1)->name, "Self-wt");
        EXPECT_NEAR(toe.unfactoredForces.GetAt(1)->GetForceY(), -50.0, 1e-9);
        EXPECT_EQ(toe.unfactoredForces.GetAt(2)->name, "Soil");
        EXPECT_NEAR(toe.unfactoredForces.GetAt(2)->GetForceY(), -100.0, 1e-9);
        EXPECT_NEAR(toe.bearingFactor, f.gammaD, 1e-12) << "every bearing contribution is dead load";

        EXPECT_NEAR(toe.GetValue(CToeForces::VALUE_MOMENT), hand::kToeMoment * f.gammaD, 0.01);
        EXPECT_NEAR(toe.GetValue(CToeForces::VALUE_SUM_FY), hand::kToeSumFy * f.gammaD, 0.001);
        // The nearest station to d from the face, 48 / 99 apart.
        const double spacing = 48.0 / 99.0;
        const double shear = toe.GetValue(CToeForces::VALUE_SHEAR);
        EXPECT_GE(shear, hand::ToeShearAt(hand::kToeShearSection - spacing / 2.0) * f.gammaD - 1e-6);
        EXPECT_LE(shear, hand::ToeShearAt(hand::kToeShearSection + spacing / 2.0) * f.gammaD + 1e-6);
        EXPECT_NEAR(hand::ToeShearAt(hand::kToeShearSection), 110.09, 0.005);

        ASSERT_EQ(toe.factoredForces.GetCount(), 5);
        EXPECT_EQ(toe.factoredForces.GetAt(3)->tag, CFootingForces::TAG_SHEAR_REACTION);
        EXPECT_EQ(toe.factoredForces.GetAt(4)->tag, CFootingForces::TAG_MOMENT_REACTION);
        ExpectInEquilibriumAbout(toe, {48.0, 6.0});
        EXPECT_EQ(toe.GetValue(3), 0.0);
    }
}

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
        EXPECT_FALSE(heel.heelMomentNonNegative);
        ExpectInEquilibriumAbout(heel, {58.0, 6.0});
    }
}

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
        if (c.loads == 0) {
            EXPECT_EQ(toe.GetValue(CToeForces::VALUE_MOMENT), 0.0);
            EXPECT_EQ(toe.GetValue(CToeForces::VALUE_SHEAR), 0.0);
            EXPECT_EQ(toe.bearingFactor, 1.0);
        }
        ExpectInEquilibriumAbout(toe, {c.toeLength, 6.0});
        CHeelForces heel;
        heel.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
        EXPECT_EQ(heel.unfactoredForces.GetCount(), 2) << "the toe's settings leave the heel alone";
    }
}

TEST_F(FootingForcesTest, NoHeelCarriesNothingEvenUnderASurcharge)
{
    Edit(Wall(), Wall().m_HeelLength, 0.0);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    CalculateForces();
    CHeelForces heel;
    heel.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.2}, {LS_LIVE, 1.6}, {LS_EARTH, 1.6}}));
    EXPECT_EQ(heel.unfactoredForces.GetCount(), 0);
    for (int id : {0, 1, 2})
        EXPECT_EQ(heel.GetValue(id), 0.0) << id;
    EXPECT_TRUE(heel.heelMomentNonNegative);
}

TEST_F(FootingForcesTest, AnEditOfTheirPageLeavesTheValuesReadingZero)
{
    CalculateForces();
    CToeForces toe;
    toe.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
    ASSERT_GT(toe.GetValue(CToeForces::VALUE_MOMENT), 0.0);
    CPropertyItem2* dummy = toe.GetPropertyPage()->GetFieldItem(0);
    EXPECT_EQ(dummy->GetLabel(), "Dummy");
    dummy->Toggle();
    for (int id : {0, 1, 2})
        EXPECT_EQ(toe.GetValue(id), 0.0) << id;
}

TEST_F(FootingForcesTest, BearingThatMissesTheToeLeavesItsFactorAtOne)
{
    CalculateForces();
    // A triangle under the heel end only, from x = 80 to the heel end.
    m_forces.bearing.pressureDistribution.Set(10.0, 0.0, {118.0, 0.0}, {80.0, 0.0}, 0.0, nullptr);
    CToeForces toe;
    toe.Calculate(Inputs(), m_forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
    EXPECT_EQ(toe.unfactoredForces.GetCount(), 2);
    EXPECT_EQ(toe.bearingFactor, 1.0);
    // Self weight and soil only: 150 lb at 24 in from C.
    EXPECT_NEAR(toe.GetValue(CToeForces::VALUE_MOMENT), 1.2 * 150.0 * 24.0, 1e-9);
    EXPECT_NEAR(toe.GetValue(CToeForces::VALUE_SUM_FY), -1.2 * 150.0, 1e-9);
}

} // namespace
