/*
 * Checks the numbers that the wall serves through GetValue, where each quantity has an identifier
 * and comes back as a double. Tables of identifier, expected number and derivation are run against
 * walls that differ from the default in a few inputs: taper, key, stem material, stacked sections,
 * lateral support or zero spacings. Derived values are cached, so a test that writes fields
 * directly invalidates the cache afterwards, or uses EditField, which also reports the change to
 * the wall. The last test pins down that caching.
 */
#include "model/tests/wall/WallTestSupport.h"
#include "model/wall/RetWall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Expected values are worked by hand from the wall's inputs. ASTM A615 bars:
// #5 d = 0.625 in, A = 0.31 in2; #7 d = 0.875, A = 0.60; #8 d = 1.0, A = 0.79.

using enum CRetWall::EValue;

namespace {

// One row of a table. The derivation is printed when the row fails, so the message shows how the
// expected number was reached.
struct ValueCase {
    int id;
    double expected;
    const char* derivation;
};

// A row that fails does not stop the loop, so one run reports every wrong value in the table.
void ExpectValues(const CRetWall& wall, std::initializer_list<ValueCase> cases)
{
    for (const ValueCase& c : cases)
        EXPECT_NEAR(wall.GetValue(c.id), c.expected, kTolerance) << "value " << c.id << ": " << c.derivation;
}

} // namespace

TEST(RetWallDerivedValues, DefaultWall)
{
    CRetWall wall;
    // The chain starts at the widths: 48 + 10 + 60 gives a footing of 118, from which the toe bars
    // have 118 - 48 - 3 = 67 to develop in, and the heel bars 118 - 60 - 2 = 56. Each is the
    // smaller of that length and a limit, 70 and 58 here. Steel areas are per inch of wall, while
    // the gross areas are taken over 12 in.
    ExpectValues(wall, {
        {VALUE_STEM_HEIGHT, 48.0, "measured from the backfill surface: 48 + backfill 0"},
        {VALUE_TOTAL_HEIGHT, 60.0, "12 + 48"},
        {VALUE_FOOTING_WIDTH, 118.0, "toe 48 + stem 10 + heel 60"},
        {VALUE_KEY_OFFSET, 46.0, "under the stem: 48 + (10 - 14) / 2"},
        {VALUE_STEM_BASE_THICKNESS, 10.0, "untapered: the top thickness"},
        {VALUE_HEEL_FACE_ANGLE, std::numbers::pi / 2, "vertical heel face"},
        {VALUE_TOE_FACE_ANGLE, std::numbers::pi / 2, "vertical toe face"},
        {VALUE_TOE_BAR_DEPTH, 8.6875, "12 - 3 - 0.625 / 2"},
        {VALUE_HEEL_BAR_DEPTH, 9.6875, "12 - 2 - 0.625 / 2"},
        {VALUE_TOE_STEEL_AREA, 0.31 / 12.0, "#5 at 12"},
        {VALUE_HEEL_STEEL_AREA, 0.31 / 12.0, "#5 at 12"},
        {VALUE_TOE_BAR_DIAMETER, 0.625, "#5"},
        {VALUE_TOE_BAR_CLEAR_SPACING, 11.375, "12 - 0.625"},
        {VALUE_TOE_ZERO, 0.0, "none"},
        {VALUE_TOE_AVAILABLE_DEVELOPMENT, 67.0, "footing width: 118 - 48 - 3, below the limit 70"},
        {VALUE_TOE_BARS_HOOKED_INTO_STEM, 0.0, "not hooked into the stem"},
        {VALUE_TOE_AVAILABLE_DEVELOPMENT_AT_END, 67.0, "as the toe available development"},
        {VALUE_TOE_BAR_AREA, 0.31, "#5"},
        {VALUE_HEEL_BAR_DIAMETER, 0.625, "#5"},
        {VALUE_HEEL_BAR_CLEAR_SPACING, 11.375, "12 - 0.625"},
        {VALUE_HEEL_ZERO, 0.0, "none"},
        {VALUE_HEEL_AVAILABLE_DEVELOPMENT, 56.0, "footing width: 118 - 60 - 2, below the limit 58"},
        {VALUE_HEEL_BARS_HOOKED_DOWN, 0.0, "not hooked down"},
        {VALUE_HEEL_AVAILABLE_DEVELOPMENT_AT_END, 56.0, "as the heel available development"},
        {VALUE_HEEL_BAR_AREA, 0.31, "#5"},
        {VALUE_TOE_BAR_COVER_2, 3.0, "toe cover"},
        {VALUE_HEEL_BAR_TOP_DEPTH, 9.375, "12 - 2 - 0.625"},
        {VALUE_UNITY, 1.0, "unity"},
        {VALUE_TOE_BAR_COVER_3, 3.0, "toe cover"},
        {VALUE_TOE_BAR_COVER_4, 3.0, "toe cover"},
        {VALUE_STEM_HOOK_COVER, 3.0, "stem bars hooked into the heel: the toe cover"},
        {VALUE_TOE_UNREINFORCED, 0.0, "toe reinforced"},
        {VALUE_HEEL_UNREINFORCED, 0.0, "heel reinforced"},
        {VALUE_STEM_UNREINFORCED, 0.0, "single curtain"},
        {VALUE_FOOTING_SECTION_MODULUS, 24.0, "12^2 / 6"},
        {VALUE_STEM_HORZ_STEEL_AREA, 0.31 / 12.0, "one curtain of #5 at 12"},
        {VALUE_STEM_HORZ_BAR_AREA, 0.31, "one #5"},
        {VALUE_STEM_HORZ_STEEL_AREA_2, 0.31 / 12.0, "as the stem horizontal steel area"},
        {VALUE_STEM_HORZ_GROSS_AREA, 120.0, "10 x 12"},
        {VALUE_FOOTING_TRANSVERSE_BAR_AREA, 0.62, "#5 in two mats"},
        {VALUE_FOOTING_TRANSVERSE_STEEL_AREA, 0.62 / 12.0, "per 12 in"},
        {VALUE_FOOTING_TRANSVERSE_GROSS_AREA, 144.0, "12 x 12"},
    });
}

// An unknown identifier gives 0 and no error, on either side of the range and for negative
// numbers. A result of 0 therefore does not tell a caller whether the quantity is zero or not
// served; bar sizes and the section count also come back as 0.
TEST(RetWallDerivedValues, StoredValuesByIdentifier)
{
    CRetWall wall;
    // The wall has no key, so this depth must not come through: the value depends on the key flag
    // as well as on the field.
    wall.m_KeyDepth = 15.0;
    ExpectValues(wall, {
        {VALUE_BURIAL_DEPTH - 1, 0.0, "not served"},
        {VALUE_FOOTING_TRANSVERSE_GROSS_AREA + 1, 0.0, "not served"},
        {-5, 0.0, "not served"},
        {VALUE_BURIAL_DEPTH, 48.0, "burial depth"},
        {VALUE_FOOTING_UNIT_WEIGHT, 150.0 / 1728.0, "unit weight in lb/in3"},
        {VALUE_HAS_HEEL_REINFORCEMENT, 1.0, "has heel reinforcement"},
        {VALUE_HEEL_BAR_SIZE, 0.0, "bar sizes serve no value"},
        {VALUE_HAS_KEY, 0.0, "no key"},
        {VALUE_KEY_DEPTH, 0.0, "no key: no key depth, whatever the field holds"},
        {VALUE_KEY_POSITION, 2.0, "under stem"},
        {VALUE_STEM_FY, 60000.0, "the footing's Fy serves the stem"},
        {VALUE_STEM_TOP_THICKNESS, 10.0, "stem top thickness"},
        {VALUE_EXTRA_THICKNESS_AT_HEEL, 0.0, "untapered: no extra thickness"},
        {VALUE_VERTICAL_BAR_EMBEDMENT, 1.0, "hook into heel"},
        {VALUE_HAS_HORIZONTAL_BARS, 1.0, "horizontal bars"},
        {VALUE_NUMBER_OF_STEM_SECTIONS, 0.0, "the section count serves no value"},
    });
}

// Taper thickens the base to 10 + 2 + 8 = 20, and that carries on into the footing width, the key
// offset and the toe development, which grows from 67 to 77. The face angles leave the vertical:
// atan(48 / 8) is about 1.406 rad at the heel against pi / 2 for a straight face.
TEST(RetWallDerivedValues, TaperedWallWithKeyAndOwnStemMaterial)
{
    CRetWall wall;
    wall.m_Tapered = TRUE;
    wall.m_ExtraThicknessAtToe = 2.0;
    wall.m_HasKey = TRUE;
    wall.m_StemMaterialDifferent = TRUE;
    wall.m_StemFc = 4000.0;
    // The second layer's own spacing of 18 is to be served, so the two layers must not be marked
    // as the same.
    wall.m_SameForBothLayers = FALSE;
    wall.m_SecondLayerHorzBarSpacing = 18.0;
    wall.InvalidateCachedValues();
    ExpectValues(wall, {
        {VALUE_STEM_BASE_THICKNESS, 20.0, "10 + 2 + 8"},
        {VALUE_FOOTING_WIDTH, 128.0, "48 + 20 + 60"},
        {VALUE_KEY_OFFSET, 51.0, "48 + (20 - 14) / 2"},
        {VALUE_HEEL_FACE_ANGLE, std::atan(48.0 / 8.0), "atan(Hs / Eh)"},
        {VALUE_TOE_FACE_ANGLE, std::atan(48.0 / 2.0), "atan(Hs / Et)"},
        {VALUE_KEY_DEPTH, 15.0, "key depth"},
        {VALUE_STEM_FC, 4000.0, "the stem's own f'c"},
        {VALUE_FOOTING_FC, 3000.0, "the footing's f'c"},
        {VALUE_EXTRA_THICKNESS_AT_TOE, 2.0, "extra thickness at the toe"},
        {VALUE_SECOND_LAYER_HORZ_BAR_SPACING, 18.0, "second layer's own spacing"},
        {VALUE_TOE_AVAILABLE_DEVELOPMENT, 77.0, "128 - 48 - 3"},
    });
}

// The offset runs from the toe end of the footing to the near side of the key. Limits apply in a
// fixed order, first footing width less key width, then 0, so a key wider than the footing ends at
// 0 and not at -12.
TEST(RetWallDerivedValues, KeyPositions)
{
    struct Case {
        int position;
        double keyWidth;
        double expected;
        const char* derivation;
    };
    const Case cases[] = {
        {KEY_HEEL_END, 14.0, 104.0, "118 - 14"},
        {KEY_TOE_END, 14.0, 0.0, "at the toe end"},
        {KEY_SPECIFIED, 14.0, 48.0, "the specified location"},
        {KEY_UNDER_STEM, 130.0, 0.0, "wider than the footing: 48 - 60 clamped to 118 - 130, then to 0"},
        // Straight #7 bars 12 in into the footing: they end at y = 0, so the key is 3 deep and
        // 0.875 + 6 wide; the bars run 2 + 0.875 / 2 from the heel face at 58.
        {KEY_ENCASE_BARS, 14.0, 58.0 - 2.4375 - 0.4375 - 3.0, "bars at 55.5625, less half a bar and 3"},
    };
    for (const Case& c : cases) {
        // A new wall for each case keeps an offset cached for one position from being served for
        // the next.
        CRetWall wall;
        wall.m_HasKey = TRUE;
        wall.m_KeyPosition = c.position;
        wall.m_KeyWidth = c.keyWidth;
        // Only the encasing key depends on the bars. It takes its width from them and not from
        // m_KeyWidth, which gives 55.5625 - 0.4375 - 3 = 52.125.
        wall.m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
        EXPECT_NEAR(wall.GetValue(VALUE_KEY_OFFSET), c.expected, kTolerance) << c.derivation;
    }
}

TEST(RetWallDerivedValues, MultiSectionStem)
{
    CRetWall wall;
    // The sections exist only once the change of stem type has been reported, so this comes before
    // they are used below. Index 0 is the bottom section and 2 the top one.
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    wall.m_StemSections[2]->m_Type = STEM_MASONRY;   // 8 in block: 7.625 wide
    wall.m_StemSections[0]->m_Thickness = 16.0;
    wall.m_StemSections[0]->m_BaseEmbedmentType = STEM_BARS_STRAIGHT;
    wall.InvalidateCachedValues();
    ExpectValues(wall, {
        {VALUE_STEM_HEIGHT, 216.0, "three sections of 72"},
        {VALUE_STEM_BASE_THICKNESS, 16.0, "the bottom section"},
        {VALUE_STEM_TOP_THICKNESS, 7.625, "the top section's block"},
        {VALUE_FOOTING_WIDTH, 124.0, "48 + 16 + 60"},
        {VALUE_VERTICAL_BAR_EMBEDMENT, 0.0, "the bottom section's embedment"},
        {VALUE_STEM_HOOK_COVER, 0.0, "straight bars: no hook cover"},
        {VALUE_STEM_UNREINFORCED, 0.0, "a stem of sections is never the unreinforced single stem"},
    });
    // Only the top section is masonry, which is enough for the first question and not for the
    // second.
    EXPECT_TRUE(wall.HasMasonryStemSection());
    EXPECT_FALSE(wall.AllStemSectionsMasonry());

    // The field is one less than the number of sections: 3 asks for four while three are held. The
    // height then becomes 0 and is not the sum of the three.
    wall.m_NumberOfStemSections = 3;
    wall.InvalidateCachedValues();
    EXPECT_EQ(wall.GetValue(VALUE_STEM_HEIGHT), 0.0) << "a fourth section is missing";
}

// Sections of 72 meet at 72 and 144. On a joint preferUpper decides, so 144 gives section 1 or 2;
// inside a section it has no effect. At the top, 216, there is nothing above and both answers are
// section 2. Outside the stem the result is null.
TEST(RetWallDerivedValues, SectionAtHeight)
{
    CRetWall wall;
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    struct Case {
        double y;
        bool preferUpper;
        int section;
    };
    const Case cases[] = {
        {0.0, false, 0}, {71.9, true, 0}, {144.0, false, 1}, {144.0, true, 2},
        {216.0, false, 2}, {216.0, true, 2}, {216.1, false, -1}, {-0.1, false, -1},
    };
    for (const Case& c : cases) {
        const CStemPiece* found = wall.GetStemPieceAtHeight(c.y, c.preferUpper);
        EXPECT_EQ(found, c.section < 0 ? nullptr : wall.m_StemSections[c.section]) << c.y << " " << c.preferUpper;
    }
    // A single stem has no sections to find, even at a height inside it.
    CRetWall single;
    EXPECT_EQ(single.GetStemPieceAtHeight(10.0, false), nullptr);
}

// Reporting lateral support moves the layout to two curtains, which doubles the horizontal steel.
// Toe bars hooked into the stem are then the stem's own bars, so their size and spacing come from
// the stem, and they develop across its base, 10 - 2 = 8, instead of along the footing.
TEST(RetWallDerivedValues, RestrainedAndUnreinforcedStems)
{
    CRetWall restrained;
    EditField(restrained, restrained.m_HasLateralSupport, TRUE, CRetWall::ITEM_HAS_LATERAL_SUPPORT);
    EditField(restrained, restrained.m_ToeBarEmbedment, TOE_BARS_HOOK_INTO_STEM, CRetWall::ITEM_TOE_BAR_EMBEDMENT);
    ExpectValues(restrained, {
        {VALUE_REINFORCEMENT_LAYOUT, 2.0, "two curtains"},
        {VALUE_TOE_AVAILABLE_DEVELOPMENT, 8.0, "two curtains: base 10 - backfill cover 2"},
        {VALUE_STEM_HORZ_STEEL_AREA, 0.62 / 12.0, "two curtains of #5 at 12"},
        {VALUE_TOE_BAR_SPACING, 12.0, "toe bars are the stem bars: the stem spacing"},
        {VALUE_TOE_BAR_DIAMETER, 0.875, "the stem's #7"},
    });

    // Without stem reinforcement the horizontal bars count as absent, although the default wall
    // has them, and toe bars hooked into the stem get no development length.
    CRetWall unreinforced;
    EditField(unreinforced, unreinforced.m_ReinforcementLayout, LAYOUT_UNREINFORCED,
              CRetWall::ITEM_REINFORCEMENT_LAYOUT);
    EditField(unreinforced, unreinforced.m_ToeBarEmbedment, TOE_BARS_HOOK_INTO_STEM, CRetWall::ITEM_TOE_BAR_EMBEDMENT);
    ExpectValues(unreinforced, {
        {VALUE_STEM_UNREINFORCED, 1.0, "unreinforced single stem"},
        {VALUE_HAS_HORIZONTAL_BARS, 0.0, "no horizontal bars in an unreinforced stem"},
        {VALUE_STEM_HORZ_STEEL_AREA, 0.0, "no horizontal steel"},
        {VALUE_STEM_HORZ_BAR_AREA, 0.0, "no horizontal bar"},
        {VALUE_TOE_AVAILABLE_DEVELOPMENT, 0.0, "hooked into an unreinforced stem"},
    });
}

// A steel area is bar area over spacing, so a spacing of 0 has to be caught and gives 0, not
// infinity. The clear spacing would be 0 - 0.625 = -0.625 and is held at 0.
TEST(RetWallDerivedValues, ZeroSpacingsGiveNoSteel)
{
    CRetWall wall;
    wall.m_HeelBarSpacing = 0.0;
    wall.m_TransverseBarSpacing = 0.0;
    wall.m_HorizontalBarSpacing = 0.0;
    wall.InvalidateCachedValues();
    ExpectValues(wall, {
        {VALUE_HEEL_STEEL_AREA, 0.0, "zero heel spacing"},
        {VALUE_FOOTING_TRANSVERSE_STEEL_AREA, 0.0, "zero transverse spacing"},
        {VALUE_STEM_HORZ_STEEL_AREA, 0.0, "zero horizontal spacing"},
        {VALUE_HEEL_BAR_CLEAR_SPACING, 0.0, "clear spacing not below 0"},
    });
}

// Shows the rule the other tests follow. Writing the field alone leaves the cached width at 118.
// EditField then sets the same 70 again, so it is the report of the change that brings the new
// width, 48 + 10 + 70 = 128.
TEST(RetWallDerivedValues, EachComputationRunsOncePerChange)
{
    CRetWall wall;
    EXPECT_EQ(wall.GetValue(VALUE_FOOTING_WIDTH), 118.0);
    wall.m_HeelLength = 70.0;
    EXPECT_EQ(wall.GetValue(VALUE_FOOTING_WIDTH), 118.0);
    EditField(wall, wall.m_HeelLength, 70.0, CRetWall::ITEM_HEEL_LENGTH);
    EXPECT_EQ(wall.GetValue(VALUE_FOOTING_WIDTH), 128.0);
}
