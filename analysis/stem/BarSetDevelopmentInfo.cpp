#include "analysis/stem/BarSetDevelopmentInfo.h"

#include <algorithm>

double CBarSetDevelopmentInfo::GetValue(int id) const
{
    const double diameter = GetRebarSize(barSize).GetDiameter();
    switch (id) {
    case VALUE_SPACING: return spacing;
    case VALUE_COVER: return cover;
    case VALUE_FRESH_CONCRETE_BELOW: return freshConcreteBelow;
    case VALUE_REBAR_FY: return rebarFy;
    case VALUE_REBAR_FS: return rebarFs;
    case VALUE_CONCRETE_FPC: return concreteFpc;
    case VALUE_MASONRY_FPM: return masonryFpm;
    case VALUE_IS_MASONRY: return isMasonry ? 1.0 : 0.0;
    case VALUE_IS_HOOKED: return isHooked ? 1.0 : 0.0;
    case VALUE_IS_EPOXY_COATED: return isEpoxyCoated ? 1.0 : 0.0;
    case VALUE_IS_VERTICAL: return isVertical ? 1.0 : 0.0;
    case VALUE_HOOK_EXTENSION_END_COVER: return hookExtensionEndCover;
    case VALUE_BAR_DIAMETER: return diameter;
    case VALUE_CLEAR_SPACING: return std::max(0.0, spacing - diameter);
    default: return 0.0;
    }
}
