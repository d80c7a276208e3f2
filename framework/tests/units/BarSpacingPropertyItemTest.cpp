#include "framework/tests/properties/PropertyTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/tests/units/UnitPositions.h"
#include "framework/units/BarSpacingPropertyItem2.h"
#include "framework/units/Quantity.h"
#include "platform/ui/HeadlessUserInterface.h"

namespace {

class BarSpacingPropertyItemTest : public HeadlessGridTest {
protected:
    BarSpacingPropertyItemTest()
    {
        m_spacings.Add(6.0);
        m_spacings.Add(8.0);
        m_item.SetQuantity(&m_quantity);
        m_item.BindValue(&m_spacings);
        Show(m_item);
    }

    std::vector<double> Spacings() const { return {m_spacings.begin(), m_spacings.end()}; }

    CScopedHeadlessUserInterface m_ui;
    CQuantity m_quantity{"Bar Spacing", QK_LENGTH, IN};
    TQuantityValueArray m_spacings;
    CBarSpacingPropertyItem2 m_item{"Bar Spacings to Try"};
};

} // namespace

TEST_F(BarSpacingPropertyItemTest, ValuesAreShownAndTypedInTheQuantity)
{
    EXPECT_EQ(m_item.GetValueText(), "6 in, 8 in");
    m_quantity.SetUnit(MM);
    EXPECT_EQ(m_item.GetValueText(), "152.4 mm, 203.2 mm");

    Host().m_quantityArrayChooserAction = [](CQuantityArrayChooserDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Choose Bar Spacings");
        EXPECT_EQ(dialog.GetValueText(1), "203.2 mm");
        EXPECT_FALSE(dialog.AddValue("12 yd"));
        EXPECT_FALSE(dialog.AddValue("12"));
        EXPECT_TRUE(dialog.AddValue("1 ft"));
        dialog.RemoveValue(0);
        dialog.RemoveValue(5);
        return dialog.OnOK();
    };
    m_item.OpenEditor();
    const CString refusal = "Incorrect format:  please type number followed by one of these units:  in, ft, cm, m, mm";
    ASSERT_EQ(m_ui.Messages().size(), 2u);
    EXPECT_EQ(m_ui.Messages()[0].text, refusal);
    EXPECT_EQ(m_ui.Messages()[1].text, refusal);
    EXPECT_EQ(Spacings(), (std::vector<double>{8.0, 12.0}));
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 1u);
}

TEST_F(BarSpacingPropertyItemTest, EmptyListIsRefusedAndCancelKeepsTheValues)
{
    Host().m_quantityArrayChooserAction = [](CQuantityArrayChooserDlg& dialog) {
        dialog.RemoveValue(1);
        dialog.RemoveValue(0);
        EXPECT_FALSE(dialog.OnOK());
        return FALSE;
    };
    m_item.OpenEditor();
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].text, "Please enter at least one value");
    EXPECT_EQ(Spacings(), (std::vector<double>{6.0, 8.0}));
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 0u);
}

TEST_F(BarSpacingPropertyItemTest, NoDialogWithoutAQuantityOrValues)
{
    int opened = 0;
    Host().m_quantityArrayChooserAction = [&opened](CQuantityArrayChooserDlg&) { return ++opened, TRUE; };
    m_item.SetQuantity(nullptr);
    m_item.OpenEditor();
    m_item.SetQuantity(&m_quantity);
    m_item.BindValue(nullptr);
    m_item.OpenEditor();
    EXPECT_EQ(opened, 0);
}
