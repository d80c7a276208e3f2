#pragma once
// A region of the layer as Qt's path (filling and framing) and as Qt's region (a window's mask).

#include "platform/gdi/Rgn.h"

#include <QPainterPath>
#include <QRegion>

QPainterPath RegionPath(const CRgn& region);
QRegion RegionArea(const CRgn& region);
