/*
 * Checks which inputs the pressure managers bind to their equation groups, leaving the pressures
 * themselves aside. The fixture puts stub groups in place that publish nothing, so a record holds
 * just what CalculateFor gave it, and ExpectInputs reads that back by variable. The backfill
 * manager keeps a record per place and layer, and the water level decides which of them exist.
 * Records are made anew by CalculateFor, so an edit or a changed setting shows after the next
 * call. Further tests cover display titles, absent inputs and groups the factory cannot supply.
 */
#include "analysis/forces/BackfillPressureEqnMgr.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/SoilPressureEqnMgrs.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/StubEquationGroups.h"
#include "equations/common/groups/RetainingWallEquationGroupFactory.h"
#include "equations/common/retwall/RetainingWallVariables.h"
#include "framework/equations/EquationDisplayGroup.h"

#include <map>
#include <numbers>
#include <vector>

namespace {

using M = CBackfillPressureEqnMgr;
using TValues = std::map<int, double>;

// 30 degrees; the groups take their angles in radians.
constexpr double kPhi = std::numbers::pi / 6.0;

// Groups that publish nothing: a record's values are its inputs.
class SoilPressureEqnMgrTest : public DefaultProjectTest {
protected:
    // Hands over pointers to the project's objects, not copies. Members left out of such a list
    // keep their defaults, which is how later tests withhold an input.
    CSoilPressureEqnMgr::TInputs Inputs() { return {.criteria = &Criteria(), .wall = &Wall(), .loadSet = &LoadSet()}; }

    CStubEquationGroupFactory m_groups{{{EGS_LATERAL_EARTH_PRESSURE, {}},
                                        {EGS_LATERAL_EARTH_PRESSURE_FLEX, {}},
                                        {EGS_LATERAL_WATER_PRESSURE, {}},
                                        {EGS_LATERAL_SURCHARGE_PRESSURE, {}},
                                        {EGS_LATERAL_SEISMIC_PRESSURE, {}},
                                        {EGS_LATERAL_LINE_SURCHARGE_PRESSURE, {}},
                                        {EGS_FRICTION_FORCE, {}}}};
};

// Each expected input of the record, by variable.
void ExpectInputs(const CSoilPressureEqnMgr& manager, int record, const TValues& expected)
{
    CEquationManager::CEquationGroupData* data = manager.GetRecord(record);
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // check.
    ASSERT_NE(data, nullptr) << "record " << record;
    for (const auto& [variable, value] : expected) {
        // None of the expected values is negative, so a variable the record lacks also fails the
        // comparison of values.
        double held = -1.0;
        EXPECT_TRUE(data->GetValues().TryGetValue(variable, &held)) << "variable " << variable;
        EXPECT_DOUBLE_EQ(held, value) << "record " << record << ", variable " << variable;
    }
}

// The soil values every backfill group takes (default soil, no water table given).
TValues SoilValues()
{
    // Unit weights are per cubic inch, so 80 per cubic foot becomes 80 / 1728. The saturated
    // values are bound even to the dry layers, so they appear here for those too.
    return {{RWV_DELTA, 25.0 * std::numbers::pi / 180.0},
            {RWV_THEORY, EARTH_PRESSURE_RANKINE_ACTIVE},
            {RWV_PHI, kPhi},
            {RWV_PHI_SAT, kPhi},
            {RWV_C, 0.0},
            {RWV_GAMMA, kGamma},
            {RWV_GAMMA_FLUID, 50.0 / 1728.0},
            {RWV_GAMMA_SAT, 80.0 / 1728.0},
            {RWV_GAMMA_W, 62.4 / 1728.0}};
}

// Works on its own copy, and an entry in the second table replaces one of the same variable in the
// first. Calls can therefore be nested, the outermost table winning.
TValues With(TValues values, const TValues& more)
{
    for (const auto& [variable, value] : more)
        values[variable] = value;
    return values;
}

// Stands in for the bearing results. The friction manager takes its normal force from value 0, so
// an odd figure there shows that the right id was asked for.
class CBearingStub : public CEquationInputProvider {
public:
    double GetValue(int id) const override { return id == 0 ? 733.0 : 0.0; }
};

} // namespace

TEST_F(SoilPressureEqnMgrTest, DryBackfillGroupsTakeSoilPlaneAndLayerValues)
{
    CBackfillPressureEqnMgr manager;
    manager.CalculateFor(Inputs());
    EXPECT_EQ(manager.GetCodeId(), 0);
    ASSERT_EQ(manager.GetGroupCount(), 2);
    // A group that was not made gives a null record, so callers must test the pointer before
    // reading values.
    EXPECT_EQ(manager.GetRecord(M::HEEL_PLANE_SUBMERGED), nullptr);
    EXPECT_EQ(manager.GetRecord(M::STEM_SUBMERGED), nullptr);
    const TValues dry = {{RWV_LAYER, 1.0}, {RWV_BELOW_WATER, 0.0}, {RWV_ALPHA, 0.0},
                         {RWV_H_ABOVE, 0.0}, {RWV_GAMMA_ABOVE, 0.0}, {RWV_NO_TENSION_CRACK, 1.0}};
    // The two places differ in RWV_PASS and in height: the heel plane counts 120 from the footing
    // bottom, the stem 108 from the footing top.
    ExpectInputs(manager, M::HEEL_PLANE_DRY,
                 With(With(SoilValues(), dry), {{RWV_PASS, 0.0}, {RWV_BETA, std::numbers::pi / 2.0}, {RWV_H, 120.0}}));
    ExpectInputs(manager, M::STEM_DRY,
                 With(With(SoilValues(), dry), {{RWV_PASS, 1.0}, {RWV_BETA, std::numbers::pi / 2.0}, {RWV_H, 108.0}}));

    // The criteria flag and the bound variable have the same sense: pressure to the top gives 1,
    // otherwise 0. The same manager is calculated again to show that it picks up the edit.
    Edit(Criteria(), Criteria().m_AssumePressureToTop, FALSE);
    manager.CalculateFor(Inputs());
    ExpectInputs(manager, M::HEEL_PLANE_DRY, {{RWV_NO_TENSION_CRACK, 0.0}});
    ExpectInputs(manager, M::STEM_DRY, {{RWV_NO_TENSION_CRACK, 0.0}});
}

TEST_F(SoilPressureEqnMgrTest, KeyDepthLengthensOnlyTheHeelPlaneAndOnlyWithTheFlag)
{
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyDepth, 15.0);
    CBackfillPressureEqnMgr manager;
    manager.CalculateFor(Inputs());
    // A key on the wall is not enough; until the manager is told to extend, the plane stops at the
    // footing bottom.
    ExpectInputs(manager, M::HEEL_PLANE_DRY, {{RWV_H, 120.0}});
    manager.SetExtendToKeyBottom(true);
    manager.CalculateFor(Inputs());
    ExpectInputs(manager, M::HEEL_PLANE_DRY, {{RWV_H, 15.0 + 120.0}});
    // The stem face starts at the footing top, above any key, so its height stays 108.
    ExpectInputs(manager, M::STEM_DRY, {{RWV_H, 108.0}});
}

TEST_F(SoilPressureEqnMgrTest, WaterTableAddsSubmergedGroupsUnderTheDryOnes)
{
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyDepth, 15.0);
    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Edit(LoadSet(), LoadSet().m_WaterTableDepth, 48.0);
    CBackfillPressureEqnMgr manager;
    manager.SetExtendToKeyBottom(true);
    manager.CalculateFor(Inputs());
    ASSERT_EQ(manager.GetGroupCount(), 4);
    // Water level 60 above the footing bottom, surface 120 (108 above the footing top).
    ExpectInputs(manager, M::HEEL_PLANE_DRY, {{RWV_H, 120.0 - 60.0}});
    ExpectInputs(manager, M::STEM_DRY, {{RWV_H, 108.0 - 48.0}});
    const TValues submerged = {{RWV_LAYER, 2.0}, {RWV_BELOW_WATER, 1.0}, {RWV_ALPHA, 0.0},
                               {RWV_GAMMA_ABOVE, kGamma}, {RWV_NO_TENSION_CRACK, 1.0}};
    // The submerged height is 15 of key plus 60 of water above the footing bottom, 75 in all.
    // RWV_H_ABOVE is the 60 of dry soil that loads this layer from above.
    ExpectInputs(manager, M::HEEL_PLANE_SUBMERGED,
                 With(With(SoilValues(), submerged),
                      {{RWV_PASS, 0.0}, {RWV_H, 15.0 + 60.0}, {RWV_H_ABOVE, 60.0}}));
    // The stem layer is 60 - 12 = 48 high but has the same 60 of dry soil over it, since both
    // places share one water level.
    ExpectInputs(manager, M::STEM_SUBMERGED, With(submerged, {{RWV_PASS, 1.0}, {RWV_H, 60.0 - 12.0}, {RWV_H_ABOVE, 60.0}}));

    // Calculated again without water: the groups of the last calculation only.
    Edit(LoadSet(), LoadSet().m_HasWater, FALSE);
    manager.CalculateFor(Inputs());
    EXPECT_EQ(manager.GetGroupCount(), 2);
    EXPECT_EQ(manager.GetRecord(M::HEEL_PLANE_SUBMERGED), nullptr);
}

TEST_F(SoilPressureEqnMgrTest, WaterAboveALevelBackfillKeepsOnlySubmergedGroupsAsTheTopLayer)
{
    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Edit(LoadSet(), LoadSet().m_WaterTableDepth, 132.0);
    CBackfillPressureEqnMgr manager;
    manager.CalculateFor(Inputs());
    ASSERT_EQ(manager.GetGroupCount(), 2);
    EXPECT_EQ(manager.GetRecord(M::HEEL_PLANE_DRY), nullptr);
    // The layer number tells the position from the top, not the kind of soil: with no dry layer
    // the submerged one becomes 1, with nothing above it. Its height stops at the backfill
    // surface, 120, and not at the water level of 144.
    ExpectInputs(manager, M::HEEL_PLANE_SUBMERGED, {{RWV_LAYER, 1.0}, {RWV_H, 120.0}, {RWV_H_ABOVE, 0.0}});
    ExpectInputs(manager, M::STEM_SUBMERGED, {{RWV_LAYER, 1.0}, {RWV_H, 108.0}, {RWV_H_ABOVE, 0.0}});

    CDisplayGroupedEquationCollection* shown = manager.BuildDisplayGroups();
    ASSERT_EQ(shown->GetGroupCount(), 2);
    // The suffix follows the record's place and layer, not its position in the list, so the first
    // title can already be a water layer.
    EXPECT_EQ(shown->GetGroup(0)->GetTitle(), "Stub (water layer)");
    EXPECT_EQ(shown->GetGroup(1)->GetTitle(), "Stub (water layer, stem only)");
    EXPECT_EQ(manager.BuildDisplayGroups()->GetGroupCount(), 2) << "rebuilt, not added to";
}

TEST_F(SoilPressureEqnMgrTest, DisplayGroupsOfTheRealGroupsCarryTheirSuffixes)
{
    CLibraryEquationGroupFactory libraries;
    // Overrides the fixture's stubs for this test and must be in place before CalculateFor makes
    // the groups. Declared after the library factory, it is destroyed before the factory it refers
    // to.
    const CScopedEquationGroupFactory inPlace(libraries);
    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Edit(LoadSet(), LoadSet().m_WaterTableDepth, 48.0);
    CBackfillPressureEqnMgr manager;
    manager.CalculateFor(Inputs());
    CDisplayGroupedEquationCollection* shown = manager.BuildDisplayGroups();
    ASSERT_EQ(shown->GetGroupCount(), 4);
    // Dry layers come before submerged ones, and the heel plane before the stem. The dry heel
    // plane is the one without a suffix.
    EXPECT_EQ(shown->GetGroup(0)->GetTitle(), "Lateral Earth Pressure");
    EXPECT_EQ(shown->GetGroup(1)->GetTitle(), "Lateral Earth Pressure (stem only)");
    EXPECT_EQ(shown->GetGroup(2)->GetTitle(), "Lateral Earth Pressure (water layer)");
    EXPECT_EQ(shown->GetGroup(3)->GetTitle(), "Lateral Earth Pressure (water layer, stem only)");
}

TEST_F(SoilPressureEqnMgrTest, TableManagersBindTheirSources)
{
    // Neglecting passive pressure changes the bound theory to none, while the soil values and
    // depths are bound as usual.
    Edit(LoadSet(), LoadSet().m_PassiveAnalysisType, PASSIVE_NEGLECT);
    CPassiveToePressureEqnMgr passive;
    passive.CalculateFor(Inputs());
    const TValues passiveSoil = {{RWV_THEORY, EARTH_PRESSURE_NONE}, {RWV_ALPHA, 0.0}, {RWV_GAMMA, kGamma},
                                 {RWV_BETA, std::numbers::pi / 2.0}, {RWV_NO_TENSION_CRACK, 0.0}};
    ExpectInputs(passive, CPassiveToePressureEqnMgr::ZONE_BOTTOM, With(passiveSoil, {{RWV_H, 48.0}}));
    // The zone is evaluated at two depths, 48 at its bottom and 0 at its top, to give the two ends
    // of the diagram.
    ExpectInputs(passive, CPassiveToePressureEqnMgr::ZONE_TOP, With(passiveSoil, {{RWV_H, 0.0}}));

    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Edit(LoadSet(), LoadSet().m_WaterTableDepth, 48.0);
    CWaterPressureEqnMgr water;
    water.CalculateFor({.loadSet = &LoadSet()});
    // The load set is enough for this manager: the 60 on the heel plane is the depth of 48 plus
    // the 12 of footing.
    ExpectInputs(water, CWaterPressureEqnMgr::HEEL_PLANE, {{RWV_H_WATER, 60.0}, {RWV_GAMMA_W, 62.4 / 1728.0}});
    ExpectInputs(water, CWaterPressureEqnMgr::STEM, {{RWV_H_WATER, 48.0}, {RWV_GAMMA_W, 62.4 / 1728.0}});

    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_ADDED_DEPTH);
    CSurchargePressureEqnMgr surcharge;
    surcharge.CalculateFor(Inputs());
    // Both the pressure of 100 / 144 and the depth of 24 are bound, and the flag
    // RWV_SURCHARGE_FROM_DEPTH marks the depth as the one chosen.
    ExpectInputs(surcharge, CSurchargePressureEqnMgr::SURCHARGE,
                 {{RWV_H, 120.0}, {RWV_Q, 100.0 / 144.0}, {RWV_H_SURCHARGE, 24.0}, {RWV_SURCHARGE_FROM_DEPTH, 1.0},
                  {RWV_THEORY, EARTH_PRESSURE_RANKINE_ACTIVE}});

    CSeismicPressureEqnMgr seismic;
    seismic.CalculateFor(Inputs());
    ExpectInputs(seismic, CSeismicPressureEqnMgr::HEEL_PLANE, {{RWV_H, 120.0}, {RWV_KH, 0.2}, {RWV_KV, 0.0}, {RWV_PHI, kPhi}});
    ExpectInputs(seismic, CSeismicPressureEqnMgr::STEM, {{RWV_H, 108.0}});

    CLineSurchargePressureEqnMgr line;
    line.CalculateFor({.loadSet = &LoadSet()});
    // Both records get the same three inputs. The load is per inch of wall, 200 / 12 = 16.667.
    for (int record : {CLineSurchargePressureEqnMgr::FIRST, CLineSurchargePressureEqnMgr::SECOND})
        ExpectInputs(line, record, {{RWV_H, 120.0}, {RWV_LOAD_OFFSET, 60.0}, {RWV_Q_LINE, 200.0 / 12.0}});

    CBearingStub bearing;
    CFrictionForceEqnMgr friction;
    friction.CalculateFor({.criteria = &Criteria(), .bearing = &bearing});
    ExpectInputs(friction, CFrictionForceEqnMgr::FRICTION, {{RWV_MU_FRICTION, 0.35}, {RWV_R, 733.0}});
}

TEST_F(SoilPressureEqnMgrTest, ManagersWithoutTheirInputsCalculateNothing)
{
    CBackfillPressureEqnMgr backfill;
    // The wall is withheld here, then the bearing provider, then the load set. In each case the
    // manager makes no group at all, not one with gaps in its inputs.
    backfill.CalculateFor({.criteria = &Criteria(), .loadSet = &LoadSet()});
    EXPECT_EQ(backfill.GetGroupCount(), 0);
    CFrictionForceEqnMgr friction;
    friction.CalculateFor({.criteria = &Criteria()});
    EXPECT_EQ(friction.GetGroupCount(), 0);
    CWaterPressureEqnMgr water;
    water.CalculateFor({.criteria = &Criteria(), .wall = &Wall()});
    EXPECT_EQ(water.GetGroupCount(), 0);
}

TEST_F(SoilPressureEqnMgrTest, AKindTextOrAGroupTheFactoryLacksGivesNoGroupAndNoLoad)
{
    CWaterPressureEqnMgr water;
    water.SetCodeAndCalculate(0);
    // An unsuitable kind text gives null, so the result of this call has to be checked before use.
    EXPECT_EQ(water.CreateEquationGroup(0, EGS_LATERAL_WATER_PRESSURE, "MasonryShearCapacityCalc"), nullptr);

    // Built after the fixture's stubs, this one takes their place and offers no group of any kind.
    const CStubEquationGroupFactory noEarthPressure({});
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    EXPECT_EQ(forces.backfill.equations.GetGroupCount(), 0);
    // With no group there is nothing to lay out: the resultants stay zero and the list of diagrams
    // empty, so the calculation still runs to its end.
    EXPECT_TRUE(forces.backfill.heelPlane.resultant.IsZero());
    EXPECT_EQ(forces.backfill.heelPlane.diagrams.GetCount(), 0);
    EXPECT_TRUE(forces.passive.toe.resultant.IsZero());
}
