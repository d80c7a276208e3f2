/*
 * Checks a wall's property page against tables written out by hand: which items it has, their
 * order, groups, labels and notes, when they are hidden and which values they accept. An item's
 * identifier is its row in kItems and is also the index that a change reports, so the tests look
 * fields up by that number. Each test or table case works on a wall of its own. The expected
 * hidden sets are plain numbers, so an item inserted in the middle of the page shifts every later
 * number in these tables.
 */
#include "model/tests/wall/WallTestSupport.h"
#include "model/wall/RetWall.h"

#include "framework/properties/PropertyItemGroup2.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

// A row's position is the item's identifier, so the rows cannot be reordered for looks. A label
// alone does not identify an item: "Rebar Fy" stands at 2 for the footing and at 37 for the stem.
struct ItemRow {
    const char* group;
    const char* label;
};

// The page's items by identifier: their group and label.
const ItemRow kItems[] = {
    {"(top level)", "Name"},
    {"General", "Burial Depth"},
    {"Material", "Rebar Fy"},
    {"Material", "Concrete f'c"},
    {"Material", "Unit Weight"},
    {"Footing Geometry", "Footing Thickness"},
    {"Footing Geometry", "Heel Length"},
    {"Footing Geometry", "Toe Length"},
    {"Footing Geometry", "Link footing bar spacing to stem"},
    {"Heel Reinforcement", "Has Heel Reinforcement"},
    {"Heel Reinforcement", "Embedment Type"},
    {"Heel Reinforcement", "Heel Bar Size"},
    {"Heel Reinforcement", "Heel Bar Spacing"},
    {"Heel Reinforcement", "Heel Bar Ld"},
    {"Heel Reinforcement", "Heel Bar Cover"},
    {"Toe Reinforcement", "Has Toe Reinforcement"},
    {"Toe Reinforcement", "Embedment Type"},
    {"Toe Reinforcement", "Toe Bar Size"},
    {"Toe Reinforcement", "Toe Bar Spacing"},
    {"Toe Reinforcement", "Toe Bar Ld"},
    {"Toe Reinforcement", "Toe Bar Cover"},
    {"Transverse Reinf. (S&T)", "Footing Has Transverse (S&T) Bars"},
    {"Transverse Reinf. (S&T)", "Transverse Bar Size"},
    {"Transverse Reinf. (S&T)", "Transverse Bar Spacing"},
    {"Key", "Has Key"},
    {"Key", "Key Depth"},
    {"Key", "Key Width"},
    {"Key", "Key Position"},
    {"Key", "Key Location"},
    {"General", "Stem Type"},
    {"General", "Height"},
    {"General", "Measured From"},
    {"General", "Bars Developed @ Top"},
    {"General", "Has Lateral Support (Restrained Wall)"},
    {"General", "Support Top Offset"},
    {"General", "Stem Base Is Pinned"},
    {"General", "Material Properties Different Than Footing"},
    {"General", "Rebar Fy"},
    {"General", "Concrete f'c"},
    {"General", "Unit Weight"},
    {"Geometry", "Stem Top Thickness"},
    {"Geometry", "Tapered"},
    {"Geometry", "Extra Thickness @ Toe"},
    {"Geometry", "Extra Thickness @ Heel"},
    {"Reinforcement (Flexural)", "Reinforcement Layout"},
    {"Reinforcement (Flexural)", "Vertical Bar Size"},
    {"Reinforcement (Flexural)", "Vertical Bar Spacing"},
    {"Reinforcement (Flexural)", "Vertical Bar Embedment"},
    {"Reinforcement (Flexural)", "Vertical Bar Ld"},
    {"Reinforcement (Flexural)", "Cut Off Alternate Bars"},
    {"Reinforcement (Flexural)", "Cutoff Length"},
    {"Reinforcement (Flexural)", "Lap With Dowels"},
    {"Reinforcement (Flexural)", "Lap Length"},
    {"Reinforcement (Flexural)", "Dowel Bar Size"},
    {"Reinforcement (Flexural)", "Cover (backfill side)"},
    {"Reinforcement (Flexural)", "Cover (toe side)"},
    {"Reinforcement (Flexural)", "2nd Layer Bar Size"},
    {"Reinforcement (Flexural)", "2nd Layer Bar Spacing"},
    {"Reinforcement (Flexural)", "2nd Layer Bar Embedment"},
    {"Reinforcement (Flexural)", "2nd Layer Bar Ld"},
    {"Reinforcement (S&T)", "Has Horizontal (S&T) Bars"},
    {"Reinforcement (S&T)", "Horizontal Bar Size"},
    {"Reinforcement (S&T)", "Horizontal Bar Spacing"},
    {"Reinforcement (S&T)", "Same For Both Layers"},
    {"Reinforcement (S&T)", "2nd Layer Horz Bar Size"},
    {"Reinforcement (S&T)", "2nd Layer Horz Bar Spacing"},
    {"Sections", "Number of Stem Sections"},
};

// Indexed by group number. "General" stands at 0 and again at 7, where the stem's groups begin, so
// a group has to be found by its number and not by its title.
const char* const kGroupTitles[] = {"General", "Material", "Footing Geometry", "Heel Reinforcement",
                                    "Toe Reinforcement", "Transverse Reinf. (S&T)", "Key", "General", "Geometry",
                                    "Reinforcement (Flexural)", "Reinforcement (S&T)", "Sections"};

// Whether each item (or its group) is hidden by its masters.
std::set<int> HiddenItems(const CRetWall& wall)
{
    std::set<int> hidden;
    const CModelPropertyPage& page = *wall.GetPropertyPage();
    // Only the children of groups are visited, so the top-level Name item cannot appear in the
    // result.
    for (int g = 0; g < page.GetGroupCount(); ++g) {
        const CPropertyItemGroup2* group = page.GetGroup(g);
        for (int c = 0; c < group->GetChildCount(); ++c) {
            const CPropertyItem2* child = group->GetChild(c);
            // A hidden group takes its children with it, so either test is enough to count an item
            // as hidden. Rows with a negative identifier are left out, as the expected sets hold
            // field identifiers only.
            if (child->m_id >= 0 && (group->IsHiddenByMasters() || child->IsHiddenByMasters()))
                hidden.insert(child->m_id);
        }
    }
    return hidden;
}

// Both ends are included: Range(25, 28) gives 25, 26, 27 and 28. A last number below the first
// gives an empty set.
std::set<int> Range(int first, int last)
{
    std::set<int> ids;
    for (int i = first; i <= last; ++i)
        ids.insert(i);
    return ids;
}

// The sets may overlap, since a repeated identifier is kept once. The case without heel bars
// relies on this: it adds 10 to 14 to a base that already holds 13. A union can only add, so a
// case that reveals an item has to spell out its whole set and cannot start from the base.
std::set<int> Union(std::initializer_list<std::set<int>> sets)
{
    std::set<int> all;
    for (const auto& s : sets)
        all.insert(s.begin(), s.end());
    return all;
}

} // namespace

TEST(RetWallPage, ItemsAndGroupsInOrder)
{
    CRetWall wall;
    const CModelPropertyPage& page = *wall.GetPropertyPage();
    // Identifiers run from 0 to 66. These two counts are asserted, not just expected, because the
    // loops below use them as fixed bounds for their lookups.
    ASSERT_EQ(page.GetFieldItemCount(), 67);
    ASSERT_EQ(page.GetGroupCount(), 12);
    EXPECT_EQ(page.GetItem(0)->GetLabel(), "Name");
    for (int g = 0; g < 12; ++g) {
        EXPECT_EQ(page.GetGroup(g)->GetLabel(), kGroupTitles[g]);
        EXPECT_EQ(page.GetGroup(g)->m_id, g);
        // The top level holds Name at 0 and the groups after it, so group g is item g + 1.
        // Pointers are compared, so both lookups have to return the very same object.
        EXPECT_EQ(page.GetItem(g + 1), page.GetGroup(g));
    }
    // Built from the groups' own children, so that the group of an item is checked by where the
    // item really sits and not by anything the item says about itself.
    std::map<int, const char*> groupOfItem;
    for (int g = 0; g < 12; ++g) {
        for (int c = 0; c < page.GetGroup(g)->GetChildCount(); ++c)
            groupOfItem[page.GetGroup(g)->GetChild(c)->m_id] = kGroupTitles[g];
    }
    for (int id = 0; id < 67; ++id) {
        // Looks the item up by identifier, wherever it sits on the page. The order on the page may
        // differ from the order of the identifiers without failing this loop.
        const CPropertyItem2* item = page.GetFieldItem(id);
        EXPECT_EQ(item->m_id, id);
        EXPECT_EQ(item->GetLabel(), kItems[id].label) << id;
        // Name belongs to no group, so the map has no entry for it and its "(top level)" text is
        // never compared. For the other identifiers a missing entry yields a null pointer, which
        // EXPECT_STREQ reports as a mismatch.
        if (id > 0) {
            EXPECT_STREQ(groupOfItem[id], kItems[id].group) << id;
        }
    }
    EXPECT_EQ(page.GetFieldItem(CRetWall::ITEM_NAME)->m_helpText,
              "The name of this wall.  It is useful to give walls meaningful names to distinguish them from other "
              "stored walls.");
}

// The names the code uses for items, groups and values stand for the fields they name, however
// the description is ordered.
TEST(RetWallPage, NamedItemsGroupsAndValuesAreTheDescribedOnes)
{
    CRetWall wall;
    CRetWall_& base = wall;
    const CModelDescription& description = wall.GetDescription();
    // Each pair ties an identifier to the address of the field it stands for. Labels could not do
    // this alone: the heel and the toe both have an "Embedment Type", and only the address tells
    // the two fields apart.
    ExpectNamedItems(base, {{CRetWall::ITEM_NAME, &wall.m_Name},
                            {CRetWall::ITEM_HEEL_LENGTH, &wall.m_HeelLength},
                            {CRetWall::ITEM_TOE_LENGTH, &wall.m_ToeLength},
                            {CRetWall::ITEM_LINK_FOOTING_SPACING, &wall.m_LinkFootingBarSpacingToStem},
                            {CRetWall::ITEM_HAS_HEEL_REINFORCEMENT, &wall.m_HasHeelReinforcement},
                            {CRetWall::ITEM_HEEL_BAR_EMBEDMENT, &wall.m_HeelBarEmbedment},
                            {CRetWall::ITEM_HEEL_BAR_SIZE, &wall.m_HeelBarSize},
                            {CRetWall::ITEM_HEEL_BAR_SPACING, &wall.m_HeelBarSpacing},
                            {CRetWall::ITEM_HEEL_BAR_LD, &wall.m_HeelBarLd},
                            {CRetWall::ITEM_HAS_TOE_REINFORCEMENT, &wall.m_HasToeReinforcement},
                            {CRetWall::ITEM_TOE_BAR_EMBEDMENT, &wall.m_ToeBarEmbedment},
                            {CRetWall::ITEM_TOE_BAR_SIZE, &wall.m_ToeBarSize},
                            {CRetWall::ITEM_TOE_BAR_SPACING, &wall.m_ToeBarSpacing},
                            {CRetWall::ITEM_TOE_BAR_LD, &wall.m_ToeBarLd},
                            {CRetWall::ITEM_HAS_TRANSVERSE_BARS, &wall.m_HasTransverseBars},
                            {CRetWall::ITEM_HAS_KEY, &wall.m_HasKey},
                            {CRetWall::ITEM_KEY_DEPTH, &wall.m_KeyDepth},
                            {CRetWall::ITEM_KEY_WIDTH, &wall.m_KeyWidth},
                            {CRetWall::ITEM_KEY_POSITION, &wall.m_KeyPosition},
                            {CRetWall::ITEM_KEY_LOCATION, &wall.m_KeyLocation},
                            {CRetWall::ITEM_STEM_TYPE, &wall.m_StemType},
                            {CRetWall::ITEM_HEIGHT, &wall.m_Height},
                            {CRetWall::ITEM_HEIGHT_MEASURED_FROM, &wall.m_HeightMeasuredFrom},
                            {CRetWall::ITEM_HAS_LATERAL_SUPPORT, &wall.m_HasLateralSupport},
                            {CRetWall::ITEM_STEM_TOP_THICKNESS, &wall.m_StemTopThickness},
                            {CRetWall::ITEM_TAPERED, &wall.m_Tapered},
                            {CRetWall::ITEM_EXTRA_THICKNESS_AT_TOE, &wall.m_ExtraThicknessAtToe},
                            {CRetWall::ITEM_EXTRA_THICKNESS_AT_HEEL, &wall.m_ExtraThicknessAtHeel},
                            {CRetWall::ITEM_REINFORCEMENT_LAYOUT, &wall.m_ReinforcementLayout},
                            {CRetWall::ITEM_VERTICAL_BAR_SIZE, &wall.m_VerticalBarSize},
                            {CRetWall::ITEM_VERTICAL_BAR_SPACING, &wall.m_VerticalBarSpacing},
                            {CRetWall::ITEM_VERTICAL_BAR_EMBEDMENT, &wall.m_VerticalBarEmbedment},
                            {CRetWall::ITEM_VERTICAL_BAR_LD, &wall.m_VerticalBarLd},
                            {CRetWall::ITEM_CUT_OFF_ALTERNATE_BARS, &wall.m_CutOffAlternateBars},
                            {CRetWall::ITEM_CUTOFF_LENGTH, &wall.m_CutoffLength},
                            {CRetWall::ITEM_LAP_WITH_DOWELS, &wall.m_LapWithDowels},
                            {CRetWall::ITEM_LAP_LENGTH, &wall.m_LapLength},
                            {CRetWall::ITEM_DOWEL_BAR_SIZE, &wall.m_DowelBarSize},
                            {CRetWall::ITEM_SECOND_LAYER_BAR_SIZE, &wall.m_SecondLayerBarSize},
                            {CRetWall::ITEM_SECOND_LAYER_BAR_SPACING, &wall.m_SecondLayerBarSpacing},
                            {CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS, &wall.m_NumberOfStemSections}});

    // The stem page starts after the footing page's groups.
    ExpectNamedGroups(base,
                      {{CRetWall::GROUP_FOOTING_GEOMETRY, &wall.m_FootingThickness},
                       {CRetWall::GROUP_TRANSVERSE_BARS, &wall.m_HasTransverseBars},
                       {CRetWall::GROUP_STEM_GENERAL, &wall.m_StemType},
                       {CRetWall::FOOTING_GROUP_COUNT, &wall.m_StemType},
                       {CRetWall::GROUP_SECTIONS, &wall.m_NumberOfStemSections}},
                      CRetWall::GROUP_COUNT);

    // The stored fields serve their values in field order between the backfill height and the
    // name before them and the section list after them; the bar sizes and the section count
    // serve none.
    const std::vector<CModelField>& fields = description.Fields();
    // Two fields come before the first of these values and the section list comes after the last.
    // A value sits at its identifier plus one, so the last value is at
    // VALUE_NUMBER_OF_STEM_SECTIONS + 1, the list is one further on, and the size is the
    // identifier plus three.
    ASSERT_EQ(static_cast<int>(fields.size()), 2 + CRetWall::VALUE_NUMBER_OF_STEM_SECTIONS + 1);
    for (int value = CRetWall::VALUE_BURIAL_DEPTH; value <= CRetWall::VALUE_NUMBER_OF_STEM_SECTIONS; ++value) {
        const CModelField& field = fields[static_cast<std::size_t>(value) + 1];
        // An identifier of -1 marks a field that serves no value. Such a field still takes up its
        // place in the numbering, so the values after it do not move up.
        if (field.valueId != -1) {
            EXPECT_EQ(field.valueId, value) << field.label.GetString();
        }
    }
    EXPECT_EQ(description.FindByValueId(CRetWall::VALUE_HEEL_BAR_SPACING)->label, "Heel Bar Spacing");
}

TEST(RetWallPage, FootingAndStemPagesWithTheirNotes)
{
    CRetWall wall;
    // The seven footing groups and five stem groups together make the twelve of the combined page,
    // with the stem's first group at index 7.
    ASSERT_EQ(wall.GetFootingPage().GetItemCount(), 7);
    ASSERT_EQ(wall.GetStemPage().GetItemCount(), 5);
    EXPECT_EQ(wall.GetFootingPage().GetItem(0)->GetLabel(), "General");
    EXPECT_EQ(wall.GetStemPage().GetItem(4)->GetLabel(), "Sections");

    const CModelPropertyPage& page = *wall.GetPropertyPage();
    const CPropertyItemGroup2* stemGeneral = page.GetGroup(CRetWall::GROUP_STEM_GENERAL);
    EXPECT_EQ(stemGeneral->GetChild(0)->GetLabel(), "Stem Type");
    // Notes are children of a group like the items, but their text is held as a value, not as a
    // label. The leading spaces are part of that text and have to match exactly.
    EXPECT_EQ(stemGeneral->GetChild(1)->GetValueText(), "     Chose Multi-Section for masonry");
    const CPropertyItemGroup2* sections = page.GetGroup(CRetWall::GROUP_SECTIONS);
    ASSERT_EQ(sections->GetChildCount(), 3);
    EXPECT_EQ(sections->GetChild(1)->GetValueText(), "     Double-click a section on the drawing to edit");
    EXPECT_EQ(sections->GetChild(2)->GetValueText(), "         (for example, to change it to masonry)");
    // The group's four fields take the places 0 to 3, so the note comes right after the link
    // switch.
    const CPropertyItem2* footingNote = page.GetGroup(CRetWall::GROUP_FOOTING_GEOMETRY)->GetChild(4);
    EXPECT_EQ(footingNote->GetValueText(), "     Footing bar spacing will match stem");
    // A new wall does not link the footing bar spacing to the stem, so the note would be untrue
    // and has to stay hidden.
    EXPECT_TRUE(footingNote->IsHiddenByMasters());
}

TEST(RetWallPage, VisibilityTable)
{
    struct Case {
        const char* what;
        // Changes the new wall for one case by writing its fields directly. No edit is signalled,
        // so the expected sets hold only if the masters are read afresh whenever the visibility is
        // asked for.
        std::function<void(CRetWall&)> set;
        std::set<int> hidden;
    };
    // A new wall: no key, untapered, no lateral support, same material, hooked stem bars,
    // footing-width bars, single curtain, no cutoff, no lap, same horizontal bars.
    const std::set<int> base = Union({{13, 19}, Range(25, 28), {34, 35}, Range(37, 39), {42, 43}, {48, 50},
                                      {52, 53, 55}, Range(56, 59), {63, 64, 65, 66}});
    // A switch itself stays visible when it hides what depends on it. Without heel bars 10 to 14
    // go but 9 stays, and an unreinforced stem loses 45 to 65 but keeps the layout at 44. The
    // multi-section case is the one that shows 66, the section count, while it hides the height,
    // the geometry and the flexural bars at 30, 31 and 40 to 59.
    const Case cases[] = {
        {"new wall", [](CRetWall&) {}, base},
        {"no heel bars", [](CRetWall& w) { w.m_HasHeelReinforcement = FALSE; }, Union({base, Range(10, 14)})},
        {"toe bars hooked into the stem", [](CRetWall& w) { w.m_ToeBarEmbedment = TOE_BARS_HOOK_INTO_STEM; },
         Union({base, {17, 18}})},
        {"multi-section stem", [](CRetWall& w) { w.m_StemType = STEM_MULTI_SECTION; },
         Union({Range(30, 31), Range(40, 59), {13, 19}, Range(25, 28), {34, 35}, Range(37, 39), {63, 64, 65}})},
        {"unreinforced", [](CRetWall& w) { w.m_ReinforcementLayout = LAYOUT_UNREINFORCED; },
         Union({{13, 19}, Range(25, 28), {34, 35}, Range(37, 39), {42, 43}, Range(45, 59), Range(60, 66)})},
        {"centred curtain", [](CRetWall& w) { w.m_ReinforcementLayout = LAYOUT_CENTERED_CURTAIN; },
         Union({base, {54}})},
        {"two curtains, own second layer",
         [](CRetWall& w) {
             // Two curtains reveal the toe side cover at 55 and the second layer at 56 to 58,
             // while its Ld at 59 stays hidden. They also reveal the switch at 63, and turning
             // that off brings up the second layer's own horizontal bars at 64 and 65.
             w.m_ReinforcementLayout = LAYOUT_TWO_CURTAINS;
             w.m_SameForBothLayers = FALSE;
         },
         Union({{13, 19}, Range(25, 28), {34, 35}, Range(37, 39), {42, 43}, {48, 50}, {52, 53}, {59}, {66}})},
        {"key at a specified place",
         [](CRetWall& w) {
             // Having a key reveals its depth, width and position at 25 to 27. The location at 28
             // is wanted too, so the position is set to the specified one.
             w.m_HasKey = TRUE;
             w.m_KeyPosition = KEY_SPECIFIED;
         },
         Union({{13, 19}, {34, 35}, Range(37, 39), {42, 43}, {48, 50}, {52, 53, 55}, Range(56, 59),
                {63, 64, 65, 66}})},
    };
    for (const Case& c : cases) {
        // A new wall for each case keeps the settings of one case from leaking into the next.
        CRetWall wall;
        c.set(wall);
        EXPECT_EQ(HiddenItems(wall), c.hidden) << c.what;
    }
}

TEST(RetWallPage, LimitsOfTheQuantityItems)
{
    CRetWall wall;
    const CModelPropertyPage& page = *wall.GetPropertyPage();
    struct Case {
        int id;
        double value;
        const char* message;
    };
    // An empty message stands for a value that is accepted. Zero passes for the heel length, the
    // toe length and the height, but not for the footing thickness, the burial depth or a bar's
    // Ld. The height shows that the two limits are separate: 0 is accepted while -2 is refused.
    const Case cases[] = {
        {6, 0.0, ""},
        {7, 0.0, ""},
        {5, 0.0, "Footing Thickness cannot be zero."},
        {5, -1.0, "Footing Thickness cannot be less than zero."},
        {59, 0.0, "2nd Layer Bar Ld cannot be zero."},
        {30, 0.0, ""},
        {30, -2.0, "Height cannot be less than zero."},
        {1, 0.0, "Burial Depth cannot be zero."},
    };
    for (const Case& c : cases) {
        CString message;
        const bool accepted = page.GetFieldItem(c.id)->ValidateValue(c.value, &message);
        // The message is compared only after a refusal, so this test does not settle what the
        // string holds when a value is accepted.
        EXPECT_EQ(accepted, *c.message == '\0') << c.id << " " << c.value;
        if (!accepted) {
            EXPECT_EQ(message, c.message);
        }
    }
}

TEST(RetWallPage, AnEditReportsItsItemIndexWhateverItsGroup)
{
    CRetWall wall;
    CInputChangeLog log;
    wall.Attach(&log);
    const CModelPropertyPage& page = *wall.GetPropertyPage();
    // The identifiers cover the top level, the first and last items of the page and several groups
    // in between. A position within the group would give 0 for item 24, the first child of its
    // group, so a mix-up of the two numberings shows.
    for (int id : {0, 1, 24, 41, 60, 66}) {
        page.GetFieldItem(id)->Notify(HINT_ITEM_VALUE_CHANGED, 0, 0);
        // The log keeps the earlier entries, so the newest one at the back belongs to this
        // notification.
        EXPECT_EQ(log.m_indices.back(), id);
    }
}
