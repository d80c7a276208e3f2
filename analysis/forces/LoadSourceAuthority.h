#pragma once
// CLoadSourceAuthority: which load source factors each kind of force of a load set, by the
// form of the combination, and which sources a load set holds. Every factored use of a force
// goes through it.

#include "loadcombos/LoadSource.h"

#include <array>

class CAppliedLoadCombination;
class CCriteria;
class CForceCalcs;
class CLoadSet;

class CLoadSourceAuthority {
public:
    enum EForceKind {
        FORCE_BACKFILL_VERTICAL = 0,
        FORCE_BACKFILL_HORIZONTAL = 1,
        FORCE_PASSIVE = 2,
        FORCE_SURCHARGE_LATERAL = 3,
        FORCE_SURCHARGE_VERTICAL = 4,
        FORCE_LINE_STRIP_LATERAL = 5,
        FORCE_LINE_STRIP_VERTICAL = 6,
        FORCE_WATER_LATERAL = 7,
        FORCE_WATER_VERTICAL = 8,
        FORCE_AXIAL_DEAD = 9,
        FORCE_AXIAL_LIVE = 10,
        FORCE_SEISMIC = 11,
        FORCE_SOIL_WEIGHT = 12,
        FORCE_WALL_WEIGHT = 13,
        FORCE_KIND_COUNT = 14,
    };
    using TLoadSourceTable = std::array<ETLoadSource, FORCE_KIND_COUNT>;

    // The factors of a combination by what they factor.
    enum EFactor {
        FACTOR_DEAD = 0, // the raw factor, without the vertical seismic part
        FACTOR_LIVE = 1,
        FACTOR_BACKFILL_HORIZONTAL = 2,
        FACTOR_BACKFILL_VERTICAL = 3,
        FACTOR_PASSIVE = 4,
        FACTOR_SURCHARGE_LATERAL = 5,
        FACTOR_SURCHARGE_VERTICAL = 6,
        FACTOR_LINE_STRIP_LATERAL = 7,
        FACTOR_LINE_STRIP_VERTICAL = 8,
        FACTOR_WATER_LATERAL = 9,
        FACTOR_SEISMIC = 10,
        FACTOR_WALL_WEIGHT = 11,
        FACTOR_SOIL_WEIGHT = 12,
        // The bearing pressure's average factor: for sliding and overturning, and of every contribution.
        FACTOR_BEARING_SLIDING_OT = 13,
        FACTOR_BEARING = 14,
        FACTOR_COUNT = 15,
    };
    using TForceFactors = std::array<double, FACTOR_COUNT>;

    CLoadSourceAuthority() = delete;

    // The AASHTO form keeps the earth components apart; the others factor backfill and
    // passive pressure as Earth and surcharges as Live. Soil weighs as Dead when the criteria
    // say so, else as the backfill's vertical component.
    static TLoadSourceTable GetLoadSourceTable(int form, const CCriteria& criteria);
    // The sources the load set holds, as the combinations are restricted to them. Dead may
    // stand twice.
    static void GetLoadSetSources(const CLoadSet& loadSet, const CCriteria& criteria, int form,
                                  CLoadSourceArray& sources);
    // The factors of a combination for stability, or for strength with the concrete sources.
    // The backfill's vertical component takes the horizontal one's factor.
    static TForceFactors GetForceFactors(const CAppliedLoadCombination& combination, const CForceCalcs& forces,
                                         const CCriteria& criteria, bool forStrength);
};
