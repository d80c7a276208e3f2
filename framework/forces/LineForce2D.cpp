#include "framework/forces/LineForce2D.h"

#include "framework/geometry/Line2D.h"
#include "framework/numerics/LabelNumber.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

CLineForce2D::CLineForce2D(double startValue, double endValue, const CPoint2D& from, const CPoint2D& to, double angle,
                           const CQuantity* labelQuantity)
{
    Set(startValue, endValue, from, to, angle, labelQuantity);
}

void CLineForce2D::Set(double startValue, double endValue, const CPoint2D& from, const CPoint2D& to, double angle,
                       const CQuantity* labelQuantity)
{
    startIntensity = startValue;
    endIntensity = endValue;
    start = from;
    end = to;
    inclination = angle;
    quantity = labelQuantity;
    UpdateResultant();
}

namespace {

// The sine and cosine of an angle. The parts of a load share its direction, so the last angle
// asked stays with its values, per thread; the values are those std::sin and std::cos give.
struct TSinCos {
    double angle;
    double sin;
    double cos;
};

TSinCos GetSinCos(double angle)
{
    thread_local TSinCos last{0.0, 0.0, 1.0};
    if (std::bit_cast<std::uint64_t>(angle) != std::bit_cast<std::uint64_t>(last.angle))
        last = {angle, std::sin(angle), std::cos(angle)};
    return last;
}

// A line load's intensities and geometry, as a load holds them or a part of it would.
struct TLineLoadShape {
    double startIntensity = 0.0;
    double endIntensity = 0.0;
    CPoint2D start;
    CPoint2D end;
    double inclination = 0.0;
    // From start to end.
    double length = 0.0;

    // The angle of the line's normal: the inclination at which the load acts toward +x.
    double GetNormalAngle() const
    {
        const double across = start.x - end.x;
        const double along = end.y - start.y;
        // atan2(+0, y) is +0 for y > 0: a line running straight up, as most loads on a stem do.
        if (across == 0.0 && !std::signbit(across) && along > 0.0)
            return 0.0;
        return std::atan2(across, along);
    }
    // The angle at which a positive load acts.
    double GetDirection() const { return std::numbers::pi / 2.0 - GetNormalAngle() + inclination; }
    // The point that share of the way from start to end.
    CPoint2D GetPointAlong(double share) const
    {
        return CPoint2D(start.x + (end.x - start.x) * share, start.y + (end.y - start.y) * share);
    }
    double GetMagnitude() const { return (startIntensity + endIntensity) * 0.5 * length; }

    double GetMomentAbout(const CPoint2D& point, double direction) const
    {
        // The trapezoid as two triangles, the start intensity's acting a third along the line and
        // the end intensity's two thirds along: right whatever the signs.
        const double halfLength = 0.5 * length;
        double moment = 0.0;
        const TSinCos sinCos = GetSinCos(direction);
        const std::pair<double, double> triangles[] = {{startIntensity, 1.0 / 3.0}, {endIntensity, 2.0 / 3.0}};
        for (const auto& [intensity, share] : triangles) {
            const double force = intensity * halfLength;
            moment += CPointForce2D::MomentAbout(force * sinCos.sin, force * sinCos.cos, GetPointAlong(share), point);
        }
        return moment;
    }
};

TLineLoadShape GetShape(const CLineForce2D& load)
{
    return {load.startIntensity, load.endIntensity, load.start, load.end, load.inclination,
            load.start.GetDistance(load.end)};
}

// The part with from <= x (or y) <= to, intensities interpolated; a load wholly outside the band
// gives one of zero length at (0, 0). False for an empty band or a load of no length.
bool ClipLineLoad(const CLineForce2D& load, BOOL byX, double from, double to, TLineLoadShape& part)
{
    // Points that differ are apart by more than 0.
    if (to <= from || load.start == load.end)
        return false;
    CLine2D line(load.start, load.end);
    double fracStart = 0.0;
    double fracEnd = 0.0;
    if (byX)
        line.ClipToXRange(from, to, &fracStart, &fracEnd);
    else
        line.ClipToYRange(from, to, &fracStart, &fracEnd);
    part.startIntensity = load.startIntensity + (load.endIntensity - load.startIntensity) * fracStart;
    part.endIntensity = load.endIntensity + (load.startIntensity - load.endIntensity) * fracEnd;
    part.start = line.start;
    part.end = line.end;
    part.inclination = load.inclination;
    part.length = line.start.GetDistance(line.end);
    return true;
}

} // namespace

double CLineForce2D::GetMomentAbout(const CPoint2D& point) const
{
    const TLineLoadShape shape = GetShape(*this);
    return shape.GetMomentAbout(point, shape.GetDirection());
}

void CLineForce2D::UpdateResultant()
{
    const TLineLoadShape shape = GetShape(*this);
    const double magnitude = shape.GetMagnitude();
    const double direction = shape.GetDirection();
    // The centroid of the trapezoid, which keeps the moment. Intensities that cancel leave a
    // couple that the resultant cannot carry: it then sits at the centroid of their magnitudes.
    double startWeight = startIntensity;
    double endWeight = endIntensity;
    if (startWeight + endWeight == 0.0) {
        startWeight = std::fabs(startIntensity);
        endWeight = std::fabs(endIntensity);
    }
    CPoint2D location;
    if (startWeight + endWeight == 0.0)
        location.SetToMidpoint(start, end);
    else
        location = shape.GetPointAlong((1.0 + endWeight / (startWeight + endWeight)) / 3.0);
    const TSinCos sinCos = GetSinCos(direction);
    resultant.Set(magnitude * sinCos.sin, magnitude * sinCos.cos, location, nullptr);
}

CForce2D* CLineForce2D::CreatePartInRange(BOOL byX, double from, double to) const
{
    TLineLoadShape part;
    if (!ClipLineLoad(*this, byX, from, to, part))
        return nullptr;
    return new CLineForce2D(part.startIntensity, part.endIntensity, part.start, part.end, inclination, quantity);
}

BOOL CLineForce2D::GetPartAction(BOOL byX, double from, double to, const CPoint2D& about,
                                 TForceAction& action) const
{
    // As the part's resultant and moment would be worked out.
    TLineLoadShape part;
    if (!ClipLineLoad(*this, byX, from, to, part))
        return FALSE;
    const double magnitude = part.GetMagnitude();
    const double direction = part.GetDirection();
    const TSinCos sinCos = GetSinCos(direction);
    action = {magnitude * sinCos.sin, magnitude * sinCos.cos, part.GetMomentAbout(about, direction)};
    return TRUE;
}

void CLineForce2D::GetDescription(CString& text) const
{
    text.Format("Line force:   Magnitude start=%0.2lf, end=%0.2lf   Pt1 x=%0.2lf, y=%0.2lf   Pt2 x=%0.2lf, y=%0.2lf   "
                "Incl Ang=%0.3lf",
                startIntensity, endIntensity, start.x, start.y, end.x, end.y, inclination);
}

void CLineForce2D::Translate(double dx, double dy)
{
    start.Offset(dx, dy);
    end.Offset(dx, dy);
    UpdateResultant();
}

void CLineForce2D::Scale(double factor)
{
    startIntensity *= factor;
    endIntensity *= factor;
    resultant.Scale(factor);
    ScaleNumberInLabel(startLabel, factor);
    ScaleNumberInLabel(endLabel, factor);
}

BOOL CLineForce2D::Combine(const CForce2D* other)
{
    const auto* load = dynamic_cast<const CLineForce2D*>(other);
    if (load == nullptr || load->start != start || load->end != end || load->inclination != inclination)
        return FALSE;
    startIntensity += load->startIntensity;
    endIntensity += load->endIntensity;
    UpdateResultant();
    return TRUE;
}

BOOL CLineForce2D::IsZero() const
{
    return (startIntensity == 0.0 && endIntensity == 0.0) || start == end;
}

void CLineForce2D::GetLabelTexts(CString& startText, CString& endText) const
{
    if (quantity == nullptr) {
        startText = startLabel;
        endText = endLabel;
        return;
    }
    startText = FormatForceLabel(*quantity, startIntensity);
    endText = FormatForceLabel(*quantity, endIntensity);
}

CLineForce2D* CLineForce2D::CreateXComponentLoad() const
{
    const double magnitude = resultant.GetMagnitude();
    if (magnitude == 0.0)
        return new CLineForce2D(*this);
    const double share = std::fabs(resultant.forceX / magnitude);
    // At the normal angle a load of the intensities' sign acts toward +x; half a turn more
    // toward -x.
    const double total = startIntensity + endIntensity;
    const double turn = resultant.forceX * total < 0.0 ? std::numbers::pi : 0.0;
    const double angle = GetShape(*this).GetNormalAngle() + turn;
    return new CLineForce2D(startIntensity * share, endIntensity * share, start, end, angle, quantity);
}
