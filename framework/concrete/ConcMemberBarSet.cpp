#include "framework/concrete/ConcMemberBarSet.h"

#include <algorithm>

namespace NSConcrete {

IMPLEMENT_SERIAL(CConcMemberBarSet, CObject, 0)

// Its flags read TRUE for any WORD but 0.
const CModelDescription& CConcMemberBarSet::GetDescription() const
{
    using C = CConcMemberBarSet;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Double<&C::startPosition>("Start Position").NoItem().NoRegistry()
        .Double<&C::endPosition>("End Position").NoItem().NoRegistry()
        .Bool<&C::startHooked>("Start Hooked").NoItem().NoRegistry()
        .Bool<&C::startHookOption>("Start Hook Option").NoItem().NoRegistry()
        .Double<&C::startFactorA>("Start Factor A").NoItem().NoRegistry()
        .Double<&C::startFactorB>("Start Factor B").NoItem().NoRegistry()
        .Bool<&C::endHooked>("End Hooked").NoItem().NoRegistry()
        .Bool<&C::endHookOption>("End Hook Option").NoItem().NoRegistry()
        .Double<&C::endFactorA>("End Factor A").NoItem().NoRegistry()
        .Double<&C::endFactorB>("End Factor B").NoItem().NoRegistry()
        .Bool<&C::startDeveloped>("Start Developed").NoItem().NoRegistry()
        .Bool<&C::endDeveloped>("End Developed").NoItem().NoRegistry()
        .Int<&C::face>("Face").Archive(ETArchiveForm::Enum16).NoItem().NoRegistry()
        .Build();
    return description;
}

BOOL CConcMemberBarSet::Contains(double position) const
{
    return startPosition <= position && position <= endPosition;
}

BOOL CConcMemberBarSet::Encloses(const CConcMemberBarSet& other) const
{
    return other.startPosition > startPosition && endPosition > other.endPosition;
}

BOOL CConcMemberBarSet::GetOverlap(const CConcMemberBarSet& other, double& length, BOOL& atStart) const
{
    length = 0.0;
    atStart = FALSE;
    if (other.startPosition > startPosition && other.startPosition < endPosition) {
        length = endPosition - other.startPosition;
    } else if (other.endPosition > startPosition && other.endPosition < endPosition) {
        length = other.endPosition - startPosition;
        atStart = TRUE;
    } else {
        return FALSE;
    }
    const double otherLength = other.endPosition - other.startPosition;
    if (length > otherLength) {
        length = otherLength;
        return FALSE;
    }
    return TRUE;
}

} // namespace NSConcrete
