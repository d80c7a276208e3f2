#pragma once
// CBarSetDevelopmentInfo: what the development-length equations need to know about one end
// of a bar set, served by value identifier, with a page and registry defaults of its fields.

#include "framework/materials/RebarSize.h"
#include "framework/model/ModelResultObject.h"

class CBarSetDevelopmentInfo : public CModelResultObject {
    DECLARE_DYNCREATE(CBarSetDevelopmentInfo)
public:
    enum EValue {
        VALUE_SPACING = 0,
        VALUE_COVER = 1,
        VALUE_FRESH_CONCRETE_BELOW = 2,
        VALUE_REBAR_FY = 3,
        VALUE_REBAR_FS = 4,
        VALUE_CONCRETE_FPC = 5,
        VALUE_MASONRY_FPM = 6,
        VALUE_IS_MASONRY = 7,
        VALUE_IS_HOOKED = 8,
        VALUE_IS_EPOXY_COATED = 9,
        VALUE_IS_VERTICAL = 10,
        VALUE_HOOK_EXTENSION_END_COVER = 11,
        VALUE_BAR_DIAMETER = 12,
        VALUE_CLEAR_SPACING = 13,
    };

    CBarSetDevelopmentInfo();

    const CModelDescription& GetDescription() const override;
    // Flags as 1.0 / 0.0; the bar diameter and clear spacing follow the current bar size and
    // spacing; 0.0 for any other identifier.
    double GetValue(int id) const override;
    double GetBarArea() const { return GetRebarSize(barSize).GetArea(); }

    double spacing = 0.0;
    double cover = 0.0;
    double freshConcreteBelow = 0.0;
    double rebarFy = 0.0;
    double rebarFs = 0.0;
    double concreteFpc = 0.0;
    double masonryFpm = 0.0;
    BYTE isMasonry = FALSE;
    BYTE isHooked = FALSE;
    BYTE isEpoxyCoated = FALSE;
    BYTE isVertical = FALSE;
    double hookExtensionEndCover = 0.0;
    ETRebarSize barSize = 0;

protected:
    void* FieldOwner() override { return this; }
};
