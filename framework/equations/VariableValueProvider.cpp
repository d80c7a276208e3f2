#include "framework/equations/VariableValueProvider.h"

#include <cfloat>

double CVariableValueProvider::GetValue(int id) const
{
    double value = -DBL_MAX;
    TryGetValue(id, &value);
    return value;
}
