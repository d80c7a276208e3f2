#pragma once
// The retaining wall's stored fields, described once: archive record (version 2), registry
// defaults, values by identifier and the property page.

#include "framework/drawing/GraphicsEntityProvider.h"
#include "framework/model/ModelInputObject.h"
#include "model/wall/StemPieceCollection.h"
#include "model/wall/WallEnumerations.h"

class CRetWall_ : public CModelInputObject, public CGraphicsEntityProvider {
public:
    CRetWall_();
    const CModelDescription& GetDescription() const override;
    int GetVersion() const override { return 2; }

    double m_MaxBackfillHeight = 0.0;
    CString m_Name = "New Wall";
    double m_BurialDepth = 48.0;
    double m_FootingFy = 60000.0;
    double m_FootingFc = 3000.0;
    double m_FootingUnitWeight = 150.0 / 1728.0;
    double m_FootingThickness = 12.0;
    double m_HeelLength = 60.0;
    double m_ToeLength = 48.0;
    BYTE m_LinkFootingBarSpacingToStem = FALSE;
    BYTE m_HasHeelReinforcement = TRUE;
    int m_HeelBarEmbedment = HEEL_BARS_FOOTING_WIDTH;
    int m_HeelBarSize = 2;
    double m_HeelBarSpacing = 12.0;
    double m_HeelBarLd = 24.0;
    double m_HeelBarCover = 2.0;
    BYTE m_HasToeReinforcement = TRUE;
    int m_ToeBarEmbedment = TOE_BARS_FOOTING_WIDTH;
    int m_ToeBarSize = 2;
    double m_ToeBarSpacing = 12.0;
    double m_ToeBarLd = 24.0;
    double m_ToeBarCover = 3.0;
    BYTE m_HasTransverseBars = TRUE;
    int m_TransverseBarSize = 2;
    double m_TransverseBarSpacing = 12.0;
    BYTE m_HasKey = FALSE;
    double m_KeyDepth = 15.0;
    double m_KeyWidth = 14.0;
    int m_KeyPosition = KEY_UNDER_STEM;
    double m_KeyLocation = 48.0;
    int m_StemType = STEM_SINGLE;
    double m_Height = 48.0;
    int m_HeightMeasuredFrom = HEIGHT_FROM_BACKFILL;
    BYTE m_BarsDevelopedAtTop = FALSE;
    BYTE m_HasLateralSupport = FALSE;
    double m_SupportTopOffset = 0.0;
    BYTE m_StemBaseIsPinned = FALSE;
    BYTE m_StemMaterialDifferent = FALSE;
    double m_StemFy = 60000.0;
    double m_StemFc = 3000.0;
    double m_StemUnitWeight = 150.0 / 1728.0;
    double m_StemTopThickness = 10.0;
    BYTE m_Tapered = FALSE;
    double m_ExtraThicknessAtToe = 0.0;
    double m_ExtraThicknessAtHeel = 8.0;
    int m_ReinforcementLayout = LAYOUT_SINGLE_CURTAIN;
    int m_VerticalBarSize = 4;
    double m_VerticalBarSpacing = 12.0;
    int m_VerticalBarEmbedment = STEM_BARS_HOOK_INTO_HEEL;
    double m_VerticalBarLd = 12.0;
    BYTE m_CutOffAlternateBars = FALSE;
    double m_CutoffLength = 36.0;
    BYTE m_LapWithDowels = FALSE;
    double m_LapLength = 24.0;
    int m_DowelBarSize = 5;
    double m_CoverBackfillSide = 2.0;
    double m_CoverToeSide = 2.0;
    int m_SecondLayerBarSize = 4;
    double m_SecondLayerBarSpacing = 12.0;
    int m_SecondLayerBarEmbedment = STEM_BARS_HOOK_INTO_TOE;
    double m_SecondLayerBarLd = 0.0;
    BYTE m_HasHorizontalBars = TRUE;
    int m_HorizontalBarSize = 2;
    double m_HorizontalBarSpacing = 12.0;
    BYTE m_SameForBothLayers = TRUE;
    int m_SecondLayerHorzBarSize = 2;
    double m_SecondLayerHorzBarSpacing = 12.0;
    int m_NumberOfStemSections = 2;
    CStemPieceCollection m_StemSections;

protected:
    void* FieldOwner() override { return this; }
};
