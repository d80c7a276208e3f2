#pragma once
// Records of the older load-combination formats built by hand.

#include "testsupport/ArchiveBytes.h"

#include <initializer_list>
#include <utility>

enum class ELegacyFamily { Oldest, AashtoEnabled };

// A combination record: version, name and the first `count` of the stored factors, the
// factor at position p being p / 10 (0.1, 0.2, ...).
inline void AppendLegacyCombination(Bytes& bytes, DWORD version, const char* name, int count)
{
    AppendBytes(bytes, version);
    AppendShortString(bytes, name);
    const double stored[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4};
    for (int p = 0; p < count; ++p)
        AppendBytes(bytes, stored[p]);
}

inline const char* LegacyCombinationClass(ELegacyFamily family)
{
    return family == ELegacyFamily::Oldest ? "CLoadCombination" : "CAashtoEnabledLoadCombination";
}

// A set record holding combination records named "C", each of the version with that many
// factors. The first one introduces the combination class unless the archive already knows
// it as its first class.
inline Bytes LegacySetRecord(ELegacyFamily family, const char* name,
                             std::initializer_list<std::pair<DWORD, int>> combinations, bool classKnown = false)
{
    Bytes bytes;
    AppendBytes(bytes, DWORD(1));
    AppendBytes(bytes, static_cast<WORD>(combinations.size()));
    for (const auto& [version, count] : combinations) {
        if (classKnown)
            AppendClassReference(bytes, 1);
        else
            AppendNewClass(bytes, LegacyCombinationClass(family));
        classKnown = true;
        AppendLegacyCombination(bytes, version, "C", count);
    }
    AppendShortString(bytes, name);
    return bytes;
}
