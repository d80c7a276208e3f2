/*
 * Checks how a change to one field of a wall spreads to its other fields, its sections, its
 * property page and its cached values. Most tests make the change with EditField, which takes the
 * field, the new value and the item id, and then read back what the wall's own rules did in
 * response. A field assigned directly is a starting state the wall has not been told about, so
 * such lines stand before the edit whose rule is to see them. Several tests make a series of edits
 * on one wall, where each step starts from the result of the one before.
 */
#include "model/tests/wall/WallTestSupport.h"
#include "model/wall/RetWall.h"

#include "framework/properties/PropertyItemGroup2.h"
#include "framework/units/QuantityPropertyItem2.h"

#include <gtest/gtest.h>

using Item = CRetWall::EItem;

TEST(RetWallUpdate, NewWallHasThreeSectionsSelectedButNone)
{
    // The section number is stored one less than the count, so 2 means three sections. None is
    // held until the stem type asks for them.
    CRetWall wall;
    EXPECT_EQ(wall.m_NumberOfStemSections, 2);
    EXPECT_EQ(wall.GetStemSectionCount(), 3);
    EXPECT_EQ(wall.m_StemSections.GetCount(), 0);
    EXPECT_EQ(wall.m_Name, "New Wall");
    // The unit weight is kept per cubic inch; 12 * 12 * 12 = 1728 turns it into 150 per cubic
    // foot.
    EXPECT_DOUBLE_EQ(wall.m_FootingUnitWeight * 1728.0, 150.0);
}

TEST(RetWallUpdate, MultiSectionStemGetsItsSectionsAndKeepsSurplusOnes)
{
    CRetWall wall;
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, Item::ITEM_STEM_TYPE);
    ASSERT_EQ(wall.m_StemSections.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wall.m_StemSections[i]->m_Wall, &wall);
    EXPECT_TRUE(wall.m_StemSections[0]->m_IsBottom && !wall.m_StemSections[0]->m_IsTop);
    EXPECT_TRUE(!wall.m_StemSections[1]->m_IsBottom && !wall.m_StemSections[1]->m_IsTop);
    EXPECT_TRUE(wall.m_StemSections[2]->m_IsTop && !wall.m_StemSections[2]->m_IsBottom);
    CModelPropertyPage& bottomPage = *wall.m_StemSections[0]->GetPropertyPage();
    // The bottom section has a neighbour above and stands on the footing, so both embedment fields
    // show. The top section has neither and hides both.
    EXPECT_EQ(bottomPage.GetFieldItem(CStemPiece::ITEM_EMBEDMENT_ABOVE)->m_hidden, 0);
    EXPECT_EQ(bottomPage.GetFieldItem(CStemPiece::ITEM_BASE_EMBEDMENT_TYPE)->m_hidden, 0);
    CModelPropertyPage& topPage = *wall.m_StemSections[2]->GetPropertyPage();
    EXPECT_EQ(topPage.GetFieldItem(CStemPiece::ITEM_EMBEDMENT_ABOVE)->m_hidden, 1);
    EXPECT_EQ(topPage.GetFieldItem(CStemPiece::ITEM_BASE_EMBEDMENT_TYPE)->m_hidden, 1);

    // Stored 0 means one section. The other two stay in the array but no longer count: the first
    // becomes top and bottom at once, and the height is its 72 alone.
    EditField(wall, wall.m_NumberOfStemSections, 0, Item::ITEM_NUMBER_OF_STEM_SECTIONS);
    ASSERT_EQ(wall.m_StemSections.GetCount(), 3);
    EXPECT_TRUE(wall.m_StemSections[0]->m_IsTop && wall.m_StemSections[0]->m_IsBottom);
    EXPECT_DOUBLE_EQ(wall.GetStemHeight(), 72.0);
}

// The two embedment fields constrain each other in both directions, so each rule's write sets off
// the other one. The log shows that this ends after a single echo.
TEST(RetWallUpdate, ToeEmbedmentAndStemBarsFollowEachOther)
{
    CRetWall wall;
    CInputChangeLog log;
    wall.Attach(&log);

    EditField(wall, wall.m_ToeBarEmbedment, TOE_BARS_HOOK_INTO_STEM, Item::ITEM_TOE_BAR_EMBEDMENT);
    EXPECT_EQ(wall.m_VerticalBarEmbedment, STEM_BARS_HOOK_INTO_TOE);
    // The stem bars' change, with the toe rule's guarded echo inside it, then the edit itself.
    EXPECT_EQ(log.m_indices, (std::vector<int>{Item::ITEM_TOE_BAR_EMBEDMENT, Item::ITEM_VERTICAL_BAR_EMBEDMENT,
                                               Item::ITEM_TOE_BAR_EMBEDMENT}));

    // Leaving the hook turns the stem bars back to the heel, and that second change must not
    // overwrite the toe choice just made.
    EditField(wall, wall.m_ToeBarEmbedment, TOE_BARS_SPECIFIED_LD, Item::ITEM_TOE_BAR_EMBEDMENT);
    EXPECT_EQ(wall.m_VerticalBarEmbedment, STEM_BARS_HOOK_INTO_HEEL);
    EXPECT_EQ(wall.m_ToeBarEmbedment, TOE_BARS_SPECIFIED_LD);

    // The same pair from the other side: an edit of the stem bars resets the toe bars.
    EditField(wall, wall.m_VerticalBarEmbedment, STEM_BARS_STRAIGHT, Item::ITEM_VERTICAL_BAR_EMBEDMENT);
    EXPECT_EQ(wall.m_ToeBarEmbedment, TOE_BARS_FOOTING_WIDTH);
}

TEST(RetWallUpdate, TransverseBarsNeedFootingBarsAndComeBack)
{
    CRetWall wall;
    CModelPropertyPage& page = *wall.GetPropertyPage();
    // Transverse bars are off from the start here, so the group's visibility is seen to depend on
    // the footing bars alone: one remaining set keeps it shown, none hides it.
    wall.m_HasTransverseBars = FALSE;
    EditField(wall, wall.m_HasHeelReinforcement, FALSE, Item::ITEM_HAS_HEEL_REINFORCEMENT);
    EXPECT_EQ(page.GetGroup(CRetWall::GROUP_TRANSVERSE_BARS)->m_hidden, 0);
    EditField(wall, wall.m_HasToeReinforcement, FALSE, Item::ITEM_HAS_TOE_REINFORCEMENT);
    EXPECT_EQ(wall.m_HasTransverseBars, FALSE);
    EXPECT_EQ(page.GetGroup(CRetWall::GROUP_TRANSVERSE_BARS)->m_hidden, 1);

    // This wall starts with transverse bars on. Clearing both sets switches them off, and bringing
    // one set back must restore the earlier choice.
    CRetWall other;
    EditField(other, other.m_HasHeelReinforcement, FALSE, Item::ITEM_HAS_HEEL_REINFORCEMENT);
    EditField(other, other.m_HasToeReinforcement, FALSE, Item::ITEM_HAS_TOE_REINFORCEMENT);
    EXPECT_EQ(other.m_HasTransverseBars, FALSE);
    EditField(other, other.m_HasToeReinforcement, TRUE, Item::ITEM_HAS_TOE_REINFORCEMENT);
    EXPECT_EQ(other.m_HasTransverseBars, TRUE) << "the choice made before both were cleared";
    EXPECT_EQ(other.GetPropertyPage()->GetGroup(CRetWall::GROUP_TRANSVERSE_BARS)->m_hidden, 0);
}

// The rule acts only when the stem comes out empty. Measured from the footing bottom, 12 less the
// 12 footing leaves nothing, so the height becomes 24; 30 leaves 18 and stays. A height measured
// from the backfill is left alone even at 0.
TEST(RetWallUpdate, EmptyStemGetsTwelveInches)
{
    struct Case {
        int from;
        double height;
        double expected;
    };
    const Case cases[] = {
        {HEIGHT_FROM_FOOTING_TOP, 0.0, 12.0},
        {HEIGHT_FROM_FOOTING_BOTTOM, 12.0, 24.0},
        {HEIGHT_FROM_FOOTING_BOTTOM, 30.0, 30.0},
        {HEIGHT_FROM_BACKFILL, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        CRetWall wall;
        // Set before the edit, because changing the reference is what makes the wall check the
        // stem.
        wall.m_Height = c.height;
        EditField(wall, wall.m_HeightMeasuredFrom, c.from, Item::ITEM_HEIGHT_MEASURED_FROM);
        EXPECT_EQ(wall.m_Height, c.expected) << c.from << " " << c.height;
    }
}

TEST(RetWallUpdate, LateralSupportTogglesTheSingleCurtain)
{
    CRetWall wall;
    // Lateral support replaces the default single curtain with two curtains; taking it away brings
    // the single curtain back.
    EditField(wall, wall.m_HasLateralSupport, TRUE, Item::ITEM_HAS_LATERAL_SUPPORT);
    EXPECT_EQ(wall.m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);
    auto* layoutItem = wall.GetPropertyPage()->GetFieldItem(Item::ITEM_REINFORCEMENT_LAYOUT);
    EXPECT_EQ(layoutItem->GetValueText(), "Two Curtains");
    EditField(wall, wall.m_HasLateralSupport, FALSE, Item::ITEM_HAS_LATERAL_SUPPORT);
    EXPECT_EQ(wall.m_ReinforcementLayout, LAYOUT_SINGLE_CURTAIN);

    CRetWall restrained;
    restrained.m_ReinforcementLayout = LAYOUT_CENTERED_CURTAIN;
    EditField(restrained, restrained.m_HasLateralSupport, TRUE, Item::ITEM_HAS_LATERAL_SUPPORT);
    EXPECT_EQ(restrained.m_ReinforcementLayout, LAYOUT_CENTERED_CURTAIN);
    // The restrained layout is a separate value that shows the same text as the plain single
    // curtain. It belongs to a supported stem, so removing the support turns it into the plain
    // one.
    restrained.m_ReinforcementLayout = LAYOUT_RESTRAINED_SINGLE_CURTAIN;
    EXPECT_EQ(restrained.GetPropertyPage()->GetFieldItem(Item::ITEM_REINFORCEMENT_LAYOUT)->GetValueText(),
              "Single Curtain");
    EditField(restrained, restrained.m_HasLateralSupport, FALSE, Item::ITEM_HAS_LATERAL_SUPPORT);
    EXPECT_EQ(restrained.m_ReinforcementLayout, LAYOUT_SINGLE_CURTAIN);
}

TEST(RetWallUpdate, FootingSpacingFollowsTheStemWhileLinked)
{
    CRetWall wall;
    wall.m_VerticalBarSpacing = 9.0;
    // Switching the link on copies the spacing at once, without waiting for the next edit of the
    // stem bars.
    EditField(wall, wall.m_LinkFootingBarSpacingToStem, TRUE, Item::ITEM_LINK_FOOTING_SPACING);
    EXPECT_EQ(wall.m_HeelBarSpacing, 9.0);
    EXPECT_EQ(wall.m_ToeBarSpacing, 9.0);
    CModelPropertyPage& page = *wall.GetPropertyPage();
    EXPECT_EQ(static_cast<CQuantityPropertyItem2*>(page.GetFieldItem(Item::ITEM_HEEL_BAR_SPACING))->m_readOnly, 1);
    // The child is found by position, so adding or moving items in this group changes what is
    // checked. It shows only while the link is on.
    EXPECT_EQ(page.GetGroup(CRetWall::GROUP_FOOTING_GEOMETRY)->GetChild(4)->m_hidden, 0);

    EditField(wall, wall.m_VerticalBarSpacing, 7.5, Item::ITEM_VERTICAL_BAR_SPACING);
    EXPECT_EQ(wall.m_ToeBarSpacing, 7.5);

    // The source of the linked spacing moves with the stem type, from the wall's own 7.5 to the
    // bottom section's 12.
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, Item::ITEM_STEM_TYPE);
    EXPECT_EQ(wall.m_HeelBarSpacing, 12.0) << "the bottom section's spacing";
    EditField(*wall.m_StemSections[0], wall.m_StemSections[0]->m_BarSpacing, 6.0, CStemPiece::ITEM_BAR_SPACING);
    EXPECT_EQ(wall.m_HeelBarSpacing, 6.0);
    EditField(*wall.m_StemSections[1], wall.m_StemSections[1]->m_BarSpacing, 4.0, CStemPiece::ITEM_BAR_SPACING);
    EXPECT_EQ(wall.m_HeelBarSpacing, 6.0) << "only the bottom section counts";

    EditField(wall, wall.m_LinkFootingBarSpacingToStem, FALSE, Item::ITEM_LINK_FOOTING_SPACING);
    EXPECT_EQ(static_cast<CQuantityPropertyItem2*>(page.GetFieldItem(Item::ITEM_TOE_BAR_SPACING))->m_readOnly, 0);
    EXPECT_EQ(page.GetGroup(CRetWall::GROUP_FOOTING_GEOMETRY)->GetChild(4)->m_hidden, 1);
}

TEST(RetWallUpdate, AssignmentCopiesFieldsAndSections)
{
    CRetWall source;
    source.m_Name = "Source";
    EditField(source, source.m_StemType, STEM_MULTI_SECTION, Item::ITEM_STEM_TYPE);
    // Changed in the source only, so the copy's height of 174 proves that it took over section
    // contents and not defaults.
    source.m_StemSections[2]->m_Height = 30.0;

    CRetWall copy;
    copy = source;
    EXPECT_EQ(copy.m_Name, "Source");
    ASSERT_EQ(copy.m_StemSections.GetCount(), 3);
    // The copy owns separate sections that point back to it; sharing them would let an edit of one
    // wall reach the other.
    EXPECT_NE(copy.m_StemSections[2], source.m_StemSections[2]);
    EXPECT_EQ(copy.m_StemSections[2]->m_Wall, &copy);
    EXPECT_EQ(copy.GetStemHeight(), 72.0 + 72.0 + 30.0);

    CStemPiece* before = copy.m_StemSections[0];
    CRetWall& self = copy;
    copy = self;
    // Assigning a wall to itself must leave its sections in place; clearing them before copying
    // would lose the very data to be copied.
    EXPECT_EQ(copy.m_StemSections[0], before);
    EXPECT_EQ(copy.m_Name, "Source");
}

TEST(RetWallUpdate, EveryChangeInvalidatesTheCache)
{
    CRetWall wall;
    EXPECT_EQ(wall.GetValue(CRetWall::VALUE_STEM_HEIGHT), 48.0);
    // A bare assignment is not reported, so the height read above is still served.
    wall.m_Height = 60.0;
    EXPECT_EQ(wall.GetValue(CRetWall::VALUE_STEM_HEIGHT), 48.0) << "cached until a change is reported";
    // The field already holds 60, so it is the report of the edit, not a difference in value, that
    // clears the cache.
    EditField(wall, wall.m_Height, 60.0, Item::ITEM_HEIGHT);
    EXPECT_EQ(wall.GetValue(CRetWall::VALUE_STEM_HEIGHT), 60.0);
}
