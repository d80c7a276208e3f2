#include "analysis/forces/ForcePlace.h"

const CQuantity* GetForceQuantity(ETTzqQuantity id)
{
    return GetTzqQuantityManager()->GetQuantity(id);
}

CPoint2D GetLoadSetPoint(const CLoadSet& loadSet, CLoadSet::EEntity point)
{
    return loadSet.GetPoint(point).ToPoint2D();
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
