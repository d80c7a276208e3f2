#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "loadcombos/AppliedLoadCombination.h"

#include <cmath>

namespace {

// The default stem: 156 high on a 12 in footing, its centre line at x = 48 + 10/2. The
// backfill presses it over the lower 108 in from 0 to Ka gamma 108 = 2.08333 psi (Ka = 1/3),
// 112.5 lb/in at 36 in above the base.
constexpr double kStemHeight = 156.0;
constexpr double kBackfillHeight = 108.0;
constexpr double kBaseIntensity = 100.0 / 1728.0 * kBackfillHeight / 3.0;
constexpr double kBackfillForce = 112.5;
// 100 stations from end to end.
constexpr double kStationSpacing = kStemHeight / 99.0;

// The cantilever's moment under the backfill: w0 (108 - h)^3 / (6 x 108), backfill face in tension.
double BackfillMoment(double height)
{
    const double depth = std::max(0.0, kBackfillHeight - height);
    return -kBaseIntensity * depth * depth * depth / (6.0 * kBackfillHeight);
}

class StemForcesTest : public DefaultProjectTest {
protected:
    CStemForces& Calculate(const CAppliedLoadCombination& combination)
    {
        m_calculated = CalculateInto(m_stem, combination);
        return m_stem;
    }
    bool CalculateInto(CStemForces& stem, const CAppliedLoadCombination& combination)
    {
        m_forces.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
        return stem.Calculate(Wall(), Criteria(), m_forces, combination);
    }
    void Restrain(BOOL pinned, double topOffset)
    {
        Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
        Edit(Wall(), Wall().m_StemBaseIsPinned, pinned);
        Edit(Wall(), Wall().m_SupportTopOffset, topOffset);
    }
    // A manual load of w over the whole stem, factored as Wind.
    void LoadWholeStem(double w)
    {
        Edit(LoadSet(), LoadSet().m_HasLateralPressure, TRUE);
        Edit(LoadSet(), LoadSet().m_LateralPressure, w);
        Edit(LoadSet(), LoadSet().m_LateralBottomBound, kStemHeight);
    }

    CForceCalcs m_forces;
    CStemForces m_stem;
    bool m_calculated = false;
};

} // namespace

TEST_F(StemForcesTest, CantileverCarriesTheFactoredBackfillToItsBase)
{
    const double gammaH = 1.6;
    const CStemForces& stem = Calculate(Combination({{LS_EARTH, gammaH}, {LS_DEAD, 0.9}}));
    ASSERT_TRUE(m_calculated);
    EXPECT_TRUE(stem.IsCalculated());
    EXPECT_EQ(stem.appliedStemLoads.GetCount(), 1) << "the dry stem layer only";
    EXPECT_EQ(stem.supportReaction, 0.0);
    ExpectForce(stem.baseShearReaction, kBackfillForce * gammaH, 0.0, 53.0, 12.0);
    // The couple -sum M(B): (12 - 48)(-112.5) = +4050 per unit factor.
    EXPECT_NEAR(stem.baseMomentReaction.magnitude, -4050.0 * gammaH, 1e-6);
    EXPECT_NEAR(stem.GetMomentAt(0.0), -4050.0 * gammaH, 1e-3);
    EXPECT_NEAR(stem.minMoment, -4050.0 * gammaH, 1e-3);
    EXPECT_EQ(stem.maxMoment, 0.0);
    // The nearest station's moment: compared at that station's height.
    for (double height : {20.0, 54.0, 90.0, 130.0}) {
        const double station = stem.stemDiagram.GetResultAt(12.0 + height).position - 12.0;
        EXPECT_LE(std::fabs(station - height), kStationSpacing / 2.0);
        EXPECT_NEAR(stem.GetMomentAt(height), gammaH * BackfillMoment(station), 1e-3) << height;
    }
    // The shear sums the loads below: the base reaction toward +x.
    EXPECT_NEAR(stem.GetShearAt(0.0), kBackfillForce * gammaH, 1e-3);
    EXPECT_EQ(stem.stemDiagram.plotOffset, -12.0);

    double moment = 0.0;
    double height = -1.0;
    ASSERT_TRUE(stem.GetExtremeMomentInRange(false, 0.0, kStemHeight, &moment, &height));
    EXPECT_NEAR(moment, 4050.0 * gammaH, 1e-3);
    EXPECT_NEAR(height, 0.0, 1e-4);
    ASSERT_TRUE(stem.GetExtremeMomentInRange(true, 0.0, kStemHeight, &moment, &height));
    EXPECT_EQ(moment, 0.0) << "no positive moment anywhere";

    ASSERT_TRUE(stem.FindHeightForMoment(-506.25 * gammaH, &height));
    EXPECT_NEAR(height, 54.0, kStationSpacing);
    EXPECT_FALSE(stem.FindHeightForMoment(-5000.0 * gammaH, &height)) << "beyond the least moment";
    EXPECT_FALSE(stem.FindHeightForMoment(1.0, &height)) << "beyond the largest moment";
}

TEST_F(StemForcesTest, RangeLookupsFollowTheirRules)
{
    const CStemForces& stem = Calculate(Combination({{LS_EARTH, 1.0}}));
    double value = 0.0;
    double height = 0.0;
    struct TCase {
        double from;
        double to;
        bool answers;
    };
    for (const TCase& c : {TCase{-1.0, 10.0, false}, TCase{20.0, 10.0, false}, TCase{0.0, 0.0, true}}) {
        EXPECT_EQ(stem.GetExtremeMomentInRange(false, c.from, c.to, &value, &height), c.answers) << c.from << " " << c.to;
        EXPECT_EQ(stem.GetExtremeShearInRange(false, c.from, c.to, &value, &height), c.answers) << c.from << " " << c.to;
    }
    // Narrower than the spacing: the station nearest the middle, reported at the middle.
    ASSERT_TRUE(stem.GetExtremeMomentInRange(false, 40.0, 40.1, &value, &height));
    EXPECT_NEAR(height, 40.05, 1e-9);
    const double station = stem.stemDiagram.GetResultAt(12.0 + 40.05).position - 12.0;
    EXPECT_LE(std::fabs(station - 40.05), kStationSpacing / 2.0);
    EXPECT_NEAR(value, -BackfillMoment(station), 1e-3);
    ASSERT_TRUE(stem.GetExtremeShearInRange(false, 40.0, 40.1, &value, &height));
    EXPECT_EQ(value, 0.0) << "no negative shear";
    ASSERT_TRUE(stem.GetExtremeShearInRange(true, 40.0, 40.1, &value, &height));
    EXPECT_NEAR(value, kBaseIntensity * std::pow(kBackfillHeight - station, 2) / (2 * kBackfillHeight), 1e-3);
}

TEST_F(StemForcesTest, AxialLoadsBendByTheirEccentricityAndFactorsDropWhatTheyZero)
{
    Edit(LoadSet(), LoadSet().m_HasAxialLoad, TRUE);
    Edit(LoadSet(), LoadSet().m_AxialDeadLoad, 1000.0);
    Edit(LoadSet(), LoadSet().m_AxialLiveLoad, 500.0);
    Edit(LoadSet(), LoadSet().m_AxialEccentricity, 3.0);
    // Toward the toe of the centre line, the load turns the stem counter-clockwise: P e.
    const CStemForces& both = Calculate(Combination({{LS_DEAD, 1.2}, {LS_LIVE, 1.6}}));
    ASSERT_EQ(both.appliedStemLoads.GetCount(), 2) << "no backfill without an Earth factor";
    EXPECT_NEAR(both.appliedStemLoads.GetAt(0)->GetMomentAbout({0, 0}), 1.2 * 3000.0, 1e-9);
    EXPECT_NEAR(both.appliedStemLoads.GetAt(1)->GetMomentAbout({0, 0}), 1.6 * 1500.0, 1e-9);
    EXPECT_NEAR(both.baseMomentReaction.magnitude, -(3600.0 + 2400.0), 1e-9);

    const CStemForces& deadOnly = Calculate(Combination({{LS_DEAD, 1.4}}));
    ASSERT_EQ(deadOnly.appliedStemLoads.GetCount(), 1) << "the live load is dropped";
    EXPECT_NEAR(deadOnly.appliedStemLoads.GetAt(0)->GetMomentAbout({0, 0}), 1.4 * 3000.0, 1e-9);
    EXPECT_EQ(deadOnly.stemForces.GetCount(), 3) << "a second calculation starts from empty lists";
}

TEST_F(StemForcesTest, PropOnTheStemTopTakesItsShareOfAUniformLoad)
{
    const double w = 0.5;
    const double L = kStemHeight;
    LoadWholeStem(w);
    const CAppliedLoadCombination wind = Combination({{LS_WIND, 1.0}});

    Restrain(FALSE, 0.0);
    const CStemForces& fixed = Calculate(wind);
    ASSERT_TRUE(m_calculated);
    // Propped cantilever: R = 3wL/8, base moment wL^2/8.
    EXPECT_NEAR(fixed.supportReaction, 3.0 * w * L / 8.0, 0.005 * 3.0 * w * L / 8.0);
    ExpectForce(fixed.lateralSupportReaction, fixed.supportReaction, 0.0, 48.0, 12.0 + L);
    EXPECT_NEAR(fixed.baseShearReaction.forceX, w * L - fixed.supportReaction, 1e-9);
    EXPECT_NEAR(std::fabs(fixed.baseMomentReaction.magnitude), w * L * L / 8.0, 0.015 * w * L * L / 8.0);
    // The cantilever diagram is its deflection's moment: -wL^2/2 at the base.
    EXPECT_NEAR(fixed.GetMoment(0.0), -w * L * L / 2.0, 1e-3 * w * L * L);

    Restrain(TRUE, 0.0);
    const CStemForces& pinned = Calculate(wind);
    ASSERT_TRUE(m_calculated);
    EXPECT_NEAR(pinned.supportReaction, w * L / 2.0, 1e-9);
    EXPECT_EQ(pinned.baseMomentReaction.magnitude, 0.0);
    EXPECT_NEAR(pinned.GetMomentAt(L / 2.0), w * L * L / 8.0, 0.01 * w * L * L / 8.0) << "simply supported";
}

TEST_F(StemForcesTest, DefaultBackfillAgainstAProppedStem)
{
    // R = -delta(loads) / delta(unit), constant EI: R = 3/L^3 int_0^108 w(t) (t^2 L/2 - t^3/6) dt
    // with w(t) = 6.25 K (1 - t/108), which is 34.84 K; pinned, R = sum M(B) / L = 77.88 K. The
    // restrained wall's backfill is at rest: K0 = 1 - sin 30 deg = 0.5, sum M(B) = 0.5 K0 gamma
    // 108^2 x 36 = 6075.
    const double K = 0.5;
    const CAppliedLoadCombination earth = Combination({{LS_EARTH, 1.0}});
    Restrain(FALSE, 0.0);
    EXPECT_NEAR(Calculate(earth).supportReaction, 34.84 * K, 0.005 * 34.84 * K);
    Restrain(TRUE, 0.0);
    EXPECT_NEAR(Calculate(earth).supportReaction, 77.88 * K, 0.001 * 77.88 * K);
    EXPECT_NEAR(m_stem.supportReaction, 6075.0 / kStemHeight, 1e-9);
}

TEST_F(StemForcesTest, SupportAtOrBelowTheStemBaseFails)
{
    struct TCase {
        BOOL pinned;
        double offset;
    };
    const CAppliedLoadCombination earth = Combination({{LS_EARTH, 1.0}});
    for (const TCase& c : {TCase{FALSE, kStemHeight + 10.0}, TCase{TRUE, kStemHeight + 10.0}, TCase{TRUE, kStemHeight},
                           TCase{FALSE, kStemHeight}}) {
        SCOPED_TRACE(testing::Message() << "pinned " << c.pinned << " offset " << c.offset);
        Restrain(c.pinned, c.offset);
        CStemForces stem;
        EXPECT_FALSE(CalculateInto(stem, earth));
        EXPECT_FALSE(stem.IsCalculated());
        EXPECT_EQ(stem.GetMomentAt(0.0), 0.0);
        EXPECT_EQ(stem.GetShearAt(0.0), 0.0);
        EXPECT_TRUE(std::isfinite(stem.supportReaction));
        double height = 0.0;
        EXPECT_FALSE(stem.FindHeightForMoment(-1.0, &height));
    }
}

namespace {

void ExpectSameDiagram(const CLineElementInternalForceCalculator& actual,
                       const CLineElementInternalForceCalculator& expected)
{
    ASSERT_EQ(actual.GetResultCount(), expected.GetResultCount());
    for (int i = 0; i < actual.GetResultCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual.GetResultPoint(i)->position, expected.GetResultPoint(i)->position);
        EXPECT_EQ(actual.GetResultPoint(i)->moment, expected.GetResultPoint(i)->moment);
        EXPECT_EQ(actual.GetResultPoint(i)->shear, expected.GetResultPoint(i)->shear);
        EXPECT_EQ(actual.GetResultPoint(i)->axial, expected.GetResultPoint(i)->axial);
    }
    EXPECT_EQ(actual.plotOffset, expected.plotOffset);
    EXPECT_EQ(actual.IsVertical(), expected.IsVertical());
}

} // namespace

TEST_F(StemForcesTest, CalculatingAsAnotherGivesWhatCalculatingGives)
{
    // A stem calculated before under other loads, so that a stale value would show.
    const CAppliedLoadCombination earlier = Combination({{LS_WIND, 1.0}});
    const CAppliedLoadCombination combination = Combination({{LS_EARTH, 1.6}, {LS_DEAD, 0.9}, {LS_WIND, 1.0}});
    LoadWholeStem(0.25);
    for (const BOOL restrained : {FALSE, TRUE}) {
        SCOPED_TRACE(restrained);
        if (restrained)
            Restrain(FALSE, 12.0);
        CStemForces copy;
        CStemForces fresh;
        ASSERT_TRUE(CalculateInto(copy, earlier));
        ASSERT_TRUE(CalculateInto(fresh, earlier));
        ASSERT_TRUE(CalculateInto(m_stem, combination));
        ASSERT_TRUE(copy.CalculateAs(m_stem, Wall(), Criteria(), m_forces, combination));
        ASSERT_TRUE(fresh.Calculate(Wall(), Criteria(), m_forces, combination));

        EXPECT_TRUE(copy.IsCalculated());
        ExpectSameDiagram(copy.stemDiagram, fresh.stemDiagram);
        ExpectSameDiagram(copy.cantileverDiagram, fresh.cantileverDiagram);
        EXPECT_EQ(copy.stemForces.GetCount(), fresh.stemForces.GetCount());
        EXPECT_EQ(copy.appliedStemLoads.GetCount(), fresh.appliedStemLoads.GetCount());
        const CPoint2D base(53.0, 12.0);
        EXPECT_EQ(copy.stemForces.SumMomentAbout(base), fresh.stemForces.SumMomentAbout(base));
        EXPECT_EQ(copy.stemForces.SumForceX(), fresh.stemForces.SumForceX());
        EXPECT_EQ(copy.baseShearReaction.forceX, fresh.baseShearReaction.forceX);
        EXPECT_EQ(copy.baseMomentReaction.magnitude, fresh.baseMomentReaction.magnitude);
        EXPECT_EQ(copy.lateralSupportReaction.forceX, fresh.lateralSupportReaction.forceX);
        EXPECT_EQ(copy.supportReaction, fresh.supportReaction);
        EXPECT_EQ(copy.stemBaseElevation, fresh.stemBaseElevation);
        EXPECT_EQ(copy.hasLateralSupport, fresh.hasLateralSupport);
        EXPECT_EQ(copy.maxMoment, fresh.maxMoment);
        EXPECT_EQ(copy.minMoment, fresh.minMoment);
        EXPECT_EQ(copy.maxShear, fresh.maxShear);
        EXPECT_EQ(copy.minShear, fresh.minShear);
        EXPECT_EQ(copy.GetMoment(30.0), fresh.GetMoment(30.0));
    }
}

TEST(StemForcesBetweenStations, ReadTheChordBetweenTheStationsAroundAHeight)
{
    // A linear diagram by hand: M(y) = 600 - 6y and V = 6 at stations every inch over a 100 in
    // stem on a 12 in footing.
    CStemForces stem;
    stem.stemBaseElevation = 12.0;
    for (int i = 0; i <= 100; ++i)
        stem.stemDiagram.results.Add({12.0 + i, 600.0 - 6.0 * i, 6.0 + i, 0.0});
    struct TCase {
        double height;
        double moment;
        double shear;
    };
    const TCase cases[] = {
        {37.5, 375.0, 43.5},  // the nearest station alone: 378.0
        {37.0, 378.0, 43.0},  // on a station
        {0.25, 598.5, 6.25},
        {-3.0, 600.0, 6.0},   // below the first station: the first
        {104.0, 0.0, 106.0},  // above the last: the last
    };
    for (const TCase& c : cases) {
        EXPECT_DOUBLE_EQ(stem.GetMomentBetweenStations(c.height), c.moment) << c.height;
        EXPECT_DOUBLE_EQ(stem.GetShearBetweenStations(c.height), c.shear) << c.height;
    }
    EXPECT_EQ(stem.GetMomentAt(37.5), 378.0) << "the first of the equally near stations";
    EXPECT_EQ(CStemForces().GetMomentBetweenStations(10.0), 0.0) << "no diagram";
}
