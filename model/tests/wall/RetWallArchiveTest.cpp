/*
 * Pins down how a wall and a collection of walls are saved and restored, in archives and in the
 * registry. The archive tests compare stored bytes with a record built by hand, or store, load and
 * store again and expect the same bytes. The registry tests save a wall's defaults, or write
 * single values as an older store would hold them, and load them into a new wall. The collection
 * tests also listen as observers, to check which hint and wall each change announces.
 */
#include "model/wall/RetWall.h"
#include "model/wall/RetWallCollection.h"

#include "framework/core/RegistryKey.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Adds nothing to its base; it gives the tests that write to the registry a suite name of their
// own.
class RetWallRegistryTest : public IsolatedRegistryTest {};

// The record of a new wall, field by field as the file format lists it (version 2).
Bytes DefaultWallRecord(DWORD version)
{
    // The C++ type passed to each append sets the width in the record, so it matters as much as
    // the value: flags and enumerations take a WORD, bar sizes and the section number a LONG,
    // measures a double.
    Bytes bytes;
    AppendBytes(bytes, version);
    AppendBytes(bytes, 0.0);                                    // max backfill height
    // The name is one length byte and then its characters, with no terminating zero: 1 + 8 = 9
    // bytes.
    bytes.insert(bytes.end(), {8, 'N', 'e', 'w', ' ', 'W', 'a', 'l', 'l'});
    for (double d : {48.0, 60000.0, 3000.0, 150.0 / 1728.0, 12.0, 60.0, 48.0})
        AppendBytes(bytes, d);
    // This WORD is the only difference between the two layouts, so a version 1 record is 2 bytes
    // shorter: 383 against 385.
    if (version == 2)
        AppendBytes(bytes, WORD(0));                            // link footing spacing
    AppendBytes(bytes, WORD(1));                                // heel reinforcement
    AppendBytes(bytes, WORD(0));                                // heel embedment
    AppendBytes(bytes, LONG(2));                                // heel bar #5
    for (double d : {12.0, 24.0, 2.0})
        AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(1));                                // toe reinforcement
    AppendBytes(bytes, WORD(0));                                // toe embedment
    AppendBytes(bytes, LONG(2));
    for (double d : {12.0, 24.0, 3.0})
        AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(1));                                // transverse bars
    AppendBytes(bytes, LONG(2));
    AppendBytes(bytes, 12.0);
    AppendBytes(bytes, WORD(0));                                // key
    AppendBytes(bytes, 15.0);
    AppendBytes(bytes, 14.0);
    AppendBytes(bytes, WORD(2));                                // under stem
    AppendBytes(bytes, 48.0);
    AppendBytes(bytes, WORD(0));                                // stem type
    AppendBytes(bytes, 48.0);
    AppendBytes(bytes, WORD(0));                                // measured from
    AppendBytes(bytes, WORD(0));
    AppendBytes(bytes, WORD(0));
    AppendBytes(bytes, 0.0);                                    // support top offset
    AppendBytes(bytes, WORD(0));
    AppendBytes(bytes, WORD(0));
    for (double d : {60000.0, 3000.0, 150.0 / 1728.0, 10.0})
        AppendBytes(bytes, d);
    AppendBytes(bytes, WORD(0));                                // tapered
    AppendBytes(bytes, 0.0);
    AppendBytes(bytes, 8.0);
    AppendBytes(bytes, WORD(0));                                // layout
    // Bar sizes are stored as an index, not as the bar number: here 2 is #5, 4 is #7 and 5 is #8.
    AppendBytes(bytes, LONG(4));                                // vertical #7
    AppendBytes(bytes, 12.0);
    AppendBytes(bytes, WORD(1));                                // hook into heel
    AppendBytes(bytes, 12.0);
    AppendBytes(bytes, WORD(0));
    AppendBytes(bytes, 36.0);
    AppendBytes(bytes, WORD(0));
    AppendBytes(bytes, 24.0);
    AppendBytes(bytes, LONG(5));                                // dowel #8
    AppendBytes(bytes, 2.0);
    AppendBytes(bytes, 2.0);
    AppendBytes(bytes, LONG(4));
    AppendBytes(bytes, 12.0);
    AppendBytes(bytes, WORD(2));
    AppendBytes(bytes, 0.0);
    AppendBytes(bytes, WORD(1));                                // horizontal bars
    AppendBytes(bytes, LONG(2));
    AppendBytes(bytes, 12.0);
    AppendBytes(bytes, WORD(1));
    AppendBytes(bytes, LONG(2));
    AppendBytes(bytes, 12.0);
    // The stored number is one less than the count of sections. A new wall keeps it although it
    // holds no section objects yet.
    AppendBytes(bytes, LONG(2));                                // three stem sections
    bytes.insert(bytes.end(), {0, 0, 0, 0});                    // no section objects, no keys
    return bytes;
}

// Version, backfill height and name: 21 bytes. The 9 holds only for the name "New Wall", so
// offsets built on this constant fit the default record alone.
constexpr std::size_t kHeaderBytes = 4 + 8 + 9;

} // namespace

TEST(RetWallArchive, NewWallWritesTheVersion2Layout)
{
    CRetWall wall;
    const Bytes bytes = StoreBytes(wall);
    EXPECT_EQ(bytes, DefaultWallRecord(2));
    // The record has 385 bytes. Less the header of 21 and the closing 4 zeros that leaves 360, and
    // the 8 of the backfill height, which the header counted, make 368.
    EXPECT_EQ(bytes.size() - kHeaderBytes - 4 + 8, 368u) << "the fixed part, the backfill height included";
}

TEST(RetWallArchive, RecordReadBackIsByteIdentical)
{
    CRetWall wall;
    wall.m_Name = "Retaining wall A";
    wall.m_HasKey = TRUE;
    wall.m_KeyPosition = KEY_SPECIFIED;
    wall.m_StemType = STEM_MULTI_SECTION;
    wall.m_NumberOfStemSections = 1;
    // The section objects are made here from the type and number set above, so both must be set
    // first; without this call there is no section 1 to change below. The number 1 gives two
    // sections.
    wall.HandlePropertyChange(CRetWall::ITEM_STEM_TYPE);
    wall.m_StemSections[1]->m_Type = STEM_MASONRY;
    const Bytes bytes = StoreBytes(wall);

    CRetWall read;
    LoadBytes(read, bytes);
    EXPECT_EQ(StoreBytes(read), bytes);
    ASSERT_EQ(read.m_StemSections.GetCount(), 2);
    EXPECT_EQ(read.m_StemSections[1]->m_Type, STEM_MASONRY);
    // Equal bytes prove only what the record holds. The owner must be the wall read into, not the
    // one that was stored, and the bottom and top marks must fit the sections' places.
    EXPECT_EQ(read.m_StemSections[1]->m_Wall, &read);
    EXPECT_EQ(read.m_StemSections[0]->m_IsBottom, TRUE);
    EXPECT_EQ(read.m_StemSections[1]->m_IsTop, TRUE);
}

TEST(RetWallArchive, Version1HasNoFootingSpacingLink)
{
    CRetWall wall;
    LoadBytes(wall, DefaultWallRecord(1));
    EXPECT_EQ(wall.m_LinkFootingBarSpacingToStem, FALSE);
    EXPECT_EQ(wall.m_Name, "New Wall");
    EXPECT_EQ(wall.m_NumberOfStemSections, 2);
    // An old wall is written back in the current layout, with the missing link stored as 0.
    EXPECT_EQ(StoreBytes(wall), DefaultWallRecord(2));
}

TEST(RetWallArchive, BadRecords)
{
    Bytes version0 = DefaultWallRecord(2);
    // The version is a little-endian DWORD, so changing its lowest byte is enough to make it 0, or
    // 3 below.
    version0[0] = 0;
    Bytes version3 = DefaultWallRecord(2);
    version3[0] = 3;
    Bytes shortRecord = DefaultWallRecord(2);
    // The version is still good, but the data stops at byte 200 of 385, halfway through a WORD, so
    // the load fails on its length and not on its schema.
    shortRecord.resize(200);
    CRetWall a, b, c;
    EXPECT_EQ(LoadCause(a, version0), CArchiveException::badSchema);
    EXPECT_EQ(LoadCause(b, version3), CArchiveException::badSchema);
    EXPECT_EQ(LoadCause(c, shortRecord), CArchiveException::endOfFile);
}

TEST(RetWallArchive, EnumerationOf0xFFFFReadsAsMinusOne)
{
    Bytes bytes = DefaultWallRecord(2);
    // Past the header come seven doubles, the footing spacing link and the heel reinforcement
    // flag: 21 + 56 + 2 + 2 = 81.
    const std::size_t heelEmbedment = kHeaderBytes + 7 * 8 + 2 + 2;
    bytes[heelEmbedment] = 0xFF;
    bytes[heelEmbedment + 1] = 0xFF;
    CRetWall wall;
    LoadBytes(wall, bytes);
    // The 16 bits are read as signed: 0xFFFF must come out as -1, not as 65535.
    EXPECT_EQ(wall.m_HeelBarEmbedment, -1);
}

TEST(RetWallArchive, LateralSupportMovesASingleCurtainToTwoCurtains)
{
    CRetWall restrained;
    // Set directly, without a property change, so the stored record still pairs the support with
    // the single curtain of a new wall. The load has to resolve that.
    restrained.m_HasLateralSupport = TRUE;
    const Bytes bytes = StoreBytes(restrained);
    CRetWall read;
    std::vector<int> changes;
    struct CListener : CObserver {
        // A local class cannot use the function's local variables, so the listener gets the list
        // through a pointer.
        std::vector<int>* changes;
        void Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR) override
        {
            if (hint == 36)
                changes->push_back(static_cast<int>(first));
        }
    } listener;
    listener.changes = &changes;
    // Attached before the load, because the change of layout is announced while the record is
    // read.
    read.Attach(&listener);
    LoadBytes(read, bytes);
    EXPECT_EQ(read.m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);
    // Exactly one layout change may be heard; a second notice would fail this as well.
    EXPECT_EQ(changes, std::vector<int>{CRetWall::ITEM_REINFORCEMENT_LAYOUT});
}

TEST_F(RetWallRegistryTest, DefaultsRoundTripAndKeepPairsApart)
{
    const CString key("Software\\ZvTest\\Wall");
    CRetWall saved;
    // Footing and stem values differ within each pair, so two fields that shared one registry name
    // would overwrite each other and show up below.
    saved.m_FootingFy = 40000.0;
    saved.m_StemFy = 75000.0;
    saved.m_FootingFc = 4000.0;
    saved.m_StemFc = 5000.0;
    saved.m_StemUnitWeight = 145.0 / 1728.0;
    saved.m_HeelBarEmbedment = HEEL_BARS_HOOK_DOWN;
    saved.m_ToeBarEmbedment = TOE_BARS_SPECIFIED_LD;
    saved.m_Name = "Default wall";
    saved.m_MaxBackfillHeight = 99.0;
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, key);

    CRetWall loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    // The backfill height is not among the saved defaults. It is set by hand so that the byte
    // comparison covers all the other stored fields.
    loaded.m_MaxBackfillHeight = 99.0;
    EXPECT_EQ(StoreBytes(loaded), StoreBytes(saved));

    CRegistryKey reader;
    ASSERT_EQ(reader.Open(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
    struct Stored {
        const char* name;
        double value;
    };
    // The names without "Stem" belong to the footing. Its unit weight was left at the default,
    // which shows that the stem's 145 did not land there.
    for (const Stored& stored : {Stored{"Rebar Fy", 40000.0}, Stored{"Stem Rebar Fy", 75000.0},
                                 Stored{"Concrete f'c", 4000.0}, Stored{"Stem Concrete f'c", 5000.0},
                                 Stored{"Unit Weight", 150.0 / 1728.0}, Stored{"Stem Unit Weight", 145.0 / 1728.0}}) {
        double value = 0.0;
        EXPECT_EQ(reader.QueryDouble(stored.name, value), ERROR_SUCCESS) << stored.name;
        EXPECT_EQ(value, stored.value) << stored.name;
    }
    DWORD heel = 0, toe = 0;
    EXPECT_EQ(reader.QueryDWORD("Embedment Type", heel), ERROR_SUCCESS);
    EXPECT_EQ(reader.QueryDWORD("Toe Embedment Type", toe), ERROR_SUCCESS);
    EXPECT_EQ(heel, static_cast<DWORD>(HEEL_BARS_HOOK_DOWN));
    EXPECT_EQ(toe, static_cast<DWORD>(TOE_BARS_SPECIFIED_LD));
    CString name;
    EXPECT_EQ(reader.QueryString("Name", name), ERROR_SUCCESS);
    EXPECT_EQ(name, "Default wall");
    double fy = 0.0;
    EXPECT_NE(reader.QueryDouble("", fy), ERROR_SUCCESS) << "the backfill height has no value";
}

TEST_F(RetWallRegistryTest, OldStoresWithSharedNamesLoadBothFields)
{
    const CString key("Software\\ZvTest\\OldWall");
    CRegistryKey writer;
    writer.Create(key, HKEY_CURRENT_USER);
    // Only the shared names are written, with no "Stem Rebar Fy" or "Toe Embedment Type", so the
    // stem and the toe must take their values from these.
    writer.SetDouble("Rebar Fy", 70000.0);
    writer.SetInt("Embedment Type", 1);
    writer.SetInt("Key Position", 9); // not a key position
    writer.Close();

    CRetWall wall;
    wall.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(wall.m_FootingFy, 70000.0);
    EXPECT_EQ(wall.m_StemFy, 70000.0);
    EXPECT_EQ(wall.m_HeelBarEmbedment, 1);
    EXPECT_EQ(wall.m_ToeBarEmbedment, 1);
    // The 9 is refused and the field ends as it is in a new wall.
    EXPECT_EQ(wall.m_KeyPosition, KEY_UNDER_STEM);
    EXPECT_EQ(wall.m_KeyDepth, 15.0) << "a missing value keeps the field";
}

TEST(RetWallCollection, AddRemoveAndProviders)
{
    CRetWallCollection walls;
    struct CLog : CObserver {
        std::vector<std::pair<int, DWORD_PTR>> heard;
        void Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR) override { heard.emplace_back(hint, first); }
    } log;
    walls.Attach(&log);

    CPropertyProvider2* page = walls.AddNew();
    ASSERT_EQ(walls.GetCount(), 1);
    EXPECT_EQ(page, walls.GetProvider(0));
    EXPECT_EQ(page->GetItem(0)->GetValueText(), "New Wall");
    EXPECT_EQ(walls.GetProvider(1), nullptr);
    ASSERT_EQ(log.heard.size(), 1u);
    // Hint 18 announces an added wall and 20 a removed one, each with the wall's address as the
    // first argument.
    EXPECT_EQ(log.heard[0], (std::pair<int, DWORD_PTR>{18, reinterpret_cast<DWORD_PTR>(walls[0])}));

    CRetWall stranger;
    EXPECT_FALSE(walls.Remove(stranger.GetPropertyPage()));
    // A page that belongs to no wall of the collection removes nothing and notifies nobody.
    EXPECT_EQ(log.heard.size(), 1u);
    // The address is taken before the removal, since afterwards the collection has no element 0 to
    // ask.
    const auto removed = reinterpret_cast<DWORD_PTR>(walls[0]);
    EXPECT_TRUE(walls.Remove(page));
    EXPECT_EQ(walls.GetCount(), 0);
    EXPECT_EQ(log.heard.back(), (std::pair<int, DWORD_PTR>{20, removed}));
}

TEST(RetWallCollection, ThreeWallsRoundTrip)
{
    CRetWallCollection walls;
    for (const char* name : {"A", "B", "C"}) {
        walls.AddNew();
        walls[walls.GetCount() - 1]->m_Name = name;
    }
    const Bytes bytes = StoreBytes(walls);
    CRetWallCollection read;
    LoadBytes(read, bytes);
    ASSERT_EQ(read.GetCount(), 3);
    EXPECT_EQ(read[2]->m_Name, "C");
    // Loading must also fill the address map, with one entry for each wall read.
    EXPECT_EQ(read.GetAddressMapCount(), 3);
    EXPECT_EQ(StoreBytes(read), bytes);

    CRetWallCollection empty;
    // With no walls, only four zero bytes are written.
    EXPECT_EQ(StoreBytes(empty), (Bytes{0, 0, 0, 0}));
}
