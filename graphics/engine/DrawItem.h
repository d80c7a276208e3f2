#pragma once
// CGraphicsEngine::CDrawItem: one thing an engine draws. The engine asks each item for its world
// extents, whether it is cut at the engine's clip rectangle and its kind (items draw in the
// order of their kinds), and has it draw itself at a device origin and scale.

#include "graphics/engine/GraphicsEngine.h"

class CGraphicsEngine::CDrawItem {
public:
    // Kinds in drawing order.
    enum EItemType {
        typeClosedOutline = 0, typeLineSet = 1, typePointSet = 2, typeDimension = 4, typeLeaderLabel = 5,
        typeCutoff = 6, typeForceCollection = 7, typeOther = 9
    };

    explicit CDrawItem(double angle) : m_angle(angle) {}
    virtual ~CDrawItem() = default;

    virtual void Draw(CDC* dc, int originX, int originY, double scale) = 0;
    // Widens the running box by the item's world points; false, and nothing changed, when it
    // has none.
    virtual bool GetExtents(double& maxX, double& maxY, double& minX, double& minY) const { return false; }
    virtual bool ClipsToEngineRect() const { return true; }
    virtual int GetItemType() const { return typeOther; }

    // With the item's own angle.
    CPoint WorldToDevice(const CRealPoint& point, int originX, int originY, double scale) const
    {
        return CGraphicsEngine::ToDevice(point, originX, originY, scale, m_angle);
    }

    // Radians; the engine's angle when the item was added.
    double m_angle;
};

// Widens the box by the points' x and y, leaving out those that are not finite; true when the
// list holds a point.
bool WidenExtents(const TArrayRealPoints& points, double& maxX, double& maxY, double& minX, double& minY);
