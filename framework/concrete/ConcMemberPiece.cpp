#include "framework/concrete/ConcMemberPiece.h"

namespace NSConcrete {

IMPLEMENT_SERIAL(CConcMemberPiece, CObject, 0)

const CModelDescription& CConcMemberPiece::GetDescription() const
{
    using C = CConcMemberPiece;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Double<&C::length>("Length").NoItem().NoRegistry()
        .Double<&C::startThickness>("Start Thickness").NoItem().NoRegistry()
        .Double<&C::endThickness>("End Thickness").NoItem().NoRegistry()
        .Double<&C::faceOffset>("Face Offset").NoItem().NoRegistry()
        .Double<&C::faceShift>("Face Shift").NoItem().NoRegistry()
        .Build();
    return description;
}

double CConcMemberPiece::GetThicknessAt(double offset) const
{
    if (length == 0.0)
        return -1.0;
    return startThickness + (endThickness - startThickness) * offset / length;
}

double CConcMemberPiece::GetFaceLineAt(double offset) const
{
    if (length == 0.0)
        return 0.0;
    return faceOffset - offset / length * faceShift;
}

} // namespace NSConcrete
