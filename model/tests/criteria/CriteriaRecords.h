#pragma once
// Criteria records of every version built by hand.

#include "loadcombos/PersistedLoadCombinationSet.h"
#include "loadcombos/tests/LegacyRecords.h"
#include "model/criteria/Criteria.h"
#include "testsupport/ArchiveBytes.h"

#include <utility>

// Criteria fields as a record holds them, each a value of its own where the layout allows.
struct TStoredCriteria {
    WORD buildingCode = BUILDING_CODE_IBC_2021;
    LONG concrete = 3;
    LONG masonry = 2;
    LONG stability = 4;
    double sds = 0.4;
    double requiredFSOverturning = 1.75;
    double requiredFSSliding = 1.6;
    double seismicFSOverturning = 1.1;
    double seismicFSSliding = 1.05;
    double allowableBearing = 25.0;
    WORD bearingLocation = BEARING_MIDDLE_HALF;
    double wallFriction = 0.3;
    double frictionCoefficient = 0.45;
    double soilModulus = 150.0;
};

inline void AppendSets(Bytes& bytes)
{
    CPersistedLoadCombinationSet empty(0);
    const Bytes set = StoreBytes(empty);
    for (int i = 0; i < 3; ++i)
        bytes.insert(bytes.end(), set.begin(), set.end());
}

// The factors of safety with separate seismic ones, the bearing and the soil, in the order
// versions 4 to 7 hold them.
inline void AppendSafetyAndSoil(Bytes& bytes, const TStoredCriteria& c)
{
    AppendBytes(bytes, c.requiredFSOverturning);
    AppendBytes(bytes, c.requiredFSSliding);
    AppendBytes(bytes, WORD(1));            // seismic factors apart
    AppendBytes(bytes, c.seismicFSOverturning);
    AppendBytes(bytes, c.seismicFSSliding);
    AppendBytes(bytes, c.allowableBearing);
    AppendBytes(bytes, c.bearingLocation);
    for (double d : {c.wallFriction, c.frictionCoefficient, c.soilModulus})
        AppendBytes(bytes, d);
}

// The layout of versions 5 to 7: the sets, then the fields. The flags alternate from the
// first one on: TRUE, FALSE, TRUE, ...
inline Bytes CurrentRecord(DWORD version, const TStoredCriteria& c)
{
    Bytes bytes;
    AppendBytes(bytes, version);
    AppendSets(bytes);
    AppendBytes(bytes, WORD(0));            // own criteria
    AppendBytes(bytes, c.buildingCode);
    AppendBytes(bytes, WORD(1));            // ASD
    for (LONG index : {c.concrete, c.masonry, c.stability})
        AppendBytes(bytes, index);
    AppendBytes(bytes, WORD(1));            // Sds for Ev
    AppendBytes(bytes, c.sds);
    for (int flag = 0; flag < 15; ++flag)
        AppendBytes(bytes, WORD(flag % 2 == 0 ? 1 : 0));
    AppendSafetyAndSoil(bytes, c);
    return bytes;
}

// The layout of version 4: the sets, the basic fields without the Sds ones, twelve flags, the
// key-bottom and USACE flags, the toe-passive flag, then the numbers.
inline Bytes Version4Record(const TStoredCriteria& c)
{
    Bytes bytes;
    AppendBytes(bytes, DWORD(4));
    AppendSets(bytes);
    AppendBytes(bytes, c.buildingCode);
    AppendBytes(bytes, WORD(0));            // no ASD
    for (LONG index : {c.concrete, c.masonry, c.stability})
        AppendBytes(bytes, index);
    for (int flag = 0; flag < 15; ++flag)
        AppendBytes(bytes, WORD(flag % 2 == 0 ? 1 : 0));
    AppendSafetyAndSoil(bytes, c);
    return bytes;
}


// The combinations of versions 1 to 3, of the oldest family (versions 1 and 2) or the
// AASHTO-enabled one (version 3), each with the factors p / 10 at position p: a concrete set
// "Old Concrete" of two, a masonry set "Old Masonry" of one, then the single stability
// combination "Old Stability" without an object record.
inline void AppendOldestSets(Bytes& bytes, DWORD version)
{
    const bool aashtoEnabled = version == 3;
    const ELegacyFamily family = aashtoEnabled ? ELegacyFamily::AashtoEnabled : ELegacyFamily::Oldest;
    const std::pair<DWORD, int> newest = aashtoEnabled ? std::pair<DWORD, int>{2, 14} : std::pair<DWORD, int>{3, 14};
    for (const Bytes& set : {LegacySetRecord(family, "Old Concrete", {newest, newest}),
                             LegacySetRecord(family, "Old Masonry", {newest}, true)})
        bytes.insert(bytes.end(), set.begin(), set.end());
    AppendLegacyCombination(bytes, newest.first, "Old Stability", newest.second);
}

// The layout of versions 1 to 3: the older combinations, the basic fields without the
// stability position, twelve flags, from version 2 on the key-bottom and USACE flags, the
// factors of safety (from version 2 on with separate seismic ones), the bearing, and from
// version 3 on the soil modulus followed by the toe-passive flag. The flags alternate as in
// the later layouts, the toe-passive one TRUE.
inline Bytes OldestRecord(DWORD version, const TStoredCriteria& c)
{
    Bytes bytes;
    AppendBytes(bytes, version);
    AppendOldestSets(bytes, version);
    AppendBytes(bytes, c.buildingCode);
    AppendBytes(bytes, WORD(0));            // no ASD
    for (LONG index : {c.concrete, c.masonry})
        AppendBytes(bytes, index);
    for (int flag = 0; flag < (version >= 2 ? 14 : 12); ++flag)
        AppendBytes(bytes, WORD(flag % 2 == 0 ? 1 : 0));
    AppendBytes(bytes, c.requiredFSOverturning);
    AppendBytes(bytes, c.requiredFSSliding);
    if (version >= 2) {
        AppendBytes(bytes, WORD(1));        // seismic factors apart
        AppendBytes(bytes, c.seismicFSOverturning);
        AppendBytes(bytes, c.seismicFSSliding);
    }
    AppendBytes(bytes, c.allowableBearing);
    AppendBytes(bytes, c.bearingLocation);
    AppendBytes(bytes, c.wallFriction);
    AppendBytes(bytes, c.frictionCoefficient);
    if (version >= 3) {
        AppendBytes(bytes, c.soilModulus);
        AppendBytes(bytes, WORD(1));        // toe passive for bearing
    }
    return bytes;
}

inline Bytes RecordOfVersion(DWORD version, const TStoredCriteria& c)
{
    if (version <= 3)
        return OldestRecord(version, c);
    return version == 4 ? Version4Record(c) : CurrentRecord(version, c);
}
