/*
 * Checks a stem section first on its own and then inside a wall, against numbers worked out by
 * hand from its defaults (12 thick, 72 high, cover 2, #5 bars at 12). Geometry that depends on the
 * wall is tested by switching a wall to a multi-section stem through EditField, so that the wall
 * reacts as it does to a user's edit before its sections are used. Fields written directly
 * afterwards send no such notice. The later tests fix the stored byte layout, the registry
 * defaults, the page's visibility rules and the numbering that ties items and values to their
 * fields.
 */
#include "model/tests/wall/WallTestSupport.h"
#include "model/wall/RetWall.h"

#include "framework/core/RegistryKey.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

namespace {

// Only the test that saves defaults writes to the registry, so it alone uses this fixture; the
// others are plain tests.
class StemPieceRegistryTest : public IsolatedRegistryTest {};

} // namespace

// Bars: #5 d = 0.625 in, A = 0.31 in2.

TEST(StemPiece, NewSectionAndItsBarDepth)
{
    CStemPiece section;
    EXPECT_EQ(section.m_Type, STEM_CONCRETE);
    EXPECT_EQ(section.m_Height, 72.0);
    EXPECT_EQ(section.GetEffectiveThickness(), 12.0);
    EXPECT_EQ(section.m_BaseEmbedmentType, STEM_BARS_HOOK_INTO_HEEL);
    // An inner-face bar is measured from the opposite, toe-side face: the thickness less the cover
    // and half a bar, here 9.6875.
    EXPECT_DOUBLE_EQ(section.GetBarDepth(), 12.0 - 2.0 - 0.625 / 2.0);
    // A section that belongs to no wall has no position or wall height to work from, so the
    // queries below answer zero or false instead of following the null pointer.
    EXPECT_EQ(section.m_Wall, nullptr);
    EXPECT_EQ(section.GetHorizontalBarX(0.5), 0.0);
    EXPECT_FALSE(section.HasBarsAtHeight(10.0));
    EXPECT_EQ(section.GetElevationWidth(), 0.0);
}

TEST(StemPiece, BarDepthByMaterialAndPosition)
{
    struct Case {
        int type;
        int position;
        double thickness;
        double depth;
        const char* derivation;
    };
    // For masonry the inner-face depth comes from the block and not from the cover, which would
    // give 7.625 - 2 - 0.3125 = 5.3125 instead of 5.25. A position outside the three known ones
    // gives depth 0.
    const Case cases[] = {
        {STEM_MASONRY, BARS_INNER_FACE, 7.625, 5.25, "8 in block: the tabulated depth"},
        {STEM_MASONRY, BARS_OUTER_FACE, 7.625, 2.375, "7.625 - 5.25"},
        {STEM_MASONRY, BARS_CENTERED, 7.625, 3.8125, "7.625 / 2"},
        {STEM_CONCRETE, BARS_CENTERED, 12.0, 6.0, "12 / 2"},
        {STEM_CONCRETE, BARS_OUTER_FACE, 12.0, 2.3125, "2 + 0.625 / 2"},
        {STEM_CONCRETE, 7, 12.0, 0.0, "no such position"},
    };
    for (const Case& c : cases) {
        CStemPiece section;
        section.m_Type = c.type;
        section.m_BarPosition = c.position;
        // The thickness field is left at 12 in each case, so 7.625 shows that masonry takes its
        // width from the default 8 in block and ignores the field.
        EXPECT_DOUBLE_EQ(section.GetEffectiveThickness(), c.thickness) << c.derivation;
        EXPECT_DOUBLE_EQ(section.GetBarDepth(), c.depth) << c.derivation;
    }
}

TEST(StemPiece, ValuesByIdentifier)
{
    CRetWall wall;
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    CStemPiece& section = *wall.m_StemSections[0];
    section.m_Type = STEM_MASONRY;
    // This is a position in the list of blocks, not inches: 1 is the 8 in block and 3 the 12 in
    // one.
    section.m_BlockThickness = 3;
    // Any nonzero size would do here, since the 0 expected below must not be mistaken for the
    // field's own content.
    section.m_BarSize = 5;
    EXPECT_EQ(section.GetValue(CStemPiece::VALUE_TYPE), 1.0);
    EXPECT_EQ(section.GetValue(CStemPiece::VALUE_THICKNESS), 11.625) << "12 in block's actual width";
    EXPECT_EQ(section.GetValue(CStemPiece::VALUE_BLOCK_THICKNESS), 3.0);
    EXPECT_EQ(section.GetValue(CStemPiece::VALUE_BAR_SIZE), 0.0) << "the bar size has no value";
    EXPECT_EQ(section.GetValue(CStemPiece::VALUE_BAR_COVER), 2.0);
    EXPECT_EQ(section.GetValue(CStemPiece::VALUE_BASE_EMBEDMENT_TYPE), 1.0);
    EXPECT_EQ(section.GetValue(CStemPiece::VALUE_ELEVATION_WIDTH + 1), 0.0);
    // Half the wall's height: (12 + 3 x 72) / 2, and again after the sections change.
    EXPECT_EQ(section.GetValue(CStemPiece::VALUE_ELEVATION_WIDTH), 114.0);
    wall.m_StemSections[2]->m_Height = 36.0;
    // The width rests on the wall's cached height, which a direct write to a section leaves stale.
    // With the top section at 36 it becomes (12 + 72 + 72 + 36) / 2 = 96.
    wall.InvalidateCachedValues();
    EXPECT_EQ(section.GetValue(CStemPiece::VALUE_ELEVATION_WIDTH), 96.0);
}

TEST(StemPiece, ReachOfTheBars)
{
    CRetWall wall;
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    // Heights here count from the footing top, unlike the drawing's coordinates, which include the
    // footing. The bars reach from 72 - 36 = 36 to 144 + 0 = 144, both ends included.
    const CStemPiece& middle = *wall.m_StemSections[1]; // from 72 to 144, 36 below, 0 above
    struct Case {
        double y;
        bool reached;
    };
    const Case cases[] = {{72.0, true}, {144.0, true}, {100.0, true}, {36.0, true}, {35.99, false}, {144.01, false}};
    for (const Case& c : cases)
        EXPECT_EQ(middle.HasBarsAtHeight(c.y), c.reached) << c.y;
}

TEST(StemPiece, HorizontalBarsAndSectionBars)
{
    CRetWall wall;
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    CStemPiece& section = *wall.m_StemSections[0];
    // Toe length 48, thickness 12, cover 2, #5 vertical bars, #4 (0.5) horizontal bars.
    EXPECT_DOUBLE_EQ(section.GetHorizontalBarX(0.5), 48.0 + 12.0 - 2.0 - 0.625 - 0.25);
    section.m_BarPosition = BARS_OUTER_FACE;
    EXPECT_DOUBLE_EQ(section.GetHorizontalBarX(0.5), 48.0 + 2.0 + 0.625 + 0.25);
    section.m_BarPosition = BARS_CENTERED;
    // Centered bars carry the horizontal bar on their toe side, so half of each diameter is taken
    // off the middle: 53.4375.
    EXPECT_DOUBLE_EQ(section.GetHorizontalBarX(0.5), 48.0 + 6.0 - 0.3125 - 0.25);

    section.m_BarPosition = BARS_INNER_FACE;
    // The area is per inch of wall, one bar's area over its spacing. The flag picks the face the
    // depth is measured from, so the two depths add up to the thickness.
    const auto [area, depth] = section.GetSectionBars(true);
    EXPECT_DOUBLE_EQ(area, 0.31 / 12.0);
    EXPECT_DOUBLE_EQ(depth, 9.6875);
    EXPECT_DOUBLE_EQ(section.GetSectionBars(false).second, 12.0 - 9.6875);
    // A zero spacing must yield no steel rather than a division by zero.
    section.m_BarSpacing = 0.0;
    EXPECT_EQ(section.GetSectionBars(true).first, 0.0);
}

TEST_F(StemPieceRegistryTest, ArchiveKeepsTheStackMarksTheRegistryDoesNot)
{
    CStemPiece section;
    // Both values differ from a new section's, so a field lost on the way would show up when read
    // back.
    section.m_IsTop = TRUE;
    section.m_Height = 40.0;
    const Bytes bytes = StoreBytes(section);
    Bytes expected;
    // The version leads the record. The order and width of what follows are the file format:
    // changing either makes stored sections unreadable.
    AppendBytes(expected, DWORD(1));
    AppendBytes(expected, WORD(1));   // top
    AppendBytes(expected, WORD(0));   // bottom
    AppendBytes(expected, WORD(0));   // concrete
    AppendBytes(expected, 40.0);      // height
    AppendBytes(expected, 12.0);      // thickness
    AppendBytes(expected, 1500.0);    // f'm
    AppendBytes(expected, WORD(1));   // 8 in block
    AppendBytes(expected, 24000.0);   // Fs
    // The bar size is stored as its place in the list, 2 for #5, and as a LONG where the other
    // choices take a WORD.
    AppendBytes(expected, LONG(2));   // #5
    AppendBytes(expected, 12.0);      // spacing
    AppendBytes(expected, WORD(0));   // inner face
    AppendBytes(expected, 2.0);       // cover
    AppendBytes(expected, 0.0);       // above
    AppendBytes(expected, 36.0);      // below
    AppendBytes(expected, WORD(1));   // hook into heel
    EXPECT_EQ(bytes, expected);
    CStemPiece read;
    LoadBytes(read, bytes);
    EXPECT_EQ(read.m_IsTop, TRUE);
    EXPECT_EQ(read.m_Height, 40.0);

    const CString key("Software\\ZvTest\\StemPiece");
    section.SaveDefaultsTo(HKEY_CURRENT_USER, key);
    // Reading the key directly fixes the value names themselves, which a save and load through the
    // section alone would not.
    CRegistryKey reader;
    ASSERT_EQ(reader.Open(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
    DWORD type = 99;
    EXPECT_EQ(reader.QueryDWORD("Type", type), ERROR_SUCCESS);
    double height = 0.0;
    EXPECT_EQ(reader.QueryDouble("Height", height), ERROR_SUCCESS);
    EXPECT_EQ(height, 40.0);
    CStemPiece loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    // Being the top section describes a place in one wall's stack, so defaults must not carry it
    // into new sections.
    EXPECT_EQ(loaded.m_IsTop, FALSE);
    EXPECT_EQ(loaded.m_Height, 40.0);

    Bytes version2 = bytes;
    // The version's low byte comes first, so this turns 1 into 2, and loading must refuse it.
    version2[0] = 2;
    EXPECT_THROW(LoadBytes(read, version2), CArchiveException);
}

TEST(StemPiece, PageGroupsAndTheHiddenBarStress)
{
    CStemPiece section;
    const CModelPropertyPage& page = *section.GetPropertyPage();
    ASSERT_EQ(page.GetFieldItemCount(), 13);
    EXPECT_EQ(page.GetGroup(CStemPiece::GROUP_GENERAL)->m_iconIndex, 0);
    EXPECT_EQ(page.GetGroup(CStemPiece::GROUP_MASONRY_BLOCK)->m_iconIndex, 2);
    EXPECT_EQ(page.GetGroup(CStemPiece::GROUP_REINFORCEMENT)->m_iconIndex, 1);
    EXPECT_TRUE(page.GetGroup(CStemPiece::GROUP_MASONRY_BLOCK)->IsHiddenByMasters());
    section.m_Type = STEM_MASONRY;
    // The type was set without any notification, so visibility is worked out from the field each
    // time it is asked for.
    EXPECT_FALSE(page.GetGroup(CStemPiece::GROUP_MASONRY_BLOCK)->IsHiddenByMasters());
    EXPECT_TRUE(page.GetFieldItem(CStemPiece::ITEM_BAR_FS)->IsHiddenByMasters()) << "Bar Fs never shows";
    EXPECT_TRUE(page.GetFieldItem(CStemPiece::ITEM_THICKNESS)->IsHiddenByMasters()) << "masonry has no thickness item";
    CString message;
    EXPECT_FALSE(page.GetFieldItem(CStemPiece::ITEM_HEIGHT)->ValidateValue(0.0, &message));
    EXPECT_EQ(message, "Height cannot be zero.");
    // Unlike the height, an embedment of zero is valid: it is the default above a section.
    EXPECT_TRUE(page.GetFieldItem(CStemPiece::ITEM_EMBEDMENT_ABOVE)->ValidateValue(0.0, &message));
}

// The names the code uses for items and values stand for the fields they name, however the
// description is ordered.
TEST(StemPiece, NamedItemsAndValuesAreTheDescribedOnes)
{
    CStemPiece section;
    // FieldIndexOf turns the object's address into an untyped pointer for the field to offset, so
    // it must be given the class whose description holds the fields.
    CStemPiece_& base = section;
    const CModelDescription& description = section.GetDescription();
    const struct {
        int item;
        int value;
        const void* member;
    } fields[] = {
        {CStemPiece::ITEM_TYPE, CStemPiece::VALUE_TYPE, &section.m_Type},
        {CStemPiece::ITEM_HEIGHT, CStemPiece::VALUE_HEIGHT, &section.m_Height},
        {CStemPiece::ITEM_THICKNESS, -1, &section.m_Thickness}, // its value is the effective thickness
        {-1, CStemPiece::VALUE_MASONRY_FM, &section.m_MasonryFm},
        {-1, CStemPiece::VALUE_BLOCK_THICKNESS, &section.m_BlockThickness},
        {CStemPiece::ITEM_BAR_FS, CStemPiece::VALUE_BAR_FS, &section.m_BarFs},
        {CStemPiece::ITEM_BAR_SPACING, CStemPiece::VALUE_BAR_SPACING, &section.m_BarSpacing},
        {-1, CStemPiece::VALUE_BAR_POSITION, &section.m_BarPosition},
        {CStemPiece::ITEM_EMBEDMENT_ABOVE, CStemPiece::VALUE_EMBEDMENT_ABOVE, &section.m_EmbedmentAbove},
        {CStemPiece::ITEM_EMBEDMENT_BELOW, CStemPiece::VALUE_EMBEDMENT_BELOW, &section.m_EmbedmentBelow},
        {CStemPiece::ITEM_BASE_EMBEDMENT_TYPE, CStemPiece::VALUE_BASE_EMBEDMENT_TYPE, &section.m_BaseEmbedmentType},
    };
    for (const auto& named : fields) {
        const int index = FieldIndexOf(base, named.member);
        // Must stop the test here, because the index is used as a subscript below.
        ASSERT_NE(index, -1);
        if (named.item != -1) {
            EXPECT_EQ(description.ItemIndexOf(index), named.item);
        }
        if (named.value != -1) {
            EXPECT_EQ(description.Fields()[static_cast<std::size_t>(index)].valueId, named.value);
        }
    }
    ExpectNamedGroups(base,
                      {{CStemPiece::GROUP_GENERAL, &section.m_Type},
                       {CStemPiece::GROUP_MASONRY_BLOCK, &section.m_MasonryFm},
                       {CStemPiece::GROUP_REINFORCEMENT, &section.m_BarSize}},
                      CStemPiece::GROUP_COUNT);

    // The effective thickness and cover are served in the places of their fields.
    EXPECT_EQ(FieldIndexOf(base, &section.m_Thickness) - 2, CStemPiece::VALUE_THICKNESS);
    // Value numbers run 2 behind field indices, so a field inserted ahead of these without
    // renumbering the values fails here.
    EXPECT_EQ(FieldIndexOf(base, &section.m_BarCover) - 2, CStemPiece::VALUE_BAR_COVER);
}
