#include "framework/concrete/ConcBarSetBase.h"

#include <algorithm>

namespace NSConcrete {

IMPLEMENT_SERIAL(CConcBarSetBase, CObject, 0)

const CModelDescription& CConcBarSetBase::GetDescription() const
{
    using C = CConcBarSetBase;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Int<&C::barSize>("Bar Size").Archive(ETArchiveForm::Enum16).NoItem().NoRegistry()
        .Double<&C::spacing>("Spacing").NoItem().NoRegistry()
        .Double<&C::cover>("Cover").NoItem().NoRegistry()
        .Bool<&C::option>("Option").Archive(ETArchiveForm::BoolIsOne16).NoItem().NoRegistry()
        .Build();
    return description;
}

double CConcBarSetBase::GetClearSpacing() const
{
    return std::max(spacing - GetBar().GetDiameter(), 0.0);
}

double CConcBarSetBase::GetAreaPerWidth() const
{
    return spacing == 0.0 ? 0.0 : GetBar().GetArea() / spacing;
}

BOOL CConcBarSetBase::IsSameBars(const CConcBarSetBase& other) const
{
    return barSize == other.barSize && spacing == other.spacing && cover == other.cover
        && barStress == other.barStress && option == other.option;
}

bool CConcBarSetBase::IsDerivedRecord() const
{
    return &GetDescription() != &CConcBarSetBase::GetDescription();
}

// The derived class's object starts with this class, so its field owner serves both
// descriptions.
BOOL CConcBarSetBase::StoreOverride(CArchive& ar)
{
    if (!IsDerivedRecord())
        return FALSE;
    StoreFields(ar, CConcBarSetBase::GetDescription(), FieldOwner());
    ar << static_cast<DWORD>(1);
    StoreFields(ar, GetDescription(), FieldOwner());
    return TRUE;
}

BOOL CConcBarSetBase::LoadOldVersion(CArchive& ar, int version)
{
    if (!IsDerivedRecord())
        return FALSE;
    LoadFields(ar, CConcBarSetBase::GetDescription(), FieldOwner(), version);
    LoadFields(ar, GetDescription(), FieldOwner(), ReadVersion(ar, 1));
    return TRUE;
}

} // namespace NSConcrete
