#include "analysis/forces/ForceCalcs.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "model/tests/wall/WallFixtures.h"

#include <cmath>

namespace {

constexpr double kConcrete = 150.0 / 1728.0;
constexpr double kSoil = 100.0 / 1728.0;

class WeightAndAxialForcesTest : public DefaultProjectTest {};

const CPointForce2D& Weight(const CWeightForces& weights, int i)
{
    return *static_cast<const CPointForce2D*>(weights.weights.GetAt(i));
}

} // namespace

TEST_F(WeightAndAxialForcesTest, DefaultWallAndSoilWeighTheirAreasAtTheirCentroids)
{
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    const CWallWeights& wall = forces.wallWeights;
    ASSERT_EQ(wall.weights.GetCount(), 2);
    EXPECT_EQ(Weight(wall, 0).name, "Footing Weight");
    ExpectForce(Weight(wall, 0), 0.0, -118.0 * 12.0 * kConcrete, 59.0, 6.0);
    EXPECT_TRUE(NearFigure(Weight(wall, 0).forceY, -122.917));
    EXPECT_EQ(Weight(wall, 1).name, "Stem Weight");
    ExpectForce(Weight(wall, 1), 0.0, -10.0 * 156.0 * kConcrete, 53.0, 90.0);
    EXPECT_TRUE(NearFigure(Weight(wall, 1).forceY, -135.417));
    EXPECT_EQ(Weight(wall, 1).quantity, GetTzqQuantityManager()->GetQuantity(TQ_WALL_WEIGHT_RESULTANT));
    EXPECT_EQ(wall.polygons.GetCount(), 2);

    const CSoilWeights& soil = forces.soilWeights;
    ASSERT_EQ(soil.weights.GetCount(), 2);
    EXPECT_EQ(Weight(soil, 0).name, "Backfill Weight");
    ExpectForce(Weight(soil, 0), 0.0, -375.0, 88.0, 66.0);
    EXPECT_EQ(Weight(soil, 1).name, "Soil over toe Weight");
    ExpectForce(Weight(soil, 1), 0.0, -48.0 * 36.0 * kSoil, 24.0, 30.0);
    EXPECT_TRUE(Near(Weight(soil, 1).forceY, -100.0));
    // Centroids in the middle: uniform over the regions' bases, on the footing top.
    ASSERT_EQ(soil.distributedWeights.GetCount(), 2);
    const auto& backfill = *static_cast<const CLineForce2D*>(soil.distributedWeights.GetAt(0));
    ExpectLine(backfill, 6.25, 6.25, {58.0, 12.0}, {118.0, 12.0});
    const auto& toe = *static_cast<const CLineForce2D*>(soil.distributedWeights.GetAt(1));
    ExpectLine(toe, 100.0 / 48.0, 100.0 / 48.0, {0.0, 12.0}, {48.0, 12.0});
    EXPECT_TRUE(NearFigure(toe.startIntensity, 2.08333));
}

TEST_F(WeightAndAxialForcesTest, WallSectionsAreWeighedInTheWallsOrder)
{
    MakeSectionStem(Wall(), 16.0, 12.0, 8.0);
    CWallWeights weights;
    weights.Calculate(Wall());
    ASSERT_EQ(weights.weights.GetCount(), 4);
    EXPECT_EQ(Weight(weights, 0).name, "Footing Weight");
    for (int i = 1; i <= 3; ++i) {
        CString name;
        name.Format("Stem section %d Weight", i);
        EXPECT_EQ(Weight(weights, i).name, name);
    }
    // The middle section: 12 x 40 from 52 to 92 on the toe-side face x = 48.
    ExpectForce(Weight(weights, 2), 0.0, -12.0 * 40.0 * kConcrete, 54.0, 72.0);
}

TEST_F(WeightAndAxialForcesTest, NeglectedCoulombBackfillLeavesOnlyTheSoilOverTheToe)
{
    Edit(Criteria(), Criteria().m_NeglectBackfillWtForCoulomb, TRUE);
    CSoilWeights weights;
    weights.Calculate(LoadSet(), Criteria());
    EXPECT_EQ(weights.weights.GetCount(), 2) << "Rankine: the option does nothing";

    Edit(LoadSet(), LoadSet().m_BackfillAnalysisType, BACKFILL_COULOMB_ACTIVE);
    weights.Calculate(LoadSet(), Criteria());
    ASSERT_EQ(weights.weights.GetCount(), 1);
    EXPECT_EQ(Weight(weights, 0).name, "Soil over toe Weight");
}

TEST_F(WeightAndAxialForcesTest, SlopedBackfillWedgeSpreadsAsATriangle)
{
    // A 1:3 slope adds the wedge 58..118 rising 20: centroid at 98, two thirds along, outside
    // the middle third: a triangle of 3 x 20 = 60 from the heel end, peak 2W/60.
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    CSoilWeights weights;
    weights.Calculate(LoadSet(), Criteria());
    ASSERT_EQ(weights.weights.GetCount(), 3);
    const double wedge = 60.0 * 20.0 / 2.0 * kSoil;
    ExpectForce(Weight(weights, 1), 0.0, -wedge, 98.0, 120.0 + 20.0 / 3.0);
    const auto& triangle = *static_cast<const CLineForce2D*>(weights.distributedWeights.GetAt(1));
    ExpectLine(triangle, 0.0, 2.0 * wedge / 60.0, {58.0, 12.0}, {118.0, 12.0});
}

TEST_F(WeightAndAxialForcesTest, ZeroAreaSoilOverTheToeWeighsNothingWithoutInfiniteIntensity)
{
    Edit(Wall(), Wall().m_BurialDepth, 12.0);
    CSoilWeights weights;
    weights.Calculate(LoadSet(), Criteria());
    ASSERT_EQ(weights.weights.GetCount(), 2);
    EXPECT_EQ(Weight(weights, 1).forceY, 0.0);
    for (int i = 0; i < weights.distributedWeights.GetCount(); ++i) {
        const auto& load = *static_cast<const CLineForce2D*>(weights.distributedWeights.GetAt(i));
        EXPECT_TRUE(std::isfinite(load.startIntensity) && std::isfinite(load.endIntensity));
    }
}

TEST_F(WeightAndAxialForcesTest, RegionsShowAsFourPointsEachAndARecalculationStartsAfresh)
{
    CWallWeights weights;
    weights.Calculate(Wall());
    weights.Calculate(Wall());
    EXPECT_EQ(weights.weights.GetCount(), 2) << "nothing of the first calculation remains";

    weights.polygons.RemoveAll();
    auto* triangle = new CPolygon2D;
    for (const CPoint2D& vertex : {CPoint2D(0, 0), CPoint2D(4, 0), CPoint2D(0, 3)})
        triangle->AddVertex(vertex, FALSE);
    auto* quadrilateral = new CPolygon2D;
    for (const CPoint2D& vertex : {CPoint2D(10, 0), CPoint2D(12, 0), CPoint2D(12, 2), CPoint2D(10, 2)})
        quadrilateral->AddVertex(vertex, FALSE);
    weights.polygons.Add(triangle);
    weights.polygons.Add(quadrilateral);
    TArrayRealPoints points;
    int perOutline = 0;
    ASSERT_TRUE(weights.GetOutlines(CWeightForces::ENTITY_REGIONS, points, perOutline));
    EXPECT_EQ(perOutline, 4);
    ASSERT_EQ(points.GetSize(), 8);
    EXPECT_EQ(points[3].x, 0.0);
    EXPECT_EQ(points[3].y, 3.0) << "the triangle's third vertex again";
    EXPECT_EQ(points[7].x, 10.0);
    EXPECT_EQ(points[7].y, 2.0);
    EXPECT_FALSE(weights.GetOutlines(CWeightForces::ENTITY_REGIONS + 1, points, perOutline));
    EXPECT_EQ(weights.GetEntityKind(CWeightForces::ENTITY_REGIONS), CGraphicsEntityProvider::kindNone);
}

TEST_F(WeightAndAxialForcesTest, AxialLoadsSitAtTheStemTopMovedTowardTheToe)
{
    Edit(LoadSet(), LoadSet().m_HasAxialLoad, TRUE);
    Edit(LoadSet(), LoadSet().m_AxialDeadLoad, 1000.0);
    Edit(LoadSet(), LoadSet().m_AxialLiveLoad, 500.0);
    CAxialStemForce axial;
    axial.Calculate(LoadSet());
    ExpectForce(axial.deadLoad, 0.0, -1000.0, 53.0, 168.0);
    ExpectForce(axial.liveLoad, 0.0, -500.0, 53.0, 168.0);
    ASSERT_EQ(axial.loads.GetCount(), 2);
    EXPECT_EQ(axial.loads.GetAt(0), &axial.deadLoad);
    ASSERT_EQ(axial.labels.GetCount(), 1);
    const auto& label = *static_cast<const CPointForce2D*>(axial.labels.GetAt(0));
    // 1000 and 500 lb per inch of wall are 12 and 6 kips per foot.
    EXPECT_EQ(label.GetLabelText(), "DL=12 k/ft, LL=6 k/ft");

    Edit(LoadSet(), LoadSet().m_AxialEccentricity, 3.0);
    axial.Calculate(LoadSet());
    ExpectForce(axial.deadLoad, 0.0, -1000.0, 50.0, 168.0);
    ExpectForce(*static_cast<const CPointForce2D*>(axial.labels.GetAt(0)), 0.0, -1.0, 50.0, 168.0);
    EXPECT_EQ(static_cast<const CPointForce2D*>(axial.labels.GetAt(0))->GetLabelText(),
              "DL=12 k/ft, LL=6 k/ft  (e=3 in)");
    EXPECT_EQ(axial.loads.GetCount(), 2) << "rebuilt, not added to";
    EXPECT_EQ(axial.eccentricity, 3.0);
}

TEST_F(WeightAndAxialForcesTest, WithoutAxialLoadTheListsStayEmpty)
{
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    EXPECT_EQ(forces.axial.loads.GetCount(), 0);
    EXPECT_EQ(forces.axial.labels.GetCount(), 0);
    EXPECT_TRUE(forces.axial.deadLoad.IsZero());
}
