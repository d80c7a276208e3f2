#pragma once
// CGraphicsEngine::CForce2DCollectionItem: the loads of a force list drawn over an engine's
// drawing: arrows for point forces, arrow rows for line forces, sampled curves for arbitrary
// distributions and curved arrows for moments, each with its label, all on the side away from
// the engine's reference point. It has no extents and is drawn after every other kind.

#include "graphics/engine/DrawItem.h"

class CArbitraryForce2D;
class CGraphicText;
class CLineForce2D;
class CMoment2D;
class CPointForce2D;

class CGraphicsEngine::CForce2DCollectionItem : public CGraphicsEngine::CDrawItem {
public:
    // Lengths in inches.
    CForce2DCollectionItem(double angle, const CForce2DCollection* forces, CGraphicsEngine* engine, COLORREF color,
                           double arrowLength, double arrowSize, CFont* font, int penStyle);

    void Draw(CDC* dc, int originX, int originY, double scale) override;
    bool ClipsToEngineRect() const override { return false; }
    int GetItemType() const override { return typeForceCollection; }

private:
    struct TDrawing {
        CDC* dc;
        int originX;
        int originY;
        double scale;
        CPoint reference;
        CGraphicText* text;
    };

    void DrawPointForce(const TDrawing& drawing, const CPointForce2D& force) const;
    void DrawLineForce(const TDrawing& drawing, const CLineForce2D& force) const;
    void DrawArbitraryForce(const TDrawing& drawing, const CArbitraryForce2D& force) const;
    void DrawMoment(const TDrawing& drawing, const CMoment2D& moment) const;
    // The last hand-made label position of the tag, or NULL.
    const TManualForceLabelPosSpec* FindManualPosition(int tag) const;
    // The label's place and anchor moved as the tag's hand-made position says, if it has one.
    void PlaceManually(CDC* dc, int tag, CPoint& place, int& anchor) const;

    const CForce2DCollection* m_forces;
    CGraphicsEngine* m_engine;
    COLORREF m_color;
    double m_arrowLength;
    double m_arrowSize;
    // Borrowed; NULL: the text's own font.
    CFont* m_font;
    int m_penStyle;
};
