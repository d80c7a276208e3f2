/*
 * Checks the object's own rules without a parent, then its direct children's with itself as
 * parent.
 */
#include "framework/core/ValidatableObject.h"

bool CValidatableObject::Validate(CValidationResult& result)
{
    CheckRules(result, nullptr);
    for (CValidatableObject* child : m_children)
        child->CheckRules(result, this);
    return result.IsValid();
}
