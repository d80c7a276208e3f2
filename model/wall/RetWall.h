#pragma once
// The retaining wall: footing with toe, heel and optional key, and a single (possibly tapered)
// or multi-section stem. Adds to its described fields the footing and stem pages, the update
// path that keeps related fields consistent after every change, and the values derived from
// the fields, each computed once between two changes.

#include "framework/materials/RebarSize.h"
#include "framework/mechanics/DeflectionCalculator.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/TextPropertyItem2.h"
#include "model/wall/NamedPolygon.h"
#include "model/wall/RetWall_.h"

#include <array>
#include <memory>
#include <optional>

class CPoint2D;
class CStringArray;
namespace NSConcrete {
class CConcMember;
}

class CRetWall : public CRetWall_, public CDeflectionCalculator::CGeometryProvider {
    DECLARE_SERIAL(CRetWall)
public:
    // Property indices: the positions of the page items, in field order.
    enum EItem {
        ITEM_NAME = 0,
        ITEM_BURIAL_DEPTH = 1,
        ITEM_FOOTING_THICKNESS = 5,
        ITEM_HEEL_LENGTH = 6,
        ITEM_TOE_LENGTH = 7,
        ITEM_LINK_FOOTING_SPACING = 8,
        ITEM_HAS_HEEL_REINFORCEMENT = 9,
        ITEM_HEEL_BAR_EMBEDMENT = 10,
        ITEM_HEEL_BAR_SIZE = 11,
        ITEM_HEEL_BAR_SPACING = 12,
        ITEM_HEEL_BAR_LD = 13,
        ITEM_HAS_TOE_REINFORCEMENT = 15,
        ITEM_TOE_BAR_EMBEDMENT = 16,
        ITEM_TOE_BAR_SIZE = 17,
        ITEM_TOE_BAR_SPACING = 18,
        ITEM_TOE_BAR_LD = 19,
        ITEM_HAS_TRANSVERSE_BARS = 21,
        ITEM_HAS_KEY = 24,
        ITEM_KEY_DEPTH = 25,
        ITEM_KEY_WIDTH = 26,
        ITEM_KEY_POSITION = 27,
        ITEM_KEY_LOCATION = 28,
        ITEM_STEM_TYPE = 29,
        ITEM_HEIGHT = 30,
        ITEM_HEIGHT_MEASURED_FROM = 31,
        ITEM_HAS_LATERAL_SUPPORT = 33,
        ITEM_STEM_TOP_THICKNESS = 40,
        ITEM_TAPERED = 41,
        ITEM_EXTRA_THICKNESS_AT_TOE = 42,
        ITEM_EXTRA_THICKNESS_AT_HEEL = 43,
        ITEM_REINFORCEMENT_LAYOUT = 44,
        ITEM_VERTICAL_BAR_SIZE = 45,
        ITEM_VERTICAL_BAR_SPACING = 46,
        ITEM_VERTICAL_BAR_EMBEDMENT = 47,
        ITEM_VERTICAL_BAR_LD = 48,
        ITEM_CUT_OFF_ALTERNATE_BARS = 49,
        ITEM_CUTOFF_LENGTH = 50,
        ITEM_LAP_WITH_DOWELS = 51,
        ITEM_LAP_LENGTH = 52,
        ITEM_DOWEL_BAR_SIZE = 53,
        ITEM_SECOND_LAYER_BAR_SIZE = 56,
        ITEM_SECOND_LAYER_BAR_SPACING = 57,
        ITEM_NUMBER_OF_STEM_SECTIONS = 66,
    };
    // The groups of the page: the footing page shows the first seven, the stem page the rest.
    enum EGroup {
        GROUP_TRANSVERSE_BARS = 5,
        GROUP_FOOTING_GEOMETRY = 2,
        GROUP_STEM_GENERAL = 7,
        GROUP_SECTIONS = 11,
        GROUP_COUNT = 12,
        FOOTING_GROUP_COUNT = 7,
    };

    CRetWall();
    ~CRetWall() override;
    // Copies the fields and the stem sections; the copied sections belong to this wall.
    CRetWall& operator=(const CRetWall& other);

    CPropertyCollection& GetFootingPage() { return m_FootingPage; }
    CPropertyCollection& GetStemPage() { return m_StemPage; }

    void OnPropertyChanged(int propertyIndex) override;
    // Besides its page, the wall hears its section list: a section added or removed changes
    // the derived values.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    void AfterLoad(int version) override;
    void LoadDefaultsFrom(HKEY root, const CString& key) override;
    // Gives the layout list the entries of a wall with or without lateral support, and moves
    // a single curtain to the side the support needs.
    void UpdateStemLayoutForRestraint();
    // Puts a key under straight stem bars so that it encases their ends; bars of any other
    // embedment leave the wall as it is.
    void PositionKeyToEmbedStemBars();
    // Lengthens splice i to the length: the dowel lap of a single stem, or the lap at the joint
    // above section i of a multi-section stem, put wholly on one side in whole inches. FALSE
    // when the sections are missing or the lap would leave the stem.
    bool SetSpliceLength(int splice, double length);

    // Values by identifier (EValue): the stored fields (effective values where the wall has
    // them), and the computed values, each cached between two changes.
    double GetValue(int valueId) const override;
    void InvalidateCachedValues();
    // Works out every cached value now, so that threads may then read the wall together.
    void FillCachedValues() const;

    // Effective values: what the calculations use in place of the stored field.
    double GetEffectiveToeBarSpacing() const;
    double GetEffectiveKeyDepth() const;
    double GetHeight() const { return m_Height; }
    double GetEffectiveStemFy() const;
    double GetEffectiveStemFc() const;
    double GetEffectiveStemUnitWeight() const;
    double GetEffectiveStemTopThickness() const;
    double GetEffectiveExtraThicknessAtToe() const;
    double GetEffectiveExtraThicknessAtHeel() const;
    // How far the stem's faces are battered: a stem of sections has no taper, whatever the single
    // stem's inputs, hidden then, still hold.
    double GetStemTaperAtToe() const;
    double GetStemTaperAtHeel() const;
    int GetEffectiveVerticalBarEmbedment() const;
    bool HasEffectiveHorizontalBars() const;
    double GetEffectiveSecondLayerHorzBarSpacing() const;
    const CRebarSize& GetSecondLayerHorzBar() const;
    const CRebarSize& GetEffectiveToeBar() const;
    const CRebarSize& GetStemBaseBar() const;

    // Cached derived values.
    double GetStemHeight() const { return GetCachedValue(VALUE_STEM_HEIGHT); }
    double GetTotalHeight() const { return GetCachedValue(VALUE_TOTAL_HEIGHT); }
    double GetFootingWidth() const { return GetCachedValue(VALUE_FOOTING_WIDTH); }
    double GetKeyLocation() const { return GetCachedValue(VALUE_KEY_OFFSET); }
    double GetStemBaseThickness() const { return GetCachedValue(VALUE_STEM_BASE_THICKNESS); }
    double GetHalfTotalHeight() const { return GetTotalHeight() * 0.5; }

    // The computations behind the cached values, run afresh.
    double CalcStemHeight() const;
    double CalcStemBaseThickness() const;

    // Stem sections.
    CStemPiece* GetStemPiece(int index) const;
    // The number of sections of a multi-section stem: the stored list index plus one.
    int GetStemSectionCount() const;
    bool IsMultiSection() const { return m_StemType == STEM_MULTI_SECTION; }
    bool HasMasonryStemSection() const;
    bool AllStemSectionsMasonry() const;
    // The section at the height above the footing top; at a joint the lower one unless
    // preferUpper. NULL for a single stem, outside the stem or with sections missing.
    CStemPiece* GetStemPieceAtHeight(double y, bool preferUpper) const;
    // Gives the heel and toe bars the spacing at the stem base.
    void CopyStemBaseSpacingToFooting();

    // Straight stem bars and the key that encases them.
    bool StemBarsAreHooked() const;
    void GetStraightStemBarGeometry(double& xTop, double& xAlongFooting, double& ld, double& xEnd, double& yEnd,
                                    double& angle) const;
    void GetKeyForEncasedBars(double& keyX, double& keyDepth, double& keyWidth) const;
    // How far below the footing top concrete holds the stem bars with the bottom cover left
    // below their ends: the footing, and the key too when it encases straight bars.
    double GetStemBarEmbedmentInConcrete() const;

    // Stem faces and thickness. A level y is measured from the footing bottom, a height h
    // from the footing top.
    void GetStemBackFacePointAtHeight(CPoint2D& out, double y) const;
    void GetStemFrontFacePointAtHeight(CPoint2D& out, double y) const;
    // 0.0 outside the stem.
    double GetStemThicknessAtHeight(double h) const;
    // Makes the stem h high above the footing top: a single stem through its "Height", a stem
    // of sections through its top section (or all sections when the top one cannot absorb the
    // change). Does nothing while the stem has no height or lacks sections.
    void SetStemHeight(double h);
    // The main and the second-layer vertical bars of a single stem, from the stem top to the
    // footing top.
    void GetMainBarLine(CPoint2D& top, CPoint2D& bottom) const;
    void GetSecondBarLine(CPoint2D& top, CPoint2D& bottom) const;
    // The lowest end of the main stem bars as drawn; the footing top when the stem has none.
    double GetLowestMainBarLevel() const;

    // The stem's vertical steel at a height above the footing top: up to two layers of area
    // per inch of wall and depth, the one farther from the measuring face first; a missing
    // layer is (0, 0). Depths run from the backfill-side face, or else from the toe-side face.
    struct TStemBarLayers {
        double area1 = 0.0;
        double depth1 = 0.0;
        double area2 = 0.0;
        double depth2 = 0.0;
    };
    TStemBarLayers GetStemBarLayersAtHeight(double y, bool fromBackfillFace) const;
    // The same with the stem's thickness at y as GetStemThicknessAtHeight gives it.
    TStemBarLayers GetStemBarLayersAtHeight(double y, bool fromBackfillFace, double thickness) const;

    // The stem as a cantilever for its deflection, per inch of wall; x is a height above the
    // footing top. Concrete works from the stem's own f'c, a masonry section from its f'm;
    // where there is no stem there is no stiffness.
    double GetStiffness(double x) const override;
    // The joints between the sections, bottom first.
    void GetSectionChangePositions(CDoubleArray& positions) const override;
    double GetModulus(double x) const override;
    double GetHalfThickness(double x) const override;
    void GetCrackedSectionInputs(double x, BOOL negativeMoment, double& As, double& As2, double& d,
                                 double& d2) const override;
    double GetGrossInertia(double x) const override;
    // The stem's thickness at x worked out once for all four.
    TCrackedSection GetCrackedSection(double x, BOOL negativeMoment) const override;
    double GetWidth() const override { return 1.0; }
    double GetConcreteStrength() const override { return GetEffectiveStemFc(); }
    // Cracking applies unless the stem is a single unreinforced one.
    BOOL ConsiderCracking() const override;

    // The lines that describe the wall's materials beside its drawings, appended.
    void GetMaterialsDescription(CStringArray& lines) const;

    // Drawing entities of the cross-section and the elevation: points, outlines and
    // dimensions, and the bars: label anchors on them, segment lists of bars seen along their
    // length and dot lists of bars seen end-on, each drawn at its diameter. x runs from the toe
    // end of the footing toward the heel, y up from the footing bottom; the elevation is a strip
    // of wall H/2 wide centred on x = 0. Every answer is computed from the current fields.
    enum EEntity {
        POINT_TOE_BOTTOM = 0,
        POINT_TOE_TOP = 1,
        POINT_STEM_TOE_BASE = 2, // the toe-side stem face at the footing top
        POINT_STEM_TOP_TOE = 3,
        POINT_STEM_TOP_MIDDLE = 4,
        POINT_STEM_TOP_HEEL = 5,
        POINT_STEM_HEEL_BASE = 6, // the heel-side stem face at the footing top
        POINT_HEEL_TOP = 7,
        POINT_HEEL_BOTTOM = 8,
        POINT_TOE_FACE_BOTTOM = 9, // below the toe-side stem face, at the footing bottom
        POINT_TOE_FACE_TOP = 10,   // the same point as POINT_STEM_TOE_BASE
        POINT_HEEL_FACE_BOTTOM = 11,
        POINT_HEEL_FACE_TOP = 12, // the same point as POINT_STEM_HEEL_BASE
        POINT_KEY_TOE_TOP = 13,
        POINT_KEY_HEEL_TOP = 14,
        POINT_KEY_TOE_BOTTOM = 15,
        POINT_KEY_HEEL_BOTTOM = 16,
        POINT_TOE_AT_KEY_LEVEL = 17, // the footing's toe end at the level of the key bottom
        POINT_HEEL_AT_KEY_LEVEL = 18,
        POINT_TOE_FACE_AT_KEY_LEVEL = 19,
        POINT_HEEL_FACE_AT_KEY_LEVEL = 20,
        POINT_STEM_AXIS_IN_FOOTING = 21,
        POINT_TOE_MIDDLE = 22,
        POINT_HEEL_MIDDLE = 23,
        POINT_STEM_MIDDLE = 24,
        POINT_LATERAL_SUPPORT = 25,
        POINT_CUT_OFF_BAR_TOP = 26, // on the main bar line
        POINT_LAP_TOP = 27,         // on the main bar line
        POINT_ELEVATION_TOP_LEFT = 28,
        POINT_ELEVATION_TOP_RIGHT = 29,
        POINT_ELEVATION_BOTTOM_LEFT = 30, // at the level of the key bottom
        POINT_ELEVATION_BOTTOM_RIGHT = 31,
        POINT_ELEVATION_FOOTING_TOP_LEFT = 32,
        POINT_ELEVATION_FOOTING_TOP_RIGHT = 33,
        POINT_ELEVATION_FOOTING_BOTTOM_LEFT = 34,
        POINT_ELEVATION_FOOTING_BOTTOM_RIGHT = 35,
        ANCHOR_ELEVATION_CUT_OFF_BARS = 37,
        ANCHOR_ELEVATION_MAIN_BARS = 41,
        ANCHOR_ELEVATION_HORIZONTAL_BARS = 42,
        ANCHOR_ELEVATION_SECOND_HORIZONTAL_BARS = 43,
        ANCHOR_ELEVATION_LOWER_BARS = 44, // halfway up the cut-off bars, or the wall
        LAST_POINT = ANCHOR_ELEVATION_LOWER_BARS,
        OUTLINE_SECTION = 45,
        OUTLINE_FOOTING = 46,
        OUTLINE_SINGLE_STEM = 47,
        OUTLINE_ELEVATION = 48,
        OUTLINE_ELEVATION_FOOTING = 49,
        DIMENSION_STEM_TOP_THICKNESS = 50,
        DIMENSION_FOOTING_WIDTH = 51,
        DIMENSION_TOE_LENGTH = 52,
        DIMENSION_HEEL_LENGTH = 53,
        DIMENSION_TOE_THICKNESS = 54,
        DIMENSION_HEEL_THICKNESS = 55,
        DIMENSION_TOTAL_HEIGHT_AT_TOE = 56,
        DIMENSION_TOTAL_HEIGHT_AT_HEEL = 57,
        DIMENSION_STEM_HEIGHT_AT_HEEL = 58,
        DIMENSION_STEM_HEIGHT_AT_TOE = 59,
        DIMENSION_STEM_HEIGHT = 60,
        DIMENSION_KEY_OFFSET = 61,
        DIMENSION_KEY_WIDTH = 62,
        DIMENSION_KEY_DEPTH = 63,
        DIMENSION_LAP_LENGTH = 64,
        DIMENSION_CUTOFF_LENGTH = 65,
        DIMENSION_BURIAL_DEPTH = 66,
        DIMENSION_ELEVATION_CUTOFF_LENGTH = 67,
        DIMENSION_ELEVATION_LAP_LENGTH = 68,
        ANCHOR_TOE_BARS = 10000,
        ANCHOR_LAST_TRANSVERSE_BAR = 10001,
        ANCHOR_HEEL_BARS = 10002,
        ANCHOR_FIRST_TRANSVERSE_BAR = 10003,
        ANCHOR_MAIN_BARS = 10004,
        ANCHOR_HORIZONTAL_BARS = 10005,
        ANCHOR_SECOND_CURTAIN_BARS = 10006,
        ANCHOR_SECOND_HORIZONTAL_BARS = 10007,
        ENTITY_MAIN_BARS = 10008,
        ENTITY_SECOND_CURTAIN_BARS = 10009,
        ENTITY_TOE_BARS = 10010,
        ENTITY_HEEL_BARS = 10011,
        ENTITY_ELEVATION_MAIN_BARS = 10012,
        ENTITY_ELEVATION_DOWELS = 10013,
        ENTITY_ELEVATION_HORIZONTAL_BARS = 10014,
        ENTITY_ELEVATION_SECOND_CURTAIN_BARS = 10015,
        ENTITY_ELEVATION_SECOND_HORIZONTAL_BARS = 10016,
        ENTITY_HORIZONTAL_BAR_DOTS = 10017,
        ENTITY_SECOND_HORIZONTAL_BAR_DOTS = 10018,
        ENTITY_TRANSVERSE_BAR_DOTS = 10019,
    };
    int GetEntityKind(int id) const override;
    CRealPoint GetPoint(int id) const override;
    BOOL GetOutline(int id, TArrayRealPoints& vertices) const override;
    // For a stem of sections: no single-stem outline, and the footing band of the elevation.
    BOOL GetOutlines(int id, TArrayRealPoints& vertices, int& verticesPerOutline) const override;
    BOOL GetLengthDimension(int id, int& startPointId, double& length, CString& text, int& placement,
                            int& tier) const override;
    BOOL GetPointToPointDimension(int id, int& fromPointId, int& toPointId, CString& text, int& placement,
                                  int& tier) const override;
    BOOL GetLineSet(int id, TArrayRealPoints& endpoints, double& lineWidth) const override;
    // The main bars of a stem of sections, one list per section.
    BOOL GetLineSets(int id, CGraphicsLineSetArray& sets) const override;
    // A dot list whose spacing is not positive answers FALSE.
    BOOL GetPointSet(int id, TArrayRealPoints& points, double& dotDiameter) const override;
    // Appends the footing, the stem (or its sections) and the key, counter-clockwise, each with
    // the unit weight of its material. The list is not emptied first.
    void GetConcretePolygons(TNamedPolygonArray& polygons) const;

    // The stem as a reinforced member for the strength checks, built afresh on every call;
    // NULL when a stem of sections holds fewer sections than its count.
    std::unique_ptr<NSConcrete::CConcMember> CreateStemConcreteMember() const;

    // A computed value and the computation behind it.
    struct TComputation {
        EValue id;
        double (CRetWall::*compute)() const;
    };

private:

    // The points and label anchors that lie on the bars.
    std::optional<CRealPoint> GetBarPoint(int id) const;
    static const std::array<TComputation, kComputedValueCount> kComputations;

    std::unique_ptr<NSConcrete::CConcMember> CreateSingleStemMember() const;
    std::unique_ptr<NSConcrete::CConcMember> CreateMultiSectionStemMember() const;
    void BuildPages();
    void AddNoteLines();
    // After the fields were replaced wholesale (loaded, copied): the sections belong to this
    // wall, the cache is stale, the page shows what the fields hold, and the memories of the
    // editing rules start afresh.
    void RefreshFromFields();
    double GetCachedValue(EValue valueId) const;
    double GetStemBaseSpacing() const;
    // Adds sections up to the section count and marks the top and bottom ones.
    void RestackStemSections();
    void UpdateToeEmbedmentFromStemBars();
    void UpdateStemBarsFromToeEmbedment();
    void UpdateTransverseBarsForFootingBars();
    void ResetStemHeightIfEmpty();
    void UpdateFootingSpacingLink();
    void ShowFootingSpacingLink();
    void SetReinforcementLayout(int layout);
    CPropertyItem2* GetItem(int itemIndex) const;

    // The computations of the other values.
    double CalcTotalHeight() const;
    double CalcFootingWidth() const;
    double CalcKeyLocation() const;
    double CalcHeelFaceAngle() const;
    double CalcToeFaceAngle() const;
    double CalcToeBarDepth() const;
    double CalcHeelBarDepth() const;
    double CalcToeSteelArea() const;
    double CalcHeelSteelArea() const;
    double CalcToeBarDiameter() const;
    double CalcToeBarClearSpacing() const;
    double CalcZero() const { return 0.0; }
    double CalcToeAvailableDevelopment() const;
    double CalcToeBarsHookedIntoStem() const;
    double CalcToeBarArea() const;
    double CalcHeelBarDiameter() const;
    double CalcHeelBarClearSpacing() const;
    double CalcHeelAvailableDevelopment() const;
    double CalcHeelBarsHookedDown() const;
    double CalcHeelBarArea() const;
    double CalcToeBarCover() const { return m_ToeBarCover; }
    double CalcHeelBarTopDepth() const;
    double CalcUnity() const { return 1.0; }
    double CalcStemHookCover() const;
    double CalcToeUnreinforced() const;
    double CalcHeelUnreinforced() const;
    double CalcStemUnreinforced() const;
    double CalcFootingSectionModulus() const;
    double CalcStemHorzSteelArea() const;
    double CalcStemHorzBarArea() const;
    double CalcStemHorzGrossArea() const;
    double CalcFootingTransverseBarArea() const;
    double CalcFootingTransverseSteelArea() const;
    double CalcFootingTransverseGrossArea() const;

    CPropertyCollection m_FootingPage;
    CPropertyCollection m_StemPage;
    std::array<CTextPropertyItem2, 4> m_NoteLines;
    BYTE m_RememberedTransverseBars = TRUE;
    // The layout toggle memory of the restraint rule, and the guard of the toe-embedment rule.
    BYTE m_LayoutToggled = FALSE;
    BYTE m_InToeEmbedmentRule = FALSE;

    mutable std::array<double, kComputedValueCount> m_CachedValues{};
    mutable std::array<bool, kComputedValueCount> m_CacheStale{};
};
