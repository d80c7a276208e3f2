#pragma once
// CRgn: an area of the device made of rectangles, rounded rectangles and polygons joined
// together. Devices fill, frame and clip with it; PtInRegion answers without a device.

#include "platform/mfc/PointSizeRect.h"

#include <vector>

inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;

inline constexpr int RGN_OR = 2;

inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
inline constexpr int RGN_ERROR = 0;

class CRgn {
public:
    enum class EShape { Rectangle, RoundRect, Polygon };

    struct TPart {
        EShape shape = EShape::Rectangle;
        CRect rect;                   // Rectangle and RoundRect: left to right - 1, top to bottom - 1
        CSize corner;                 // RoundRect: the width and height of the corner ellipses
        std::vector<CPoint> points;   // Polygon
        int fillMode = ALTERNATE;     // Polygon
    };

    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const RECT* rect);
    BOOL CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // This region becomes the union of the two (RGN_OR only); answers the region's kind.
    int CombineRgn(const CRgn* first, const CRgn* second, int mode);
    int OffsetRgn(int dx, int dy);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(const POINT& point) const { return PtInRegion(point.x, point.y); }
    BOOL IsEmpty() const { return m_parts.empty(); }
    const std::vector<TPart>& Parts() const { return m_parts; }
    bool operator==(const CRgn& other) const;

private:
    std::vector<TPart> m_parts;
};
