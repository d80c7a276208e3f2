#pragma once
// CGraphicsEngine::CLineSetDrawItem: the segments of one or more line sets of a model object
// (bar lines), their ends taken two by two, each segment labelled at its middle while labels
// last.

#include "framework/drawing/GraphicsEntityProvider.h"
#include "graphics/engine/DrawItem.h"

#include <vector>

class CGraphicsEngine::CLineSetDrawItem : public CGraphicsEngine::CDrawItem {
public:
    CLineSetDrawItem(double angle, const CGraphicsEntityProvider* provider, int entityId, COLORREF color, int penStyle,
                     CFont* font);

    void Draw(CDC* dc, int originX, int originY, double scale) override;
    bool GetExtents(double& maxX, double& maxY, double& minX, double& minY) const override;
    int GetItemType() const override { return typeLineSet; }
    // The segments Draw draws, as device points two by two.
    std::vector<CPoint> DeviceSegmentEnds(int originX, int originY, double scale) const;

private:
    // The sets of GetLineSets, or the one set of GetLineSet.
    void GetSets(CGraphicsLineSetArray& sets) const;
    void DrawLabel(CDC* dc, const CPoint& from, const CPoint& to, CString label) const;

    const CGraphicsEntityProvider* m_provider;
    int m_entityId;
    COLORREF m_color;
    int m_penStyle;
    // Borrowed.
    CFont* m_font;
};
