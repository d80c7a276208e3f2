#pragma once
// CGraphicsEngine::CCutoffDrawItem: the break line that marks where a view cuts its drawing off,
// drawn across two points of a model object, at a device limit or at the edge of the engine's
// extents as the points' direction and the fill choose.

#include "graphics/engine/DrawItem.h"

class CGraphicsEngine::CCutoffDrawItem : public CGraphicsEngine::CDrawItem {
public:
    CCutoffDrawItem(double angle, const CGraphicsEntityProvider* provider, const CGraphicsEngine* engine, int pointIdA,
                    int pointIdB, bool vertical, int limit, COLORREF lineColor, bool filled, COLORREF fillColor,
                    const TDrawingStyle& style);

    void Draw(CDC* dc, int originX, int originY, double scale) override;
    bool ClipsToEngineRect() const override { return false; }
    int GetItemType() const override { return typeCutoff; }

private:
    const CGraphicsEntityProvider* m_provider;
    const CGraphicsEngine* m_engine;
    int m_pointIdA;
    int m_pointIdB;
    bool m_vertical;
    // Device units.
    int m_limit;
    COLORREF m_lineColor;
    bool m_filled;
    COLORREF m_fillColor;
    // Inches, the style's when the item was added.
    double m_height;
    double m_width;
    double m_extension;
};
