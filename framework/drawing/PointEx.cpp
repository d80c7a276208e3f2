#include "framework/drawing/PointEx.h"

#include "framework/drawing/DeviceGeometry.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <utility>

int CPointEx::DistanceTo(int px, int py) const
{
    const double dx = static_cast<double>(px) - x;
    const double dy = static_cast<double>(py) - y;
    const double squared = std::trunc(dx * dx + dy * dy);
    return squared < 1.0 ? 0 : TruncToDeviceUnits(std::sqrt(squared));
}

double CPointEx::AngleTo(int px, int py) const
{
    return std::atan2(static_cast<double>(py) - y, static_cast<double>(px) - x);
}

void CPointEx::SetAlongLine(const CPointEx& from, int px, int py, int distance)
{
    const int length = from.DistanceTo(px, py);
    if (length == 0) {
        *this = from;
        return;
    }
    const double scale = static_cast<double>(distance) / length;
    x = TruncToDeviceUnits(px + (static_cast<double>(px) - from.x) * scale);
    y = TruncToDeviceUnits(py + (static_cast<double>(py) - from.y) * scale);
}

void CPointEx::OffsetPolar(double angle, int length)
{
    x = TruncToDeviceUnits(x + static_cast<double>(TruncToDeviceUnits(std::cos(angle) * length)));
    y = TruncToDeviceUnits(y + static_cast<double>(TruncToDeviceUnits(std::sin(angle) * length)));
}

void CPointEx::RotateAbout(int cx, int cy, double angle)
{
    *this = RotateDevicePoint(cx, cy, x - cx, cy - y, angle);
}

void CPointEx::SetMidpoint(const CPointEx& a, int px, int py)
{
    x = TruncToDeviceUnits(a.x - static_cast<double>(TruncToDeviceUnits((static_cast<double>(px) - a.x) * -0.5)));
    y = TruncToDeviceUnits(a.y - static_cast<double>(TruncToDeviceUnits((static_cast<double>(py) - a.y) * -0.5)));
}

void CPointEx::Swap(CPointEx& other)
{
    std::swap(x, other.x);
    std::swap(y, other.y);
}

CPointExCollection::CPointExCollection(const POINT* points, int count)
{
    if (points == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        Add(CPointEx(points[i]));
}

void CPointExCollection::GetBoundingRect(CRect* rect) const
{
    if (rect == nullptr)
        return;
    if (GetSize() == 0) {
        rect->SetRectEmpty();
        return;
    }
    CRect bounds(GetAt(0).x, GetAt(0).y, GetAt(0).x, GetAt(0).y);
    for (const CPointEx& point : *this) {
        bounds.left = std::min<LONG>(bounds.left, point.x);
        bounds.top = std::min<LONG>(bounds.top, point.y);
        bounds.right = std::max<LONG>(bounds.right, point.x);
        bounds.bottom = std::max<LONG>(bounds.bottom, point.y);
    }
    *rect = bounds;
}

void CPointExCollection::GetCentre(CPointEx* centre) const
{
    if (centre == nullptr)
        return;
    CRect bounds;
    GetBoundingRect(&bounds);
    *centre = CPointEx(static_cast<int>((static_cast<long long>(bounds.left) + bounds.right) / 2),
                       static_cast<int>((static_cast<long long>(bounds.top) + bounds.bottom) / 2));
}
