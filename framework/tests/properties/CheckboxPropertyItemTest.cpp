/*
 * Tests the checkbox item of the property grid, first alone and then in a headless grid. Its state
 * can be set from a stored string, from the displayed text, through bound fields or by the user. A
 * click in the box and Toggle both flip it, repaint the box and notify observers, unless the item
 * is read-only. An item also works without a grid and must survive the one that showed it.
 */
#include "PropertyTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/properties/CheckboxPropertyItem2.h"

TEST(CheckboxPropertyItem, TextForms)
{
    struct TCase {
        const char* valueString;
        bool checked;
    };
    // A stored string is unchecked just when it is "0" after trimming blanks, so "", "no" and even
    // "00" count as checked.
    const TCase strings[] = {{"0", false}, {" 0 ", false}, {"\t0\n", false}, {"1", true}, {"no", true}, {"", true}, {"00", true}};
    for (const TCase& c : strings) {
        CCheckboxPropertyItem2 item("Has Key");
        // Starts from the opposite state, so that a setter which did nothing would fail the case.
        item.SetChecked(!c.checked);
        item.SetValueString(c.valueString);
        EXPECT_EQ(item.GetChecked(), c.checked) << '"' << c.valueString << '"';
        EXPECT_EQ(item.GetValueString(), c.checked ? "1" : "0");
        EXPECT_EQ(item.GetIntValue(), c.checked ? 1 : 0);
    }
    // The displayed text follows other rules: "Yes" is matched in any case but not trimmed, and
    // everything else, "1" included, is unchecked.
    const TCase texts[] = {{"Yes", true}, {"yEs", true}, {"No", false}, {"1", false}, {" Yes", false}};
    for (const TCase& c : texts) {
        CCheckboxPropertyItem2 item("Has Key");
        item.SetChecked(!c.checked);
        item.SetValueText(c.valueString);
        EXPECT_EQ(item.GetChecked(), c.checked) << '"' << c.valueString << '"';
        EXPECT_EQ(item.GetValueText(), c.checked ? "Yes" : "No");
    }
}

TEST(CheckboxPropertyItem, BoundFieldsAreReadByteFirstAndAllWritten)
{
    CCheckboxPropertyItem2 item("Has Key");
    BYTE flag = 0;
    int number = 1;
    item.m_boundInt = &number;
    EXPECT_TRUE(item.GetChecked());
    item.m_boundByte = &flag;
    // The int still says 1 but the byte says 0, and the byte is asked first.
    EXPECT_FALSE(item.GetChecked());
    item.SetChecked(true);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(number, 1);
    item.SetChecked(false);
    EXPECT_EQ(number, 0);
    item.m_boundByte = nullptr;
    item.m_boundInt = nullptr;
    // With both fields unbound, the item answers from its own state.
    EXPECT_FALSE(item.GetChecked());
}

class CheckboxPropertyItemTest : public HeadlessGridTest {
protected:
    CheckboxPropertyItemTest()
    {
        Show(m_item);
        // The clicks in the tests use the coordinates of this drawing. The box is the 14 pixel
        // square from (10, 21) to (24, 35), at the left edge of the row.
        m_item.Draw(&m_dc, CRect(10, 20, 310, 36), 130);
    }
    CCheckboxPropertyItem2 m_item{"Has Key"};
};

TEST_F(CheckboxPropertyItemTest, AClickInTheBoxFlipsAndNotifies)
{
    // FALSE does not mean that the click was ignored: the box flips at once and no edit control is
    // opened, as the created count of 0 below confirms.
    EXPECT_FALSE(m_item.OnLButtonDown(0, 15, 25));
    EXPECT_TRUE(m_item.GetChecked());
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 1u);
    EXPECT_EQ(m_grid.m_invalidated, std::vector<CRect>{CRect(10, 21, 24, 35)});

    EXPECT_FALSE(m_item.OnLButtonDown(0, 100, 25));   // on the label
    EXPECT_TRUE(m_item.GetChecked());
    m_item.Toggle();
    EXPECT_FALSE(m_item.GetChecked());
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 2u);
    EXPECT_EQ(Host().GetCreatedCount(), 0);
}

TEST_F(CheckboxPropertyItemTest, ReadOnlyIgnoresClicksAndTheSpaceBar)
{
    m_item.m_readOnly = 1;
    m_item.OnLButtonDown(0, 15, 25);
    m_item.Toggle();
    EXPECT_FALSE(m_item.GetChecked());
    EXPECT_TRUE(m_log.Notifications().empty());
}

TEST(CheckboxPropertyItemLifetime, AnItemOutlivesTheGridThatShowedIt)
{
    CCheckboxPropertyItem2 item("Has Key");
    {
        CHeadlessPropertyGrid grid;
        grid.AddItem(&item);
        EXPECT_EQ(item.m_owner, &grid);
    }
    // The grid has to clear this pointer when it goes, or the Toggle below would reach a destroyed
    // grid.
    EXPECT_EQ(item.m_owner, nullptr);
    item.Toggle();
    EXPECT_TRUE(item.GetChecked());
}
