#pragma once
// CLateralPressure: the uniform lateral load the engineer puts on the stem, acting toward the
// toe between its two bounds below the stem top, and the load source that factors it.

#include "analysis/forces/ForcePlace.h"
#include "framework/forces/LineForce2D.h"
#include "loadcombos/LoadSource.h"

class CLateralPressure {
public:
    CLateralPressure() = default;
    CLateralPressure(const CLateralPressure&) = delete;
    CLateralPressure& operator=(const CLateralPressure&) = delete;

    // The load of the load set's "Magnitude" between its bounds, and its source; a "Load
    // Source" choice outside the list keeps the source.
    void SetFrom(const CLoadSet& loadSet);

    CDiagramPlace<CLineForce2D> stem;
    ETLoadSource source = LS_WIND;
};
