/*
 * Turns a line or strip load behind the wall into lateral pressure diagrams and a vertical load on
 * the heel. Calculate picks the load's type, gathers its numbers into one parameter struct and
 * wraps the matching intensity function, which LayDiagram lays downward from the load level. The
 * resultants are then taken from the diagrams. SpreadOntoHeel works out the vertical part on its
 * own, from the wall's geometry.
 */
#include "analysis/forces/AreaSurchargePressure.h"

#include "model/wall/RetWall.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using L = CLoadSet;

// Downward from the top, positions from 0 at the load level; acting toward the toe.
void LayDiagram(CArbitraryForce2D& diagram, const IntensityFunction& intensity, const CPoint2D& top, double bottomY)
{
    diagram.scale = 1.0;
    diagram.Set(intensity, 0.0, top.y - bottomY, top, {top.x, bottomY}, GetForceQuantity(TQ_SOIL_PRESSURE));
    diagram.Scale(-1.0);
}

} // namespace

double LineSurchargeIntensity(const TAreaSurcharge& load, double z)
{
    if (load.H == 0.0)
        return 0.0;
    const double n = z / load.H;
    // Up to m = 0.4 the pressure no longer depends on the distance. The two branches nearly meet
    // there, since 4 / pi * 0.16 is about 0.204 against the 0.203 below. With Q = 1000, H = 10, m
    // = 0.5 and n = 0.5 this branch gives about 63.7.
    if (load.m > 0.4) {
        const double m2 = load.m * load.m;
        return 4.0 * load.Q / (std::numbers::pi * load.H) * m2 * n / std::pow(m2 + n * n, 2.0);
    }
    return load.Q / load.H * 0.203 * n / std::pow(0.16 + n * n, 2.0);
}

double StripSurchargeIntensity(const TAreaSurcharge& load, double z)
{
    if (load.H == 0.0)
        return 0.0;
    // Angles from the vertical to the far and near edges of the strip. atan2 copes with z = 0,
    // where a plain division would fail. With x = W = z = 5, a1 is 1.107, a2 is 0.785 and the
    // pressure is about 0.27 q.
    const double a1 = std::atan2(load.x + load.W, z);
    const double a2 = std::atan2(load.x, z);
    const double beta = a1 - a2;
    return 2.0 * load.q / std::numbers::pi * (beta - std::sin(beta) * std::cos(a1 + a2));
}

void CAreaSurchargePressure::Calculate(const CLoadSet& loadSet, const CRetWall& wall)
{
    const bool line = loadSet.m_LineStripType == LINE_STRIP_LINE;
    if (line)
        lineEquations.CalculateFor({.loadSet = &loadSet});
    else if (loadSet.m_LineStripType == LINE_STRIP_STRIP)
        stripEquations.CalculateFor({.loadSet = &loadSet});
    else
        return;

    TAreaSurcharge load;
    load.H = loadSet.GetValue(L::VALUE_LINE_STRIP_HEIGHT);
    if (load.H <= 0.0)
        return;
    load.x = loadSet.m_LineStripDistance;
    load.m = load.x / load.H;
    load.W = loadSet.m_StripWidth;
    load.q = loadSet.m_StripPressure;
    load.Q = loadSet.m_LineForce;
    // Captured by value, because the diagrams keep the function after this call, when the local
    // load is gone.
    const IntensityFunction intensity = [load, line](double z) {
        return line ? LineSurchargeIntensity(load, z) : StripSurchargeIntensity(load, z);
    };
    const CPoint2D top = GetLoadSetPoint(loadSet, L::POINT_LINE_STRIP_AT_STEM);
    LayDiagram(fullHeight.diagram, intensity, top, GetLoadSetPoint(loadSet, L::POINT_PRESSURE_BASE_AT_HEEL_END).y);
    // A load level inside the footing presses nothing of the stem.
    const double footingTop = GetLoadSetPoint(loadSet, L::POINT_HEEL_END_AT_FOOTING_TOP).y;
    if (top.y > footingTop)
        LayDiagram(stem.diagram, intensity, top, footingTop);
    fullHeight.TakeResultant(GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT));
    stem.TakeResultant(GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT));
    SpreadOntoHeel(loadSet, wall, line);
}

void CAreaSurchargePressure::SpreadOntoHeel(const CLoadSet& loadSet, const CRetWall& wall, bool line)
{
    const double footingTop = wall.m_FootingThickness;
    const double depth = loadSet.GetValue(L::VALUE_BACKFILL_HEIGHT_OVER_HEEL) - loadSet.m_LineStripDepth;
    const double xs = loadSet.m_LineStripDistance + wall.GetPoint(CRetWall::POINT_STEM_TOP_HEEL).x;
    const double spread = depth / 2.0;
    const double right = line ? xs + spread : xs + loadSet.m_StripWidth + spread;
    // The stem stops the spread on the toe side. With xs = 5, depth 8 and the stem's heel base at
    // x = 2, the spread is 4 and a line load covers 2 to 9, not 1 to 9.
    const double left = std::max(xs - spread, wall.GetPoint(CRetWall::POINT_STEM_HEEL_BASE).x);
    const double width = right - left;
    if (width <= 0.0) {
        verticalResultant.Set(0.0, 0.0, {xs, footingTop}, nullptr);
        return;
    }
    double intensity = line ? loadSet.m_LineForce / width : loadSet.m_StripWidth / width * loadSet.m_StripPressure;
    // The part of the spread past the heel end is dropped. Continuing the example, Q = 700 over a
    // width of 7 gives 100; a heel ending at x = 8 carries 6 of that width, so the resultant is
    // -600 at x = 5.
    const double loaded = std::max(0.0, std::min(right, wall.GetPoint(CRetWall::POINT_HEEL_TOP).x) - left);
    if (loaded == 0.0)
        intensity = 0.0;
    verticalResultant.Set(0.0, -loaded * intensity, {left + loaded / 2.0, footingTop}, nullptr);
    verticalLoad.Set(intensity, intensity, {left, footingTop}, {left + loaded, footingTop}, 0.0, nullptr);
}
