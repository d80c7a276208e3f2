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
    int GetVersion() const override { return 2; }

    static constexpr double kThirtyDegrees = std::numbers::pi / 6.0;

    CString m_Name = "Load Case 1";
    double m_BackfillDepth = 72.0;
    int m_BackfillDepthMeasuredFrom = BACKFILL_FROM_LOWER_GRADE;
    double m_BackfillSlope = 0.0;
    double m_BackfillUnitWeight = 100.0 / 1728.0;
    int m_BackfillAnalysisType = BACKFILL_RANKINE_ACTIVE;
    double m_BackfillPhi = kThirtyDegrees;
    double m_BackfillCohesion = 0.0;
    double m_BackfillEquivFluidDensity = 50.0 / 1728.0;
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
    double m_SurchargePressure = 100.0 / 144.0;
    double m_SurchargeExtraDepth = 24.0;
    int m_LineStripType = LINE_STRIP_NONE;
    double m_LineStripDepth = 0.0;
    double m_LineStripDistance = 60.0;
    double m_StripWidth = 24.0;
    double m_StripPressure = 200.0 / 144.0;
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
    void* FieldOwner() override { return this; }
};
