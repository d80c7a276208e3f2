/*
 * Describes the fields of the overturning moment and sliding force records, and builds each
 * record's property page as it is constructed.
 */
#include "analysis/stability/StabilityForceRecords.h"

IMPLEMENT_SERIAL(COverturningMoment, CObject, 0)
IMPLEMENT_SERIAL(CSlidingForce, CObject, 0)

COverturningMoment::COverturningMoment() : CModelResultObject(0)
{
    BuildPropertyPage();
}

const CModelDescription& COverturningMoment::GetDescription() const
{
    using C = COverturningMoment;
    // Built on the first call and shared by all records, since it names members rather than one
    // object's values. The fields stand in the order of the version 1 stored form.
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Text<&C::name>("Name")
        .Double<&C::force>("Force")
        .Double<&C::distance>("Distance")
        .Double<&C::moment>("Moment")
        .Bool<&C::seismic>("Seismic")
        .Build();
    return description;
}

CSlidingForce::CSlidingForce() : CModelResultObject(0)
{
    BuildPropertyPage();
}

const CModelDescription& CSlidingForce::GetDescription() const
{
    using C = CSlidingForce;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Text<&C::name>("Name")
        .Double<&C::force>("Force")
        .Bool<&C::seismic>("Seismic")
        .Build();
    return description;
}
