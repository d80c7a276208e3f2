/*
 * Sets up as many as four soil-layer equation groups and feeds them from the criteria, wall and
 * load set. CreateEquationGroups decides which records exist, and SetGroupInputs fills them from
 * the binding tables and then with heights that need arithmetic. The dry heights must be set
 * before the submerged ones, which read them back as the soil lying above. BuildDisplayGroups
 * gathers the existing groups for showing, in an order of its own.
 */
#include "analysis/forces/BackfillPressureEqnMgr.h"

#include "equations/common/groups/RetainingWallEquationGroupFactory.h"
#include "equations/common/retwall/RetainingWallVariables.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "model/criteria/Criteria.h"
#include "model/loads/LoadSet.h"
#include "model/wall/RetWall.h"

#include <algorithm>
#include <numbers>

namespace {

using L = CLoadSet;

// Shared by the four records, dry and submerged alike, so both the moist and the saturated soil
// values are bound to each.
constexpr TBinding kSoil[] = {
    FromCriteria(RWV_DELTA, CCriteria::VALUE_WALL_FRICTION_ANGLE),
    FromLoadSet(RWV_THEORY, L::VALUE_BACKFILL_METHOD),
    FromLoadSet(RWV_PHI, L::VALUE_BACKFILL_PHI),
    FromLoadSet(RWV_PHI_SAT, L::VALUE_SATURATED_PHI),
    FromLoadSet(RWV_C, L::VALUE_BACKFILL_COHESION),
    FromLoadSet(RWV_GAMMA, L::VALUE_BACKFILL_UNIT_WEIGHT),
    FromLoadSet(RWV_GAMMA_FLUID, L::VALUE_BACKFILL_EQUIV_FLUID_DENSITY),
    FromLoadSet(RWV_GAMMA_SAT, L::VALUE_SATURATED_UNIT_WEIGHT),
    FromLoadSet(RWV_GAMMA_W, L::VALUE_WATER_UNIT_WEIGHT),
};
// The pass flag tells the plane: the vertical plane through the heel end first, the stem face
// as the repeated pass.
constexpr TBinding kHeelPlane[] = {
    Constant(RWV_PASS, 0.0),
    Constant(RWV_BETA, std::numbers::pi / 2.0),
};
constexpr TBinding kStem[] = {
    Constant(RWV_PASS, 1.0),
    FromWall(RWV_BETA, CRetWall::VALUE_HEEL_FACE_ANGLE),
};
// The dry layer is the topmost one, so the height and unit weight above it are zero.
constexpr TBinding kDryLayer[] = {
    Constant(RWV_LAYER, 1.0),
    Constant(RWV_BELOW_WATER, 0.0),
    FromLoadSet(RWV_ALPHA, L::VALUE_BACKFILL_SLOPE),
    Constant(RWV_H_ABOVE, 0.0),
    Constant(RWV_GAMMA_ABOVE, 0.0),
    FromCriteria(RWV_NO_TENSION_CRACK, CCriteria::VALUE_ASSUME_PRESSURE_TO_TOP),
};
// The layer number follows: the top layer when the water stands above a level backfill.
constexpr TBinding kSubmergedLayer[] = {
    Constant(RWV_BELOW_WATER, 1.0),
    FromLoadSet(RWV_ALPHA, L::VALUE_BACKFILL_SLOPE),
    FromLoadSet(RWV_GAMMA_ABOVE, L::VALUE_BACKFILL_UNIT_WEIGHT),
    Constant(RWV_NO_TENSION_CRACK, 1.0),
};

// One entry for each ERecord value; a new record needs the size raised as well.
constexpr CSoilPressureEqnMgr::TRecord kRecords[4] = {};
// The earth-pressure groups show their equation under this display group.
constexpr int kEarthPressureDisplay = 0;

} // namespace

CBackfillPressureEqnMgr::CBackfillPressureEqnMgr()
    : CSoilPressureEqnMgr({EGS_LATERAL_EARTH_PRESSURE_FLEX, NEEDS_CRITERIA | NEEDS_WALL | NEEDS_LOAD_SET, kRecords})
{
    // Created here so that the getters have a collection to answer before the drawings fill it.
    ResetDisplayCollection(m_dryDisplay);
    ResetDisplayCollection(m_submergedDisplay);
}

void CBackfillPressureEqnMgr::CreateEquationGroups()
{
    // Which records exist depends on the load set, so those of the previous run are dropped before
    // new ones are added.
    ForgetRecords();
    const CLoadSet& loadSet = *GetInputs().loadSet;
    // Without water this gives the two dry records, with water inside the backfill all four, and
    // with water above a level backfill the two submerged ones.
    if (!loadSet.IsWaterAboveLevelBackfill()) {
        AddRecord(HEEL_PLANE_DRY);
        AddRecord(STEM_DRY);
    }
    if (loadSet.m_HasWater) {
        AddRecord(HEEL_PLANE_SUBMERGED);
        AddRecord(STEM_SUBMERGED);
    }
}

void CBackfillPressureEqnMgr::SetGroupInputs()
{
    const CLoadSet* loadSet = GetInputs().loadSet;
    if (loadSet == nullptr)
        return;
    const bool water = loadSet->m_HasWater != FALSE;
    const double X = GetKeyExtension();
    const double heelSurface = loadSet->GetValue(L::VALUE_BACKFILL_HEIGHT_AT_HEEL_END);
    const double stemBackfill = loadSet->GetValue(L::VALUE_BACKFILL_HEIGHT_OVER_HEEL);
    const double cappedWater = loadSet->GetValue(L::VALUE_SATURATED_BACKFILL_HEIGHT);
    const double waterLevel = loadSet->GetValue(L::VALUE_WATER_ABOVE_FOOTING_BOTTOM);
    const double waterDepth = loadSet->GetValue(L::VALUE_WATER_ABOVE_FOOTING_TOP);
    const double footing = GetInputs().wall->m_FootingThickness;

    SetLayerInputs(HEEL_PLANE_DRY, kHeelPlane, false);
    // The key extension belongs to the lowest layer, so it counts here only without water. With a
    // surface at 10, water at 4 gives 6, while no water and an extension of 2 gives 12.
    SetRecordValue(HEEL_PLANE_DRY, RWV_H, water ? heelSurface - waterLevel : X + heelSurface);
    SetLayerInputs(STEM_DRY, kStem, false);
    // Measured from the footing top, so no key extension applies. Water higher than the backfill
    // at the stem would make the difference negative, hence the floor of 0.
    SetRecordValue(STEM_DRY, RWV_H, std::max(0.0, water ? stemBackfill - waterDepth : stemBackfill));

    SetLayerInputs(HEEL_PLANE_SUBMERGED, kHeelPlane, true);
    SetRecordValue(HEEL_PLANE_SUBMERGED, RWV_H, X + cappedWater);
    // Reads back the dry height set above, and falls back to 0.0 when there is no dry record, so
    // nothing then weighs on the submerged layer.
    SetRecordValue(HEEL_PLANE_SUBMERGED, RWV_H_ABOVE, GetRecordValue(HEEL_PLANE_DRY, RWV_H, 0.0));
    SetLayerInputs(STEM_SUBMERGED, kStem, true);
    // The saturated height is measured from the footing bottom. A height of 4 over a footing of
    // 1.5 leaves 2.5 on the stem, and a height of 1 leaves 0.
    SetRecordValue(STEM_SUBMERGED, RWV_H, std::max(0.0, cappedWater - footing));
    SetRecordValue(STEM_SUBMERGED, RWV_H_ABOVE, GetRecordValue(STEM_DRY, RWV_H, 0.0));
}

void CBackfillPressureEqnMgr::SetLayerInputs(int record, TBindings plane, bool submerged)
{
    Bind(record, kSoil);
    Bind(record, plane);
    if (!submerged) {
        Bind(record, kDryLayer);
        return;
    }
    SetRecordValue(record, RWV_LAYER, GetInputs().loadSet->IsWaterAboveLevelBackfill() ? 1.0 : 2.0);
    Bind(record, kSubmergedLayer);
}

double CBackfillPressureEqnMgr::GetKeyExtension() const
{
    // CBackfillPressure places the bottom of its heel-plane diagram by the same rule, so a change
    // here must be made there too.
    return m_extendToKeyBottom ? GetInputs().wall->GetEffectiveKeyDepth() : 0.0;
}

CDisplayGroupedEquationCollection* CBackfillPressureEqnMgr::BuildDisplayGroups()
{
    // This is the display order, with both dry groups first, and it differs from the order of
    // ERecord. The null suffix marks the one group that gets no addition to its title.
    static constexpr std::pair<ERecord, const char*> kOrder[] = {
        {HEEL_PLANE_DRY, nullptr},
        {STEM_DRY, " (stem only)"},
        {HEEL_PLANE_SUBMERGED, " (water layer)"},
        {STEM_SUBMERGED, " (water layer, stem only)"},
    };
    // Starting from a fresh collection keeps a repeated call from listing the groups twice.
    ResetDisplayCollection(m_display);
    for (const auto& [record, suffix] : kOrder) {
        CEquationGroupData* data = GetRecord(record);
        if (data != nullptr && AcceptDisplayGroup(kEarthPressureDisplay, data->GetGroup()))
            CreateDisplayGroup(m_display.get(), data->GetGroup(), kEarthPressureDisplay, suffix);
    }
    return m_display.get();
}
