#include "analysis/stem/BarSetDevelopmentInfo.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CBarSetDevelopmentInfo, CObject)

CBarSetDevelopmentInfo::CBarSetDevelopmentInfo() : CModelResultObject(0)
{
    BuildPropertyPage();
}

const CModelDescription& CBarSetDevelopmentInfo::GetDescription() const
{
    using C = CBarSetDevelopmentInfo;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Double<&C::spacing>("Spacing").ValueId(VALUE_SPACING)
        .Double<&C::cover>("Cover").ValueId(VALUE_COVER)
        .Double<&C::freshConcreteBelow>("FreshConcreteBelow").ValueId(VALUE_FRESH_CONCRETE_BELOW)
        .Double<&C::rebarFy>("RebarFy").ValueId(VALUE_REBAR_FY)
        .Double<&C::rebarFs>("RebarFs").ValueId(VALUE_REBAR_FS)
        .Double<&C::concreteFpc>("ConcreteFpc").ValueId(VALUE_CONCRETE_FPC)
        .Double<&C::masonryFpm>("MasonryFpm").ValueId(VALUE_MASONRY_FPM)
        .Bool<&C::isMasonry>("IsMasonry").ValueId(VALUE_IS_MASONRY)
        .Bool<&C::isHooked>("IsHooked").ValueId(VALUE_IS_HOOKED)
        .Bool<&C::isEpoxyCoated>("IsEpoxyCoated").ValueId(VALUE_IS_EPOXY_COATED)
        .Bool<&C::isVertical>("IsVertical").ValueId(VALUE_IS_VERTICAL)
        .Double<&C::hookExtensionEndCover>("HookExtensionEndCover").ValueId(VALUE_HOOK_EXTENSION_END_COVER)
        .Build();
    return description;
}

double CBarSetDevelopmentInfo::GetValue(int id) const
{
    const double diameter = GetRebarSize(barSize).GetDiameter();
    switch (id) {
    case VALUE_BAR_DIAMETER: return diameter;
    case VALUE_CLEAR_SPACING: return std::max(0.0, spacing - diameter);
    default: return CModelResultObject::GetValue(id);
    }
}
