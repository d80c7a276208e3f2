/*
 * Builds one QPainterPath from a region's parts, joining them by union, and flattens that path
 * into a QRegion when a mask is wanted.
 */
#include "platform/qt/RegionPath.h"

#include <QPolygon>

QPainterPath RegionPath(const CRgn& region)
{
    QPainterPath united;
    for (const CRgn::TPart& part : region.Parts()) {
        QPainterPath path;
        const QRect rect(part.rect.left, part.rect.top, part.rect.Width(), part.rect.Height());
        if (part.shape == CRgn::EShape::Rectangle) {
            path.addRect(rect);
        } else if (part.shape == CRgn::EShape::RoundRect) {
            path.addRoundedRect(rect, part.corner.cx / 2.0, part.corner.cy / 2.0);
        } else {
            QPolygon polygon;
            for (const CPoint& point : part.points)
                polygon << QPoint(point.x, point.y);
            path.addPolygon(polygon);
            path.closeSubpath();
            path.setFillRule(part.fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
        }
        // A single part keeps its own path and fill rule; Qt's boolean union runs from the second
        // part on.
        united = united.isEmpty() ? path : united.united(path);
    }
    return united;
}

QRegion RegionArea(const CRgn& region)
{
    // QRegion takes integer points, so the outline is flattened and its coordinates rounded.
    return QRegion(RegionPath(region).toFillPolygon().toPolygon(), Qt::WindingFill);
}
