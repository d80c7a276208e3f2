#pragma once
// The least steel as a fixed ratio of an area (the gross area, or the loaded area across a
// footing interface), as a kind over an edition's equation base.

#include "equations/common/ConcreteVariables.h"
#include "equations/common/ScaledValueEqn.h"

// As,min = ratio·A
template <class TBase>
class CAreaRatioSteelEqn : public CScaledValueEqn<TBase> {
protected:
    struct TRatio {
        int areaId;
        double ratio;
        const char* formula; // A, then As,min
    };
    explicit CAreaRatioSteelEqn(const TRatio& ratio)
        : CScaledValueEqn<TBase>({VAR_AS_MIN, ratio.areaId, ratio.ratio, ratio.formula, TBase::AREA, TBase::BAR_AREA})
    {
    }
};

// The least steel across a footing interface, 0.005·A1.
inline constexpr const char kInterfaceSteelFormula[] = "A\xBBs\xBBm\xBBi\xBBn=0.005*A\xBB" "1 = 0.005*(%s) = %s";
