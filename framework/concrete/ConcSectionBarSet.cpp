/*
 * Lists the bar set's fields in one shared description and compares two bar sets for equality.
 */
#include "framework/concrete/ConcSectionBarSet.h"

namespace NSConcrete {

IMPLEMENT_SERIAL(CConcSectionBarSet, CObject, 0)

const CModelDescription& CConcSectionBarSet::GetDescription() const
{
    using C = CConcSectionBarSet;
    constexpr auto isOne = ETArchiveForm::BoolIsOne16;
    // Built on the first call and shared by every instance afterwards. The modification and lap
    // factors are not in this list.
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Bool<&C::isTopBar>("Is Top Bar").Archive(isOne).NoItem().NoRegistry()
        .Object<&C::startDevelopment>()
        .Object<&C::endDevelopment>()
        .Bool<&C::onCompressionFace>("On Compression Face").Archive(isOne).NoItem().NoRegistry()
        .Build();
    return description;
}

BOOL CConcSectionBarSet::IsIdentical(const CConcSectionBarSet& other) const
{
    // The factors are compared exactly, without a tolerance, so 1.3 against 1.3000001 already
    // makes two sets different.
    return IsSameBars(other) && isTopBar == other.isTopBar
        && startDevelopment.IsSameDevelopment(other.startDevelopment)
        && endDevelopment.IsSameDevelopment(other.endDevelopment) && modificationFactor1 == other.modificationFactor1
        && modificationFactor2 == other.modificationFactor2 && lapFactor1 == other.lapFactor1
        && lapFactor2 == other.lapFactor2 && onCompressionFace == other.onCompressionFace;
}

} // namespace NSConcrete
