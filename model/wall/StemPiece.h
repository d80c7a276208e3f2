#pragma once
// One section of a multi-section stem: a rectangle of concrete or masonry block with one line
// of vertical bars. Its toe-side face lies on the wall's toe-side stem face.

#include "framework/drawing/GraphicsEntityProvider.h"
#include "framework/model/ModelInputObject.h"

#include <utility>

class CRetWall;

enum ETStemConstructionType : int { STEM_CONCRETE = 0, STEM_MASONRY = 1 };
enum ETStemBarPosition : int { BARS_INNER_FACE = 0, BARS_CENTERED = 1, BARS_OUTER_FACE = 2 };

class CStemPiece_ : public CModelInputObject, public CGraphicsEntityProvider {
public:
    // The identifiers under which a section serves its values: its fields in field order (the
    // bar size serves 0.0), then the width of its elevation view.
    enum EValue {
        VALUE_TYPE = 0,
        VALUE_HEIGHT = 1,
        VALUE_THICKNESS = 2, // the effective thickness
        VALUE_MASONRY_FM = 3,
        VALUE_BLOCK_THICKNESS = 4,
        VALUE_BAR_FS = 5,
        VALUE_BAR_SIZE = 6,
        VALUE_BAR_SPACING = 7,
        VALUE_BAR_POSITION = 8,
        VALUE_BAR_COVER = 9, // the effective cover
        VALUE_EMBEDMENT_ABOVE = 10,
        VALUE_EMBEDMENT_BELOW = 11,
        VALUE_BASE_EMBEDMENT_TYPE = 12,
        VALUE_ELEVATION_WIDTH = 13,
    };

    CStemPiece_();
    const CModelDescription& GetDescription() const override;

    BYTE m_IsTop = FALSE;
    BYTE m_IsBottom = FALSE;
    int m_Type = STEM_CONCRETE;
    double m_Height = 72.0;
    double m_Thickness = 12.0;
    double m_MasonryFm = 1500.0;
    int m_BlockThickness = 1;
    double m_BarFs = 24000.0;
    int m_BarSize = 2;
    double m_BarSpacing = 12.0;
    int m_BarPosition = BARS_INNER_FACE;
    double m_BarCover = 2.0;
    double m_EmbedmentAbove = 0.0;
    double m_EmbedmentBelow = 36.0;
    int m_BaseEmbedmentType = 1;

protected:
    void* FieldOwner() override { return this; }
};

class CStemPiece : public CStemPiece_ {
    DECLARE_SERIAL(CStemPiece)
public:
    // Property indices: the positions of the page items, in field order.
    enum EItem {
        ITEM_TYPE = 0,
        ITEM_HEIGHT = 1,
        ITEM_THICKNESS = 2,
        ITEM_BAR_FS = 5,
        ITEM_BAR_SPACING = 7,
        ITEM_EMBEDMENT_ABOVE = 10,
        ITEM_EMBEDMENT_BELOW = 11,
        ITEM_BASE_EMBEDMENT_TYPE = 12,
    };
    // The groups of the page, in page order.
    enum EGroup {
        GROUP_GENERAL = 0,
        GROUP_MASONRY_BLOCK = 1,
        GROUP_REINFORCEMENT = 2,
        GROUP_COUNT = 3,
    };

    // The block's actual width for masonry, else the thickness.
    double GetEffectiveThickness() const;
    double GetEffectiveBarCover() const { return m_BarCover; }
    // The width of wall its elevation view shows: half the wall's total height.
    double GetElevationWidth() const;
    // Values by identifier (EValue).
    double GetValue(int valueId) const override;
    // Page edits reach the section without a change notification of its own. The bottom
    // section's bar spacing, while the wall links the footing bars to it, sets those too.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    // Any change of the section, from its page or from code, leaves the wall's derived values
    // to be computed afresh.
    void OnPropertyChanged(int propertyIndex) override;
    void LoadDefaultsFrom(HKEY root, const CString& key) override;

    // The block thickness when it is one of the list's, else 0.
    int GetBlockThicknessIndex() const;
    // From the section's toe-side face to the centre of its bar line.
    double GetBarDepth() const;
    // The x of a horizontal bar of diameter s laid against the vertical bars; 0 without a wall.
    double GetHorizontalBarX(double s) const;
    // Whether the bars, with their extensions, reach the height above the footing top.
    bool HasBarsAtHeight(double y) const;
    // Bar area per inch of wall and the bars' depth from the toe-side face, or from the
    // wall's stem base thickness back when not fromToeFace (its own thickness without a wall).
    std::pair<double, double> GetSectionBars(bool fromToeFace) const;
    // Shows or hides the two items that depend on the section's place in the stack.
    void SetStackItems(bool isTop, bool isBottom);

    // Drawing entities: the section in its place in the wall (its own frame without a wall) and
    // a strip of it seen from the front; points, outlines, dimensions and bars.
    enum EEntity {
        POINT_BOTTOM_TOE = 0,
        POINT_BOTTOM_HEEL = 1,
        POINT_TOP_HEEL = 2,
        POINT_TOP_TOE = 3,
        POINT_THICKNESS_TOE = 4, // a fifth of the height up
        POINT_THICKNESS_HEEL = 5,
        POINT_ELEVATION_BOTTOM_LEFT = 6,
        POINT_ELEVATION_BOTTOM_RIGHT = 7,
        POINT_ELEVATION_TOP_RIGHT = 8,
        POINT_ELEVATION_TOP_LEFT = 9,
        ENTITY_SECTION_OUTLINE = 10,
        ENTITY_ELEVATION_OUTLINE = 11,
        ENTITY_HEIGHT_DIMENSION = 12,
        ENTITY_THICKNESS_DIMENSION = 13,
        ENTITY_BAR_ANCHOR = 10000,
        ENTITY_ELEVATION_ANCHOR = 10001,
        ENTITY_BARS = 10002,
        ENTITY_ELEVATION_BARS = 10003,
    };
    int GetEntityKind(int id) const override;
    CRealPoint GetPoint(int id) const override;
    BOOL GetOutline(int id, TArrayRealPoints& vertices) const override;
    BOOL GetPointToPointDimension(int id, int& fromPointId, int& toPointId, CString& text, int& placement,
                                  int& tier) const override;
    // The bar line with its extensions and its hook into the footing, and the elevation's
    // vertical bars; only for a section in a wall.
    BOOL GetLineSet(int id, TArrayRealPoints& endpoints, double& lineWidth) const override;

    CRetWall* m_Wall = nullptr;
};
