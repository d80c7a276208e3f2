/*
 * Pins the binary records of the project criteria and the common criteria, byte by byte for the
 * current version and value by value for older ones. Records are built by hand or by the helpers
 * for a given version, loaded into a fresh object and compared with what that version could hold.
 * Further tests cover renumbered building codes and load combination sets, the exception cause for
 * each kind of damaged record, and the round trip through the registry. A change to a record's
 * layout needs a new version and new rows here, not edited expectations for old ones.
 */
#include "model/criteria/CommonCriteria.h"
#include "model/criteria/Criteria.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "model/tests/criteria/CriteriaRecords.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <climits>

#include <limits>
#include <numbers>

namespace {

// Only the registry test uses this fixture; the archive tests work in memory.
class CriteriaRegistryTest : public IsolatedRegistryTest {};

// The order here is the one kAlternatingFlags and the version tables follow. Counting from 0,
// index 12 is the key-bottom flag, 13 the USACE flag and 14 the toe-passive flag.
std::vector<BYTE> Flags(const CCriteria& c)
{
    return {c.m_RestrainedAgainstSliding,     c.m_NeglectBearingAtHeel,   c.m_UseVertCompForOT,
            c.m_UseVertCompForSliding,        c.m_UseVertCompForBearing,  c.m_UseSurchargeForSlidingAndOT,
            c.m_UseSurchargeForBearing,       c.m_NeglectSoilOverToe,     c.m_NeglectBackfillWtForCoulomb,
            c.m_FactorSoilWeightAsDead,       c.m_UsePassiveForceForOT,   c.m_AssumePressureToTop,
            c.m_ExtendBackfillPressureToKeyBottom, c.m_UseUsaceSlidingMethod, c.m_UseToePassiveForBearing};
}

// Neighbours differ, so a field read one place too early or too late changes the result.
const std::vector<BYTE> kAlternatingFlags = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};

// Compares doubles exactly, because loading should copy them without arithmetic. Fields whose
// outcome depends on the version, such as the common criteria switch, are left to the callers.
void ExpectStoredNumbers(const CCriteria& read, const TStoredCriteria& c)
{
    EXPECT_EQ(read.m_ConcreteLoadCombSet, c.concrete);
    EXPECT_EQ(read.m_MasonryLoadCombSet, c.masonry);
    EXPECT_EQ(read.m_StabilityLoadCombSet, c.stability);
    EXPECT_EQ(Flags(read), kAlternatingFlags);
    EXPECT_EQ(read.m_RequiredFSOverturning, c.requiredFSOverturning);
    EXPECT_EQ(read.m_RequiredFSSliding, c.requiredFSSliding);
    EXPECT_EQ(read.m_HasSeismicSafetyFactors, TRUE);
    EXPECT_EQ(read.m_SeismicFSOverturning, c.seismicFSOverturning);
    EXPECT_EQ(read.m_SeismicFSSliding, c.seismicFSSliding);
    EXPECT_EQ(read.m_AllowableBearingPressure, c.allowableBearing);
    EXPECT_EQ(read.m_BearingResultantLocation, c.bearingLocation);
    EXPECT_EQ(read.m_WallFrictionAngle, c.wallFriction);
    EXPECT_EQ(read.m_FrictionCoefficient, c.frictionCoefficient);
    EXPECT_EQ(read.m_SoilReactionModulus, c.soilModulus);
}

} // namespace

TEST(CriteriaArchive, ANewCriteriaObjectWritesItsSetsThenItsFields)
{
    CCriteria criteria;
    Bytes expected;
    AppendBytes(expected, DWORD(7));
    AppendSets(expected);
    // Marks where the sets end, so the size check below counts the plain fields alone.
    const std::size_t fieldsAt = expected.size();
    AppendBytes(expected, WORD(1));                          // use the common criteria
    AppendBytes(expected, WORD(6));                          // IBC 2021
    AppendBytes(expected, WORD(1));                          // ASD
    for (LONG index : {1, 1, 0})
        AppendBytes(expected, index);
    AppendBytes(expected, WORD(0));
    AppendBytes(expected, 0.1);
    // Each flag takes a 16-bit word, although the object holds it in a BYTE.
    for (WORD flag : {0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0})
        AppendBytes(expected, flag);
    AppendBytes(expected, 1.5);
    AppendBytes(expected, 1.5);
    AppendBytes(expected, WORD(0));
    AppendBytes(expected, 1.2);
    AppendBytes(expected, 1.2);
    AppendBytes(expected, 3000.0 / 144.0);
    AppendBytes(expected, WORD(0));
    // 25 degrees in radians, about 0.4363. The bytes are compared, so even a last-bit difference
    // in the calculation would fail.
    AppendBytes(expected, 25.0 * std::numbers::pi / 180.0);
    AppendBytes(expected, 0.35);
    AppendBytes(expected, 100.0);
    // Three words (6), three indices (12), a word and a double (10), fifteen flags (30), two
    // doubles (16), a word and two doubles (18), a double and a word (10), three doubles (24): 126
    // bytes.
    EXPECT_EQ(expected.size() - fieldsAt, 126u);
    EXPECT_EQ(StoreBytes(criteria), expected);
}

TEST(CriteriaArchive, RecordsOfEveryReadVersionMapTheirFields)
{
    const TStoredCriteria stored;
    // These two layouts carry the same numbers, so one check serves both; what only version 7
    // holds is checked separately below.
    for (const Bytes& record : {CurrentRecord(7, stored), Version4Record(stored)}) {
        CCriteria read;
        LoadBytes(read, record);
        ExpectStoredNumbers(read, stored);
    }
    CCriteria read;
    LoadBytes(read, CurrentRecord(7, stored));
    EXPECT_EQ(read.m_UseCommonCriteria, FALSE);
    EXPECT_EQ(read.m_ApplySdsForEv, TRUE);
    EXPECT_EQ(read.m_Sds, stored.sds);
    EXPECT_EQ(read.m_UseAsdForMasonry, TRUE);
    auto* code = static_cast<CDropListPropertyItem2*>(read.GetPropertyPage()->GetFieldItem(CCriteria::ITEM_BUILDING_CODE));
    EXPECT_EQ(code->m_readOnly, 0) << "own criteria are editable";

    // Values that version 4 lacks are filled in at loading. They are not all those of a new
    // object: ASD for masonry comes out FALSE, while a new object stores 1 for it.
    CCriteria older;
    LoadBytes(older, Version4Record(stored));
    EXPECT_EQ(older.m_UseCommonCriteria, TRUE) << "version 4 knew no common criteria";
    EXPECT_EQ(older.m_UseAsdForMasonry, FALSE);
    EXPECT_EQ(older.m_ApplySdsForEv, FALSE);
    EXPECT_EQ(older.m_Sds, 0.1);
}

// Versions 1 and 2 had no soil modulus and no toe-passive flag, version 1 neither separate
// seismic factors nor the key-bottom and USACE flags; those keep their defaults.
TEST(CriteriaArchive, TheOldestVersionsReadWhatTheyHeld)
{
    struct TCase {
        DWORD version;
        std::vector<BYTE> flags;
        BYTE seismicApart;
        double seismicFSOverturning;
        double soilModulus;
    };
    // Version 1 loses the flags at 12 and 14, version 2 only the one at 14; index 13 is 0 in the
    // pattern anyway. The factor 1.2 and the modulus 100.0 are the defaults a new object writes,
    // while 1.1 and 150.0 come from the record.
    const TCase cases[] = {
        {1, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0}, FALSE, 1.2, 100.0},
        {2, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0}, TRUE, 1.1, 100.0},
        {3, kAlternatingFlags, TRUE, 1.1, 150.0},
    };
    const TStoredCriteria stored;
    for (const TCase& c : cases) {
        CCriteria read;
        LoadBytes(read, OldestRecord(c.version, stored));
        EXPECT_EQ(Flags(read), c.flags) << "version " << c.version;
        EXPECT_EQ(read.m_HasSeismicSafetyFactors, c.seismicApart) << "version " << c.version;
        EXPECT_EQ(read.m_SeismicFSOverturning, c.seismicFSOverturning) << "version " << c.version;
        EXPECT_EQ(read.m_SoilReactionModulus, c.soilModulus) << "version " << c.version;
        EXPECT_EQ(read.m_ConcreteLoadCombSet, stored.concrete);
        EXPECT_EQ(read.m_MasonryLoadCombSet, stored.masonry);
        EXPECT_EQ(read.m_StabilityLoadCombSet, 0) << "no stability set before version 4";
        EXPECT_EQ(read.m_RequiredFSSliding, stored.requiredFSSliding);
        EXPECT_EQ(read.m_BearingResultantLocation, stored.bearingLocation);
        EXPECT_EQ(read.m_FrictionCoefficient, stored.frictionCoefficient);
        EXPECT_EQ(read.m_UseCommonCriteria, TRUE);

        EXPECT_EQ(read.m_ConcreteLoadCombinations.GetName(), "Old Concrete");
        EXPECT_EQ(read.m_ConcreteLoadCombinations.GetCombinationCount(), 2);
        EXPECT_EQ(read.m_MasonryLoadCombinations.GetName(), "Old Masonry");
        EXPECT_EQ(read.m_MasonryLoadCombinations.GetCombinationCount(), 1);
        // An assertion rather than an expectation, since the next line reads combination 0 and
        // must not run on an empty set.
        ASSERT_EQ(read.m_StabilityLoadCombinations.GetCombinationCount(), 1) << "without managers the copy was empty";
        EXPECT_EQ(read.m_StabilityLoadCombinations.GetCombination(0)->GetName(), "Old Stability");
    }
}

TEST(CriteriaArchive, StoredAndReadBackAgain)
{
    CCriteria stored;
    LoadBytes(stored, CurrentRecord(7, TStoredCriteria()));
    CCriteria read;
    LoadBytes(read, StoreBytes(stored));
    // Compared with the independently built record, not with the first object's bytes, so a
    // mistake that writing and reading share would still show.
    EXPECT_EQ(StoreBytes(read), CurrentRecord(7, TStoredCriteria()));
}

// Before version 7 there was no IBC 2021 and the CSA editions came at 6 and 7; before
// version 5 there were neither IBC 2015 nor IBC 2018 and the CSA editions came at 4 and 5.
TEST(CriteriaArchive, BuildingCodesOfOlderNumberings)
{
    struct TCase {
        DWORD version;
        WORD stored;
        int expected;
    };
    // The same number changes meaning with the version: 5 is CSA A23.3-04 in version 4 but IBC
    // 2018 in version 5, and 6 is CSA A23.3-94 in version 6 but IBC 2021 in version 7. The last
    // row shows that a number without a building code is kept as it was read.
    const TCase cases[] = {
        {1, 3, BUILDING_CODE_IBC_2012},     {1, 4, BUILDING_CODE_CSA_A23_3_94},
        {2, 5, BUILDING_CODE_CSA_A23_3_04}, {3, 0, BUILDING_CODE_IBC_2003},
        {3, 4, BUILDING_CODE_CSA_A23_3_94},
        {4, 2, BUILDING_CODE_IBC_2009},     {4, 3, BUILDING_CODE_IBC_2012},
        {4, 4, BUILDING_CODE_CSA_A23_3_94}, {4, 5, BUILDING_CODE_CSA_A23_3_04},
        {5, 5, BUILDING_CODE_IBC_2018},     {5, 6, BUILDING_CODE_CSA_A23_3_94},
        {5, 7, BUILDING_CODE_CSA_A23_3_04}, {6, 0, BUILDING_CODE_IBC_2003},
        {6, 6, BUILDING_CODE_CSA_A23_3_94}, {6, 7, BUILDING_CODE_CSA_A23_3_04},
        {7, 6, BUILDING_CODE_IBC_2021},     {7, 8, BUILDING_CODE_CSA_A23_3_04},
        {7, 9, 9},
    };
    for (const TCase& c : cases) {
        TStoredCriteria stored;
        stored.buildingCode = c.stored;
        CCriteria read;
        LoadBytes(read, RecordOfVersion(c.version, stored));
        EXPECT_EQ(read.m_BuildingCode, c.expected) << "version " << c.version << ", stored " << c.stored;
    }
}

TEST(CriteriaArchive, UnknownVersionsAndShortRecordsAreRefused)
{
    struct TCase {
        DWORD version;
        std::size_t cut;
        CArchiveException::Cause cause;
    };
    // Versions 0 and 8 lie just outside the accepted range of 1 to 7; nothing is cut from them, so
    // the version alone causes the refusal. The other rows have a valid version and lose bytes
    // from the end.
    const TCase cases[] = {
        {0, 0, CArchiveException::badSchema},
        {8, 0, CArchiveException::badSchema},
        {7, 1, CArchiveException::endOfFile},
        {5, 60, CArchiveException::endOfFile},
        {3, 1, CArchiveException::endOfFile},
        {1, 100, CArchiveException::endOfFile},     // inside the stability combination
    };
    for (const TCase& c : cases) {
        Bytes record = RecordOfVersion(c.version, TStoredCriteria());
        record.resize(record.size() - c.cut);
        CCriteria read;
        EXPECT_EQ(LoadCause(read, record), c.cause) << "version " << c.version;
    }
    // The table has no version 4 row, so its layout is tried here with the last byte gone.
    Bytes record = Version4Record(TStoredCriteria());
    record.resize(record.size() - 1);
    CCriteria read;
    EXPECT_EQ(LoadCause(read, record), CArchiveException::endOfFile);
}

// A damaged number refuses the record whatever its layout, as the current one does.
TEST(CriteriaArchive, ANumberThatIsNotFiniteRefusesARecordOfAnyVersion)
{
    // Uses two different fields that every version stores, one with NaN and one with infinity. The
    // expected cause is badIndex, which keeps a bad number apart from an unknown version or a
    // short record.
    for (DWORD version = 1; version <= 7; ++version) {
        TStoredCriteria notANumber;
        notANumber.requiredFSSliding = std::numeric_limits<double>::quiet_NaN();
        TStoredCriteria infinite;
        infinite.allowableBearing = std::numeric_limits<double>::infinity();
        for (const TStoredCriteria& stored : {notANumber, infinite}) {
            CCriteria read;
            EXPECT_EQ(LoadCause(read, RecordOfVersion(version, stored)), CArchiveException::badIndex)
                << "version " << version;
        }
    }
}

TEST_F(CriteriaRegistryTest, DefaultsRoundTripAndSkipWhatNoListHolds)
{
    const CString key("Software\\ZvTest\\Criteria");
    CCriteria saved;
    LoadBytes(saved, CurrentRecord(7, TStoredCriteria()));
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, key);
    CCriteria loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    // Compares by value id, so a setting that is saved but not loaded is reported with its number.
    // The stability set is compared on its own below.
    for (int id = 0; id < 33; ++id)
        EXPECT_EQ(loaded.GetValue(id), saved.GetValue(id)) << "value " << id;
    EXPECT_EQ(loaded.m_StabilityLoadCombSet, saved.m_StabilityLoadCombSet);
    auto* code = static_cast<CDropListPropertyItem2*>(loaded.GetPropertyPage()->GetFieldItem(CCriteria::ITEM_BUILDING_CODE));
    EXPECT_EQ(code->m_readOnly, 0) << "the switch read from the registry";
    {
        // The inner block ends the key object's life before the defaults are loaded again.
        CRegistryKey registry;
        ASSERT_EQ(registry.Open(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
        registry.SetInt("Building Code", 12);
    }
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    // The second load goes into the same object, so the unknown 12 has to leave the value from the
    // first load in place, not bring back a default.
    EXPECT_EQ(loaded.m_BuildingCode, saved.m_BuildingCode) << "no building code 12";
}

TEST(CommonCriteriaArchive, TheRecordIsThirtyBytes)
{
    CCommonCriteria common;
    Bytes expected;
    AppendBytes(expected, DWORD(3));
    AppendBytes(expected, WORD(6));
    AppendBytes(expected, WORD(1));
    for (LONG index : {0, 1, 0})
        AppendBytes(expected, index);
    AppendBytes(expected, WORD(0));
    AppendBytes(expected, 0.1);
    // Version (4), two words (4), three indices (12), a word (2) and a double (8) make 30 bytes.
    ASSERT_EQ(expected.size(), 30u);
    EXPECT_EQ(StoreBytes(common), expected);

    common.m_BuildingCode = BUILDING_CODE_CSA_A23_3_04;
    common.m_Sds = 0.9;
    CCommonCriteria read;
    LoadBytes(read, StoreBytes(common));
    // Comparing the stored bytes covers every field of the record, not just the two changed above.
    EXPECT_EQ(StoreBytes(read), StoreBytes(common));
}

// Version 2 had no IBC 2021 (CSA at 6 and 7) and one concrete set fewer before the chosen
// one; version 1 also one masonry set fewer, and one more concrete set.
TEST(CommonCriteriaArchive, OlderVersionsNumberedCodesAndSetsOtherwise)
{
    struct TCase {
        DWORD version;
        WORD code;
        LONG concrete;
        LONG masonry;
        int expectedCode;
        int expectedConcrete;
        int expectedMasonry;
    };
    // Version 2 adds 1 to the concrete index (2 becomes 3) and leaves masonry alone; version 1
    // adds 2 to concrete (5 becomes 7) and 1 to masonry (3 becomes 4). In the last row INT_MAX + 2
    // would overflow, so the index has to stop at INT_MAX, while INT_MAX - 1 reaches it exactly.
    const TCase cases[] = {
        {3, 6, 0, 1, BUILDING_CODE_IBC_2021, 0, 1},
        {2, 5, 0, 1, BUILDING_CODE_IBC_2018, 1, 1},
        {2, 6, 0, 1, BUILDING_CODE_CSA_A23_3_94, 1, 1},
        {2, 7, 2, 0, BUILDING_CODE_CSA_A23_3_04, 3, 0},
        {1, 7, 0, 1, BUILDING_CODE_CSA_A23_3_04, 2, 2},
        {1, 3, 5, 3, BUILDING_CODE_IBC_2012, 7, 4},
        {1, 3, LONG(INT_MAX), LONG(INT_MAX - 1), BUILDING_CODE_IBC_2012, INT_MAX, INT_MAX},
    };
    for (const TCase& c : cases) {
        // All three versions share this layout; only the meaning of the code and the indices
        // differs.
        Bytes record;
        AppendBytes(record, c.version);
        AppendBytes(record, c.code);
        AppendBytes(record, WORD(1));
        for (LONG index : {c.concrete, c.masonry, LONG(0)})
            AppendBytes(record, index);
        AppendBytes(record, WORD(0));
        AppendBytes(record, 0.1);
        CCommonCriteria read;
        LoadBytes(read, record);
        EXPECT_EQ(read.m_BuildingCode, c.expectedCode) << "version " << c.version << ", code " << c.code;
        EXPECT_EQ(read.m_ConcreteLoadCombSet, c.expectedConcrete) << "version " << c.version;
        EXPECT_EQ(read.m_MasonryLoadCombSet, c.expectedMasonry) << "version " << c.version;
    }
    // The record ends right after the version. Getting badSchema instead of endOfFile shows that
    // the version is judged before any field is read.
    for (DWORD version : {0u, 4u}) {
        Bytes record;
        AppendBytes(record, version);
        CCommonCriteria read;
        EXPECT_EQ(LoadCause(read, record), CArchiveException::badSchema) << "version " << version;
    }
}
