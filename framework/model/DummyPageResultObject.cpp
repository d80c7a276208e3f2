/*
 * Builds the one-field description on the first GetDescription call and shares it between objects;
 * the constructor sets up the page.
 */
#include "framework/model/DummyPageResultObject.h"

CDummyPageResultObject::CDummyPageResultObject(int cachedValueCount) : CModelResultObject(cachedValueCount)
{
    BuildPropertyPage();
}

const CModelDescription& CDummyPageResultObject::GetDescription() const
{
    using C = CDummyPageResultObject;
    static const CModelDescription description = CDescriptionBuilder<C>().Bool<&C::m_dummy>("Dummy").Build();
    return description;
}
