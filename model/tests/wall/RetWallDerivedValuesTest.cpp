#include "model/tests/wall/WallTestSupport.h"
#include "model/wall/RetWall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Expected values are worked by hand from the wall's inputs. ASTM A615 bars:
// #5 d = 0.625 in, A = 0.31 in2; #7 d = 0.875, A = 0.60; #8 d = 1.0, A = 0.79.

namespace {

constexpr double kTolerance = 1e-9;

struct ValueCase {
    int id;
    double expected;
    const char* derivation;
};

void ExpectValues(const CRetWall& wall, std::initializer_list<ValueCase> cases)
{
    for (const ValueCase& c : cases)
        EXPECT_NEAR(wall.GetValue(c.id), c.expected, kTolerance) << "value " << c.id << ": " << c.derivation;
}

} // namespace

TEST(RetWallDerivedValues, DefaultWall)
{
    CRetWall wall;
    ExpectValues(wall, {
        {67, 48.0, "measured from the backfill surface: 48 + backfill 0"},
        {68, 60.0, "12 + 48"},
        {69, 118.0, "toe 48 + stem 10 + heel 60"},
        {70, 46.0, "under the stem: 48 + (10 - 14) / 2"},
        {71, 10.0, "untapered: the top thickness"},
        {72, std::numbers::pi / 2, "vertical heel face"},
        {73, std::numbers::pi / 2, "vertical toe face"},
        {74, 8.6875, "12 - 3 - 0.625 / 2"},
        {75, 9.6875, "12 - 2 - 0.625 / 2"},
        {76, 0.31 / 12.0, "#5 at 12"},
        {77, 0.31 / 12.0, "#5 at 12"},
        {78, 0.625, "#5"},
        {79, 11.375, "12 - 0.625"},
        {80, 0.0, "none"},
        {81, 67.0, "footing width: 118 - 48 - 3, below the limit 70"},
        {82, 0.0, "not hooked into the stem"},
        {83, 67.0, "as 81"},
        {84, 0.31, "#5"},
        {85, 0.625, "#5"},
        {86, 11.375, "12 - 0.625"},
        {87, 0.0, "none"},
        {88, 56.0, "footing width: 118 - 60 - 2, below the limit 58"},
        {89, 0.0, "not hooked down"},
        {90, 56.0, "as 88"},
        {91, 0.31, "#5"},
        {92, 3.0, "toe cover"},
        {93, 9.375, "12 - 2 - 0.625"},
        {94, 1.0, "unity"},
        {95, 3.0, "toe cover"},
        {96, 3.0, "toe cover"},
        {97, 3.0, "stem bars hooked into the heel: the toe cover"},
        {98, 0.0, "toe reinforced"},
        {99, 0.0, "heel reinforced"},
        {100, 0.0, "single curtain"},
        {101, 24.0, "12^2 / 6"},
        {102, 0.31 / 12.0, "one curtain of #5 at 12"},
        {103, 0.31, "one #5"},
        {104, 0.31 / 12.0, "as 102"},
        {105, 120.0, "10 x 12"},
        {106, 0.62, "#5 in two mats"},
        {107, 0.62 / 12.0, "per 12 in"},
        {108, 144.0, "12 x 12"},
    });
}

TEST(RetWallDerivedValues, StoredValuesByIdentifier)
{
    CRetWall wall;
    wall.m_KeyDepth = 15.0;
    ExpectValues(wall, {
        {0, 0.0, "not served"},
        {109, 0.0, "not served"},
        {-5, 0.0, "not served"},
        {1, 48.0, "burial depth"},
        {4, 150.0 / 1728.0, "unit weight in lb/in3"},
        {9, 1.0, "has heel reinforcement"},
        {11, 0.0, "bar sizes serve no value"},
        {24, 0.0, "no key"},
        {25, 0.0, "no key: no key depth, whatever the field holds"},
        {27, 2.0, "under stem"},
        {37, 60000.0, "the footing's Fy serves the stem"},
        {40, 10.0, "stem top thickness"},
        {43, 0.0, "untapered: no extra thickness"},
        {47, 1.0, "hook into heel"},
        {60, 1.0, "horizontal bars"},
        {66, 0.0, "the section count serves no value"},
    });
}

TEST(RetWallDerivedValues, TaperedWallWithKeyAndOwnStemMaterial)
{
    CRetWall wall;
    wall.m_Tapered = TRUE;
    wall.m_ExtraThicknessAtToe = 2.0;
    wall.m_HasKey = TRUE;
    wall.m_StemMaterialDifferent = TRUE;
    wall.m_StemFc = 4000.0;
    wall.m_SameForBothLayers = FALSE;
    wall.m_SecondLayerHorzBarSpacing = 18.0;
    wall.InvalidateCachedValues();
    ExpectValues(wall, {
        {71, 20.0, "10 + 2 + 8"},
        {69, 128.0, "48 + 20 + 60"},
        {70, 51.0, "48 + (20 - 14) / 2"},
        {72, std::atan(48.0 / 8.0), "atan(Hs / Eh)"},
        {73, std::atan(48.0 / 2.0), "atan(Hs / Et)"},
        {25, 15.0, "key depth"},
        {38, 4000.0, "the stem's own f'c"},
        {3, 3000.0, "the footing's f'c"},
        {42, 2.0, "extra thickness at the toe"},
        {65, 18.0, "second layer's own spacing"},
        {81, 77.0, "128 - 48 - 3"},
    });
}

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
        CRetWall wall;
        wall.m_HasKey = TRUE;
        wall.m_KeyPosition = c.position;
        wall.m_KeyWidth = c.keyWidth;
        wall.m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
        EXPECT_NEAR(wall.GetValue(70), c.expected, kTolerance) << c.derivation;
    }
}

TEST(RetWallDerivedValues, MultiSectionStem)
{
    CRetWall wall;
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    wall.m_StemSections[2]->m_Type = STEM_MASONRY;   // 8 in block: 7.625 wide
    wall.m_StemSections[0]->m_Thickness = 16.0;
    wall.m_StemSections[0]->m_BaseEmbedmentType = STEM_BARS_STRAIGHT;
    wall.InvalidateCachedValues();
    ExpectValues(wall, {
        {67, 216.0, "three sections of 72"},
        {71, 16.0, "the bottom section"},
        {40, 7.625, "the top section's block"},
        {69, 124.0, "48 + 16 + 60"},
        {47, 0.0, "the bottom section's embedment"},
        {97, 0.0, "straight bars: no hook cover"},
        {100, 0.0, "a stem of sections is never the unreinforced single stem"},
    });
    EXPECT_TRUE(wall.HasMasonryStemSection());
    EXPECT_FALSE(wall.AllStemSectionsMasonry());

    wall.m_NumberOfStemSections = 3;
    wall.InvalidateCachedValues();
    EXPECT_EQ(wall.GetValue(67), 0.0) << "a fourth section is missing";
}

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
    CRetWall single;
    EXPECT_EQ(single.GetStemPieceAtHeight(10.0, false), nullptr);
}

TEST(RetWallDerivedValues, RestrainedAndUnreinforcedStems)
{
    CRetWall restrained;
    EditField(restrained, restrained.m_HasLateralSupport, TRUE, CRetWall::ITEM_HAS_LATERAL_SUPPORT);
    EditField(restrained, restrained.m_ToeBarEmbedment, TOE_BARS_HOOK_INTO_STEM, CRetWall::ITEM_TOE_BAR_EMBEDMENT);
    ExpectValues(restrained, {
        {44, 2.0, "two curtains"},
        {81, 8.0, "two curtains: base 10 - backfill cover 2"},
        {102, 0.62 / 12.0, "two curtains of #5 at 12"},
        {18, 12.0, "toe bars are the stem bars: the stem spacing"},
        {78, 0.875, "the stem's #7"},
    });

    CRetWall unreinforced;
    EditField(unreinforced, unreinforced.m_ReinforcementLayout, LAYOUT_UNREINFORCED, CRetWall::ITEM_REINFORCEMENT_LAYOUT);
    EditField(unreinforced, unreinforced.m_ToeBarEmbedment, TOE_BARS_HOOK_INTO_STEM, CRetWall::ITEM_TOE_BAR_EMBEDMENT);
    ExpectValues(unreinforced, {
        {100, 1.0, "unreinforced single stem"},
        {60, 0.0, "no horizontal bars in an unreinforced stem"},
        {102, 0.0, "no horizontal steel"},
        {103, 0.0, "no horizontal bar"},
        {81, 0.0, "hooked into an unreinforced stem"},
    });
}

TEST(RetWallDerivedValues, ZeroSpacingsGiveNoSteel)
{
    CRetWall wall;
    wall.m_HeelBarSpacing = 0.0;
    wall.m_TransverseBarSpacing = 0.0;
    wall.m_HorizontalBarSpacing = 0.0;
    wall.InvalidateCachedValues();
    ExpectValues(wall, {
        {77, 0.0, "zero heel spacing"},
        {107, 0.0, "zero transverse spacing"},
        {102, 0.0, "zero horizontal spacing"},
        {86, 0.0, "clear spacing not below 0"},
    });
}

TEST(RetWallDerivedValues, EachComputationRunsOncePerChange)
{
    CRetWall wall;
    EXPECT_EQ(wall.GetValue(69), 118.0);
    wall.m_HeelLength = 70.0;
    EXPECT_EQ(wall.GetValue(69), 118.0);
    EditField(wall, wall.m_HeelLength, 70.0, 6);
    EXPECT_EQ(wall.GetValue(69), 128.0);
}
