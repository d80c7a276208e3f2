/*
 * Checks the criteria object and its common counterpart through their property pages, their values
 * served by identifier and the hints they send. While its box is checked, a criteria object copies
 * the basic fields from the common criteria it was given and shows them read-only; unchecked, it
 * keeps its own values. Visibility, read-only marks and served values depend on the current
 * fields, so the tests change a member and then look at the page or value again. No test here
 * starts the load combination managers, so chosen sets appear only as positions.
 */
#include "model/criteria/CommonCriteria.h"
#include "model/criteria/Criteria.h"
#include "model/tests/wall/WallTestSupport.h"

#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "testsupport/HintLog.h"

#include <gtest/gtest.h>

#include <numbers>
#include <set>

namespace {

// The read-only marks of the basic items 1 to 7, in order.
std::vector<BYTE> BasicReadOnly(const CCriteria& criteria)
{
    std::vector<BYTE> marks;
    // Relies on the identifiers from the building code to Sds being consecutive; the result then
    // has seven marks, in page order.
    for (int i = CCriteria::ITEM_BUILDING_CODE; i <= CCriteria::ITEM_SDS; ++i) {
        CPropertyItem2* item = criteria.GetPropertyPage()->GetFieldItem(i);
        // The mark is read from the concrete item class, hence the casts. Whatever is neither a
        // drop list nor a checkbox is taken as an edit item without a check, so a new kind of item
        // in this range needs a branch of its own.
        if (auto* dropList = dynamic_cast<CDropListPropertyItem2*>(item))
            marks.push_back(dropList->m_readOnly);
        else if (auto* checkbox = dynamic_cast<CCheckboxPropertyItem2*>(item))
            marks.push_back(checkbox->m_readOnly);
        else
            marks.push_back(static_cast<CEditPropertyItem2*>(item)->m_readOnly);
    }
    return marks;
}

// The parentheses matter: they give seven elements of value 1, where braces would give the two
// elements 7 and 1. Comparing whole vectors also checks the number of items.
const std::vector<BYTE> kAllReadOnly(7, 1);
const std::vector<BYTE> kAllEditable(7, 0);

} // namespace

TEST(Criteria, DefaultsAndValuesByIdentifier)
{
    CCriteria criteria;
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2021);
    EXPECT_EQ(criteria.m_ConcreteLoadCombSet, 1);
    EXPECT_EQ(criteria.m_MasonryLoadCombSet, 1);
    EXPECT_EQ(criteria.m_StabilityLoadCombSet, 0);
    // Values are served as doubles whatever the type of the field, so a checked box reads 1.0 and
    // a building code reads as its number.
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_USE_COMMON_CRITERIA), 1.0);
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_BUILDING_CODE), 6.0);
    // The set positions between the ASD switch and the Sds switch, and beyond the ends, serve nothing.
    std::vector<int> unserved = {-1, CCriteria::VALUE_SOIL_REACTION_MODULUS + 1};
    // Three set positions lie between the two switches; with the two identifiers beyond the ends
    // that makes five. The count is asserted so that an empty range cannot let the loop below pass
    // unnoticed.
    for (int id = CCriteria::VALUE_USE_ASD_FOR_MASONRY + 1; id < CCriteria::VALUE_APPLY_SDS_FOR_EV; ++id)
        unserved.push_back(id);
    ASSERT_EQ(unserved.size(), 5u);
    for (int id : unserved)
        EXPECT_EQ(criteria.GetValue(id), 0.0) << "value " << id;
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SDS), 0.1);
    EXPECT_NEAR(criteria.GetValue(CCriteria::VALUE_ALLOWABLE_BEARING_PRESSURE), 3000.0 / 144.0, 1e-12)
        << "3000 lb/ft2 in psi";
    // The angle is served in radians: 25 degrees is about 0.436.
    EXPECT_NEAR(criteria.GetValue(CCriteria::VALUE_WALL_FRICTION_ANGLE), 25.0 * std::numbers::pi / 180.0, 1e-15);
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SOIL_REACTION_MODULUS), 100.0);

    // With the separate seismic factors switched off, their identifiers serve the general factor,
    // 1.5. The seismic fields already hold 1.2, which appears as soon as the flag is set.
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_OVERTURNING), 1.5) << "the general factor";
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_SLIDING), 1.5);
    criteria.m_HasSeismicSafetyFactors = TRUE;
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_OVERTURNING), 1.2);
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_SLIDING), 1.2);
}

// Every named item and value is the field of its member, so a reordered description fails here.
TEST(Criteria, NamedItemsAndValuesAreTheDescribedOnes)
{
    CCriteria criteria;
    CCriteria_& base = criteria;
    const CModelDescription& description = criteria.GetDescription();
    // Each identifier is paired with the address of a member, not its value, so fields with equal
    // defaults, such as the two required factors of safety at 1.5, cannot stand in for each other.
    ExpectNamedItems(base, {{CCriteria::ITEM_USE_COMMON_CRITERIA, &criteria.m_UseCommonCriteria},
                            {CCriteria::ITEM_BUILDING_CODE, &criteria.m_BuildingCode},
                            {CCriteria::ITEM_USE_ASD_FOR_MASONRY, &criteria.m_UseAsdForMasonry},
                            {CCriteria::ITEM_CONCRETE_SETS, &criteria.m_ConcreteLoadCombSet},
                            {CCriteria::ITEM_MASONRY_SETS, &criteria.m_MasonryLoadCombSet},
                            {CCriteria::ITEM_STABILITY_SETS, &criteria.m_StabilityLoadCombSet},
                            {CCriteria::ITEM_SDS, &criteria.m_Sds},
                            {CCriteria::ITEM_USE_USACE_SLIDING_METHOD, &criteria.m_UseUsaceSlidingMethod},
                            {CCriteria::ITEM_REQUIRED_FS_OVERTURNING, &criteria.m_RequiredFSOverturning},
                            {CCriteria::ITEM_REQUIRED_FS_SLIDING, &criteria.m_RequiredFSSliding},
                            {CCriteria::ITEM_SEISMIC_FS_OVERTURNING, &criteria.m_SeismicFSOverturning},
                            {CCriteria::ITEM_SEISMIC_FS_SLIDING, &criteria.m_SeismicFSSliding},
                            {CCriteria::ITEM_ALLOWABLE_BEARING_PRESSURE, &criteria.m_AllowableBearingPressure},
                            {CCriteria::ITEM_WALL_FRICTION_ANGLE, &criteria.m_WallFrictionAngle},
                            {CCriteria::ITEM_FRICTION_COEFFICIENT, &criteria.m_FrictionCoefficient}});

    // The page items and the served values share the field order: a value's identifier is its item's.
    for (int item = 0; item < description.ItemCount(); ++item) {
        // Items without a served value yield no field and are skipped.
        const CModelField* field = description.FindByValueId(item);
        if (field != nullptr) {
            EXPECT_EQ(field->label, criteria.GetPropertyPage()->GetFieldItem(item)->GetLabel()) << "value " << item;
        }
    }
    // The loop compares two sources with each other and would also pass if no field were found, so
    // two labels are checked against fixed text.
    EXPECT_EQ(description.FindByValueId(CCriteria::VALUE_SDS)->label, "Sds (from ASCE 7)");
    EXPECT_EQ(description.FindByValueId(CCriteria::VALUE_SOIL_REACTION_MODULUS)->label, "Soil Reaction Modulus");
}

TEST(Criteria, PageGroupsAndRules)
{
    CCriteria criteria;
    const CModelPropertyPage& page = *criteria.GetPropertyPage();
    const char* const titles[] = {"Basic", "Assumptions", "Stability Criteria", "Geotechnical"};
    const int icons[] = {4, 5, 1, 2};
    // The sizes add up to 33, the bound of the item loop below: adding a field means changing its
    // group's size, that bound and perhaps the hidden or indented lists.
    const int sizes[] = {8, 15, 7, 3};
    ASSERT_EQ(page.GetGroupCount(), 4);
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(page.GetGroup(g)->GetLabel(), titles[g]);
        EXPECT_EQ(page.GetGroup(g)->m_iconIndex, icons[g]);
        EXPECT_EQ(page.GetGroup(g)->GetChildCount(), sizes[g]) << titles[g];
    }
    EXPECT_EQ(page.GetGroup(0)->m_childSplitRatio, 0.48);
    for (int id = 0; id < 33; ++id) {
        const CPropertyItem2* item = page.GetFieldItem(id);
        // Field items are numbered straight through the groups, so an item's identifier equals its
        // position.
        EXPECT_EQ(item->m_id, id);
        // These two are hidden by their own mark, whatever the other fields hold. Sds and the
        // seismic factors are absent here because their hiding depends on a master switch, which
        // is checked separately after the loop.
        const std::set<int> hidden = {CCriteria::ITEM_USE_ASD_FOR_MASONRY, CCriteria::ITEM_USE_USACE_SLIDING_METHOD};
        const std::set<int> indented = {CCriteria::ITEM_USE_ASD_FOR_MASONRY, CCriteria::ITEM_SDS,
                                        CCriteria::ITEM_SEISMIC_FS_OVERTURNING, CCriteria::ITEM_SEISMIC_FS_SLIDING};
        EXPECT_EQ(item->m_hidden != 0, hidden.contains(id)) << "item " << id;
        EXPECT_EQ(item->m_indented != 0, indented.contains(id)) << "item " << id;
    }
    EXPECT_TRUE(page.GetFieldItem(CCriteria::ITEM_SDS)->IsHiddenByMasters());
    // The member is set directly, with no notification, and the answer changes at once: the
    // master's state is looked up when asked for.
    criteria.m_ApplySdsForEv = TRUE;
    EXPECT_FALSE(page.GetFieldItem(CCriteria::ITEM_SDS)->IsHiddenByMasters());
    EXPECT_TRUE(page.GetFieldItem(CCriteria::ITEM_SEISMIC_FS_OVERTURNING)->IsHiddenByMasters());
    criteria.m_HasSeismicSafetyFactors = TRUE;
    EXPECT_FALSE(page.GetFieldItem(CCriteria::ITEM_SEISMIC_FS_OVERTURNING)->IsHiddenByMasters());
    EXPECT_FALSE(page.GetFieldItem(CCriteria::ITEM_SEISMIC_FS_SLIDING)->IsHiddenByMasters());
}

TEST(Criteria, LimitsRefuseWithTheirMessages)
{
    struct TCase {
        int item;
        double value;
        const char* message; // empty: accepted
    };
    // The cases sit on the edges of the limits. Zero and negative values have different messages
    // for the overturning factor; the wall friction angle may be zero but not -0.01; the seismic
    // overturning factor accepts zero, unlike the required one.
    const TCase cases[] = {
        {CCriteria::ITEM_REQUIRED_FS_OVERTURNING, 0.0, "Required F.S. for OT cannot be zero."},
        {CCriteria::ITEM_REQUIRED_FS_OVERTURNING, -1.0, "Required F.S. for OT cannot be less than zero."},
        {CCriteria::ITEM_REQUIRED_FS_OVERTURNING, 0.01, ""},
        {CCriteria::ITEM_REQUIRED_FS_SLIDING, 0.0, "Required F.S. for Sliding cannot be zero."},
        {CCriteria::ITEM_ALLOWABLE_BEARING_PRESSURE, 0.0, "Allowable Bearing Pressure cannot be zero."},
        {CCriteria::ITEM_WALL_FRICTION_ANGLE, 0.0, ""},
        {CCriteria::ITEM_WALL_FRICTION_ANGLE, -0.01, "Wall Friction Angle cannot be less than zero."},
        {CCriteria::ITEM_FRICTION_COEFFICIENT, 0.0, "Friction Coefficent cannot be zero."},
        {CCriteria::ITEM_SEISMIC_FS_OVERTURNING, 0.0, ""},
    };
    CCriteria criteria;
    for (const TCase& c : cases) {
        // A new message for each case, so text from an earlier refusal cannot carry over into an
        // accepted one.
        CString message;
        const BOOL accepted = criteria.GetPropertyPage()->GetFieldItem(c.item)->ValidateValue(c.value, &message);
        // Whether acceptance is expected follows from the message in the table: an empty one means
        // the value must pass.
        EXPECT_EQ(accepted != FALSE, *c.message == '\0') << "item " << c.item << " = " << c.value;
        EXPECT_EQ(message, c.message) << "item " << c.item << " = " << c.value;
    }
}

TEST(Criteria, TheBasicCriteriaFollowTheCommonOnesWhileTheBoxIsChecked)
{
    CCommonCriteria common;
    // The common fields are given values before linking, so the checks below show that linking
    // copies them without waiting for an edit.
    common.m_BuildingCode = BUILDING_CODE_CSA_A23_3_94;
    common.m_UseAsdForMasonry = FALSE;
    common.m_ConcreteLoadCombSet = 4;
    common.m_ApplySdsForEv = TRUE;
    common.m_Sds = 0.75;
    CCriteria criteria;
    // The box is checked by default, so the basic items are read-only even before there are common
    // criteria to follow.
    EXPECT_EQ(BasicReadOnly(criteria), kAllReadOnly);
    criteria.SetCommonCriteria(&common);
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_CSA_A23_3_94);
    EXPECT_EQ(criteria.m_UseAsdForMasonry, FALSE);
    EXPECT_EQ(criteria.m_ConcreteLoadCombSet, 4);
    EXPECT_EQ(criteria.m_ApplySdsForEv, TRUE);
    EXPECT_EQ(criteria.m_Sds, 0.75);

    CHintLog log;
    // Attached only after linking, so the log holds just what the following edit causes.
    criteria.Attach(&log);
    EditField(common, common.m_BuildingCode, static_cast<int>(BUILDING_CODE_IBC_2012), CCommonCriteria::ITEM_BUILDING_CODE);
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2012);
    // The change came from outside the page, so the hint carries -1 instead of an item identifier,
    // and it is heard once.
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, -1}}))
        << "the project recalculates on the copied criteria";

    EditField(criteria, criteria.m_UseCommonCriteria, BYTE(FALSE), CCriteria::ITEM_USE_COMMON_CRITERIA);
    EXPECT_EQ(BasicReadOnly(criteria), kAllEditable);
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2012) << "the last copy stays";
    // Unchecking the box was an edit too; the log is cleared so that the empty log below speaks
    // only for the edit of the common criteria.
    log.m_heard.clear();
    EditField(common, common.m_BuildingCode, static_cast<int>(BUILDING_CODE_IBC_2018), CCommonCriteria::ITEM_BUILDING_CODE);
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2012) << "own values now";
    EXPECT_TRUE(log.m_heard.empty());

    EditField(criteria, criteria.m_UseCommonCriteria, BYTE(TRUE), CCriteria::ITEM_USE_COMMON_CRITERIA);
    EXPECT_EQ(BasicReadOnly(criteria), kAllReadOnly);
    // The common code became IBC 2018 while the box was unchecked, so checking it again has to
    // fetch the current value, not bring back the last copy, IBC 2012.
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2018) << "copied at once";
}

TEST(Criteria, AnEditIsHeardOnce)
{
    CCriteria criteria;
    CHintLog log;
    criteria.Attach(&log);
    EditField(criteria, criteria.m_FrictionCoefficient, 0.4, CCriteria::ITEM_FRICTION_COEFFICIENT);
    // Unlike a change taken over from the common criteria, an edit of the object's own field names
    // its item. Comparing the whole list also catches a second notification.
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, CCriteria::ITEM_FRICTION_COEFFICIENT}}));
}

TEST(Criteria, AssignmentCopiesTheFieldsAndTheSets)
{
    CCriteria source;
    // The target starts with the box checked and its basic items read-only, so the marks checked
    // at the end show that its page follows the assigned box.
    source.m_UseCommonCriteria = FALSE;
    source.m_BuildingCode = BUILDING_CODE_IBC_2009;
    source.m_SoilReactionModulus = 250.0;
    source.m_StabilityLoadCombinations.SetName("Stability");
    CCriteria copy;
    copy = source;
    EXPECT_EQ(copy.m_BuildingCode, BUILDING_CODE_IBC_2009);
    EXPECT_EQ(copy.m_SoilReactionModulus, 250.0);
    EXPECT_TRUE(copy.m_StabilityLoadCombinations.IsEqual(source.m_StabilityLoadCombinations));
    EXPECT_EQ(copy.m_StabilityLoadCombinations.GetName(), "Stability");
    EXPECT_EQ(BasicReadOnly(copy), kAllEditable);
}

TEST(CommonCriteria, PageAndValuesByIdentifier)
{
    CCommonCriteria common;
    const CModelPropertyPage& page = *common.GetPropertyPage();
    ASSERT_EQ(page.GetFieldItemCount(), 7);
    // The seven items stand directly on the page, without the groups that the criteria page has.
    EXPECT_EQ(page.GetGroupCount(), 0);
    EXPECT_EQ(page.GetFieldItem(CCommonCriteria::ITEM_USE_ASD_FOR_MASONRY)->m_hidden, 1);
    EXPECT_EQ(page.GetFieldItem(CCommonCriteria::ITEM_SDS)->m_indented, 1);
    EXPECT_TRUE(page.GetFieldItem(CCommonCriteria::ITEM_SDS)->IsHiddenByMasters());
    common.m_ApplySdsForEv = TRUE;
    EXPECT_FALSE(page.GetFieldItem(CCommonCriteria::ITEM_SDS)->IsHiddenByMasters());
    EXPECT_EQ(page.GetFieldItem(CCommonCriteria::ITEM_BUILDING_CODE)->GetValueText(), "IBC 2021");

    // A position other than 0, so that the 0.0 expected for its identifier below means "not
    // served" and not merely a field that happens to be zero.
    common.m_ConcreteLoadCombSet = 5;
    EXPECT_EQ(common.GetValue(CCommonCriteria::VALUE_BUILDING_CODE), 6.0);
    EXPECT_EQ(common.GetValue(CCommonCriteria::VALUE_USE_ASD_FOR_MASONRY), 1.0);
    // The set positions and the identifier after the last serve nothing.
    std::vector<int> unserved = {CCommonCriteria::VALUE_SDS + 1};
    // The three set positions and the one identifier past the end make four; unlike the criteria
    // test, this one does not try -1.
    for (int id = CCommonCriteria::VALUE_USE_ASD_FOR_MASONRY + 1; id < CCommonCriteria::VALUE_APPLY_SDS_FOR_EV; ++id)
        unserved.push_back(id);
    ASSERT_EQ(unserved.size(), 4u);
    for (int id : unserved)
        EXPECT_EQ(common.GetValue(id), 0.0) << "value " << id;
    // Reads 1.0 because the switch was set above for the visibility check.
    EXPECT_EQ(common.GetValue(CCommonCriteria::VALUE_APPLY_SDS_FOR_EV), 1.0);
    EXPECT_EQ(common.GetValue(CCommonCriteria::VALUE_SDS), 0.1);

    // The text shown is thus no proof of the code held: 9 matches no entry, yet the list displays
    // "IBC 2003".
    common.m_BuildingCode = 9;
    EXPECT_EQ(page.GetFieldItem(CCommonCriteria::ITEM_BUILDING_CODE)->GetValueText(), "IBC 2003")
        << "a code no entry holds shows the first entry";
}
