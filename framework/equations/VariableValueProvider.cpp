/*
 * Default look-ups that rest on a store's own TryGetValue.
 */
#include "framework/equations/VariableValueProvider.h"

#include <cfloat>

double CVariableValueProvider::GetValue(int id) const
{
    double value = -DBL_MAX;
    TryGetValue(id, &value);
    return value;
}

CVariableValueProvider::EHeld CVariableValueProvider::FindValue(int id, double* value) const
{
    // Asked first, because TryGetValue also succeeds for an unset cell.
    if (HoldsUnsetValue(id))
        return EHeld::UNSET;
    return TryGetValue(id, value) ? EHeld::VALUE : EHeld::NONE;
}
