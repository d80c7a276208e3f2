/*
 * Supplies the rotation, interpolation, distance, angle and rectangle arithmetic that the drawing
 * classes share. The functions keep no state. Sums and differences of coordinates are mostly
 * formed in double and converted at the end, so distant points do not overflow an int on the way.
 * Callers must keep two angle conventions apart: AngleOfVector counts counter-clockwise from the
 * right, AngleFromVertical clockwise from straight up.
 */
#include "framework/drawing/DeviceGeometry.h"

#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int RoundToInt(double x)
{
    // Halves go up for either sign: 2.5 gives 3 and -2.5 gives -2. Testing the fraction avoids
    // adding 0.5 to x, which would lift a value just below one half to 1.
    const double down = std::floor(x);
    return TruncToDeviceUnits(x - down >= 0.5 ? down + 1.0 : down);
}

CPointEx RotateDevicePoint(int x0, int y0, int dx, int dy, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double turnedX = RoundToInt(dx * c - dy * s);
    const double turnedY = RoundToInt(dx * s + dy * c);
    // The turned y is subtracted because device y grows downward. Offset (0, -10) turned by pi/2
    // about (100, 100) becomes (10, 0) and gives (110, 100).
    return CPointEx(TruncToDeviceUnits(x0 + turnedX), TruncToDeviceUnits(y0 - turnedY));
}

CPointEx InterpolatePoint(int x0, int y0, int x1, int y1, double t)
{
    // The offset is truncated, not the sum, so the direction matters: halfway from 10 to 15 is 12,
    // but from 15 to 10 it is 13. t is not clamped, so values outside 0 to 1 go beyond the ends.
    const double dx = TruncToDeviceUnits((static_cast<double>(x1) - x0) * t);
    const double dy = TruncToDeviceUnits((static_cast<double>(y1) - y0) * t);
    return CPointEx(TruncToDeviceUnits(x0 + dx), TruncToDeviceUnits(y0 + dy));
}

int PointDistance(int x0, int y0, int x1, int y1)
{
    const double dx = static_cast<double>(x1) - x0;
    const double dy = static_cast<double>(y1) - y0;
    return TruncToDeviceUnits(std::sqrt(dx * dx + dy * dy));
}

double AngleOfVector(int x0, int y0, int x1, int y1)
{
    const double d = static_cast<double>(x1) - x0;
    if (d == 0.0)
        return y1 < y0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    // atan covers only the right half plane, so leftward vectors get pi added: from (0, 0) to
    // (-10, -10) it gives -pi/4, and the result is 3pi/4, up and to the left.
    const double angle = std::atan((static_cast<double>(y0) - y1) / d);
    return d < 0.0 ? angle + std::numbers::pi : angle;
}

double AngleFromVertical(int x0, int y0, int x1, int y1)
{
    const double d = static_cast<double>(y0) - y1;
    if (d == 0.0)
        return x1 > x0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    const double angle = std::atan((static_cast<double>(x1) - x0) / d);
    return d < 0.0 ? angle + std::numbers::pi : angle;
}

DWORD MakeWordPair(WORD high, WORD low)
{
    return static_cast<DWORD>(high) * 65536U + low;
}

double NormalizeAngle(double angle)
{
    if (!std::isfinite(angle))
        return angle;
    const double turn = 2.0 * std::numbers::pi;
    const double turns = std::fabs(angle) / turn;
    // -pi/2 is a quarter turn, rounded up to one whole turn, giving 3pi/2. Above 2pi one turn
    // fewer is taken off, so 5pi gives pi.
    if (angle < 0.0)
        return angle + std::ceil(turns) * turn;
    if (angle > turn)
        return angle - std::ceil(turns - 1.0) * turn;
    return angle;
}

CRect TurnedBox(const CRect& box, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The top left corner is the pivot and does not move, so it seeds the box and only three
    // corners are turned. A 100 by 20 box at pi/2 ends up 20 wide and reaches 100 above its old
    // top.
    CRect turned(box.left, box.top, box.left, box.top);
    for (const CPoint corner : {CPoint(box.Width(), 0), CPoint(0, box.Height()), CPoint(box.Width(), box.Height())}) {
        const int x = box.left + static_cast<int>(std::lround(corner.x * c + corner.y * s));
        const int y = box.top + static_cast<int>(std::lround(corner.y * c - corner.x * s));
        turned.left = std::min<int>(turned.left, x);
        turned.right = std::max<int>(turned.right, x);
        turned.top = std::min<int>(turned.top, y);
        turned.bottom = std::max<int>(turned.bottom, y);
    }
    return turned;
}

void CenterRectOnPoint(CRect& rect, int x, int y)
{
    const CPoint centre = rect.CenterPoint();
    rect.OffsetRect(x - centre.x, y - centre.y);
}

void FitRectToAspect(CRect& rect, double ratio)
{
    const int width = rect.Width();
    const int height = rect.Height();
    if (!(ratio > 0.0) || width <= 0 || height <= 0)
        return;
    // Too wide a rectangle loses width, otherwise height. 200 by 100 at ratio 1 loses 50 on each
    // side; an odd surplus leaves one unit over, since both sides move equally.
    if (ratio <= static_cast<double>(width) / height) {
        const int inset = (width - TruncToDeviceUnits(height * ratio)) / 2;
        rect.left += inset;
        rect.right -= inset;
    } else {
        const int inset = (height - TruncToDeviceUnits(width / ratio)) / 2;
        rect.top += inset;
        rect.bottom -= inset;
    }
}

void PreviewRectToScreen(RECT*, CDC*)
{
}
