// Arrowheads and linear dimensions, written as plain entities in a kept dimension style.

#include "graphics/dxf/DxfWriter.h"

#include "graphics/dxf/DxfWriterState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

enum class EArrowPrimitive { solid, line };

// Coordinates in units of the arrow size, the tip at the origin, pointing along +x.
struct TArrowRow {
    const char* block;
    int variant;
    EArrowPrimitive primitive;
    double points[4][2];
};

constexpr TArrowRow kArrowBlocks[] = {
    {"ClosedFilled", 1, EArrowPrimitive::solid, {{0.0, 0.0}, {-1.0, -0.1667}, {-1.0, 0.1667}, {-1.0, 0.1667}}},
    {"ClosedFilled", 2, EArrowPrimitive::solid, {{0.0, 0.0}, {-1.0, -0.1667}, {-1.0, 0.1667}, {-1.0, 0.1667}}},
    {"Oblique", 1, EArrowPrimitive::line, {{-0.5, -0.5}, {0.5, 0.5}}},
    {"Oblique", 2, EArrowPrimitive::line, {{-0.5, -0.5}, {0.5, 0.5}}},
};

// Degrees to radians with the π the drawings have always been written with (kept on purpose:
// a dimension at 90 degrees carries its noise of some 1e-5 in its ends).
constexpr double kDimensionPi = 3.1415926535;

double ToRadians(double degrees)
{
    return degrees * kDimensionPi / 180.0;
}

struct TPoint {
    double x;
    double y;
};

TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
TPoint operator*(double f, TPoint p) { return {f * p.x, f * p.y}; }

double Length(TPoint p)
{
    return std::hypot(p.x, p.y);
}

const DxfDimensionStyleRecord* FindDimensionStyle(DxfHandle handle)
{
    for (const DxfDimensionStyleRecord& style : handle->dimensionStyles) {
        if (style.name == handle->settings.dimensionStyle.c_str())
            return &style;
    }
    return nullptr;
}

// The measured point's foot on the dimension line through `through` with that tangent.
TPoint ProjectOntoLine(TPoint point, TPoint through, double tangent)
{
    if (tangent == 0.0)
        return {point.x, through.y};
    const double x = (point.x / tangent + point.y - through.y + tangent * through.x) / (tangent + 1.0 / tangent);
    return {x, through.y + tangent * (x - through.x)};
}

// The geometry of one dimension. Vectors shorter than `m_noDirection` have no direction: a
// measured point on its own line, or two ends that coincide, within the noise of the projection.
class CLinearDimension {
public:
    CLinearDimension(TPoint d1, TPoint d2, TPoint through, double degrees)
        : m_d1(d1), m_d2(d2), m_through(through), m_radians(ToRadians(degrees)),
          m_tangent(std::tan(m_radians)), m_p1(ProjectOntoLine(d1, through, m_tangent)),
          m_p2(ProjectOntoLine(d2, through, m_tangent)),
          m_noDirection(1e-5 * std::max({1.0, std::abs(d1.x), std::abs(d1.y), std::abs(d2.x), std::abs(d2.y),
                                         std::abs(through.x), std::abs(through.y)}))
    {
    }

    TPoint P1() const { return m_p1; }
    TPoint P2() const { return m_p2; }
    TPoint Middle() const { return 0.5 * (m_p1 + m_p2); }
    double Radians() const { return m_radians; }
    bool EndsCoincide() const { return Length(m_p2 - m_p1) <= m_noDirection; }

    // The unit vector from the measured point toward its end on the dimension line, if any.
    bool ExtensionDirection(TPoint measured, TPoint end, TPoint& unit) const
    {
        if (m_tangent == 0.0) {
            unit = {0.0, m_through.y - measured.y >= 0.0 ? 1.0 : -1.0};
            return true;
        }
        const double length = Length(end - measured);
        if (length <= m_noDirection)
            return false;
        unit = (1.0 / length) * (end - measured);
        return true;
    }

private:
    TPoint m_d1;
    TPoint m_d2;
    TPoint m_through;
    double m_radians;
    double m_tangent;
    TPoint m_p1;
    TPoint m_p2;
    double m_noDirection;
};

int WriteDimensionText(DxfHandle handle, const DxfDimensionStyleRecord& style, TPoint at, double degrees,
                       const char* text)
{
    handle->settings.color = style.textColor;
    return DxfWriteText(handle, text, at.x, at.y, at.x, at.y, style.textHeight, degrees, DXF_JUSTIFY_MIDDLE, 0.0,
                        style.textStyle);
}

// The dimension line and its text; ends without a direction leave the line out.
int WriteDimensionLineAndText(DxfHandle handle, const DxfDimensionStyleRecord& style, const CLinearDimension& dim,
                              double degrees, const char* text)
{
    const TPoint p1 = dim.P1();
    const TPoint p2 = dim.P2();
    const TPoint middle = dim.Middle();
    handle->settings.color = style.dimensionLineColor;
    switch (style.textPlacement) {
    case DXF_TEXT_IN_LINE_GAP: {
        int result = 1;
        if (!dim.EndsCoincide()) {
            const double gap = 0.3 * std::strlen(text) * style.textHeight + 2.0 * style.textGap;
            const TPoint toP1 = (1.0 / Length(p1 - middle)) * (p1 - middle);
            const TPoint toP2 = (1.0 / Length(p2 - middle)) * (p2 - middle);
            const TPoint a = middle + gap * toP1;
            const TPoint b = middle + gap * toP2;
            result &= DxfWriteLine(handle, p1.x, p1.y, a.x, a.y);
            result &= DxfWriteLine(handle, b.x, b.y, p2.x, p2.y);
        }
        return result & WriteDimensionText(handle, style, middle, degrees, text);
    }
    case DXF_TEXT_ABOVE_LINE: {
        int result = DxfWriteLine(handle, p1.x, p1.y, p2.x, p2.y);
        const double up = dim.Radians() + ToRadians(90.0);
        const TPoint at = middle + (style.textHeight / 2.0 + style.textGap) * TPoint{std::cos(up), std::sin(up)};
        return result & WriteDimensionText(handle, style, at, degrees, text);
    }
    default: return 1;
    }
}

// Each arrow points away from the other end.
int WriteArrowheads(DxfHandle handle, const DxfDimensionStyleRecord& style, const CLinearDimension& dim)
{
    if (dim.EndsCoincide())
        return 1;
    const TPoint p1 = dim.P1();
    const TPoint p2 = dim.P2();
    handle->settings.color = style.dimensionLineColor;
    const double outward = std::atan2(p1.y - p2.y, p1.x - p2.x);
    int result = DxfInsertArrowBlock(handle, p1.x, p1.y, outward, style.arrowSize, style.firstArrowBlock, 1);
    result &= DxfInsertArrowBlock(handle, p2.x, p2.y, std::atan2(p2.y - p1.y, p2.x - p1.x), style.arrowSize,
                                  style.secondArrowBlock, 2);
    return result;
}

// From beyond the dimension line to just short of the measured point.
void WriteExtensionLine(DxfHandle handle, const DxfDimensionStyleRecord& style, const CLinearDimension& dim,
                        TPoint measured, TPoint end)
{
    TPoint unit{};
    if (!dim.ExtensionDirection(measured, end, unit))
        return;
    const TPoint from = end + style.extension * unit;
    const TPoint to = measured + style.extensionOffset * unit;
    DxfWriteLine(handle, from.x, from.y, to.x, to.y);
}

} // namespace

int DxfInsertArrowBlock(DxfHandle handle, double x, double y, double angle, double scale, const char* blockName,
                        int variant)
{
    if (handle == nullptr || blockName == nullptr)
        return 0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const auto place = [&](const double (&point)[2]) {
        return TPoint{x + scale * (point[0] * c - point[1] * s), y + scale * (point[0] * s + point[1] * c)};
    };
    int result = 1;
    for (const TArrowRow& row : kArrowBlocks) {
        if (row.variant != variant || std::strcmp(row.block, blockName) != 0)
            continue;
        const TPoint a = place(row.points[0]);
        const TPoint b = place(row.points[1]);
        if (row.primitive == EArrowPrimitive::line) {
            result &= DxfWriteLine(handle, a.x, a.y, b.x, b.y);
            continue;
        }
        const TPoint c3 = place(row.points[2]);
        const TPoint c4 = place(row.points[3]);
        result &= DxfWriteSolid(handle, a.x, a.y, b.x, b.y, c3.x, c3.y, c4.x, c4.y);
    }
    return result;
}

int DxfWriteLinearDimension(DxfHandle handle, double x1, double y1, double x2, double y2, double x3, double y3,
                            double angle, const char* text)
{
    if (handle == nullptr || handle->currentSection != DXF_SECTION_ENTITIES || text == nullptr ||
        !DxfAllFinite({x1, y1, x2, y2, x3, y3, angle}))
        return 0;
    const DxfDimensionStyleRecord* style = FindDimensionStyle(handle);
    if (style == nullptr)
        return 0;
    const CLinearDimension dim({x1, y1}, {x2, y2}, {x3, y3}, angle);
    if (!DxfAllFinite({dim.P1().x, dim.P1().y, dim.P2().x, dim.P2().y}))
        return 0;
    const DxfWriterState::TSettings callers = handle->settings;

    DxfWritePoint(handle, x1, y1, 0.0);
    DxfWritePoint(handle, x2, y2, 0.0);
    int result = WriteDimensionLineAndText(handle, *style, dim, angle, text);
    result &= WriteArrowheads(handle, *style, dim);
    handle->settings.color = style->extensionLineColor;
    WriteExtensionLine(handle, *style, dim, {x1, y1}, dim.P1());
    WriteExtensionLine(handle, *style, dim, {x2, y2}, dim.P2());

    // Kept as it has always been: after a failure the dimension's colour stays current.
    if (result)
        handle->settings = callers;
    return result;
}
