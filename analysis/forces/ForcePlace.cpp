#include "analysis/forces/ForcePlace.h"

#include "model/wall/RetWall.h"

#include <algorithm>
#include <cmath>

const CQuantity* GetForceQuantity(ETTzqQuantity id)
{
    return GetTzqQuantityManager()->GetQuantity(id);
}

CPoint2D GetLoadSetPoint(const CLoadSet& loadSet, CLoadSet::EEntity point)
{
    return loadSet.GetPoint(point).ToPoint2D();
}

CPoint2D GetStemFaceLoadTop(const CRetWall& wall, const CPoint2D& bottom, CPoint2D top)
{
    if (wall.IsMultiSection())
        top.x = bottom.x;
    return top;
}

void LayEarthPressure(CLineForce2D& diagram, double bottomPressure, double topPressure, const CPoint2D& bottom,
                      const CPoint2D& top, double inclination, const CQuantity* quantity)
{
    // The lean toward -x as the line rises; 0 on a vertical line, which takes the values as they
    // stand, and on one that does not rise.
    const double rise = top.y - bottom.y;
    const double lean = rise > 0.0 ? std::atan((bottom.x - top.x) / rise) : 0.0;
    const double perLine = std::cos(lean);
    diagram.Set(-bottomPressure * perLine, -topPressure * perLine, bottom, top, -(inclination - lean), quantity);
}

bool ReadPublishedValues(CEquationManager::CEquationGroupData* group,
                         std::initializer_list<std::pair<int, double*>> values)
{
    if (group == nullptr)
        return false;
    for (const auto& [variable, value] : values) {
        if (!group->GetValues().TryGetValue(variable, value))
            return false;
    }
    return true;
}

bool HasFiniteIntensities(std::initializer_list<const CLineForce2D*> diagrams)
{
    return std::all_of(diagrams.begin(), diagrams.end(), [](const CLineForce2D* diagram) {
        return std::isfinite(diagram->startIntensity) && std::isfinite(diagram->endIntensity);
    });
}

CForcePlace::CForcePlace()
{
    diagrams.ownsForces = FALSE;
    resultants.ownsForces = FALSE;
    resultants.Add(&resultant);
}

void TResultantComponents::SetFrom(const CPointForce2D& resultant)
{
    horizontal.Set(resultant.forceX, 0.0, resultant.location, resultant.quantity);
    vertical.Set(0.0, resultant.forceY, resultant.location, resultant.quantity);
}
