/*
 * Declares the stored inputs of a load set with their defaults, and the identifiers by which those
 * inputs and the values derived from them are requested. The base class works through three
 * overrides: GetDescription says which fields there are, FieldOwner gives the object they live in,
 * and GetVersion numbers the stored layout. Lengths are held in inches and angles in radians,
 * whatever units are displayed.
 */
#pragma once
// The load set's stored fields, described once: archive record (version 2), registry
// defaults, values by identifier and the property page.

#include "framework/drawing/GraphicsEntityProvider.h"
#include "framework/model/ModelInputObject.h"
#include "model/loads/LoadSetEnumerations.h"

#include <numbers>

class CLoadSet_ : public CModelInputObject, public CGraphicsEntityProvider {
public:
    CLoadSet_();
    const CModelDescription& GetDescription() const override;
    // Goes with the Since(2) mark on the seismic friction angle; raise it when a field is added
    // that existing records do not contain.
    int GetVersion() const override { return 2; }

    // Values served by identifier: the stored fields 1 to 42, then the computed values.
    enum EValue {
        VALUE_BACKFILL_DEPTH = 1,
        VALUE_BACKFILL_MEASURED_FROM = 2,
        VALUE_BACKFILL_SLOPE = 3,
        VALUE_BACKFILL_UNIT_WEIGHT = 4,
        VALUE_BACKFILL_ANALYSIS_TYPE = 5,
        VALUE_BACKFILL_PHI = 6,
        VALUE_BACKFILL_COHESION = 7,
        VALUE_BACKFILL_EQUIV_FLUID_DENSITY = 8,
        VALUE_HAS_WATER = 9,
        VALUE_WATER_TABLE_DEPTH = 10,
        VALUE_WATER_UNIT_WEIGHT = 11,
        VALUE_SATURATED_PHI = 12,
        VALUE_SATURATED_UNIT_WEIGHT = 13,
        VALUE_PASSIVE_ANALYSIS_TYPE = 14,
        VALUE_PASSIVE_PHI = 15,
        VALUE_PASSIVE_COHESION = 16,
        VALUE_PASSIVE_EQUIV_FLUID_DENSITY = 17,
        VALUE_PASSIVE_UNIT_WEIGHT = 18,
        VALUE_PASSIVE_ON_KEY_ONLY = 19,
        VALUE_PASSIVE_IGNORED_DEPTH = 20,
        VALUE_SURCHARGE_TYPE = 21,
        VALUE_SURCHARGE_PRESSURE = 22,
        VALUE_SURCHARGE_EXTRA_DEPTH = 23,
        VALUE_LINE_STRIP_TYPE = 24,
        VALUE_LINE_STRIP_DEPTH = 25,
        VALUE_LINE_STRIP_DISTANCE = 26,
        VALUE_STRIP_WIDTH = 27,
        VALUE_STRIP_PRESSURE = 28,
        VALUE_LINE_FORCE = 29,
        VALUE_HAS_LATERAL_PRESSURE = 30,
        VALUE_LATERAL_PRESSURE = 31,
        VALUE_LATERAL_TOP_BOUND = 32,
        VALUE_LATERAL_BOTTOM_BOUND = 33,
        VALUE_LATERAL_LOAD_SOURCE = 34,
        VALUE_HAS_AXIAL_LOAD = 35,
        VALUE_AXIAL_DEAD_LOAD = 36,
        VALUE_AXIAL_LIVE_LOAD = 37,
        VALUE_AXIAL_ECCENTRICITY = 38,
        VALUE_HAS_SEISMIC = 39,
        VALUE_KH = 40,
        VALUE_KV = 41,
        VALUE_SEISMIC_PHI = 42,
        // From here on the identifiers have no entry in the description, so a request for one
        // cannot be met by reading a field.
        VALUE_BACKFILL_METHOD = 43,
        VALUE_PASSIVE_METHOD = 44,
        VALUE_SURCHARGE_AS_DEPTH = 45,
        VALUE_TOE_GROUND_SLOPE = 46, // always 0: the ground in front of the toe is level
        VALUE_PASSIVE_SOIL_HEIGHT = 47,
        VALUE_BACKFILL_HEIGHT_AT_HEEL_END = 48,
        VALUE_BACKFILL_HEIGHT_OVER_HEEL = 49,
        VALUE_SATURATED_BACKFILL_HEIGHT = 50,
        VALUE_WATER_ABOVE_FOOTING_BOTTOM = 51,
        VALUE_WATER_ABOVE_PRESSURE_BASE = 52,
        VALUE_WATER_ABOVE_FOOTING_TOP = 53,
        VALUE_LINE_STRIP_HEIGHT = 54,
    };

    // Pi / 6 is about 0.5236 radians, the starting value of all four friction angles.
    static constexpr double kThirtyDegrees = std::numbers::pi / 6.0;

    CString m_Name = "Load Case 1";
    double m_BackfillDepth = 72.0;
    int m_BackfillDepthMeasuredFrom = BACKFILL_FROM_LOWER_GRADE;
    double m_BackfillSlope = 0.0;
    // 1728 is 12 cubed, the cubic inches in a cubic foot, so 100 per cubic foot is held as about
    // 0.0579 per cubic inch.
    double m_BackfillUnitWeight = 100.0 / 1728.0;
    int m_BackfillAnalysisType = BACKFILL_RANKINE_ACTIVE;
    double m_BackfillPhi = kThirtyDegrees;
    double m_BackfillCohesion = 0.0;
    double m_BackfillEquivFluidDensity = 50.0 / 1728.0;
    // Dependent inputs are shown when a flag equals TRUE, so store 1 and not some other nonzero
    // value.
    BYTE m_HasWater = FALSE;
    double m_WaterTableDepth = 36.0;
    double m_WaterUnitWeight = 62.4 / 1728.0;
    double m_SaturatedPhi = kThirtyDegrees;
    double m_SaturatedUnitWeight = 80.0 / 1728.0;
    int m_PassiveAnalysisType = PASSIVE_RANKINE;
    double m_PassivePhi = kThirtyDegrees;
    double m_PassiveCohesion = 0.0;
    double m_PassiveEquivFluidDensity = 50.0 / 1728.0;
    double m_PassiveUnitWeight = 100.0 / 1728.0;
    BYTE m_PassiveOnKeyOnly = FALSE;
    double m_PassiveIgnoredDepth = 0.0;
    int m_SurchargeType = SURCHARGE_NONE;
    // 144 square inches make a square foot, so 100 per square foot is held as about 0.694.
    double m_SurchargePressure = 100.0 / 144.0;
    double m_SurchargeExtraDepth = 24.0;
    int m_LineStripType = LINE_STRIP_NONE;
    double m_LineStripDepth = 0.0;
    double m_LineStripDistance = 60.0;
    double m_StripWidth = 24.0;
    double m_StripPressure = 200.0 / 144.0;
    // A force per length of wall, so it is divided by 12 once: 200 per foot becomes about 16.67
    // per inch.
    double m_LineForce = 200.0 / 12.0;
    BYTE m_HasLateralPressure = FALSE;
    double m_LateralPressure = 10.0 / 144.0;
    double m_LateralTopBound = 0.0;
    double m_LateralBottomBound = 12.0;
    int m_LateralLoadSource = LATERAL_WIND;
    BYTE m_HasAxialLoad = FALSE;
    double m_AxialDeadLoad = 0.0;
    double m_AxialLiveLoad = 0.0;
    double m_AxialEccentricity = 0.0;
    BYTE m_HasSeismic = FALSE;
    double m_Kh = 0.2;
    double m_Kv = 0.0;
    double m_SeismicPhi = kThirtyDegrees;

protected:
    // A void pointer carries no base class adjustment, so it must be cast back to CLoadSet_ and
    // not to either of its bases.
    void* FieldOwner() override { return this; }
};
