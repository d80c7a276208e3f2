#pragma once
// The load combinations of the building codes, built into the program. Each built-in set is
// one bit of a 64-bit flag word; a mask of bits selects the sets a manager receives.

#include "platform/mfc/String.h"

#include <cstdint>

class CPersistedLoadCombinationCollection;

enum ETBuiltInLoadCombinationSet : std::uint64_t {
    BILC_IBC_2024_STRENGTH = 1ull << 0,
    BILC_IBC_2024_ASD = 1ull << 1,
    BILC_IBC_2024_ALT_ASD = 1ull << 2,
    BILC_IBC_2021_STRENGTH = 1ull << 4,
    BILC_IBC_2021_ASD = 1ull << 5,
    BILC_IBC_2021_ALT_ASD = 1ull << 6,
    BILC_IBC_2018_STRENGTH = 1ull << 8,
    BILC_IBC_2018_ASD = 1ull << 9,
    BILC_IBC_2018_ALT_ASD = 1ull << 10,
    BILC_IBC_2015_STRENGTH = 1ull << 12,
    BILC_IBC_2015_ASD = 1ull << 13,
    BILC_IBC_2015_ALT_ASD = 1ull << 14,
    BILC_IBC_RETAINING_WALL_STABILITY = 1ull << 15,
    BILC_IBC_2012_STRENGTH = 1ull << 16,
    BILC_IBC_2012_ASD = 1ull << 17,
    BILC_IBC_2012_ALT_ASD = 1ull << 18,
    BILC_IBC_2009_STRENGTH = 1ull << 19,
    BILC_IBC_2009_ASD = 1ull << 20,
    BILC_IBC_2009_ALT_ASD = 1ull << 21,
    BILC_IBC_2006_STRENGTH = 1ull << 22,
    BILC_IBC_2006_ASD = 1ull << 23,
    BILC_IBC_2006_ALT_ASD = 1ull << 24,
    BILC_IBC_2003_STRENGTH = 1ull << 25,
    BILC_IBC_2003_ASD = 1ull << 26,
    BILC_IBC_2003_ALT_ASD = 1ull << 27,
    BILC_CBC_2001_STRENGTH = 1ull << 28,
    BILC_CBC_2001_ASD = 1ull << 29,
    BILC_CBC_2001_ALT_ASD = 1ull << 30,
    BILC_ACI_318_02 = 1ull << 31,
    BILC_MSJC_02_05_ASD = 1ull << 32,
    BILC_ASCE_7_22_STRENGTH = 1ull << 33,
    BILC_ASCE_7_22_ASD = 1ull << 34,
    BILC_ASCE_7_16_STRENGTH = 1ull << 35,
    BILC_ASCE_7_16_ASD = 1ull << 36,
    BILC_ASCE_7_10_STRENGTH = 1ull << 37,
    BILC_ASCE_7_10_ASD = 1ull << 38,
    BILC_ASCE_7_05_STRENGTH = 1ull << 39,
    BILC_ASCE_7_05_ASD = 1ull << 40,
    BILC_ASCE_7_02_STRENGTH = 1ull << 41,
    BILC_ASCE_7_02_ASD = 1ull << 42,
    BILC_CANADIAN_CBC_05 = 1ull << 43,
    BILC_CANADIAN_CBC_95 = 1ull << 44,
    BILC_UNFACTORED = 1ull << 45,
    BILC_UNFACTORED_EXCEPT_WIND = 1ull << 46,
};

// The bits below this one name the built-in sets.
inline constexpr int kBuiltInLoadCombinationSetBits = 47;

// The built-in sets of the application's three managers.
inline constexpr std::uint64_t kConcreteBuiltInSets = BILC_IBC_2015_STRENGTH | BILC_IBC_2012_STRENGTH |
    BILC_IBC_2009_STRENGTH | BILC_IBC_2006_STRENGTH | BILC_IBC_2003_STRENGTH | BILC_ASCE_7_10_STRENGTH |
    BILC_ASCE_7_05_STRENGTH | BILC_ASCE_7_02_STRENGTH | BILC_CANADIAN_CBC_05 | BILC_CANADIAN_CBC_95;
inline constexpr std::uint64_t kMasonryBuiltInSets =
    BILC_MSJC_02_05_ASD | BILC_ASCE_7_10_ASD | BILC_ASCE_7_05_ASD | BILC_ASCE_7_02_ASD;
inline constexpr std::uint64_t kStabilityBuiltInSets =
    BILC_IBC_RETAINING_WALL_STABILITY | BILC_ASCE_7_10_ASD | BILC_ASCE_7_05_ASD | BILC_ASCE_7_02_ASD;

// The set name of a single bit; empty for a bit without a name and for a value that is not
// a single bit.
CString GetBuiltInLoadCombinationSetName(std::uint64_t flag);
// Appends the combinations of the flag's table, each named automatically; nothing for a flag
// without a table.
void CreateBuiltInLoadCombinations(std::uint64_t flag, CPersistedLoadCombinationCollection& combinations);
