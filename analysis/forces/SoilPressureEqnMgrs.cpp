#include "analysis/forces/SoilPressureEqnMgrs.h"

#include "equations/common/groups/RetainingWallEquationGroupFactory.h"
#include "equations/common/retwall/RetainingWallVariables.h"
#include "model/criteria/Criteria.h"
#include "model/loads/LoadSet.h"
#include "model/wall/RetWall.h"

namespace {

using L = CLoadSet;
using W = CRetWall;
using C = CCriteria;
constexpr unsigned kSoilInputs =
    CSoilPressureEqnMgr::NEEDS_CRITERIA | CSoilPressureEqnMgr::NEEDS_WALL | CSoilPressureEqnMgr::NEEDS_LOAD_SET;
constexpr TBindings kNone;
// The bearing pressure serves the net vertical force on the footing base as its value 0.
constexpr int kNetVerticalForce = 0;

constexpr TBinding kPassive[] = {
    FromCriteria(RWV_DELTA, C::VALUE_WALL_FRICTION_ANGLE),
    FromWall(RWV_BETA, W::VALUE_TOE_FACE_ANGLE),
    FromLoadSet(RWV_THEORY, L::VALUE_PASSIVE_METHOD),
    FromLoadSet(RWV_PHI, L::VALUE_PASSIVE_PHI),
    FromLoadSet(RWV_C, L::VALUE_PASSIVE_COHESION),
    FromLoadSet(RWV_GAMMA, L::VALUE_PASSIVE_UNIT_WEIGHT),
    FromLoadSet(RWV_ALPHA, L::VALUE_TOE_GROUND_SLOPE),
    FromLoadSet(RWV_GAMMA_FLUID, L::VALUE_PASSIVE_EQUIV_FLUID_DENSITY),
    Constant(RWV_NO_TENSION_CRACK, 0.0),
};
constexpr TBinding kPassiveZone[] = {FromLoadSet(RWV_H, L::VALUE_PASSIVE_SOIL_HEIGHT)};
constexpr TBinding kPassiveTop[] = {Constant(RWV_H, 0.0)};
constexpr CSoilPressureEqnMgr::TRecord kPassiveRecords[] = {{kPassive, kPassiveZone}, {kPassive, kPassiveTop}};

constexpr TBinding kWater[] = {FromLoadSet(RWV_GAMMA_W, L::VALUE_WATER_UNIT_WEIGHT)};
constexpr TBinding kWaterHeelPlane[] = {FromLoadSet(RWV_H_WATER, L::VALUE_WATER_ABOVE_PRESSURE_BASE)};
constexpr TBinding kWaterStem[] = {FromLoadSet(RWV_H_WATER, L::VALUE_WATER_ABOVE_FOOTING_TOP)};
constexpr CSoilPressureEqnMgr::TRecord kWaterRecords[] = {{kWater, kWaterHeelPlane}, {kWater, kWaterStem}};

constexpr TBinding kSurcharge[] = {
    FromCriteria(RWV_DELTA, C::VALUE_WALL_FRICTION_ANGLE),
    FromWall(RWV_BETA, W::VALUE_HEEL_FACE_ANGLE),
    FromLoadSet(RWV_THEORY, L::VALUE_BACKFILL_METHOD),
    FromLoadSet(RWV_PHI, L::VALUE_BACKFILL_PHI),
    FromLoadSet(RWV_C, L::VALUE_BACKFILL_COHESION),
    FromLoadSet(RWV_GAMMA, L::VALUE_BACKFILL_UNIT_WEIGHT),
    FromLoadSet(RWV_H, L::VALUE_BACKFILL_HEIGHT_AT_HEEL_END),
    FromLoadSet(RWV_ALPHA, L::VALUE_BACKFILL_SLOPE),
    FromLoadSet(RWV_GAMMA_FLUID, L::VALUE_BACKFILL_EQUIV_FLUID_DENSITY),
    FromLoadSet(RWV_Q, L::VALUE_SURCHARGE_PRESSURE),
    FromLoadSet(RWV_H_SURCHARGE, L::VALUE_SURCHARGE_EXTRA_DEPTH),
    FromLoadSet(RWV_SURCHARGE_FROM_DEPTH, L::VALUE_SURCHARGE_AS_DEPTH),
};
constexpr CSoilPressureEqnMgr::TRecord kSurchargeRecords[] = {{kSurcharge, kNone}};

constexpr TBinding kLineOrStrip[] = {
    FromLoadSet(RWV_H, L::VALUE_LINE_STRIP_HEIGHT),
    FromLoadSet(RWV_STRIP_WIDTH, L::VALUE_STRIP_WIDTH),
    FromLoadSet(RWV_LOAD_OFFSET, L::VALUE_LINE_STRIP_DISTANCE),
    FromLoadSet(RWV_Q, L::VALUE_STRIP_PRESSURE),
    FromLoadSet(RWV_Q_LINE, L::VALUE_LINE_FORCE),
};
constexpr CSoilPressureEqnMgr::TRecord kLineOrStripRecords[] = {{kLineOrStrip, kNone}, {kLineOrStrip, kNone}};

constexpr TBinding kSeismic[] = {
    FromCriteria(RWV_DELTA, C::VALUE_WALL_FRICTION_ANGLE),
    FromWall(RWV_BETA, W::VALUE_HEEL_FACE_ANGLE),
    FromLoadSet(RWV_THEORY, L::VALUE_BACKFILL_METHOD),
    FromLoadSet(RWV_PHI, L::VALUE_SEISMIC_PHI),
    FromLoadSet(RWV_GAMMA, L::VALUE_BACKFILL_UNIT_WEIGHT),
    FromLoadSet(RWV_ALPHA, L::VALUE_BACKFILL_SLOPE),
    FromLoadSet(RWV_GAMMA_FLUID, L::VALUE_BACKFILL_EQUIV_FLUID_DENSITY),
    FromLoadSet(RWV_KH, L::VALUE_KH),
    FromLoadSet(RWV_KV, L::VALUE_KV),
};
constexpr TBinding kSeismicHeelPlane[] = {FromLoadSet(RWV_H, L::VALUE_BACKFILL_HEIGHT_AT_HEEL_END)};
constexpr TBinding kSeismicStem[] = {FromLoadSet(RWV_H, L::VALUE_BACKFILL_HEIGHT_OVER_HEEL)};
constexpr CSoilPressureEqnMgr::TRecord kSeismicRecords[] = {{kSeismic, kSeismicHeelPlane},
                                                            {kSeismic, kSeismicStem}};

constexpr TBinding kFriction[] = {
    FromCriteria(RWV_MU_FRICTION, C::VALUE_FRICTION_COEFFICIENT),
    FromBearing(RWV_R, kNetVerticalForce),
};
constexpr CSoilPressureEqnMgr::TRecord kFrictionRecords[] = {{kFriction, kNone}};

} // namespace

CPassiveToePressureEqnMgr::CPassiveToePressureEqnMgr()
    : CSoilPressureEqnMgr({EGS_LATERAL_EARTH_PRESSURE, kSoilInputs, kPassiveRecords})
{
}

CWaterPressureEqnMgr::CWaterPressureEqnMgr()
    : CSoilPressureEqnMgr({EGS_LATERAL_WATER_PRESSURE, NEEDS_LOAD_SET, kWaterRecords})
{
}

CSurchargePressureEqnMgr::CSurchargePressureEqnMgr()
    : CSoilPressureEqnMgr({EGS_LATERAL_SURCHARGE_PRESSURE, kSoilInputs, kSurchargeRecords})
{
}

CLineSurchargePressureEqnMgr::CLineSurchargePressureEqnMgr()
    : CSoilPressureEqnMgr({EGS_LATERAL_LINE_SURCHARGE_PRESSURE, NEEDS_LOAD_SET, kLineOrStripRecords})
{
}

CStripSurchargePressureEqnMgr::CStripSurchargePressureEqnMgr()
    : CSoilPressureEqnMgr({EGS_LATERAL_STRIP_SURCHARGE_PRESSURE, NEEDS_LOAD_SET, kLineOrStripRecords})
{
}

CSeismicPressureEqnMgr::CSeismicPressureEqnMgr()
    : CSoilPressureEqnMgr({EGS_LATERAL_SEISMIC_PRESSURE, kSoilInputs, kSeismicRecords})
{
}

void CSeismicPressureEqnMgr::SetGroupInputs()
{
    CSoilPressureEqnMgr::SetGroupInputs();
    const TInputs& inputs = GetInputs();
    if (inputs.criteria->m_ExtendBackfillPressureToKeyBottom)
        SetRecordValue(HEEL_PLANE, RWV_H, GetRecordValue(HEEL_PLANE, RWV_H, 0.0) + inputs.wall->GetEffectiveKeyDepth());
}

CFrictionForceEqnMgr::CFrictionForceEqnMgr()
    : CSoilPressureEqnMgr({EGS_FRICTION_FORCE, NEEDS_CRITERIA | NEEDS_BEARING, kFrictionRecords})
{
}
