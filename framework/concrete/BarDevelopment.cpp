#include "framework/concrete/BarDevelopment.h"

namespace NSConcrete {

IMPLEMENT_SERIAL(CBarDevelopment, CObject, 0)

const CModelDescription& CBarDevelopment::GetDescription() const
{
    using C = CBarDevelopment;
    constexpr auto signed16 = ETArchiveForm::Enum16;
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Int<&C::m_kind>("Kind").Archive(signed16).NoItem().NoRegistry()
            .Double<&C::m_length>("Length").NoItem().NoRegistry()
            .Int<&C::hookOptionOff>("Hook Option Off").Archive(signed16).NoItem().NoRegistry()
            .Double<&C::hookValueA>("Hook Value A").NoItem().NoRegistry()
            .Double<&C::hookValueB>("Hook Value B").NoItem().NoRegistry()
            .Build();
    return description;
}

BOOL CBarDevelopment::IsSameDevelopment(const CBarDevelopment& other) const
{
    return m_kind == other.m_kind && m_length == other.m_length && hookOptionOff == other.hookOptionOff
        && hookValueA == other.hookValueA && hookValueB == other.hookValueB && m_endInMasonry == other.m_endInMasonry;
}

} // namespace NSConcrete
