/*
 * Runs CForceCalcs on one default wall and checks the laid-out soil, water, toe, seismic and
 * lateral pressures against figures worked by hand. A test edits the criteria, wall or load set
 * first and calculates afterwards, because the layout is taken from those objects during the
 * calculation. A result is a line diagram that starts at its lower end, with a resultant at the
 * diagram's centroid. Lengths are in inches, x grows from the toe to the heel and y upward from
 * the footing bottom, so a push toward the toe is negative. The seismic tests replace the equation
 * groups by a stub that publishes chosen values.
 */
#include "analysis/forces/ForceCalcs.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "analysis/tests/StubEquationGroups.h"
#include "equations/common/groups/RetainingWallEquationGroupFactory.h"
#include "equations/common/retwall/RetainingWallVariables.h"
#include "model/tests/wall/WallFixtures.h"

#include <cmath>
#include <numbers>

namespace {

// Rankine, level backfill, phi 30 deg: Kp = 1/Ka = 3.
const double kKp = 1.0 / kKa;
// Pounds per cubic foot over the 1728 cubic inches in one, as the geometry is in inches: 62.4 /
// 1728 = 0.036111.
constexpr double kGammaWater = 62.4 / 1728.0;
constexpr double kGammaSaturated = 125.0 / 1728.0;

class EarthPressureForcesTest : public DefaultProjectTest {
protected:
    // Refills the fixture's own object and returns a reference to it, so a second call rewrites
    // what earlier references see. Tests that compare two settings use a separate local
    // CForceCalcs.
    CForceCalcs& Calculate()
    {
        m_forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
        return m_forces;
    }
    // The depth is measured down from the footing bottom, so 15 puts the key bottom at y = -15.
    void AddKey(double depth)
    {
        Edit(Wall(), Wall().m_HasKey, TRUE);
        Edit(Wall(), Wall().m_KeyDepth, depth);
    }
    // The water table that far above the footing top, under saturated soil of 125 pcf.
    void AddWater(double depth)
    {
        Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
        // The footing is 12 thick, so a depth of 48 puts the water level at y = 60, and 132 puts
        // it at y = 144.
        Edit(LoadSet(), LoadSet().m_WaterTableDepth, depth);
        Edit(LoadSet(), LoadSet().m_SaturatedUnitWeight, kGammaSaturated);
    }

    CForceCalcs m_forces;
};

} // namespace

TEST_F(EarthPressureForcesTest, DefaultBackfillIsRankineTriangleOnHeelPlaneAndStemFace)
{
    const CBackfillPressure& backfill = Calculate().backfill;
    // Heel plane: the backfill 120 above the footing bottom at x = 118.
    const double heelPressure = kKa * kGamma * 120.0;
    // The literal also pins kKa and kGamma: 1/3 x 100/1728 x 120 = 2.31481. Without it, a wrong
    // shared constant could shift both sides of the later checks alike.
    EXPECT_TRUE(NearFigure(heelPressure, 2.31481));
    ExpectLine(backfill.heelPlane.dry, -heelPressure, 0.0, {118.0, 0.0}, {118.0, 120.0});
    // A triangle's force acts a third of the way up, 120 / 3 = 40.
    ExpectForce(backfill.heelPlane.resultant, -heelPressure * 120.0 / 2.0, 0.0, 118.0, 40.0);
    EXPECT_TRUE(NearFigure(backfill.heelPlane.resultant.forceX, -138.889));
    ExpectForce(backfill.heelPlane.components.horizontal, -heelPressure * 60.0, 0.0, 118.0, 40.0);
    // Rankine pressure on level backfill has no vertical part, yet the zero component still
    // carries the resultant's location.
    ExpectForce(backfill.heelPlane.components.vertical, 0.0, 0.0, 118.0, 40.0);
    EXPECT_EQ(backfill.heelPlane.resultant.quantity, GetTzqQuantityManager()->GetQuantity(TQ_SOIL_PRESSURE_RESULTANT));
    // Stem face: 108 of backfill from the footing top at the stem's back face x = 58.
    const double stemPressure = kKa * kGamma * 108.0;
    ExpectLine(backfill.stem.dry, -stemPressure, 0.0, {58.0, 12.0}, {58.0, 120.0});
    // 2.08333 x 108 / 2 = 112.5, acting 108 / 3 = 36 above the footing top at y = 12.
    ExpectForce(backfill.stem.resultant, -112.5, 0.0, 58.0, 12.0 + 36.0);
    // Only the dry layers are listed.
    EXPECT_EQ(backfill.heelPlane.diagrams.GetCount(), 1);
    // The lists hold the addresses of the place's own members, hence the comparison by identity.
    // Such a pointer is good only as long as the object that owns the place.
    EXPECT_EQ(backfill.heelPlane.diagrams.GetAt(0), &backfill.heelPlane.dry);
    EXPECT_EQ(backfill.stem.resultants.GetAt(0), &backfill.stem.resultant);
}

TEST_F(EarthPressureForcesTest, DefaultPassivePressureActsTowardTheHeelOverTheBurialDepth)
{
    const CPassiveToePressure& passive = Calculate().passive;
    const double bottom = kKp * kGamma * 48.0;
    EXPECT_TRUE(NearFigure(bottom, 8.33333));
    // The sign is positive because the soil in front of the toe pushes in +x, against the active
    // pressure. The force is 8.33333 x 48 / 2 = 200, at 48 / 3 = 16.
    ExpectLine(passive.toe.diagram, bottom, 0.0, {0.0, 0.0}, {0.0, 48.0});
    ExpectForce(passive.toe.resultant, 200.0, 0.0, 0.0, 16.0);
}

TEST_F(EarthPressureForcesTest, WithKeyTheHeelPlaneReachesTheKeyBottomWhenAskedAndTheSecondObjectAlways)
{
    AddKey(15.0);
    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, TRUE);
    // The plane runs from the key bottom to the surface: 15 + 120 = 135.
    const double pressure = kKa * kGamma * 135.0;
    const double resultant = -pressure * 135.0 / 2.0;
    EXPECT_TRUE(NearFigure(pressure, 2.60417));
    EXPECT_TRUE(NearFigure(resultant, -175.781));
    {
        const CBackfillPressure& backfill = Calculate().backfill;
        ExpectLine(backfill.heelPlane.dry, -pressure, 0.0, {118.0, -15.0}, {118.0, 120.0});
        ExpectForce(backfill.heelPlane.resultant, resultant, 0.0, 118.0, -15.0 + 45.0);
        // One calculation fills both objects. This one reaches the key bottom whatever the flag
        // says, so here the two agree, and they part once the flag is cleared below.
        ExpectForce(m_forces.backfillToKeyBottom.heelPlane.resultant, resultant, 0.0, 118.0, 30.0);
    }

    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, FALSE);
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    // Back to the 120 deep triangle, -138.889 at y = 40, although the wall still has its key.
    ExpectForce(forces.backfill.heelPlane.resultant, -kKa * kGamma * 120.0 * 60.0, 0.0, 118.0, 40.0);
    ExpectForce(forces.backfillToKeyBottom.heelPlane.resultant, resultant, 0.0, 118.0, 30.0);
}

TEST_F(EarthPressureForcesTest, WaterTableSplitsEachPlaceIntoDryAndSubmergedLayers)
{
    AddWater(48.0);
    const CForceCalcs& forces = Calculate();
    const CBackfillPressure::CLayeredPlace& heel = forces.backfill.heelPlane;
    // Dry layer: 60 above the water level (60 above the footing bottom).
    const double dry = kKa * kGamma * 60.0;
    EXPECT_TRUE(NearFigure(dry, 1.15741));
    ExpectLine(heel.dry, -dry, 0.0, {118.0, 60.0}, {118.0, 120.0});
    // A third of the layer's 60 above its own base, which is the water level: 60 + 20 = 80.
    ExpectForce(heel.dry.resultant, -dry * 30.0, 0.0, 118.0, 80.0);
    // Submerged layer: the overburden's pressure plus Ka (gamma_sat - gamma_w) z over 60.
    const double bottom = dry + kKa * (kGammaSaturated - kGammaWater) * 60.0;
    EXPECT_TRUE(NearFigure(bottom, 1.88194));
    const double submerged = (bottom + dry) / 2.0 * 60.0;
    // Centroid of a trapezoid above its base: 60 x (1.88194 + 2 x 1.15741) / (3 x 3.03935) =
    // 27.616. It lies below mid-height because the lower edge carries more pressure.
    const double submergedY = 60.0 * (bottom + 2.0 * dry) / (3.0 * (bottom + dry));
    EXPECT_TRUE(NearFigure(submergedY, 27.616));
    // The upper intensity equals the dry layer's lower one, so the soil pressure has no jump at
    // the water level.
    ExpectLine(heel.submerged, -bottom, -dry, {118.0, 0.0}, {118.0, 60.0});
    ExpectForce(heel.submerged.resultant, -submerged, 0.0, 118.0, submergedY);
    // Both accumulate, y weighted by |Fx|.
    const double total = dry * 30.0 + submerged;
    EXPECT_TRUE(NearFigure(total, 125.903));
    // The layers give 34.722 at y = 80 and 91.181 at y = 27.616, so the sum 125.903 acts at
    // (2777.8 + 2518.0) / 125.903 = 42.063.
    ExpectForce(heel.resultant, -total, 0.0, 118.0, (dry * 30.0 * 80.0 + submerged * submergedY) / total);
    EXPECT_TRUE(NearFigure(heel.resultant.location.y, 42.063));
    EXPECT_EQ(heel.diagrams.GetCount(), 2);

    // Stem face: dry 60 above the water, submerged 48 down to the footing top.
    const CBackfillPressure::CLayeredPlace& stem = forces.backfill.stem;
    ExpectLine(stem.dry, -dry, 0.0, {58.0, 60.0}, {58.0, 120.0});
    // The same slope of pressure as on the heel plane, but over 48, since the stem face ends at
    // the footing top.
    const double stemBottom = dry + kKa * (kGammaSaturated - kGammaWater) * 48.0;
    EXPECT_TRUE(NearFigure(stemBottom, 1.73704));
    ExpectLine(stem.submerged, -stemBottom, -dry, {58.0, 12.0}, {58.0, 60.0});

    // Water: 60 deep on the heel plane, 48 on the stem face.
    ExpectLine(forces.water.heelPlane.diagram, -kGammaWater * 60.0, 0.0, {118.0, 0.0}, {118.0, 60.0});
    // 2.16667 x 60 / 2 = 65 at 60 / 3 = 20. Water has a diagram of its own and is not part of the
    // submerged soil layer, which uses the weight less the water's.
    ExpectForce(forces.water.heelPlane.resultant, -65.0, 0.0, 118.0, 20.0);
    ExpectLine(forces.water.stem.diagram, -kGammaWater * 48.0, 0.0, {58.0, 12.0}, {58.0, 60.0});
    EXPECT_TRUE(NearFigure(forces.water.stem.diagram.startIntensity, -1.73333));
    // 1.73333 x 48 / 2 = 41.6, at 12 + 48 / 3 = 28.
    ExpectForce(forces.water.stem.resultant, -41.6, 0.0, 58.0, 28.0);
}

TEST_F(EarthPressureForcesTest, WaterAboveALevelBackfillLeavesOnlySubmergedLayersAndIsNotCapped)
{
    AddWater(132.0);
    const CForceCalcs& forces = Calculate();
    const CBackfillPressure::CLayeredPlace& heel = forces.backfill.heelPlane;
    // With no dry soil above, the submerged pressure starts from zero at the surface: 1/3 x
    // 0.036227 x 120 = 1.44907.
    const double bottom = kKa * (kGammaSaturated - kGammaWater) * 120.0;
    ExpectLine(heel.submerged, -bottom, 0.0, {118.0, 0.0}, {118.0, 120.0});
    ExpectForce(heel.resultant, -bottom * 60.0, 0.0, 118.0, 40.0);
    // The dry layer is left out of the list, so code that walks the diagrams must not take the
    // first one for the dry layer.
    EXPECT_EQ(heel.diagrams.GetCount(), 1);
    EXPECT_EQ(heel.diagrams.GetAt(0), &heel.submerged);
    // The water stands 144 above the footing bottom, above the backfill surface.
    ExpectLine(forces.water.heelPlane.diagram, -kGammaWater * 144.0, 0.0, {118.0, 0.0}, {118.0, 144.0});
}

TEST_F(EarthPressureForcesTest, TensionCrackLowersTheDryLayerOnlyUnderRankineWithoutPressureToTop)
{
    const double cohesion = 100.0 / 144.0;
    Edit(LoadSet(), LoadSet().m_BackfillCohesion, cohesion);
    // Depth at which Ka gamma z equals 2 c sqrt(Ka). Here it is 1.388889 / (0.0578704 x 0.57735) =
    // 41.57, so the shortened diagram ends at y = 78.43.
    const double crack = 2.0 * cohesion / (kGamma * std::sqrt(kKa));
    const double pressure = kKa * kGamma * 120.0 - 2.0 * cohesion * std::sqrt(kKa);
    {
        CForceCalcs forces;
        forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
        // With pressure assumed to the top, cohesion lowers the base intensity from 2.31481 to
        // 1.51293, but the triangle keeps its full height.
        ExpectLine(forces.backfill.heelPlane.dry, -pressure, 0.0, {118.0, 0.0}, {118.0, 120.0});
    }
    Edit(Criteria(), Criteria().m_AssumePressureToTop, FALSE);
    {
        CForceCalcs forces;
        forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
        ExpectLine(forces.backfill.heelPlane.dry, -pressure, 0.0, {118.0, 0.0}, {118.0, 120.0 - crack});
        // The crack is measured down from the backfill surface, so heel plane and stem face end at
        // the same level.
        EXPECT_TRUE(Near(forces.backfill.stem.dry.end.y, 120.0 - crack));
    }
    // A crack deeper than the layer holds the layer at its bottom, with no length.
    Edit(LoadSet(), LoadSet().m_BackfillCohesion, 10.0 * cohesion);
    // Ten times the cohesion gives a crack of 415.7, far more than the 120 of soil. Each place is
    // held at its own bottom, y = 0 and y = 12, instead of turning upside down.
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    EXPECT_EQ(forces.backfill.heelPlane.dry.start.y, 0.0);
    EXPECT_EQ(forces.backfill.heelPlane.dry.end.y, 0.0);
    EXPECT_TRUE(forces.backfill.heelPlane.resultant.IsZero());
    EXPECT_EQ(forces.backfill.stem.dry.end.y, 12.0);
}

TEST_F(EarthPressureForcesTest, SlopedBackfillUnderWaterLeavesTheHeelDryLayerWithoutLength)
{
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    AddWater(132.0);
    // The backfill surface rises to 120 + 60/3 = 140 at the heel end; the water stands at 144.
    const CForceCalcs& forces = Calculate();
    const CLineForce2D& dry = forces.backfill.heelPlane.dry;
    // On a slope the dry layer is still placed, collapsed to a point at the water level. With
    // level backfill the same water depth leaves it out of the diagrams.
    EXPECT_EQ(dry.start.y, 144.0);
    EXPECT_EQ(dry.end.y, 144.0);
    EXPECT_EQ(dry.resultant.forceX, 0.0);
}

TEST_F(EarthPressureForcesTest, MultiSectionStemFaceIsVerticalAtItsBottomPoint)
{
    // Sections 16, 12 and 8 thick: the backfill-side face steps from x = 64 at the footing to
    // 56 at the backfill surface (120).
    MakeSectionStem(Wall(), 16.0, 12.0, 8.0);
    const CBackfillPressure& backfill = Calculate().backfill;
    // The diagram stays at the x of its lowest point and does not follow the steps, so both ends
    // are at 48 + 16 = 64.
    EXPECT_EQ(backfill.stem.dry.start.x, 64.0);
    EXPECT_EQ(backfill.stem.dry.end.x, 64.0);
}

TEST_F(EarthPressureForcesTest, SlopeSteeperThanFrictionAngleLaysOutWhatWasPublished)
{
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::numbers::pi / 4.0);
    const CForceCalcs& forces = Calculate();
    // Rankine's coefficient takes the root of cos^2(slope) - cos^2(phi), which is negative at 45
    // against 30 degrees. The NaN is carried into diagram and resultant, and IsCalculable is what
    // tells a caller about it.
    EXPECT_TRUE(std::isnan(forces.backfill.heelPlane.dry.startIntensity));
    EXPECT_TRUE(std::isnan(forces.backfill.heelPlane.resultant.forceX));
    EXPECT_FALSE(forces.IsCalculable());
}

TEST_F(EarthPressureForcesTest, PassiveOnTheKeyOnlyKeepsThePartBelowTheFooting)
{
    Edit(LoadSet(), LoadSet().m_PassiveOnKeyOnly, TRUE);
    EXPECT_TRUE(Calculate().passive.toe.resultant.IsZero()) << "no key: nothing below the footing";
    // The intensity is zero as well, not just the length, so nothing of the toe's pressure over
    // the footing depth remains.
    EXPECT_EQ(m_forces.passive.toe.diagram.startIntensity, 0.0);

    AddKey(15.0);
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    // The zone is 63 deep; the key's part runs from 63 to 48 below its top.
    const double keyBottom = kKp * kGamma * 63.0;
    const double footingBottom = kKp * kGamma * 48.0;
    // Depth still counts from the top of the burial zone, which makes this a trapezoid from
    // 10.9375 to 8.33333 and not a triangle starting at the footing bottom. Its force is 9.63542 x
    // 15 = 144.531.
    ExpectLine(forces.passive.toe.diagram, keyBottom, footingBottom, {0.0, -15.0}, {0.0, 0.0});
    EXPECT_TRUE(Near(forces.passive.toe.resultant.forceX, (keyBottom + footingBottom) / 2.0 * 15.0));
}

TEST_F(EarthPressureForcesTest, NeglectedPassivePressureIsZeroAndUnlabelled)
{
    Edit(LoadSet(), LoadSet().m_PassiveAnalysisType, PASSIVE_NEGLECT);
    const CPassiveToePressure& passive = Calculate().passive;
    EXPECT_EQ(passive.toe.diagram.startIntensity, 0.0);
    EXPECT_EQ(passive.toe.diagram.endIntensity, 0.0);
    // The quantity pointer is null when passive pressure is neglected, so code that reads a label
    // from it must allow for that.
    EXPECT_EQ(passive.toe.diagram.quantity, nullptr);
    EXPECT_TRUE(passive.toe.resultant.IsZero());
    EXPECT_EQ(passive.toe.resultant.quantity, nullptr);
}

TEST_F(EarthPressureForcesTest, PublishedSeismicIncrementIsLaidFromHeelBaseAndStemFootWithInclinationNegated)
{
    // The stub is handed to nothing: constructing it puts it in place, so it has to stand before
    // Calculate.
    const CStubEquationGroupFactory stub({{EGS_LATERAL_SEISMIC_PRESSURE,
                                           {{RWV_SIGMA_E_TOP, 0.1}, {RWV_SIGMA_E_BOTTOM, 0.3}, {RWV_ALPHA_P, 0.2}}}});
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    const CSeismicForce& seismic = Calculate().seismic;
    ExpectLine(seismic.heelPlane.diagram, -0.3, -0.1, {118.0, 0.0}, {118.0, 120.0});
    // The published angle is positive and the diagram holds its negative, which goes with the
    // downward vertical force expected below.
    EXPECT_EQ(seismic.heelPlane.diagram.inclination, -0.2);
    // R = 0.2 x 120 toward the toe, bearing down at 0.2 rad; centroid 120 (0.3 + 0.2)/(3 x 0.4) up.
    const double R = 0.2 * 120.0;
    // Mean pressure 0.2 over 120 gives R = 24, split into -23.52 across and -4.77 down.
    ExpectForce(seismic.heelPlane.resultant, -R * std::cos(0.2), -R * std::sin(0.2), 118.0, 50.0);
    ExpectForce(seismic.heelPlane.components.horizontal, -R * std::cos(0.2), 0.0, 118.0, 50.0);
    ExpectForce(seismic.heelPlane.components.vertical, 0.0, -R * std::sin(0.2), 118.0, 50.0);
    ExpectLine(seismic.stem.diagram, -0.3, -0.1, {58.0, 12.0}, {58.0, 120.0});
}

TEST_F(EarthPressureForcesTest, PublishedSeismicIncrementOnABatteredStemIsPerInchOfHeightFromTheHorizontal)
{
    const CStubEquationGroupFactory stub({{EGS_LATERAL_SEISMIC_PRESSURE,
                                           {{RWV_SIGMA_E_TOP, 0.1}, {RWV_SIGMA_E_BOTTOM, 0.3}, {RWV_ALPHA_P, 0.2}}}});
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    // The stem battered 6 toward the heel over its 156: the back face from (64, 12) to (58, 168),
    // at (59.8462, 120) under the backfill surface; it leans b = atan(6 / 156) from the vertical.
    Edit(Wall(), Wall().m_Tapered, TRUE);
    // No batter on the toe side, so the back face alone leans.
    Edit(Wall(), Wall().m_ExtraThicknessAtToe, 0.0);
    Edit(Wall(), Wall().m_ExtraThicknessAtHeel, 6.0);
    const CSeismicForce& seismic = Calculate().seismic;
    // The pressures are per inch of the 108 of height, so cos b of them per inch of the face; R =
    // 0.2 x 108 at 0.2 rad below the horizontal, 108 (0.3 + 0.2) / (3 x 0.4) = 45 above the base,
    // where the face is at x = 64 - 6 x 45 / 156.
    const double perFace = std::cos(std::atan(6.0 / 156.0));
    ExpectLine(seismic.stem.diagram, -0.3 * perFace, -0.1 * perFace, {64.0, 12.0}, {64.0 - 6.0 * 108.0 / 156.0, 120.0});
    const double R = 0.2 * 108.0;
    // R needs no cos b: the face is longer than its height by 1 / cos b, and the lowered intensity
    // cancels that.
    ExpectForce(seismic.stem.resultant, -R * std::cos(0.2), -R * std::sin(0.2), 64.0 - 6.0 * 45.0 / 156.0, 57.0);
}

TEST_F(EarthPressureForcesTest, LateralLoadBetweenItsBoundsWithItsSource)
{
    Edit(LoadSet(), LoadSet().m_HasLateralPressure, TRUE);
    Edit(LoadSet(), LoadSet().m_LateralPressure, 100.0);
    Edit(LoadSet(), LoadSet().m_LateralLoadSource, LATERAL_WIND);
    const CLateralPressure& lateral = Calculate().lateral;
    // Bounds 0 and 12 below the stem top (168), on the toe-side face x = 48.
    ExpectLine(lateral.stem.diagram, -100.0, -100.0, {48.0, 156.0}, {48.0, 168.0});
    // 100 x 12 = 1200, at the middle of the band since the pressure is uniform.
    ExpectForce(lateral.stem.resultant, -1200.0, 0.0, 48.0, 162.0);
    EXPECT_EQ(lateral.source, LS_WIND);

    struct TCase {
        int choice;
        ETLoadSource source;
    };
    // Choices outside the list, 6 and -1 here, fall back to wind.
    for (const TCase& c : {TCase{LATERAL_DEAD, LS_DEAD}, TCase{LATERAL_LIVE, LS_LIVE}, TCase{LATERAL_FLUID, LS_FLUID},
                           TCase{LATERAL_EARTH, LS_EARTH_HORIZONTAL}, TCase{LATERAL_SEISMIC, LS_SEISMIC}, TCase{6, LS_WIND},
                           TCase{-1, LS_WIND}}) {
        LoadSet().m_LateralLoadSource = c.choice;
        CLateralPressure pressure;
        // SetFrom reads the source straight from the load set, so this loop needs no full
        // calculation.
        pressure.SetFrom(LoadSet());
        EXPECT_EQ(pressure.source, c.source) << "choice " << c.choice;
    }
}
