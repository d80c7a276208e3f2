#include "framework/equations/LogicalEquationGroup.h"

#include "framework/equations/Equation.h"

#include <memory>

double CLogicalEquationGroup::GetValue(int id) const
{
    double value = 0.0;
    m_values.TryGetValue(id, &value);
    return value;
}

CEquation* CLogicalEquationGroup::CreateEquationThrough(int id, TEquationDispatcher dispatcher)
{
    int mapped = id;
    CEquation* created = nullptr;
    RemapEquationId(id, mapped, &created);
    if (created != nullptr)
        return created;
    return dispatcher(mapped);
}

bool CLogicalEquationGroup::EvaluateConditionFunctions(int id, int& mapped, CEquation** created,
                                                       const TRemapFunction& remap, const TCreateFunction& create)
{
    int working = id;
    CEquation* made = nullptr;
    const bool remapped = remap(id, working, &made);
    const std::unique_ptr<CEquation> unused(made); // the remap's own equation is not wanted here
    mapped = working;
    if (mapped != id && created != nullptr) {
        const std::unique_ptr<CEquation> replaced(*created);
        *created = create(mapped);
    }
    return remapped;
}
