#pragma once
// CLoadSourceAuthority: which load source factors each kind of force of a load set, by the
// form of the combination, and which sources a load set holds. Every factored use of a force
// goes through it.

#include "loadcombos/LoadSource.h"

#include <array>

class CCriteria;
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

    CLoadSourceAuthority() = delete;

    // The AASHTO form keeps the earth components apart; the others factor backfill and
    // passive pressure as Earth and surcharges as Live. Soil weighs as Dead when the criteria
    // say so, else as the backfill's vertical component.
    static TLoadSourceTable GetLoadSourceTable(int form, const CCriteria& criteria);
    // The sources the load set holds, as the combinations are restricted to them. Dead may
    // stand twice.
    static void GetLoadSetSources(const CLoadSet& loadSet, const CCriteria& criteria, int form,
                                  CLoadSourceArray& sources);
};
