#pragma once
// The earth-pressure theory of a soil (variable RWV_THEORY), compared exactly.

#include <iterator>

enum EEarthPressureTheory {
    RANKINE_ACTIVE = 0,
    RANKINE_PASSIVE = 1,
    COULOMB_ACTIVE = 2,
    COULOMB_PASSIVE = 3,
    AT_REST = 4,
    EQUIVALENT_FLUID = 5,
};

inline constexpr double kEarthPressureTheories[] = {RANKINE_ACTIVE, RANKINE_PASSIVE, COULOMB_ACTIVE,
                                                    COULOMB_PASSIVE, AT_REST,        EQUIVALENT_FLUID};

// The notes that name the theory in the report.
inline constexpr const char* kEarthPressureTheoryNotes[] = {
    "Rankine Active Earth Pressure Theory", "Rankine Passive Earth Pressure Theory",
    "Coulomb Active Earth Pressure Theory", "Coulomb Passive Earth Pressure Theory",
    "At-Rest Earth Pressure Theory",        "Equivalent Fluid Pressure",
};

// The theory a value selects, exactly; -1 for a value that selects none.
inline int EarthPressureTheoryOf(double theory)
{
    for (int index = 0; index < static_cast<int>(std::size(kEarthPressureTheories)); ++index) {
        if (theory == kEarthPressureTheories[index])
            return index;
    }
    return -1;
}
