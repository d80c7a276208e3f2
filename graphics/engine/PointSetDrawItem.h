#pragma once
// CGraphicsEngine::CPointSetDrawItem: a dot at every point of a point set of a model object (the
// bar ends of a section), as large as the set's dot diameter at the drawing's scale.

#include "graphics/engine/DrawItem.h"

class CGraphicsEngine::CPointSetDrawItem : public CGraphicsEngine::CDrawItem {
public:
    CPointSetDrawItem(double angle, const CGraphicsEntityProvider* provider, int entityId, COLORREF fillColor,
                      COLORREF outlineColor);

    void Draw(CDC* dc, int originX, int originY, double scale) override;
    bool GetExtents(double& maxX, double& maxY, double& minX, double& minY) const override;
    int GetItemType() const override { return typePointSet; }

private:
    const CGraphicsEntityProvider* m_provider;
    int m_entityId;
    COLORREF m_fillColor;
    COLORREF m_outlineColor;
};
