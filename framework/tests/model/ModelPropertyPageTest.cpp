#include "framework/core/Hints.h"
#include "framework/properties/HeadlessPropertyGrid.h"
#include "framework/model/ModelInputObject.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/DropListInfoProvider.h"
#include "framework/properties/EditPropertyItem2.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "framework/units/QuantityManager.h"
#include "framework/units/UnitTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace page_test {

const char* const kFinishes[] = {"Plain", "Galvanized", "Painted"};
const CTextListDropListProvider kFinishChoices(kFinishes);

class CTestQuantities : public CQuantityManager {
public:
    CTestQuantities() { AddQuantity(7, "Length", QK_LENGTH, 0); }
    void SetMetricDefaults() override {}
};

class CAnchor_ : public CModelInputObject {
public:
    explicit CAnchor_(CQuantityManager* quantities) { BuildPropertyPage(quantities); }

    double m_Weight = 2.0;
    CString m_Name = "Anchor";
    double m_Length = 12.0;
    BYTE m_HasPlate = FALSE;
    double m_PlateWidth = 6.0;
    int m_Finish = 0;
    double m_Secret = 1.0;

    const CModelDescription& GetDescription() const override
    {
        using C = CAnchor_;
        static const CModelDescription description = CDescriptionBuilder<C>()
            .Double<&C::m_Weight>("Weight").NoItem()
            .Text<&C::m_Name>("Name").Help("The anchor's name.")
            .Group("Geometry").Icon(2)
            .Double<&C::m_Length>("Length").Quantity(7, ETItemLimit::AboveZero)
            .Bool<&C::m_HasPlate>("Has Plate")
            .Double<&C::m_PlateWidth>("Plate Width").Quantity(7, ETItemLimit::NotBelowZero)
                .ShownWhen<&C::m_HasPlate>({1}).Indented()
            .Group("Finish").ShownWhen<&C::m_HasPlate>({1})
            .Enum<&C::m_Finish>("Finish", kFinishChoices)
            .Double<&C::m_Secret>("Secret").Hidden()
            .Build();
        return description;
    }

    std::vector<int> m_changes;
    void OnPropertyChanged(int index) override { m_changes.push_back(index); }

protected:
    void* FieldOwner() override { return this; }
};

} // namespace page_test

using namespace page_test;

namespace {

class CHintLog : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR) override
    {
        m_heard.emplace_back(hint, static_cast<int>(static_cast<INT_PTR>(first)));
    }
    std::vector<std::pair<int, int>> m_heard;
};

} // namespace

TEST(ModelPropertyPage, ItemsFollowTheFieldsInTheirGroups)
{
    CTestQuantities quantities;
    CAnchor_ anchor(&quantities);
    CModelPropertyPage& page = *anchor.GetPropertyPage();

    ASSERT_EQ(page.GetItemCount(), 3);
    EXPECT_EQ(page.GetItem(0)->GetLabel(), "Name");
    EXPECT_EQ(page.GetItem(0)->m_id, 0);
    EXPECT_EQ(page.GetItem(0)->m_helpText, "The anchor's name.");
    EXPECT_EQ(page.GetItem(1), page.GetGroup(0));
    EXPECT_EQ(page.GetItem(2), page.GetGroup(1));
    EXPECT_EQ(page.GetGroup(0)->m_iconIndex, 2);
    ASSERT_EQ(page.GetGroup(0)->GetChildCount(), 3);
    EXPECT_EQ(page.GetGroup(0)->GetChild(2)->GetLabel(), "Plate Width");
    EXPECT_EQ(page.GetGroup(0)->GetChild(2)->m_id, 3);
    EXPECT_EQ(page.GetGroup(0)->GetChild(2)->m_helpText, "");
    EXPECT_EQ(page.GetGroup(0)->GetChild(2)->m_indented, 1);
    EXPECT_EQ(page.FindItemById(4)->GetLabel(), "Finish");
    EXPECT_EQ(page.GetFieldItemCount(), 6);
}

TEST(ModelPropertyPage, ItemsAreBoundToTheFields)
{
    CTestQuantities quantities;
    CAnchor_ anchor(&quantities);
    CModelPropertyPage& page = *anchor.GetPropertyPage();

    anchor.m_Name = "Bolt";
    anchor.m_Length = 24.0;
    anchor.m_Finish = 2;
    EXPECT_EQ(page.GetFieldItem(0)->GetValueText(), "Bolt");
    EXPECT_EQ(page.GetFieldItem(1)->GetValueText(), "24 in");
    EXPECT_EQ(page.GetFieldItem(4)->GetValueText(), "Painted");

    static_cast<CCheckboxPropertyItem2*>(page.GetFieldItem(2))->SetChecked(true);
    EXPECT_EQ(anchor.m_HasPlate, TRUE);
}

TEST(ModelPropertyPage, VisibilityFollowsTheMasters)
{
    CTestQuantities quantities;
    CAnchor_ anchor(&quantities);
    CModelPropertyPage& page = *anchor.GetPropertyPage();
    EXPECT_TRUE(page.GetFieldItem(3)->IsHiddenByMasters());
    EXPECT_TRUE(page.GetGroup(1)->IsHiddenByMasters());
    EXPECT_TRUE(page.GetFieldItem(5)->IsHiddenByMasters());
    anchor.m_HasPlate = TRUE;
    EXPECT_FALSE(page.GetFieldItem(3)->IsHiddenByMasters());
    EXPECT_FALSE(page.GetGroup(1)->IsHiddenByMasters());
    EXPECT_TRUE(page.GetFieldItem(5)->IsHiddenByMasters()) << "the hidden mark wins";
}

TEST(ModelPropertyPage, AUserEditReachesTheOwnerWithTheItemIndex)
{
    CTestQuantities quantities;
    CAnchor_ anchor(&quantities);
    CHintLog log;
    anchor.Attach(&log);

    page_test::CAnchor_* owner = &anchor;
    owner->GetPropertyPage()->GetFieldItem(2)->Toggle();
    EXPECT_EQ(anchor.m_HasPlate, TRUE);
    EXPECT_EQ(anchor.m_changes, std::vector<int>{2});
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, 2}}));
}

TEST(ModelPropertyPage, LimitsRefuseWithTheItemsLabel)
{
    CTestQuantities quantities;
    CAnchor_ anchor(&quantities);
    CModelPropertyPage& page = *anchor.GetPropertyPage();
    CString message;
    EXPECT_FALSE(page.GetFieldItem(1)->ValidateValue(0.0, &message));
    EXPECT_EQ(message, "Length cannot be zero.");
    EXPECT_FALSE(page.GetFieldItem(3)->ValidateValue(-1.0, &message));
    EXPECT_EQ(message, "Plate Width cannot be less than zero.");
    EXPECT_TRUE(page.GetFieldItem(3)->ValidateValue(0.0, &message));
}

TEST(ModelPropertyPage, ATypedValueIsCheckedStoredAndReportedOnce)
{
    CTestQuantities quantities;
    CAnchor_ anchor(&quantities);
    CHintLog log;
    anchor.Attach(&log);
    CHeadlessPropertyGrid grid;
    CPropertyItem2* length = anchor.GetPropertyPage()->GetFieldItem(1);
    grid.AddItem(length);

    CString message;
    ASSERT_TRUE(length->BeginEdit());
    grid.Host().GetFocusedEdit()->SetWindowText("0 in");
    EXPECT_FALSE(length->CommitEdit(message));
    EXPECT_EQ(message, "Length cannot be zero.");
    EXPECT_TRUE(log.m_heard.empty());

    grid.Host().GetFocusedEdit()->SetWindowText("3 ft");
    EXPECT_TRUE(length->CommitEdit(message));
    EXPECT_EQ(anchor.m_Length, 36.0);
    EXPECT_EQ(anchor.m_changes, std::vector<int>{1});
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, 1}}));
}
