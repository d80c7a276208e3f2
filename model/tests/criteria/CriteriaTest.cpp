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

namespace {

// The read-only marks of the basic items 1 to 7, in order.
std::vector<BYTE> BasicReadOnly(const CCriteria& criteria)
{
    std::vector<BYTE> marks;
    for (int i = CCriteria::ITEM_BUILDING_CODE; i <= CCriteria::ITEM_SDS; ++i) {
        CPropertyItem2* item = criteria.GetPropertyPage()->GetFieldItem(i);
        if (auto* dropList = dynamic_cast<CDropListPropertyItem2*>(item))
            marks.push_back(dropList->m_readOnly);
        else if (auto* checkbox = dynamic_cast<CCheckboxPropertyItem2*>(item))
            marks.push_back(checkbox->m_readOnly);
        else
            marks.push_back(static_cast<CEditPropertyItem2*>(item)->m_readOnly);
    }
    return marks;
}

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
    EXPECT_EQ(criteria.GetValue(0), 1.0);
    EXPECT_EQ(criteria.GetValue(1), 6.0);
    for (int unserved : {3, 4, 5, 33, -1})
        EXPECT_EQ(criteria.GetValue(unserved), 0.0) << "value " << unserved;
    EXPECT_EQ(criteria.GetValue(7), 0.1);
    EXPECT_NEAR(criteria.GetValue(28), 3000.0 / 144.0, 1e-12) << "3000 lb/ft2 in psi";
    EXPECT_NEAR(criteria.GetValue(30), 25.0 * std::numbers::pi / 180.0, 1e-15);
    EXPECT_EQ(criteria.GetValue(32), 100.0);

    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_OVERTURNING), 1.5) << "the general factor";
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_SLIDING), 1.5);
    criteria.m_HasSeismicSafetyFactors = TRUE;
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_OVERTURNING), 1.2);
    EXPECT_EQ(criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_SLIDING), 1.2);
}

TEST(Criteria, PageGroupsAndRules)
{
    CCriteria criteria;
    const CModelPropertyPage& page = *criteria.GetPropertyPage();
    const char* const titles[] = {"Basic", "Assumptions", "Stability Criteria", "Geotechnical"};
    const int icons[] = {4, 5, 1, 2};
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
        EXPECT_EQ(item->m_id, id);
        EXPECT_EQ(item->m_hidden != 0, id == 2 || id == 21) << "item " << id;
        EXPECT_EQ(item->m_indented != 0, id == 2 || id == 7 || id == 26 || id == 27) << "item " << id;
    }
    EXPECT_TRUE(page.GetFieldItem(7)->IsHiddenByMasters());
    criteria.m_ApplySdsForEv = TRUE;
    EXPECT_FALSE(page.GetFieldItem(7)->IsHiddenByMasters());
    EXPECT_TRUE(page.GetFieldItem(26)->IsHiddenByMasters());
    criteria.m_HasSeismicSafetyFactors = TRUE;
    EXPECT_FALSE(page.GetFieldItem(26)->IsHiddenByMasters());
    EXPECT_FALSE(page.GetFieldItem(27)->IsHiddenByMasters());
}

TEST(Criteria, LimitsRefuseWithTheirMessages)
{
    struct TCase {
        int item;
        double value;
        const char* message; // empty: accepted
    };
    const TCase cases[] = {
        {23, 0.0, "Required F.S. for OT cannot be zero."},
        {23, -1.0, "Required F.S. for OT cannot be less than zero."},
        {23, 0.01, ""},
        {24, 0.0, "Required F.S. for Sliding cannot be zero."},
        {28, 0.0, "Allowable Bearing Pressure cannot be zero."},
        {30, 0.0, ""},
        {30, -0.01, "Wall Friction Angle cannot be less than zero."},
        {31, 0.0, "Friction Coefficent cannot be zero."},
        {26, 0.0, ""},
    };
    CCriteria criteria;
    for (const TCase& c : cases) {
        CString message;
        const BOOL accepted = criteria.GetPropertyPage()->GetFieldItem(c.item)->ValidateValue(c.value, &message);
        EXPECT_EQ(accepted != FALSE, *c.message == '\0') << "item " << c.item << " = " << c.value;
        EXPECT_EQ(message, c.message) << "item " << c.item << " = " << c.value;
    }
}

TEST(Criteria, TheBasicCriteriaFollowTheCommonOnesWhileTheBoxIsChecked)
{
    CCommonCriteria common;
    common.m_BuildingCode = BUILDING_CODE_CSA_A23_3_94;
    common.m_UseAsdForMasonry = FALSE;
    common.m_ConcreteLoadCombSet = 4;
    common.m_ApplySdsForEv = TRUE;
    common.m_Sds = 0.75;
    CCriteria criteria;
    EXPECT_EQ(BasicReadOnly(criteria), kAllReadOnly);
    criteria.SetCommonCriteria(&common);
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_CSA_A23_3_94);
    EXPECT_EQ(criteria.m_UseAsdForMasonry, FALSE);
    EXPECT_EQ(criteria.m_ConcreteLoadCombSet, 4);
    EXPECT_EQ(criteria.m_ApplySdsForEv, TRUE);
    EXPECT_EQ(criteria.m_Sds, 0.75);

    CHintLog log;
    criteria.Attach(&log);
    EditField(common, common.m_BuildingCode, static_cast<int>(BUILDING_CODE_IBC_2012), CCommonCriteria::ITEM_BUILDING_CODE);
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2012);
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, -1}}))
        << "the project recalculates on the copied criteria";

    EditField(criteria, criteria.m_UseCommonCriteria, BYTE(FALSE), CCriteria::ITEM_USE_COMMON_CRITERIA);
    EXPECT_EQ(BasicReadOnly(criteria), kAllEditable);
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2012) << "the last copy stays";
    log.m_heard.clear();
    EditField(common, common.m_BuildingCode, static_cast<int>(BUILDING_CODE_IBC_2018), CCommonCriteria::ITEM_BUILDING_CODE);
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2012) << "own values now";
    EXPECT_TRUE(log.m_heard.empty());

    EditField(criteria, criteria.m_UseCommonCriteria, BYTE(TRUE), CCriteria::ITEM_USE_COMMON_CRITERIA);
    EXPECT_EQ(BasicReadOnly(criteria), kAllReadOnly);
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2018) << "copied at once";
}

TEST(Criteria, AnEditIsHeardOnce)
{
    CCriteria criteria;
    CHintLog log;
    criteria.Attach(&log);
    EditField(criteria, criteria.m_FrictionCoefficient, 0.4, 31);
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, 31}}));
}

TEST(Criteria, AssignmentCopiesTheFieldsAndTheSets)
{
    CCriteria source;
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
    EXPECT_EQ(page.GetGroupCount(), 0);
    EXPECT_EQ(page.GetFieldItem(1)->m_hidden, 1);
    EXPECT_EQ(page.GetFieldItem(6)->m_indented, 1);
    EXPECT_TRUE(page.GetFieldItem(6)->IsHiddenByMasters());
    common.m_ApplySdsForEv = TRUE;
    EXPECT_FALSE(page.GetFieldItem(6)->IsHiddenByMasters());
    EXPECT_EQ(page.GetFieldItem(0)->GetValueText(), "IBC 2021");

    common.m_ConcreteLoadCombSet = 5;
    EXPECT_EQ(common.GetValue(0), 6.0);
    EXPECT_EQ(common.GetValue(1), 1.0);
    for (int unserved : {2, 3, 4, 7})
        EXPECT_EQ(common.GetValue(unserved), 0.0) << "value " << unserved;
    EXPECT_EQ(common.GetValue(5), 1.0);
    EXPECT_EQ(common.GetValue(6), 0.1);

    common.m_BuildingCode = 9;
    EXPECT_EQ(page.GetFieldItem(0)->GetValueText(), "IBC 2003") << "a code no entry holds shows the first entry";
}
