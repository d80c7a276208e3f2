/*
 * Checks the stem's shear results against numbers worked by hand: capacities, governing demand,
 * equation titles, plots and the lookup between capacity points. The fixture's Calculate runs the
 * chain from loads to factored forces to shear results, and the tests then read the results object
 * it fills. One test skips that chain and passes forces that were never calculated; the lookup
 * test needs no wall at all. The expected values rest on the default stem, 156 in high with d =
 * 7.5625 in, so a change to the default project moves them.
 */
#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/stem/CapacityLookup.h"
#include "analysis/stem/StemShearResults.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "framework/concrete/ConcMember.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/properties/PropertyItem2.h"
#include "loadcombos/AppliedLoadCombination.h"

#include <cfloat>
#include <cmath>

namespace {

// ACI 318-14 22.5.5.1: φVc = 0.75·2·√3000·7.5625 = 621.3 lb/in.
const double kPhiVc = 0.75 * 2.0 * std::sqrt(3000.0) * kDefaultD;

class StemShearResultsTest : public StemWallTest {
protected:
    // Each step reads what the one before it filled, so the order is fixed: load calculations,
    // forces factored by the combination, then the shear checks. Only the earth factor is set
    // here. The returned reference is to the fixture's own member, so a second call in the same
    // test overwrites what the first one gave.
    CStemShearResults& Calculate(double gammaH)
    {
        m_forceCalcs.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
        CAppliedLoadCombination combination;
        combination.SetFactor(LS_EARTH, gammaH);
        m_forces.Calculate(Wall(), Criteria(), m_forceCalcs, combination);
        m_results.Calculate(Wall(), Wall().CreateStemConcreteMember().get(), Criteria(), &m_forces, &m_forces);
        return m_results;
    }

    CForceCalcs m_forceCalcs;
    CStemForces m_forces;
    CStemShearResults m_results;
};

} // namespace

TEST_F(StemShearResultsTest, ASingleConcreteStemHasTwoCapacityPointsAndGovernsAtItsBase)
{
    const CStemShearResults& results = Calculate(1.6);
    const CStemShearCapacityCalcs& capacity = results.GetCapacity();
    ASSERT_EQ(capacity.GetPointCount(), 2);
    // With one thickness and one curtain the capacity is constant, so a point at the base and one
    // at the top describe it fully.
    EXPECT_EQ(capacity.GetPoint(0).height, 0.0);
    EXPECT_EQ(capacity.GetPoint(1).height, 156.0);
    for (const double height : {0.0, 60.0, 156.0})
        EXPECT_NEAR(capacity.GetCapacityAt(true, height), kPhiVc, 0.05) << height;
    // Half an inch above the 156 in top the capacity is zero; the last value is not carried past
    // the end.
    EXPECT_EQ(capacity.GetCapacityAt(true, 156.5), 0.0);

    // The backfill's shear at the base: 1.6 · Ka·γ·108²/2 = 1.6 · 112.5 lb/in.
    EXPECT_NEAR(results.GetValue(CStemShearResults::VALUE_GOVERNING_DEMAND), 1.6 * 112.5, 2.0);
    EXPECT_NEAR(results.GetValue(CStemShearResults::VALUE_GOVERNING_CAPACITY), kPhiVc, 0.05);
    EXPECT_TRUE(results.GetCheckPoints().GetPoints(false).empty());

    // A single curtain: one capacity group a point, without a side text; no negative shear, so
    // the check titles carry none either.
    const CDisplayGroupedEquationCollection& shown = capacity.GetDisplayCollection();
    ASSERT_EQ(shown.GetGroupCount(), 2);
    EXPECT_EQ(shown.GetGroup(0)->GetTitle(),
              CString("Shear Capacity (ACI 318-14 11.5.5.1, 22.5.1.1, 22.5.5.1) @ 0 ft from base"));
    const CDisplayGroupedEquationCollection& checks = results.GetCheckPoints().GetDisplayCollection();
    // An assertion rather than an expectation, because the next line dereferences group 0.
    ASSERT_GT(checks.GetGroupCount(), 0);
    EXPECT_EQ(checks.GetGroup(0)->GetTitle(), CString("Shear Check (ACI 318-14 11.5.1.1c) @ 0 ft from base"));
}

TEST_F(StemShearResultsTest, FailedForcesGiveADemandThatCannotBeCompared)
{
    // Forces on which Calculate was never run stand for a failed calculation. The demand becomes
    // DBL_MAX, which no finite capacity can reach, so it cannot pass as a small demand.
    CStemForces failed;
    m_results.Calculate(Wall(), Wall().CreateStemConcreteMember().get(), Criteria(), &failed, &failed);
    EXPECT_EQ(m_results.GetValue(CStemShearResults::VALUE_GOVERNING_DEMAND), DBL_MAX);
}

TEST(CapacityLookupTest, ACapacityIsNeverTakenFromAcrossASectionChange)
{
    // A stronger lower piece (1000) meets a weaker upper piece (600) at 50; the top has 400.
    const std::vector<TCapacityAt> points = {{0.0, 1000.0}, {50.0, 1000.0}, {50.0, 600.0}, {100.0, 400.0}};
    // Between two points the lookup is linear: 75 lies halfway from 50 to 100, so the result is
    // halfway from 600 to 400, which is 500. Height 50 occurs twice and takes the upper piece's
    // 600, while 49.99 still has the full 1000 of the lower one. Outside 0 to 100 the capacity is
    // zero.
    struct Case {
        double height;
        double capacity;
    };
    const Case cases[] = {
        {25.0, 1000.0}, {49.99, 1000.0}, {50.0, 600.0}, {50.01, 600.0 - 200.0 * 0.01 / 50.0},
        {75.0, 500.0},  {100.0, 400.0},  {-0.01, 0.0},  {100.01, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LookUpCapacity(points, c.height), c.capacity, 1e-9) << c.height;
    // An empty list has no range to be inside of, so it answers zero as well.
    EXPECT_EQ(LookUpCapacity({}, 10.0), 0.0);
}

TEST_F(StemShearResultsTest, AnEditOfItsPageLeavesBothValuesReadingZero)
{
    CStemShearResults& results = Calculate(1.6);
    // Without this the zeros expected after the edit would prove nothing, since the values could
    // have been zero all along.
    ASSERT_GT(results.GetValue(CStemShearResults::VALUE_GOVERNING_CAPACITY), 0.0);
    CPropertyItem2* dummy = results.GetPropertyPage()->GetFieldItem(0);
    EXPECT_EQ(dummy->GetLabel(), "Dummy");
    // Toggling the field is the edit; no recalculation follows, so both values must have been
    // reset by the edit itself.
    dummy->Toggle();
    EXPECT_EQ(results.GetValue(CStemShearResults::VALUE_GOVERNING_CAPACITY), 0.0);
    EXPECT_EQ(results.GetValue(CStemShearResults::VALUE_GOVERNING_DEMAND), 0.0);
}

// The curves themselves are the moment plot's, tested there.
TEST_F(StemShearResultsTest, TheShearPlotStartsFromZeroAndTheOutlineRisesOnThePositiveSide)
{
    CStemShearResults& results = Calculate(1.6);
    // From zero to the base shear 1.6·112.5; nothing below zero on a cantilever.
    double xMin = -1.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    // The starting values of xMin, xMax and yMax differ from the expected ones, so an extent left
    // unwritten fails the test.
    results.GetShearPlot().GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, 0.0);
    EXPECT_NEAR(xMax, 1.6 * 112.5, 2.0);
    EXPECT_EQ(yMax, 156.0);

    // The outline: positive capacity up the stem, then negative capacity back down.
    CPlotPointProvider& withCapacity = results.GetShearAndCapacityPlot();
    EXPECT_EQ(withCapacity.IsPlotAvailable(), 3);
    TPlotPointArray points;
    withCapacity.GetPlotPoints(points, 0);
    ASSERT_EQ(points.GetSize(), 4);
    // With a capacity of 621.3 lb/in the path runs from (621.3, 0) up to (621.3, 156), across to
    // (-621.3, 156) and down to (-621.3, 0).
    const CPlotPoint2D outline[] = {{kPhiVc, 0.0}, {kPhiVc, 156.0}, {-kPhiVc, 156.0}, {-kPhiVc, 0.0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].x, outline[i].x, 0.05) << i;
        EXPECT_EQ(points[i].y, outline[i].y) << i;
    }
    // The base shear of about 180 lb/in lies well inside the capacity of 621.3, so the outline
    // alone sets the width on both sides.
    withCapacity.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_NEAR(xMin, -kPhiVc, 0.05);
    EXPECT_NEAR(xMax, kPhiVc, 0.05);
    CString title, xTitle, yTitle;
    withCapacity.GetPlotTitles(title, xTitle, yTitle);
    EXPECT_EQ(title, "Shear");
    EXPECT_EQ(yTitle, "Offset");
}

TEST_F(StemShearResultsTest, TheCheckPointPlotShowsThePositiveSideUpward)
{
    const CStemShearResults& results = Calculate(1.6);
    const CPlotPointProvider& plot = results.GetCheckPointPlot();
    TPlotPointArray points;
    plot.GetPlotPoints(points, 0);
    const TStemCheckPoints& positive = results.GetCheckPoints().GetPoints(true);
    ASSERT_EQ(points.GetSize(), static_cast<int>(positive.size()));
    ASSERT_GT(points.GetSize(), 0);
    // The backfill's shear is positive: points from the base up, each at +phi Vc.
    EXPECT_EQ(points[0].y, 0.0);
    // Heights must rise strictly, so two check points at the same height would fail here too.
    for (int i = 0; i < points.GetSize(); ++i) {
        EXPECT_NEAR(points[i].x, kPhiVc, 0.05) << i;
        if (i > 0) {
            EXPECT_GT(points[i].y, points[i - 1].y) << i;
        }
    }
    double xMin = 1.0, xMax = 1.0, yMin = 1.0, yMax = 1.0;
    plot.GetPlotExtents(xMin, xMax, yMin, yMax);
    // Every point sits near 621.3, yet the axis must still begin at zero rather than at the
    // smallest x.
    EXPECT_EQ(xMin, 0.0);
    EXPECT_NEAR(xMax, kPhiVc, 0.05);
    CString title, xTitle, yTitle;
    plot.GetPlotTitles(title, xTitle, yTitle);
    EXPECT_EQ(title, CString("Shear Checks"));
    EXPECT_EQ(yTitle, CString("Offset"));
}
