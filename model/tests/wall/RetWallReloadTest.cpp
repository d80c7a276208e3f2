/*
 * Checks what a wall still holds after it has been stored and loaded, copied, or filled from
 * registry defaults. Stored bytes are patched by hand to see how damaged records are met, and
 * walls with an editing history are loaded or copied to see that fields, page and derived values
 * agree afterwards. Two tests at the end cover sections added through the list and the signals of
 * an edit.
 */
#include "model/tests/wall/WallTestSupport.h"
#include "model/wall/RetWall.h"
#include "model/wall/RetWallCollection.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using Item = CRetWall::EItem;

namespace {

// The archive offset of "Number of Stem Sections" in a new wall's record: everything but the
// section list's two empty counts and the field itself.
std::size_t SectionCountOffset(const Bytes& wall)
{
    // The two empty counts take two bytes each and the field, a LONG, takes four, which puts it
    // eight bytes before the end.
    return wall.size() - 4 - 4;
}

class RetWallReloadRegistryTest : public IsolatedRegistryTest {};

} // namespace

TEST(RetWallReload, CollectionsTakeOnlyNewElements)
{
    CRetWallCollection walls;
    walls.AddNew();
    const Bytes one = StoreBytes(walls);
    // Elements: count 2, the wall, then a reference to the wall (object index 2) or a null.
    const std::size_t tableStart = one.size() - 6;
    for (const Bytes& second : {Bytes{0x02, 0x00}, Bytes{0x00, 0x00}}) {
        Bytes bytes(one.begin(), one.begin() + static_cast<std::ptrdiff_t>(tableStart));
        // Raises the count stored at the front, so that the load goes on to read the element
        // appended below.
        bytes[0] = 2;
        bytes.insert(bytes.end(), second.begin(), second.end());
        bytes.insert(bytes.end(), {2, 0, 1, 0, 0, 0, 2, 0, 0, 0});
        CRetWallCollection read;
        EXPECT_EQ(LoadCause(read, bytes), CArchiveException::badIndex);
    }
}

TEST(RetWallReload, StoredSectionCountStaysInTheList)
{
    CRetWall wall;
    Bytes bytes = StoreBytes(wall);
    const std::size_t offset = SectionCountOffset(bytes);
    // The number of sections is one more than the stored value, and adding one to INT_MAX would
    // overflow. The largest and the negative value have to come out as 8 and 1, the ends of the
    // allowed range.
    const LONG huge = INT_MAX;
    std::memcpy(bytes.data() + offset, &huge, sizeof huge);
    CRetWall read;
    LoadBytes(read, bytes);
    EXPECT_EQ(read.GetStemSectionCount(), 8);
    // Switching to sections fills the list up to the count, so an unlimited count would ask for a
    // huge number of sections here.
    EditField(read, read.m_StemType, STEM_MULTI_SECTION, Item::ITEM_STEM_TYPE);
    EXPECT_EQ(read.m_StemSections.GetCount(), 8);

    const LONG negative = -20;
    std::memcpy(bytes.data() + offset, &negative, sizeof negative);
    LoadBytes(read, bytes);
    EXPECT_EQ(read.GetStemSectionCount(), 1);
}

TEST(RetWallReload, EditingMemoriesDoNotSurviveALoadOrACopy)
{
    CRetWall restrained;
    EditField(restrained, restrained.m_HasLateralSupport, TRUE, Item::ITEM_HAS_LATERAL_SUPPORT);
    ASSERT_EQ(restrained.m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);
    const Bytes bytes = StoreBytes(restrained);

    CRetWall used;
    // Gives this wall an editing history of its own before the load replaces its fields.
    EditField(used, used.m_HasLateralSupport, TRUE, Item::ITEM_HAS_LATERAL_SUPPORT);
    LoadBytes(used, bytes);
    EXPECT_EQ(used.m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);

    CRetWall copy;
    copy = restrained;
    // A wall edited in place could go back to the layout it had before the support. The copy has
    // no such memory, so its two curtains stay.
    EditField(copy, copy.m_HasLateralSupport, FALSE, Item::ITEM_HAS_LATERAL_SUPPORT);
    EXPECT_EQ(copy.m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);
}

TEST(RetWallReload, PageShowsWhatLoadedAndCopiedFieldsHold)
{
    CRetWall source;
    EditField(source, source.m_LinkFootingBarSpacingToStem, TRUE, Item::ITEM_LINK_FOOTING_SPACING);
    EditField(source, source.m_HasLateralSupport, TRUE, Item::ITEM_HAS_LATERAL_SUPPORT);
    EditField(source, source.m_HasHeelReinforcement, FALSE, Item::ITEM_HAS_HEEL_REINFORCEMENT);
    EditField(source, source.m_HasToeReinforcement, FALSE, Item::ITEM_HAS_TOE_REINFORCEMENT);
    const Bytes bytes = StoreBytes(source);

    CRetWall loaded;
    LoadBytes(loaded, bytes);
    CRetWall copied;
    copied = source;
    // Neither wall was edited itself, so the read-only spacing, the visible note and the hidden
    // group must all follow from the fields that arrived.
    for (CRetWall* wall : {&loaded, &copied}) {
        CModelPropertyPage& page = *wall->GetPropertyPage();
        EXPECT_EQ(static_cast<CQuantityPropertyItem2*>(page.GetFieldItem(Item::ITEM_TOE_BAR_SPACING))->m_readOnly, 1);
        EXPECT_FALSE(page.GetGroup(CRetWall::GROUP_FOOTING_GEOMETRY)->GetChild(4)->IsHiddenByMasters());
        // The source has neither heel nor toe bars left, and the transverse bar group is hidden
        // with them.
        EXPECT_EQ(page.GetGroup(CRetWall::GROUP_TRANSVERSE_BARS)->m_hidden, 1);
        wall->m_ReinforcementLayout = LAYOUT_RESTRAINED_SINGLE_CURTAIN;
        EXPECT_EQ(page.GetFieldItem(Item::ITEM_REINFORCEMENT_LAYOUT)->GetValueText(), "Single Curtain");
    }
}

TEST_F(RetWallReloadRegistryTest, RegistryDefaultsRefreshTheDerivedValues)
{
    const CString key("Software\\ZvTest\\WallCache");
    CRegistryKey writer;
    writer.Create(key, HKEY_CURRENT_USER);
    writer.SetDouble("Heel Length", 100.0);
    writer.Close();
    CRetWall wall;
    // Reading the width first fills the cached value. If the load did not drop it, the second
    // check would still see 118, which is 48 + 10 + 60.
    EXPECT_EQ(wall.GetFootingWidth(), 118.0);
    wall.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(wall.GetFootingWidth(), 158.0) << "48 + 10 + 100";
}

TEST(RetWallReload, SectionsAddedThroughTheListJoinTheWall)
{
    CRetWall wall;
    // Added before the wall uses sections, so the switch below has to keep this one and add two
    // more.
    wall.m_StemSections.AddNew();
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, Item::ITEM_STEM_TYPE);
    ASSERT_EQ(wall.m_StemSections.GetCount(), 3);
    EXPECT_EQ(wall.m_StemSections[0]->m_Wall, &wall);
    // Works out at (12 + 216) / 2 = 114, a figure that takes in all three sections.
    EXPECT_EQ(wall.m_StemSections[0]->GetValue(CStemPiece::VALUE_ELEVATION_WIDTH), (12.0 + 3 * 72.0) / 2.0);
}

TEST(RetWallReload, AnEmptyStemFromTheBackfillIsNotSignalled)
{
    CRetWall wall;
    wall.m_Height = 0.0;
    CInputChangeLog log;
    wall.Attach(&log);
    EditField(wall, wall.m_HeightMeasuredFrom, HEIGHT_FROM_BACKFILL, Item::ITEM_HEIGHT_MEASURED_FROM);
    // Compares the whole log, so a second signal of any kind would fail the test, not just a wrong
    // first one.
    EXPECT_EQ(log.m_indices, std::vector<int>{Item::ITEM_HEIGHT_MEASURED_FROM});
}
