#pragma once
// The fields of an applied load combination as a plain value: what expanding a stored
// combination and preparing a set decide on, without the object around them. A set is
// expanded to hundreds of these and keeps a few.

#include "loadcombos/LoadSource.h"
#include "platform/win32/WinTypes.h"

#include <array>

struct TAppliedLoadFactors {
    BYTE verticalSeismicOn = FALSE;
    double sds = -1.0;
    BYTE verticalSeismicPositive = TRUE;
    int form = LCF_NORMAL;
    std::array<double, LS_COUNT> factors{};

    // The factor differs from 0 (a NaN factor counts as present).
    bool HasSource(int source) const { return factors[static_cast<std::size_t>(source)] != 0.0; }
    bool HasSeismicSource() const
    {
        for (int source = LS_SEISMIC; source <= LS_SEISMIC_NEG_Z; ++source) {
            if (HasSource(source))
                return true;
        }
        return false;
    }
    bool HasNoPositiveFactor() const
    {
        for (double factor : factors) {
            if (factor > 0.0)
                return false;
        }
        return true;
    }
    // Dead and no other source.
    bool IsDeadOnly() const
    {
        for (int source = LS_DEAD + 1; source < LS_COUNT; ++source) {
            if (HasSource(source))
                return false;
        }
        return HasSource(LS_DEAD);
    }
    // Sets the factor of each source marked to 0.
    void RemoveSources(const std::array<bool, LS_COUNT>& marked)
    {
        for (std::size_t source = 0; source < factors.size(); ++source) {
            if (marked[source] && factors[source] != 0.0)
                factors[source] = 0.0;
        }
    }
    // Vertical seismic is on and a seismic source is present.
    bool IsVerticalSeismicInEffect() const { return verticalSeismicOn != FALSE && HasSeismicSource(); }
    // The same factors exactly, and the same vertical seismic effect where it is in effect.
    bool IsEquivalent(const TAppliedLoadFactors& other) const
    {
        for (std::size_t source = 0; source < factors.size(); ++source) {
            if (!(factors[source] == other.factors[source]))
                return false;
        }
        const bool inEffect = IsVerticalSeismicInEffect();
        if (inEffect != other.IsVerticalSeismicInEffect())
            return false;
        return !inEffect || (sds == other.sds && (verticalSeismicPositive != FALSE) ==
                                                     (other.verticalSeismicPositive != FALSE));
    }
};
