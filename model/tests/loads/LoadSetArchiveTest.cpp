/*
 * Checks that load sets survive storage, in archives and as registry defaults, and that the
 * collection copies, edits and reloads them properly. The expected archive bytes are built by
 * hand, apart from the class, so a change of field order shows up even where writing and reading
 * still agree with each other. A second helper gives the fields values unlike their defaults, so
 * that a skipped or swapped number is noticed. The seismic friction angle runs through many of the
 * tests: it is either entered or follows the backfill angle, depending on the backfill method.
 */
#include "model/loads/LoadSetCollection.h"
#include "model/tests/loads/LoadSetFixtures.h"

#include "framework/core/Hints.h"
#include "framework/core/RegistryKey.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "platform/mfc/Exceptions.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/HintLog.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

namespace {

class LoadSetRegistryTest : public IsolatedRegistryTest {};

// Thirty degrees in radians, the unit in which the record holds its angles.
constexpr double kThirty = std::numbers::pi / 6.0;

// The record of a new load set, field by field as the file format lists it; version 1 lacks
// the seismic friction angle.
Bytes DefaultLoadSetRecord(DWORD version)
{
    // The divisors convert to inch units: 1728 = 12 x 12 x 12 for a weight per cubic foot, 144 =
    // 12 x 12 for a pressure per square foot and 12 for a force per foot. They must stay written
    // as divisions, because the bytes are compared exactly and a rounded decimal would differ in
    // its last bits.
    Bytes bytes;
    AppendBytes(bytes, version);
    AppendShortString(bytes, "Load Case 1");
    for (double d : {72.0}) AppendBytes(bytes, d);                 // backfill depth
    AppendBytes(bytes, WORD(0));                                  // from the lower grade
    for (double d : {0.0, 100.0 / 1728.0}) AppendBytes(bytes, d); // slope, unit weight
    AppendBytes(bytes, WORD(0));                                  // Rankine Active
    for (double d : {kThirty, 0.0, 50.0 / 1728.0}) AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(0));                                  // no water
    for (double d : {36.0, 62.4 / 1728.0, kThirty, 80.0 / 1728.0}) AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(0));                                  // Rankine Passive
    for (double d : {kThirty, 0.0, 50.0 / 1728.0, 100.0 / 1728.0}) AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(0));                                  // not only on the key
    AppendBytes(bytes, 0.0);                                      // depth to ignore
    AppendBytes(bytes, WORD(0));                                  // no surcharge
    for (double d : {100.0 / 144.0, 24.0}) AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(0));                                  // no line or strip
    for (double d : {0.0, 60.0, 24.0, 200.0 / 144.0, 200.0 / 12.0}) AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(0));                                  // no lateral pressure
    for (double d : {10.0 / 144.0, 0.0, 12.0}) AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(4));                                  // Wind
    AppendBytes(bytes, WORD(0));                                  // no axial load
    for (double d : {0.0, 0.0, 0.0}) AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(0));                                  // no seismic load
    for (double d : {0.2, 0.0}) AppendBytes(bytes, d);            // Kh, Kv
    // The angle is the last field, so the two versions share the same layout up to here. A caller
    // may also pass a version that does not exist: 0 gives the shorter layout and 3 the longer
    // one.
    if (version >= 2)
        AppendBytes(bytes, kThirty);                              // seismic friction angle
    return bytes;
}

// Compares the name and then the numbers by value id, exactly and without tolerance. Ids beyond 42
// are not compared, so a stored field with a higher id needs the bound raised or a difference in
// it goes unnoticed.
void ExpectSameFields(const CLoadSet& actual, const CLoadSet& expected)
{
    EXPECT_EQ(actual.m_Name, expected.m_Name);
    for (int id = 1; id <= 42; ++id)
        EXPECT_EQ(actual.GetValue(id), expected.GetValue(id)) << "field " << id;
}

// Every stored field a value of its own that no default has.
void MakeEveryFieldDistinct(CLoadSet& loadSet)
{
    // The values run 0.125, 0.375, 0.625 and so on up to 7.625 for the 31st double. They are exact
    // in binary, so equality after a round trip needs no tolerance. Two fields swapped on the way
    // show up because no two of them are equal.
    double next = 0.125;
    for (double* d : {&loadSet.m_BackfillDepth, &loadSet.m_BackfillSlope, &loadSet.m_BackfillUnitWeight,
                      &loadSet.m_BackfillPhi, &loadSet.m_BackfillCohesion, &loadSet.m_BackfillEquivFluidDensity,
                      &loadSet.m_WaterTableDepth, &loadSet.m_WaterUnitWeight, &loadSet.m_SaturatedPhi,
                      &loadSet.m_SaturatedUnitWeight, &loadSet.m_PassivePhi, &loadSet.m_PassiveCohesion,
                      &loadSet.m_PassiveEquivFluidDensity, &loadSet.m_PassiveUnitWeight, &loadSet.m_PassiveIgnoredDepth,
                      &loadSet.m_SurchargePressure, &loadSet.m_SurchargeExtraDepth, &loadSet.m_LineStripDepth,
                      &loadSet.m_LineStripDistance, &loadSet.m_StripWidth, &loadSet.m_StripPressure,
                      &loadSet.m_LineForce, &loadSet.m_LateralPressure, &loadSet.m_LateralTopBound,
                      &loadSet.m_LateralBottomBound, &loadSet.m_AxialDeadLoad, &loadSet.m_AxialLiveLoad,
                      &loadSet.m_AxialEccentricity, &loadSet.m_Kh, &loadSet.m_Kv, &loadSet.m_SeismicPhi}) {
        *d = next;
        next += 0.25;
    }
    loadSet.m_Name = "Seismic";
    loadSet.m_BackfillDepthMeasuredFrom = BACKFILL_FROM_FOOTING_BOTTOM;
    // At Rest leaves the seismic angle as a value of its own. With a method such as Coulomb
    // Active, reading would replace its 7.625 by the backfill angle 0.875 and the comparison after
    // a round trip would fail.
    loadSet.m_BackfillAnalysisType = BACKFILL_AT_REST;
    loadSet.m_PassiveAnalysisType = PASSIVE_EQUIV_FLUID;
    loadSet.m_SurchargeType = SURCHARGE_PRESSURE;
    loadSet.m_LineStripType = LINE_STRIP_STRIP;
    loadSet.m_LateralLoadSource = LATERAL_SEISMIC;
    for (BYTE* b : {&loadSet.m_HasWater, &loadSet.m_PassiveOnKeyOnly, &loadSet.m_HasLateralPressure,
                    &loadSet.m_HasAxialLoad, &loadSet.m_HasSeismic})
        *b = TRUE;
}

} // namespace

TEST(LoadSetArchive, ANewLoadSetWritesTheRecordOfTheFileFormat)
{
    CLoadSet loadSet;
    const Bytes expected = DefaultLoadSetRecord(2);
    // Checks the hand-made record itself before it is used: the name takes one length byte and 11
    // characters, and 31 x 8 + 11 x 2 = 270.
    ASSERT_EQ(expected.size(), 4u + 12u + 270u) << "version, name, 31 doubles and 11 two-byte values";
    EXPECT_EQ(StoreBytes(loadSet), expected);
}

TEST(LoadSetArchive, ARecordReadsBackIntoAnEqualLoadSet)
{
    CLoadSet stored;
    MakeEveryFieldDistinct(stored);
    CLoadSet read;
    LoadBytes(read, StoreBytes(stored));
    ExpectSameFields(read, stored);
    EXPECT_FALSE(SeismicPhiIsReadOnly(read)) << "At Rest: the seismic angle is entered";
}

TEST(LoadSetArchive, AVersionOneRecordSeedsTheSeismicAngleAndIsWrittenAsVersionTwo)
{
    Bytes record = DefaultLoadSetRecord(1);
    // At Rest with a backfill angle of 34 degrees.
    const std::size_t methodAt = 4 + 12 + 8 + 2 + 8 + 8;
    // The offset is 4 + 12 + 8 + 2 + 8 + 8 = 42: version, name, depth, its reference, slope and
    // unit weight. Setting one byte is enough, because the method is stored low byte first and its
    // high byte is already 0.
    record[methodAt] = BACKFILL_AT_REST;
    const double thirtyFour = Degrees(34.0);
    // Copied bytewise because the angle starts at offset 44, which is no multiple of 8 and so not
    // aligned for a double.
    std::memcpy(&record[methodAt + 2], &thirtyFour, sizeof thirtyFour);

    CLoadSet loadSet;
    LoadBytes(loadSet, record);
    // The angle can come only from the seeding here: with At Rest the rule that makes it follow
    // the backfill angle does not apply.
    EXPECT_EQ(loadSet.m_SeismicPhi, thirtyFour) << "a version-1 record had no angle of its own";
    EXPECT_FALSE(SeismicPhiIsReadOnly(loadSet));

    // Rewriting changes the version byte and adds the angle's 8 bytes at the end; what lies
    // between must come out as it was read.
    Bytes expected = record;
    expected[0] = 2;
    AppendBytes(expected, thirtyFour);
    EXPECT_EQ(StoreBytes(loadSet), expected);
}

TEST(LoadSetArchive, AfterReadingTheSeismicAngleFollowsTheRule)
{
    CLoadSet stored;
    stored.m_BackfillAnalysisType = BACKFILL_COULOMB_ACTIVE;
    stored.m_BackfillPhi = Degrees(34.0);
    // Set directly, without a change notice, so that it disagrees with the backfill angle of 34
    // degrees that Coulomb Active makes it follow.
    stored.m_SeismicPhi = Degrees(20.0);
    CLoadSet read;
    read.m_BackfillAnalysisType = BACKFILL_AT_REST;
    // Puts the target into the state where the angle is entered, so that the read-only state found
    // after loading must come from the load.
    read.HandlePropertyChange(CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE);
    LoadBytes(read, StoreBytes(stored));
    EXPECT_EQ(read.m_SeismicPhi, Degrees(34.0));
    EXPECT_TRUE(SeismicPhiIsReadOnly(read));
}

TEST(LoadSetArchive, RecordsOfUnknownVersionsOrCutShortAreRefused)
{
    struct TCase {
        DWORD version;
        std::size_t cut;
        CArchiveException::Cause cause;
    };
    // The first two records have their full length, so the version number is the reason for
    // refusal. The third lacks only the last byte of the seismic angle; the fourth ends 100 bytes
    // early, within the older layout.
    const TCase cases[] = {
        {0, 0, CArchiveException::badSchema},
        {3, 0, CArchiveException::badSchema},
        {2, 1, CArchiveException::endOfFile},
        {1, 100, CArchiveException::endOfFile},
    };
    for (const TCase& c : cases) {
        Bytes record = DefaultLoadSetRecord(c.version);
        record.resize(record.size() - c.cut);
        CLoadSet loadSet;
        EXPECT_EQ(LoadCause(loadSet, record), c.cause) << "version " << c.version << " cut by " << c.cut;
    }
}

TEST_F(LoadSetRegistryTest, DefaultsKeepEveryFieldApart)
{
    const CString key("Software\\ZvTest\\Loads");
    CLoadSet saved;
    MakeEveryFieldDistinct(saved);
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, key);
    CLoadSet loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    ExpectSameFields(loaded, saved);
    EXPECT_FALSE(SeismicPhiIsReadOnly(loaded)) << "At Rest";
}

TEST_F(LoadSetRegistryTest, AStoreOfSharedNamesFillsEveryFieldOfTheName)
{
    const CString key("Software\\ZvTest\\OlderLoads");
    {
        CRegistryKey older;
        ASSERT_EQ(older.Create(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
        // One stored name stands for both the backfill and the passive field. The equivalent fluid
        // method is at position 3 in both lists, so the same number is valid for each.
        older.SetInt("Analysis Type", BACKFILL_EQUIV_FLUID);
        older.SetDouble("Friction Angle (phi)", 0.6);
        older.SetDouble("Cohesion (c)", 0.5);
        older.SetDouble("Equiv. Fluid Density", 0.04);
        older.SetDouble("Unit Weight (gamma)", 0.07);
    }
    CLoadSet loadSet;
    loadSet.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(loadSet.m_BackfillAnalysisType, BACKFILL_EQUIV_FLUID);
    EXPECT_EQ(loadSet.m_PassiveAnalysisType, PASSIVE_EQUIV_FLUID);
    // The single stored friction angle reaches the seismic angle too, not just the two soils.
    for (double phi : {loadSet.m_BackfillPhi, loadSet.m_PassivePhi, loadSet.m_SeismicPhi})
        EXPECT_EQ(phi, 0.6);
    EXPECT_EQ(loadSet.m_BackfillCohesion, 0.5);
    EXPECT_EQ(loadSet.m_PassiveCohesion, 0.5);
    EXPECT_EQ(loadSet.m_BackfillEquivFluidDensity, 0.04);
    EXPECT_EQ(loadSet.m_PassiveEquivFluidDensity, 0.04);
    EXPECT_EQ(loadSet.m_BackfillUnitWeight, 0.07);
    EXPECT_EQ(loadSet.m_PassiveUnitWeight, 0.07);
}

TEST_F(LoadSetRegistryTest, ASharedNeglectReachesOnlyThePassiveMethod)
{
    const CString key("Software\\ZvTest\\NeglectLoads");
    {
        CRegistryKey older;
        ASSERT_EQ(older.Create(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
        older.SetInt("Analysis Type", PASSIVE_NEGLECT);
    }
    CLoadSet loadSet;
    // Set to something other than the default Rankine Active, so that a method left alone can be
    // told from one reset to its default.
    loadSet.m_BackfillAnalysisType = BACKFILL_COULOMB_ACTIVE;
    loadSet.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(loadSet.m_BackfillAnalysisType, BACKFILL_COULOMB_ACTIVE) << "no backfill method is 4";
    EXPECT_EQ(loadSet.m_PassiveAnalysisType, PASSIVE_NEGLECT);
}

TEST(LoadSetCollection, AssignmentCopiesTheFieldsIntoUnlinkedLoadSets)
{
    // Declared before the collections and so destroyed after them; the wall that a load set points
    // to outlives the pointer.
    TLinkedLoadSet linked;
    CLoadSetCollection source;
    source.Add(std::make_unique<CLoadSet>());
    CLoadSet* seismic = source[source.Add(std::make_unique<CLoadSet>())];
    MakeEveryFieldDistinct(*seismic);
    seismic->m_Wall = &linked.wall;

    CLoadSetCollection copy;
    copy.CopyFrom(source);
    ASSERT_EQ(copy.GetCount(), 2);
    ExpectSameFields(*copy[0], *source[0]);
    ExpectSameFields(*copy[1], *source[1]);
    EXPECT_NE(copy[1], source[1]);
    // The link to the wall is not part of the copy. Until the new owner sets one, heights that
    // need the wall read 0.
    EXPECT_EQ(copy[1]->m_Wall, nullptr);
    EXPECT_EQ(copy[1]->GetValue(CLoadSet::VALUE_WATER_ABOVE_FOOTING_BOTTOM), 0.0) << "no wall yet";

    // Copying onto itself must keep the contents; emptying the target first would also empty the
    // source.
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy[1]->m_Name, "Seismic");
}

TEST(LoadSetCollection, ListAddAndRemove)
{
    CLoadSetCollection loadSets;
    loadSets.Add(std::make_unique<CLoadSet>());
    CHintLog log;
    // Attached after the first Add, so the one hint counted below belongs to AddNew.
    loadSets.Attach(&log);
    CPropertyProvider2* page = loadSets.AddNew();
    ASSERT_EQ(loadSets.GetCount(), 2);
    EXPECT_EQ(page, loadSets[1]->GetPropertyPage());
    // AddNew does not number its load sets: the second one has the same default name as the first.
    EXPECT_EQ(loadSets[1]->m_Name, "Load Case 1");
    EXPECT_EQ(log.m_heard.size(), 1u);
    EXPECT_EQ(log.m_heard[0].first, HINT_ELEMENT_ADDED);

    CString text;
    EXPECT_EQ(loadSets.GetString(text, 1), "Load Case 1");
    EXPECT_EQ(loadSets.GetStringAt(text, -1), "<Invalid Index>");
    // The two text functions treat a bad index differently: GetStringAt returns a marker,
    // GetString throws.
    EXPECT_THROW(loadSets.GetString(text, -1), CInvalidArgException);
    EXPECT_EQ(loadSets.GetItemData(1), 1);

    // The page that AddNew returned identifies the load set to remove, so the caller needs no
    // index.
    EXPECT_TRUE(loadSets.Remove(page));
    EXPECT_EQ(loadSets.GetCount(), 1);
}

TEST(LoadSetCollection, AFailedReadKeepsNoLoadSet)
{
    CLoadSetCollection stored;
    stored.Add(std::make_unique<CLoadSet>());
    stored.Add(std::make_unique<CLoadSet>());
    Bytes bytes = StoreBytes(stored);
    CLoadSetCollection read;
    LoadBytes(read, bytes);
    ASSERT_EQ(read.GetCount(), 2);

    bytes.resize(bytes.size() / 2);
    EXPECT_EQ(LoadCause(read, bytes), CArchiveException::endOfFile);
    // The collection held two load sets before this read. A failure part way drops those as well
    // as anything read so far, so the caller is left with an empty list and not a mixture.
    EXPECT_EQ(read.GetCount(), 0);
}
