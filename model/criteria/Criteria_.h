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
