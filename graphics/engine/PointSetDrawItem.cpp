/*
 * Draws a model entity's point set as equal filled circles, with world positions mapped to device
 * units. The extents and the drawing each fetch the points and the diameter from the provider
 * anew, so nothing is cached between calls and the borrowed provider must outlive the item.
 */
#include "graphics/engine/PointSetDrawItem.h"

#include "framework/drawing/GraphicsEntityProvider.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <cmath>

CGraphicsEngine::CPointSetDrawItem::CPointSetDrawItem(double angle, const CGraphicsEntityProvider* provider,
                                                      int entityId, COLORREF fillColor, COLORREF outlineColor)
    : CDrawItem(angle), m_provider(provider), m_entityId(entityId), m_fillColor(fillColor),
      m_outlineColor(outlineColor)
{
}

bool CGraphicsEngine::CPointSetDrawItem::GetExtents(double& maxX, double& maxY, double& minX, double& minY) const
{
    TArrayRealPoints points;
    double diameter = 0.0;
    m_provider->GetPointSet(m_entityId, points, diameter);
    return WidenExtents(points, maxX, maxY, minX, minY);
}

void CGraphicsEngine::CPointSetDrawItem::Draw(CDC* dc, int originX, int originY, double scale)
{
    TArrayRealPoints points;
    double diameter = 0.0;
    m_provider->GetPointSet(m_entityId, points, diameter);
    if (points.GetSize() == 0)
        return;
    // Rounded up, so that a dot of positive diameter keeps a radius of at least 1: a diameter of 5
    // at scale 0.5 gives 1.25, hence 2.
    const int radius = TruncToDeviceUnits(std::ceil(scale * 0.5 * diameter));
    CSavedDC saved(dc);
    dc->SelectObject(CBrush(m_fillColor));
    dc->SelectObject(CPen(PS_SOLID, 1, m_outlineColor));
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CPoint centre = WorldToDevice(points[i], originX, originY, scale);
        dc->Ellipse(CRect(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius));
    }
}
