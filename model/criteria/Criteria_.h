#pragma once
// The design criteria's stored fields, described once: archive record, registry defaults,
// values by identifier and the property page. The record begins with the criteria's own
// copies of the three chosen load-combination sets.

#include "framework/model/ModelInputObject.h"
#include "framework/project/EngineeringCriteria.h"
#include "loadcombos/PersistedLoadCombinationSet.h"
#include "model/criteria/BuildingCode.h"

#include <numbers>

enum ETBearingResultantLocation : int {
    BEARING_MIDDLE_THIRD = 0,
    BEARING_MIDDLE_HALF = 1,
    BEARING_OVER_FOOTING = 2,
    BEARING_OFF_FOOTING_TOE_SIDE = 3,
    BEARING_OFF_FOOTING_HEEL_SIDE = 4,
};

class CCriteria_ : public CModelInputObject, public CEngineeringCriteria {
public:
    CCriteria_();
    const CModelDescription& GetDescription() const override;

    // Values served by identifier, in field order; the set positions (3 to 5) serve none.
    enum EValue {
        VALUE_USE_COMMON_CRITERIA = 0,
        VALUE_BUILDING_CODE = 1,
        VALUE_USE_ASD_FOR_MASONRY = 2,
        VALUE_APPLY_SDS_FOR_EV = 6,
        VALUE_SDS = 7,
        VALUE_RESTRAINED_AGAINST_SLIDING = 8,
        VALUE_NEGLECT_BEARING_AT_HEEL = 9,
        VALUE_USE_VERT_COMP_FOR_OT = 10,
        VALUE_USE_VERT_COMP_FOR_SLIDING = 11,
        VALUE_USE_VERT_COMP_FOR_BEARING = 12,
        VALUE_USE_SURCHARGE_FOR_SLIDING_AND_OT = 13,
        VALUE_USE_SURCHARGE_FOR_BEARING = 14,
        VALUE_NEGLECT_SOIL_OVER_TOE = 15,
        VALUE_NEGLECT_BACKFILL_WT_FOR_COULOMB = 16,
        VALUE_FACTOR_SOIL_WEIGHT_AS_DEAD = 17,
        VALUE_USE_PASSIVE_FORCE_FOR_OT = 18,
        VALUE_ASSUME_PRESSURE_TO_TOP = 19,
        VALUE_EXTEND_BACKFILL_PRESSURE_TO_KEY_BOTTOM = 20,
        VALUE_USE_USACE_SLIDING_METHOD = 21,
        VALUE_USE_TOE_PASSIVE_FOR_BEARING = 22,
        VALUE_REQUIRED_FS_OVERTURNING = 23,
        VALUE_REQUIRED_FS_SLIDING = 24,
        VALUE_HAS_SEISMIC_SAFETY_FACTORS = 25,
        VALUE_SEISMIC_FS_OVERTURNING = 26,
        VALUE_SEISMIC_FS_SLIDING = 27,
        VALUE_ALLOWABLE_BEARING_PRESSURE = 28,
        VALUE_BEARING_RESULTANT_LOCATION = 29,
        VALUE_WALL_FRICTION_ANGLE = 30,
        VALUE_FRICTION_COEFFICIENT = 31,
        VALUE_SOIL_REACTION_MODULUS = 32,
    };

    CPersistedLoadCombinationSet m_ConcreteLoadCombinations{0};
    CPersistedLoadCombinationSet m_MasonryLoadCombinations{0};
    CPersistedLoadCombinationSet m_StabilityLoadCombinations{0};

    BYTE m_UseCommonCriteria = TRUE;
    int m_BuildingCode = BUILDING_CODE_IBC_2021;
    BYTE m_UseAsdForMasonry = TRUE;
    int m_ConcreteLoadCombSet = 1;
    int m_MasonryLoadCombSet = 1;
    int m_StabilityLoadCombSet = 0;
    BYTE m_ApplySdsForEv = FALSE;
    double m_Sds = 0.1;
    BYTE m_RestrainedAgainstSliding = FALSE;
    BYTE m_NeglectBearingAtHeel = TRUE;
    BYTE m_UseVertCompForOT = FALSE;
    BYTE m_UseVertCompForSliding = FALSE;
    BYTE m_UseVertCompForBearing = TRUE;
    BYTE m_UseSurchargeForSlidingAndOT = TRUE;
    BYTE m_UseSurchargeForBearing = TRUE;
    BYTE m_NeglectSoilOverToe = FALSE;
    BYTE m_NeglectBackfillWtForCoulomb = FALSE;
    BYTE m_FactorSoilWeightAsDead = TRUE;
    BYTE m_UsePassiveForceForOT = TRUE;
    BYTE m_AssumePressureToTop = TRUE;
    BYTE m_ExtendBackfillPressureToKeyBottom = FALSE;
    BYTE m_UseUsaceSlidingMethod = FALSE;
    BYTE m_UseToePassiveForBearing = FALSE;
    double m_RequiredFSOverturning = 1.5;
    double m_RequiredFSSliding = 1.5;
    BYTE m_HasSeismicSafetyFactors = FALSE;
    double m_SeismicFSOverturning = 1.2;
    double m_SeismicFSSliding = 1.2;
    double m_AllowableBearingPressure = 3000.0 / 144.0;
    int m_BearingResultantLocation = BEARING_MIDDLE_THIRD;
    double m_WallFrictionAngle = 25.0 * std::numbers::pi / 180.0;
    double m_FrictionCoefficient = 0.35;
    double m_SoilReactionModulus = 100.0;

protected:
    void* FieldOwner() override { return this; }
};
