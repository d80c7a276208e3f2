#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/stem/StemMomentCapacityShare.h"
#include "analysis/stem/StemMomentResults.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/properties/PropertyItem2.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/criteria/BuildingCode.h"
#include "model/wall/StemPiece.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr double kGammaH = 1.6;
// ACI 318-14 22.2, 22.3 by hand: a = 0.05·60000/(0.85·3000) = 1.1765, φMn = 0.9·0.05·60000·
// (7.5625 - 1.1765/2) = 18830.5 lb·in/in, εt = 0.0134 so φ = 0.9.
constexpr double kPhiMn = 18830.5;
// The backfill on the default cantilever: Ka·γ = (1/3)(100/1728) lb/in³ over its lower 108 in.
constexpr double kKaGamma = 100.0 / 1728.0 / 3.0;

double FactoredMoment(double height)
{
    const double depth = std::max(0.0, 108.0 - height);
    return -kGammaH * kKaGamma * depth * depth * depth / 6.0;
}

class StemMomentResultsTest : public StemWallTest {
protected:
    // The strength and masonry combinations are the same: 1.6H.
    CStemMomentResults& Calculate()
    {
        m_forceCalcs.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
        CAppliedLoadCombination combination;
        combination.SetFactor(LS_EARTH, kGammaH);
        m_forces.Calculate(Wall(), Criteria(), m_forceCalcs, combination);
        m_developments.Calculate(Wall(), Criteria());
        m_results.Calculate(Wall(), Criteria(), m_developments, &m_forces, &m_forces);
        return m_results;
    }

    CForceCalcs m_forceCalcs;
    CStemForces m_forces;
    CStemDevLengthCalcs m_developments;
    CStemMomentResults m_results;
};

} // namespace

TEST_F(StemMomentResultsTest, DefaultCantileverGovernsAtItsBaseWithTheFullCapacity)
{
    const CStemMomentResults& results = Calculate();
    const CStemMomentCapacityCalcs& capacity = results.GetCapacity();
    ASSERT_TRUE(capacity.IsCalculable());
    // Hooked into the heel: fully developed at the base; 28.755 in below the top the straight
    // top end starts to lose its development.
    for (const double height : {0.0, 50.0, 108.0, 127.0})
        EXPECT_NEAR(capacity.GetMomentCapacityAt(false, height), kPhiMn, 0.05) << height;
    EXPECT_LT(capacity.GetMomentCapacityAt(false, 150.0), kPhiMn - 1000.0);
    EXPECT_EQ(capacity.GetMomentCapacityAt(false, -0.01), 0.0);
    EXPECT_EQ(capacity.GetMomentCapacityAt(false, 156.01), 0.0);

    // No positive-bending points on a cantilever; negative ones where the moment is negative.
    const CStemMomentCheckPointMgr& checks = results.GetCheckPoints();
    EXPECT_TRUE(checks.GetPoints(true).empty());
    ASSERT_FALSE(checks.GetPoints(false).empty());
    double largestRatio = 0.0;
    for (const std::unique_ptr<CStemCheckPoint>& point : checks.GetPoints(false)) {
        EXPECT_LT(point->height, 108.0);
        EXPECT_NEAR(point->demand, -FactoredMoment(point->height), 0.01 * -FactoredMoment(point->height) + 1.0);
        largestRatio = std::max(largestRatio, -FactoredMoment(point->height) / kPhiMn);
    }
    // 4050 γH at the base: 0.215 γH, 0.344 at 1.6H.
    EXPECT_NEAR(-FactoredMoment(0.0), 4050.0 * kGammaH, 1e-6);
    const double demand = results.GetValue(CStemMomentResults::VALUE_GOVERNING_DEMAND);
    const double governingCapacity = results.GetValue(CStemMomentResults::VALUE_GOVERNING_CAPACITY);
    EXPECT_NEAR(governingCapacity, kPhiMn, 0.05);
    EXPECT_NEAR(demand / governingCapacity, largestRatio, 0.002);
    EXPECT_NEAR(demand / governingCapacity, 0.344, 0.001);

    EXPECT_NEAR(results.GetValue(CStemMomentResults::VALUE_BASE_NEGATIVE_MOMENT), 4050.0 * kGammaH, 10.0);
    EXPECT_NEAR(results.GetValue(CStemMomentResults::VALUE_BASE_NEGATIVE_CAPACITY), kPhiMn, 0.05);
    EXPECT_EQ(results.GetPositiveBaseMoment(), 0.0);
    EXPECT_EQ(results.GetValue(CStemMomentResults::VALUE_GOVERNING_YIELD_287), DBL_MAX) << "no such check here";
    EXPECT_EQ(results.GetValue(6), 0.0);
}

TEST_F(StemMomentResultsTest, TitlesNameTheHeightAndOnlyTheSideThatCanOccur)
{
    const CStemMomentResults& results = Calculate();
    const CDisplayGroupedEquationCollection& checks = results.GetCheckPoints().GetDisplayCollection();
    ASSERT_GT(checks.GetGroupCount(), 0);
    EXPECT_EQ(checks.GetGroup(0)->GetTitle(), CString("Check (ACI 318-14 11.5.1.1b)    @ 0 ft from base"));
    const CDisplayGroupedEquationCollection& capacity = results.GetCapacity().GetDisplayCollection();
    ASSERT_GT(capacity.GetGroupCount(), 0);
    // A single curtain shows negative bending only, without a side text.
    EXPECT_EQ(capacity.GetGroup(0)->GetTitle(),
              CString("Capacity (ACI 318-14 11.5.2.2, \xBB" "22.3, \xBB" "22.2)") + "    @ 0 ft from base");
    EXPECT_EQ(results.GetDisplayCollection().GetGroupCount(), checks.GetGroupCount() + capacity.GetGroupCount());
}

TEST_F(StemMomentResultsTest, DemandsThatCannotBeComparedAreServedAsTheLargestDouble)
{
    // The stem forces failed.
    m_developments.Calculate(Wall(), Criteria());
    CStemForces failed;
    m_results.Calculate(Wall(), Criteria(), m_developments, &failed, &failed);
    EXPECT_EQ(m_results.GetValue(CStemMomentResults::VALUE_GOVERNING_DEMAND), DBL_MAX);

    // A masonry top section while allowable-stress masonry design is off: no masonry code.
    EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    const int sections = static_cast<int>(Wall().m_StemSections.GetCount());
    ASSERT_GE(sections, 2);
    Wall().m_StemSections[sections - 1]->m_Type = STEM_MASONRY;
    Wall().InvalidateCachedValues();
    Edit(Criteria(), Criteria().m_UseAsdForMasonry, FALSE);
    ASSERT_EQ(Criteria().GetMasonryCode(), MASONRY_CODE_NONE);
    Calculate();
    EXPECT_FALSE(m_results.GetCapacity().IsCalculable());
    EXPECT_EQ(m_results.GetValue(CStemMomentResults::VALUE_GOVERNING_DEMAND), DBL_MAX);
}

TEST_F(StemMomentResultsTest, TheMomentPlotHasTwoCurvesAndTheCapacityPlotThree)
{
    CStemMomentResults& results = Calculate();
    TPlotPointArray points;
    CPlotPointProvider& plain = results.GetMomentPlot();
    EXPECT_EQ(plain.IsPlotAvailable(), 2);
    plain.GetPlotPoints(points, 0);
    EXPECT_GT(points.GetSize(), 0);
    plain.GetPlotPoints(points, 2);
    EXPECT_EQ(points.GetSize(), 0);
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    plain.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_NEAR(xMin, -4050.0 * kGammaH, 10.0);
    EXPECT_EQ(xMax, 0.0);

    CPlotPointProvider& withCapacity = results.GetMomentAndCapacityPlot();
    EXPECT_EQ(withCapacity.IsPlotAvailable(), 3);
    withCapacity.GetPlotPoints(points, 0);
    ASSERT_GT(points.GetSize(), 0);
    EXPECT_NEAR(points[0].x, -kPhiMn, 0.05);
    EXPECT_EQ(points[0].y, 0.0);
    withCapacity.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_NEAR(xMin, -kPhiMn, 0.05);
    EXPECT_EQ(yMax, 156.0);
}

TEST_F(StemMomentResultsTest, AnEditOfItsPageLeavesEveryValueReadingZero)
{
    CStemMomentResults& results = Calculate();
    CPropertyItem2* dummy = results.GetPropertyPage()->GetFieldItem(0);
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->GetLabel(), "Dummy");
    ASSERT_GT(results.GetValue(CStemMomentResults::VALUE_GOVERNING_DEMAND), 0.0);
    dummy->Toggle();
    for (int id = 0; id < CStemMomentResults::VALUE_COUNT; ++id)
        EXPECT_EQ(results.GetValue(id), 0.0) << id;

    // The flag is the registry default it keeps.
    const CString key = "Software\\ZvTest\\StemMoment";
    results.SaveDefaultsTo(HKEY_CURRENT_USER, key);
    CStemMomentResults loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(loaded.GetPropertyPage()->GetFieldItem(0)->GetValueText(), "Yes");
}

TEST_F(StemMomentResultsTest, TheCheckPointPlotOutlinesTheCapacitiesWhereTheStemWasChecked)
{
    // The default cantilever is checked at its base only, on its negative side: minus the
    // full capacity there.
    const CStemMomentResults& results = Calculate();
    const CPlotPointProvider& plot = results.GetCheckPointPlot();
    EXPECT_EQ(plot.IsPlotAvailable(), 1);
    TPlotPointArray points;
    plot.GetPlotPoints(points, 0);
    ASSERT_EQ(points.GetSize(), 1);
    EXPECT_NEAR(points[0].x, -kPhiMn, 0.05);
    EXPECT_EQ(points[0].y, 0.0);
    double xMin = 1.0, xMax = 1.0, yMin = 1.0, yMax = 1.0;
    plot.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_NEAR(xMin, -kPhiMn, 0.05);
    EXPECT_EQ(xMax, 0.0);
    EXPECT_EQ(yMin, 0.0);
    EXPECT_EQ(yMax, 0.0);
    CString title, xTitle, yTitle;
    plot.GetPlotTitles(title, xTitle, yTitle);
    EXPECT_EQ(title, CString("Moment Checks"));
    plot.GetPlotPoints(points, 1);
    EXPECT_EQ(points.GetSize(), 0) << "one curve";

    // Restrained at its top the stem bends both ways: the curve runs up through the positive
    // side's points and back down through the negative side's.
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    Calculate();
    const TStemCheckPoints& positive = results.GetCheckPoints().GetPoints(true);
    const TStemCheckPoints& negative = results.GetCheckPoints().GetPoints(false);
    ASSERT_FALSE(positive.empty());
    ASSERT_FALSE(negative.empty());
    plot.GetPlotPoints(points, 0);
    ASSERT_EQ(points.GetSize(), static_cast<int>(positive.size() + negative.size()));
    const int up = static_cast<int>(positive.size());
    for (int i = 0; i < points.GetSize(); ++i) {
        const CStemCheckPoint& point = i < up ? *positive[i] : *negative[negative.size() - 1 - (i - up)];
        EXPECT_EQ(points[i].x, i < up ? point.capacity : -point.capacity) << i;
        EXPECT_EQ(points[i].y, point.height) << i;
        if (i > 0 && i != up) {
            EXPECT_TRUE(i < up ? points[i].y > points[i - 1].y : points[i].y < points[i - 1].y) << i;
        }
    }
    plot.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_GT(xMax, 0.0);
    EXPECT_LT(xMin, 0.0);
}

// The capacities depend on a combination only through the stem's axial forces: results whose
// forces bear the same ones share one calculation, and any other axial force gets its own.
TEST_F(StemMomentResultsTest, ResultsShareTheirCapacitiesOnlyUnderTheSameAxialForces)
{
    m_forceCalcs.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
    m_developments.Calculate(Wall(), Criteria());
    CAppliedLoadCombination factored;
    factored.SetFactor(LS_EARTH, kGammaH);
    CAppliedLoadCombination service;
    service.SetFactor(LS_EARTH, 1.0);
    CStemForces factoredForces;
    CStemForces serviceForces;
    CStemForces loadedForces;
    factoredForces.Calculate(Wall(), Criteria(), m_forceCalcs, factored);
    serviceForces.Calculate(Wall(), Criteria(), m_forceCalcs, service);
    loadedForces.Calculate(Wall(), Criteria(), m_forceCalcs, factored);
    CArray<TResultPt, const TResultPt&>& stations = loadedForces.stemDiagram.results;
    ASSERT_GT(stations.GetSize(), 1);
    TResultPt top = stations[stations.GetSize() - 1];
    top.axial = -1000.0;
    stations.SetAt(stations.GetSize() - 1, top);

    CStemMomentCapacityShare share;
    CStemMomentResults first;
    CStemMomentResults second;
    CStemMomentResults loaded;
    first.Calculate(Wall(), Criteria(), m_developments, &factoredForces, &factoredForces, &share);
    second.Calculate(Wall(), Criteria(), m_developments, &serviceForces, &serviceForces, &share);
    loaded.Calculate(Wall(), Criteria(), m_developments, &loadedForces, &loadedForces, &share);

    ASSERT_GT(first.GetCapacity().GetPointCount(), 0);
    EXPECT_EQ(&second.GetCapacity().GetPoint(0), &first.GetCapacity().GetPoint(0));
    EXPECT_NE(&loaded.GetCapacity().GetPoint(0), &first.GetCapacity().GetPoint(0));
    // Each still weighs its own demand: 1.6H and 1.0H at the base against the full capacity.
    for (const auto& [results, gammaH] :
         {std::pair<const CStemMomentResults*, double>{&first, kGammaH}, {&second, 1.0}}) {
        EXPECT_NEAR(results->GetValue(CStemMomentResults::VALUE_GOVERNING_CAPACITY), kPhiMn, 0.05) << gammaH;
        EXPECT_NEAR(results->GetValue(CStemMomentResults::VALUE_BASE_NEGATIVE_MOMENT),
                    -FactoredMoment(0.0) / kGammaH * gammaH, 0.05)
            << gammaH;
    }
}
