/*
 * Describes the one-box property page through a function-local static, built on the first call and
 * reused by later ones.
 */
#include "analysis/footing/FootingValues.h"

CFootingValues::CFootingValues() : CModelResultObject(kValueCount)
{
    BuildPropertyPage();
}

const CModelDescription& CFootingValues::GetDescription() const
{
    using C = CFootingValues;
    static const CModelDescription description = CDescriptionBuilder<C>().Bool<&C::m_dummy>("Dummy").Build();
    return description;
}
