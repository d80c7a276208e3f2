#pragma once
// CGraphicsEngine::CDimensionSetDrawItemBase: the look of a dimension and the routine that sets a
// dimension off its two points by side and level and draws it. CGraphicsEngine::CDimensionDrawItem:
// one dimension a model object serves by id, between two of its points or from one point over a
// length.

#include "graphics/engine/DimensionLabelLayout.h"
#include "graphics/engine/DrawItem.h"

class CGraphicDimension;

class CGraphicsEngine::CDimensionSetDrawItemBase : public CGraphicsEngine::CDrawItem {
public:
    CDimensionSetDrawItemBase(double angle, COLORREF color, double textHeight, double arrowSize, double tickLength,
                              bool arrowsOutside, int labelPosition, CFont* font);

    int GetItemType() const override { return typeDimension; }
    bool ClipsToEngineRect() const override { return false; }

    // Sets the dimension line off the points by side (a CGraphicsEntityProvider::EPlacement) at
    // (2 level - 1) text heights (none at level 0) and draws it, its label moved by the shift;
    // nothing without a font, for a level outside 0-19 or when the moved points coincide.
    // Answers its label's box, empty for none.
    CRect DrawDimension(CDC* dc, int originX, int originY, double scale, const CRealPoint& a, const CRealPoint& b,
                        int level, int side, const CString* label, bool withTicks, CSize labelShift = CSize(0, 0)) const;

protected:
    // The dimension DrawDimension would draw, set up on the device; false where it draws none.
    bool SetUpDimension(CGraphicDimension& dimension, int originX, int originY, double scale, const CRealPoint& a,
                        const CRealPoint& b, int level, int side, const CString* label, bool withTicks) const;

protected:
    COLORREF m_color;
    // Inches.
    double m_textHeight;
    double m_arrowSize;
    double m_tickLength;
    bool m_arrowsOutside;
    // A CGraphicDimension::ELabelPosition.
    int m_labelPosition;
    // Borrowed.
    CFont* m_font;
};

class CGraphicsEngine::CDimensionDrawItem : public CGraphicsEngine::CDimensionSetDrawItemBase {
public:
    // What the provider answered for the dimension.
    struct TAnswer {
        int firstPointId = 0;
        int secondPointId = -1;
        CString label;
        int side = 0;
        int level = 1;
        // From the first point over the offset (world units): along y for sides 1 and 2, x for 3 and 4.
        bool offsetForm = false;
        double offset = 0.0;
    };

    CDimensionDrawItem(double angle, const CGraphicsEntityProvider* provider, int dimensionId, const TAnswer& answer,
                       COLORREF color, double textHeight, double arrowSize, double tickLength, bool arrowsOutside,
                       int labelPosition, CFont* font);

    // Where Draw at that origin and scale would put its line and its label, unmoved; false
    // where it draws none.
    bool Plan(CDC* dc, int originX, int originY, double scale, TDimensionLabelPlan& plan) const;
    // Device units its label is moved from its place by the next Draws.
    void SetLabelShift(CSize shift) { m_labelShift = shift; }

    // The provider's answer, asked in the order length, placed points, points; false for none.
    static bool AskProvider(const CGraphicsEntityProvider& provider, int dimensionId, TAnswer& answer);

    void Draw(CDC* dc, int originX, int originY, double scale) override;
    // Where its label stood in the last Draw; empty when it drew none.
    const CRect& GetLabelBox() const { return m_labelBox; }
    // Whether it is the provider's dimension of that id.
    bool Is(const CGraphicsEntityProvider* provider, int dimensionId) const
    {
        return provider == m_provider && dimensionId == m_dimensionId;
    }
    void SetLabelPosition(int labelPosition) { m_labelPosition = labelPosition; }

private:
    // The points it measures between.
    void GetPoints(CRealPoint& first, CRealPoint& second) const;

    const CGraphicsEntityProvider* m_provider;
    int m_dimensionId;
    TAnswer m_answer;
    CRect m_labelBox;
    CSize m_labelShift = CSize(0, 0);
};
