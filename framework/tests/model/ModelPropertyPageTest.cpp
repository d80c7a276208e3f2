/*
 * Checks the property page that an object builds from its field description: the layout of items
 * and groups, the binding of each item to its field, visibility and limits. An item reads its
 * field when asked and writes to it when edited. A user's edit then reaches the owner as a change
 * with the item's index, and the owner passes a hint to whatever is attached to it. GetItem counts
 * top-level rows, groups included, while GetFieldItem counts only the items of fields, across all
 * groups.
 */
#include "framework/core/Hints.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/HeadlessPropertyGrid.h"
#include "framework/tests/model/TestBolt.h"

#include "testsupport/HintLog.h"

#include <gtest/gtest.h>

#include <vector>

using namespace test_bolt;

namespace {

} // namespace

TEST(ModelPropertyPage, ItemsFollowTheFieldsInTheirGroups)
{
    // Declared before the bolt, which is given its address, so that it is also destroyed after it.
    CTestQuantities quantities;
    CBolt bolt(&quantities);
    CModelPropertyPage& page = *bolt.GetPropertyPage();

    // The name stands outside any group and the other six items sit inside the two groups, so the
    // top level has three rows.
    ASSERT_EQ(page.GetItemCount(), 3);
    EXPECT_EQ(page.GetItem(0)->GetLabel(), "Name");
    EXPECT_EQ(page.GetItem(0)->m_id, 0);
    EXPECT_EQ(page.GetItem(0)->m_helpText, "The bolt's name.");
    EXPECT_EQ(page.GetItem(1), page.GetGroup(0));
    EXPECT_EQ(page.GetItem(2), page.GetGroup(1));
    EXPECT_EQ(page.GetGroup(0)->m_iconIndex, 2);
    ASSERT_EQ(page.GetGroup(0)->GetChildCount(), 3);
    EXPECT_EQ(page.GetGroup(0)->GetChild(2)->GetLabel(), "Plate Width");
    // Ids run on across the groups, and the groups take none: the name is 0, the last of the three
    // rows in group 0 is 3, and the finish is 4.
    EXPECT_EQ(page.GetGroup(0)->GetChild(2)->m_id, 3);
    EXPECT_EQ(page.GetGroup(0)->GetChild(2)->m_helpText, "");
    EXPECT_EQ(page.GetGroup(0)->GetChild(2)->m_indented, 1);
    EXPECT_EQ(page.FindItemById(4)->GetLabel(), "Finish");
    EXPECT_EQ(page.GetFieldItemCount(), 7);
}

TEST(ModelPropertyPage, ItemsAreBoundToTheFields)
{
    CTestQuantities quantities;
    CBolt bolt(&quantities);
    CModelPropertyPage& page = *bolt.GetPropertyPage();

    // The fields are set after the page was built, so the texts below show that items do not keep
    // a copy from construction.
    bolt.m_Name = "Bolt";
    bolt.m_Length = 24.0;
    bolt.m_Finish = 2;
    EXPECT_EQ(page.GetFieldItem(0)->GetValueText(), "Bolt");
    EXPECT_EQ(page.GetFieldItem(1)->GetValueText(), "24 in");
    EXPECT_EQ(page.GetFieldItem(4)->GetValueText(), "Painted");

    // The other direction: a change made through the item lands in the field.
    static_cast<CCheckboxPropertyItem2*>(page.GetFieldItem(2))->SetChecked(true);
    EXPECT_EQ(bolt.m_HasPlate, TRUE);
}

TEST(ModelPropertyPage, VisibilityFollowsTheMasters)
{
    CTestQuantities quantities;
    CBolt bolt(&quantities);
    CModelPropertyPage& page = *bolt.GetPropertyPage();
    // The plate flag is off in a new bolt, which hides a single item and a whole group.
    EXPECT_TRUE(page.GetFieldItem(3)->IsHiddenByMasters());
    EXPECT_TRUE(page.GetGroup(1)->IsHiddenByMasters());
    EXPECT_TRUE(page.GetFieldItem(6)->IsHiddenByMasters());
    // Set without any notification, so the answers below must be worked out from the flag at each
    // call.
    bolt.m_HasPlate = TRUE;
    EXPECT_FALSE(page.GetFieldItem(3)->IsHiddenByMasters());
    EXPECT_FALSE(page.GetGroup(1)->IsHiddenByMasters());
    EXPECT_TRUE(page.GetFieldItem(6)->IsHiddenByMasters()) << "the hidden mark wins";
}

TEST(ModelPropertyPage, AUserEditReachesTheOwnerWithTheItemIndex)
{
    CTestQuantities quantities;
    CBolt bolt(&quantities);
    CHintLog log;
    bolt.Attach(&log);

    // Toggle goes the way of a user's click. The index reported is the item's 2, not the field's
    // 3, as the weight has no item.
    bolt.GetPropertyPage()->GetFieldItem(2)->Toggle();
    EXPECT_EQ(bolt.m_HasPlate, TRUE);
    EXPECT_EQ(bolt.m_changes, std::vector<int>{2});
    // Comparing the whole list also proves that no second hint was sent.
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, 2}}));
}

TEST(ModelPropertyPage, LimitsRefuseWithTheItemsLabel)
{
    CTestQuantities quantities;
    CBolt bolt(&quantities);
    CModelPropertyPage& page = *bolt.GetPropertyPage();
    CString message;
    // The two limits differ at zero: the length refuses it, while the plate width accepts it and
    // refuses only what lies below.
    EXPECT_FALSE(page.GetFieldItem(1)->ValidateValue(0.0, &message));
    EXPECT_EQ(message, "Length cannot be zero.");
    EXPECT_FALSE(page.GetFieldItem(3)->ValidateValue(-1.0, &message));
    EXPECT_EQ(message, "Plate Width cannot be less than zero.");
    EXPECT_TRUE(page.GetFieldItem(3)->ValidateValue(0.0, &message));
}

TEST(ModelPropertyPage, ATypedValueIsCheckedStoredAndReportedOnce)
{
    CTestQuantities quantities;
    CBolt bolt(&quantities);
    CHintLog log;
    bolt.Attach(&log);
    CHeadlessPropertyGrid grid;
    CPropertyItem2* length = bolt.GetPropertyPage()->GetFieldItem(1);
    // The edit control comes from the grid's host, so the item has to be in a grid before editing
    // begins.
    grid.AddItem(length);

    CString message;
    ASSERT_TRUE(length->BeginEdit());
    grid.Host().GetFocusedEdit()->SetWindowText("0 in");
    // A refused commit must leave the edit open, since the next text is typed into the same one,
    // and must send no hint.
    EXPECT_FALSE(length->CommitEdit(message));
    EXPECT_EQ(message, "Length cannot be zero.");
    EXPECT_TRUE(log.m_heard.empty());

    grid.Host().GetFocusedEdit()->SetWindowText("3 ft");
    EXPECT_TRUE(length->CommitEdit(message));
    // The typed unit is converted before storing: 3 ft x 12 = 36 in.
    EXPECT_EQ(bolt.m_Length, 36.0);
    // One entry after two commits: the refused one left no trace with the owner either.
    EXPECT_EQ(bolt.m_changes, std::vector<int>{1});
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, 1}}));
}

namespace {

// A factor with a plain limit, and a choice from a list that the owner hands its item later,
// stored as the list position, in a group whose rows split at a share of their own.
class CFactorChoice : public CModelInputObject {
public:
    double m_Factor = 1.5;
    int m_Choice = 1;

    // No quantities are given. The call stands in this constructor so that the override of
    // GetDescription is already in effect.
    CFactorChoice() { BuildPropertyPage(nullptr); }
    const CModelDescription& GetDescription() const override
    {
        using C = CFactorChoice;
        // One description serves every instance, so the list for the choice cannot be part of it
        // and is set on each object's item.
        static const CModelDescription description = CDescriptionBuilder<C>()
            .Group("Basic").ChildSplitRatio(0.48)
            .Double<&C::m_Factor>("Factor").Limit(ETItemLimit::AboveZero)
            .Int<&C::m_Choice>("Choice").ByListPosition()
            .Build();
        return description;
    }

protected:
    void* FieldOwner() override { return this; }
};

} // namespace

TEST(ModelPropertyPage, PlainLimitsSplitRatiosAndListsByPosition)
{
    CFactorChoice object;
    CModelPropertyPage& page = *object.GetPropertyPage();
    EXPECT_EQ(page.GetGroup(0)->m_childSplitRatio, 0.48);

    CString message;
    EXPECT_FALSE(page.GetFieldItem(0)->ValidateValue(0.0, &message));
    EXPECT_EQ(message, "Factor cannot be zero.");
    EXPECT_TRUE(page.GetFieldItem(0)->ValidateValue(0.1, &message));

    static const char* const kNames[] = {"Data 10", "Data 20", "Data 30"};
    // The data differ from the positions 0 to 2, so that storing the wrong one of the two would
    // show.
    static const int kData[] = {10, 20, 30};
    const CTextListDropListProvider names(kNames, kData);
    auto* choice = static_cast<CDropListPropertyItem2*>(page.GetFieldItem(1));
    EXPECT_EQ(choice->m_provider, nullptr);
    choice->m_provider = &names;
    // m_Choice is still 1 from construction, and position 1 is the second entry.
    EXPECT_EQ(choice->GetValueText(), "Data 20");
    choice->SetCurSel(2);
    EXPECT_EQ(object.m_Choice, 2) << "the position, not the entry's datum";
}
