/*
 * Holds the input data of a retaining wall with starting values, and numbers the values the wall
 * can serve. The fields are plain public members, so other model classes read them directly;
 * CStemPiece does so for the toe length, the spacing link and the stem sections. Identifiers up to
 * 66 stand for fields, while those from 67 on are worked out from the fields and kept until the
 * next change. Code that writes a field directly therefore has to see that the cached values are
 * dropped afterwards, as CStemPiece does through InvalidateCachedValues.
 */
#pragma once
// The retaining wall's stored fields, described once: archive record (version 2), registry
// defaults, values by identifier and the property page.

#include "framework/drawing/GraphicsEntityProvider.h"
#include "framework/model/ModelInputObject.h"
#include "model/wall/StemPieceCollection.h"
#include "model/wall/WallEnumerations.h"

class CRetWall_ : public CModelInputObject, public CGraphicsEntityProvider {
public:
    // The identifiers under which the wall serves its values: the stored fields in field
    // order (a bar size or the section count serves 0.0), then the values computed from them,
    // each cached between two changes. Equations ask for them by these names.
    enum EValue {
        // Numbers 1 to 66 run parallel to the fields from m_BurialDepth to m_NumberOfStemSections,
        // one for each field and without gaps. m_MaxBackfillHeight, m_Name and m_StemSections have
        // no identifier.
        VALUE_BURIAL_DEPTH = 1,
        VALUE_FOOTING_FY = 2,
        VALUE_FOOTING_FC = 3,
        VALUE_FOOTING_UNIT_WEIGHT = 4,
        VALUE_FOOTING_THICKNESS = 5,
        VALUE_HEEL_LENGTH = 6,
        VALUE_TOE_LENGTH = 7,
        VALUE_LINK_FOOTING_BAR_SPACING_TO_STEM = 8,
        VALUE_HAS_HEEL_REINFORCEMENT = 9,
        VALUE_HEEL_BAR_EMBEDMENT = 10,
        VALUE_HEEL_BAR_SIZE = 11,
        VALUE_HEEL_BAR_SPACING = 12,
        VALUE_HEEL_BAR_LD = 13,
        VALUE_HEEL_BAR_COVER = 14,
        VALUE_HAS_TOE_REINFORCEMENT = 15,
        VALUE_TOE_BAR_EMBEDMENT = 16,
        VALUE_TOE_BAR_SIZE = 17,
        VALUE_TOE_BAR_SPACING = 18,
        VALUE_TOE_BAR_LD = 19,
        VALUE_TOE_BAR_COVER = 20,
        VALUE_HAS_TRANSVERSE_BARS = 21,
        VALUE_TRANSVERSE_BAR_SIZE = 22,
        VALUE_TRANSVERSE_BAR_SPACING = 23,
        VALUE_HAS_KEY = 24,
        VALUE_KEY_DEPTH = 25,
        VALUE_KEY_WIDTH = 26,
        VALUE_KEY_POSITION = 27,
        VALUE_KEY_LOCATION = 28,
        VALUE_STEM_TYPE = 29,
        VALUE_HEIGHT = 30,
        VALUE_HEIGHT_MEASURED_FROM = 31,
        VALUE_BARS_DEVELOPED_AT_TOP = 32,
        VALUE_HAS_LATERAL_SUPPORT = 33,
        VALUE_SUPPORT_TOP_OFFSET = 34,
        VALUE_STEM_BASE_IS_PINNED = 35,
        VALUE_STEM_MATERIAL_DIFFERENT = 36,
        VALUE_STEM_FY = 37,
        VALUE_STEM_FC = 38,
        VALUE_STEM_UNIT_WEIGHT = 39,
        VALUE_STEM_TOP_THICKNESS = 40,
        VALUE_TAPERED = 41,
        VALUE_EXTRA_THICKNESS_AT_TOE = 42,
        VALUE_EXTRA_THICKNESS_AT_HEEL = 43,
        VALUE_REINFORCEMENT_LAYOUT = 44,
        VALUE_VERTICAL_BAR_SIZE = 45,
        VALUE_VERTICAL_BAR_SPACING = 46,
        VALUE_VERTICAL_BAR_EMBEDMENT = 47,
        VALUE_VERTICAL_BAR_LD = 48,
        VALUE_CUT_OFF_ALTERNATE_BARS = 49,
        VALUE_CUTOFF_LENGTH = 50,
        VALUE_LAP_WITH_DOWELS = 51,
        VALUE_LAP_LENGTH = 52,
        VALUE_DOWEL_BAR_SIZE = 53,
        VALUE_COVER_BACKFILL_SIDE = 54,
        VALUE_COVER_TOE_SIDE = 55,
        VALUE_SECOND_LAYER_BAR_SIZE = 56,
        VALUE_SECOND_LAYER_BAR_SPACING = 57,
        VALUE_SECOND_LAYER_BAR_EMBEDMENT = 58,
        VALUE_SECOND_LAYER_BAR_LD = 59,
        VALUE_HAS_HORIZONTAL_BARS = 60,
        VALUE_HORIZONTAL_BAR_SIZE = 61,
        VALUE_HORIZONTAL_BAR_SPACING = 62,
        VALUE_SAME_FOR_BOTH_LAYERS = 63,
        VALUE_SECOND_LAYER_HORZ_BAR_SIZE = 64,
        VALUE_SECOND_LAYER_HORZ_BAR_SPACING = 65,
        VALUE_NUMBER_OF_STEM_SECTIONS = 66,
        // The computed values start here and run without gaps to 108. The two constants below the
        // enumeration rest on that, so a new computed value belongs after the last one.
        VALUE_STEM_HEIGHT = 67,
        VALUE_TOTAL_HEIGHT = 68,
        VALUE_FOOTING_WIDTH = 69,
        VALUE_KEY_OFFSET = 70,
        VALUE_STEM_BASE_THICKNESS = 71,
        VALUE_HEEL_FACE_ANGLE = 72,
        VALUE_TOE_FACE_ANGLE = 73,
        VALUE_TOE_BAR_DEPTH = 74,
        VALUE_HEEL_BAR_DEPTH = 75,
        VALUE_TOE_STEEL_AREA = 76,
        VALUE_HEEL_STEEL_AREA = 77,
        VALUE_TOE_BAR_DIAMETER = 78,
        VALUE_TOE_BAR_CLEAR_SPACING = 79,
        VALUE_TOE_ZERO = 80, // always 0.0
        VALUE_TOE_AVAILABLE_DEVELOPMENT = 81,
        VALUE_TOE_BARS_HOOKED_INTO_STEM = 82,
        VALUE_TOE_AVAILABLE_DEVELOPMENT_AT_END = 83, // the same as 81
        VALUE_TOE_BAR_AREA = 84,
        VALUE_HEEL_BAR_DIAMETER = 85,
        VALUE_HEEL_BAR_CLEAR_SPACING = 86,
        VALUE_HEEL_ZERO = 87, // always 0.0
        VALUE_HEEL_AVAILABLE_DEVELOPMENT = 88,
        VALUE_HEEL_BARS_HOOKED_DOWN = 89,
        VALUE_HEEL_AVAILABLE_DEVELOPMENT_AT_END = 90, // the same as 88
        VALUE_HEEL_BAR_AREA = 91,
        VALUE_TOE_BAR_COVER_2 = 92, // the toe bar cover again
        VALUE_HEEL_BAR_TOP_DEPTH = 93,
        VALUE_UNITY = 94, // always 1.0
        VALUE_TOE_BAR_COVER_3 = 95, // the toe bar cover again
        VALUE_TOE_BAR_COVER_4 = 96, // the toe bar cover again
        VALUE_STEM_HOOK_COVER = 97,
        VALUE_TOE_UNREINFORCED = 98,
        VALUE_HEEL_UNREINFORCED = 99,
        VALUE_STEM_UNREINFORCED = 100,
        VALUE_FOOTING_SECTION_MODULUS = 101,
        VALUE_STEM_HORZ_STEEL_AREA = 102,
        VALUE_STEM_HORZ_BAR_AREA = 103,
        VALUE_STEM_HORZ_STEEL_AREA_2 = 104, // the same as 102
        VALUE_STEM_HORZ_GROSS_AREA = 105,
        VALUE_FOOTING_TRANSVERSE_BAR_AREA = 106,
        VALUE_FOOTING_TRANSVERSE_STEEL_AREA = 107,
        VALUE_FOOTING_TRANSVERSE_GROSS_AREA = 108,
    };
    // Subtracting this from a computed identifier gives a position counted from zero: 67 becomes 0
    // and 108 becomes 41.
    static constexpr int kFirstComputedValue = VALUE_STEM_HEIGHT;
    // 108 - 67 + 1 = 42, where the + 1 counts both ends. The expression names the last identifier,
    // so it has to be changed when another is added behind it.
    static constexpr int kComputedValueCount = VALUE_FOOTING_TRANSVERSE_GROSS_AREA - VALUE_STEM_HEIGHT + 1;

    // The initial values below are already in place when the constructor body starts, because
    // member initializers run before it.
    CRetWall_();
    const CModelDescription& GetDescription() const override;
    int GetVersion() const override { return 2; }

    double m_MaxBackfillHeight = 0.0;
    CString m_Name = "New Wall";
    double m_BurialDepth = 48.0;
    double m_FootingFy = 60000.0;
    double m_FootingFc = 3000.0;
    // 1728 is 12 cubed, the cubic inches in a cubic foot, so 150 per cubic foot is stored as about
    // 0.0868 per cubic inch.
    double m_FootingUnitWeight = 150.0 / 1728.0;
    double m_FootingThickness = 12.0;
    double m_HeelLength = 60.0;
    double m_ToeLength = 48.0;
    // While this is set, a change of bar spacing in stem section 0 makes CStemPiece::Update call
    // CopyStemBaseSpacingToFooting on the wall.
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
    // The three stem material fields that follow start with the same numbers as the footing's, so
    // on a new wall the two sets agree until one of them is edited.
    BYTE m_StemMaterialDifferent = FALSE;
    double m_StemFy = 60000.0;
    double m_StemFc = 3000.0;
    double m_StemUnitWeight = 150.0 / 1728.0;
    double m_StemTopThickness = 10.0;
    // The flag, not the extra thicknesses, tells whether the wall is tapered: by default it is off
    // although m_ExtraThicknessAtHeel already holds 8.0.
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
    // The second layer's horizontal size and spacing start equal to the first layer's, 2 and 12.0,
    // so both layers agree at first whichever way this flag stands.
    BYTE m_SameForBothLayers = TRUE;
    int m_SecondLayerHorzBarSize = 2;
    double m_SecondLayerHorzBarSpacing = 12.0;
    // Stored apart from the collection below. CStemPiece::HasBarsAtHeight goes by the collection's
    // own count and not by this number.
    int m_NumberOfStemSections = 2;
    // The order matters: section 0 is the base of the stem, and CStemPiece finds its own height
    // range by adding up the section heights from index 0.
    CStemPieceCollection m_StemSections;

protected:
    // The result has lost its type, so it may only be cast back to CRetWall_. With two base
    // classes, the address of a base part can differ from the address of the whole object, which
    // is why the pointer is taken here, where this has the type CRetWall_*.
    void* FieldOwner() override { return this; }
};
