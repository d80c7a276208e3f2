/*
 * Checks the height, drawing calls, row positions, mouse handling and child lookup of a property
 * group against exact pixel values. The fixture puts two edit rows in one group, shows the group
 * in a headless grid and draws into a recording device. Tests change public fields of the grid,
 * the group or a row, then measure or draw again and compare. Row rectangles are results of
 * drawing, so each test draws before it reads them or clicks.
 */
#include "PropertyTestSupport.h"

#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/PropertyItemGroup2.h"

namespace {

// A group of two 16-pixel rows under a 15-pixel header, 4 pixels apart.
class PropertyItemGroupTest : public HeadlessGridTest {
protected:
    // The ids let a test hide a row through the grid or find it through the group. Items are
    // passed by address, so the group and the rows are members that live as long as the test.
    PropertyItemGroupTest()
    {
        m_a.m_id = 1;
        m_b.m_id = 2;
        m_group.AddItem(&m_a);
        m_group.AddItem(&m_b);
        Show(m_group);
        // From 0 to 150 over a 15-pixel header the gradient rises by exactly 10 a pixel row, which
        // gives expected colours without rounding.
        m_grid.m_groupColor1 = RGB(0, 0, 0);
        m_grid.m_groupColor2 = RGB(150, 150, 150);
    }
    // The height comes from Measure, with the same width of 390 (395 - 5) and split of 240. With
    // both rows open the rectangle ends at 10 + 55 = 65.
    void Draw() { m_group.Draw(&m_dc, CRect(5, 10, 395, 10 + m_group.Measure(&m_dc, 390, 240)), 240); }

    CPropertyItemGroup2 m_group{"Key"};
    CEditPropertyItem2 m_a{"A"};
    CEditPropertyItem2 m_b{"B"};
};

} // namespace

TEST_F(PropertyItemGroupTest, MeasuresItsHeaderAndItsShownChildren)
{
    // The 4-pixel gap counts after each row, the last one too: 15 + 20 + 20 = 55.
    EXPECT_EQ(m_group.Measure(&m_dc, 390, 240), 15 + 2 * (16 + 4));

    CCheckboxPropertyItem2 master("Master");
    // A new check box is unchecked, so the required value 1 is not met and the second row drops
    // out together with its gap.
    m_b.AddDependencyValue(&master, 1);
    EXPECT_EQ(m_group.Measure(&m_dc, 390, 240), 15 + 16 + 4);
    // Id 1 is the first row. With both rows hidden only the header is left.
    m_grid.m_hiddenIds.Add(1);
    EXPECT_EQ(m_group.Measure(&m_dc, 390, 240), 15);

    // An icon taller than the title makes the header taller.
    m_grid.m_groupIcons = CImageList(300, CSize(20, 20));
    m_group.m_iconIndex = 2;
    // The header takes the larger of title height 15 and icon height 20. Both rows are still
    // hidden, so nothing is added.
    EXPECT_EQ(m_group.Measure(&m_dc, 390, 240), 20);
}

TEST_F(PropertyItemGroupTest, DrawsItsHeaderThenItsChildrenBelowIt)
{
    // Only one row is indented, so the two left edges below must differ.
    m_a.m_indented = 1;
    Draw();

    const std::vector<TDrawCall> fills = m_dc.CallsOf(EDrawOp::FillSolidRect);
    // One fill for each of the 15 header pixel rows, then one for the background behind the
    // children. Further fills are allowed.
    ASSERT_GE(fills.size(), 16u);
    EXPECT_EQ(fills[0].rect, CRect(5, 10, 395, 11));
    EXPECT_EQ(fills[0].color, RGB(0, 0, 0));
    EXPECT_EQ(fills[14].rect, CRect(5, 24, 395, 25));
    EXPECT_EQ(fills[14].color, RGB(140, 140, 140));   // 150 x 14 / 15
    // The background starts under the header at 25 and covers both rows with their gaps: 25 + 2 x
    // 20 = 65.
    EXPECT_EQ(fills[15].rect, CRect(5, 25, 395, 65));
    EXPECT_EQ(fills[15].color, m_grid.m_groupBackColor);

    const std::vector<TDrawCall> texts = m_dc.DrawnTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "Key");
    EXPECT_EQ(texts[0].rect, CRect(5, 10, 395, 25));
    EXPECT_EQ(texts[0].format, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    EXPECT_EQ(texts[0].font, m_grid.m_groupFont);
    EXPECT_EQ(texts[0].textColor, m_grid.m_groupTitleColor);

    const std::vector<TDrawCall> images = m_dc.CallsOf(EDrawOp::DrawImage);
    ASSERT_EQ(images.size(), 1u);
    // Image 0 is the glyph of an open group. It sits flush right in a 15-pixel square: 395 - 15 =
    // 380.
    EXPECT_EQ(images[0].image, 0);
    EXPECT_EQ(images[0].points, std::vector<CPoint>{CPoint(380, 10)});
    EXPECT_EQ(m_group.GetGlyphRect(), CRect(380, 10, 395, 25));

    // Children start 8 pixels in, the indented one 15 more.
    EXPECT_EQ(m_a.m_rowRect, CRect(28, 25, 395, 41));
    // The second row starts one row and one gap lower: 25 + 16 + 4 = 45.
    EXPECT_EQ(m_b.m_rowRect, CRect(13, 45, 395, 61));
    // The indent moves the row's left edge but not the value column, which stays at the split of
    // 240 given to Draw.
    EXPECT_EQ(m_a.GetValueRect(), CRect(240, 25, 395, 41));
}

TEST_F(PropertyItemGroupTest, ChildSplitRatiosApplyToTheChildsRow)
{
    // The group's ratio serves children without one of their own; the first row's 0.5 takes
    // precedence over it.
    m_group.m_childSplitRatio = 0.25;
    m_a.m_splitRatio = 0.5;
    Draw();
    EXPECT_EQ(m_a.GetValueRect().left, 191);   // (395 - 13) x 0.5
    // 382 x 0.25 is 95.5, and the fraction is cut off.
    EXPECT_EQ(m_b.GetValueRect().left, 95);    // (395 - 13) x 0.25
}

TEST_F(PropertyItemGroupTest, HeaderLineAndIconMoveTheTitleRight)
{
    m_grid.m_headerLines = TRUE;
    m_grid.m_groupIcons = CImageList(300, CSize(16, 16));
    m_group.m_iconIndex = 3;
    Draw();
    const std::vector<TDrawCall> lines = m_dc.CallsOf(EDrawOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{CPoint(5, 10), CPoint(395, 10)}));
    EXPECT_EQ(lines[0].pen, CPen(PS_SOLID, 1, m_grid.m_headerLineColor));
    const std::vector<TDrawCall> images = m_dc.CallsOf(EDrawOp::DrawImage);
    // The group's icon is drawn first, at the header's left edge; the collapse glyph makes the
    // second image.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].bitmapId, 300u);
    EXPECT_EQ(images[0].image, 3);
    EXPECT_EQ(images[0].points, std::vector<CPoint>{CPoint(5, 10)});
    // The title's left edge is 27. The 16-pixel icon also stretches the header by one pixel, from
    // 25 to 26.
    EXPECT_EQ(m_dc.DrawnTexts()[0].rect, CRect(5 + 2 + 16 + 4, 10, 395, 26));
}

TEST_F(PropertyItemGroupTest, GlyphCollapsesAndOpensTheGroup)
{
    Draw();
    // This point is in the header but left of the glyph, which starts at 380, so the group stays
    // open.
    EXPECT_FALSE(m_group.OnLButtonDown(0, 200, 15));
    EXPECT_FALSE(m_group.m_collapsed);
    // The click on the glyph also returns FALSE although it toggles the group, so callers can't
    // tell from the result whether anything changed.
    EXPECT_FALSE(m_group.OnLButtonDown(0, 385, 15));
    EXPECT_TRUE(m_group.m_collapsed);
    EXPECT_FALSE(m_group.IsExpanded());
    // One toggle asks the grid for one scroll update and one full repaint, because the total
    // height has changed.
    EXPECT_EQ(m_grid.m_scrollUpdateCount, 1);
    EXPECT_EQ(m_grid.m_invalidateAllCount, 1);

    EXPECT_EQ(m_group.Measure(&m_dc, 390, 240), 15);
    // Drops the calls of the first drawing, so that index 0 below belongs to the collapsed one.
    m_dc.Clear();
    Draw();
    // Drawing a collapsed group resets its rows' rectangles, so no row keeps a position from when
    // it was visible.
    EXPECT_TRUE(m_a.m_rowRect.IsRectNull());
    EXPECT_TRUE(m_b.m_rowRect.IsRectNull());
    EXPECT_EQ(m_dc.CallsOf(EDrawOp::DrawImage)[0].image, 1);
    EXPECT_EQ(m_dc.DrawnTexts().size(), 1u);

    m_group.OnLButtonDown(0, 385, 15);
    EXPECT_TRUE(m_group.IsExpanded());
}

TEST_F(PropertyItemGroupTest, WithoutCollapsingThereIsNoGlyph)
{
    // A grid that does not allow collapsing overrides the group's own flag: the height stays at 15
    // + 40 = 55 and the rows are drawn.
    m_grid.m_collapsible = FALSE;
    m_group.m_collapsed = 1;
    EXPECT_EQ(m_group.Measure(&m_dc, 390, 240), 55);
    Draw();
    EXPECT_TRUE(m_dc.CallsOf(EDrawOp::DrawImage).empty());
    EXPECT_FALSE(m_group.OnLButtonDown(0, 385, 15));
    // The flag is ignored but not cleared.
    EXPECT_TRUE(m_group.m_collapsed);
    EXPECT_EQ(m_b.m_rowRect, CRect(13, 45, 395, 61));
}

TEST_F(PropertyItemGroupTest, ChildrenByIdAndPosition)
{
    CEditPropertyItem2 first("First");
    // The same id as the second row, to show that a search by id returns the first match in child
    // order.
    first.m_id = 2;
    m_group.InsertItem(0, &first);
    EXPECT_EQ(m_group.GetChildCount(), 3);
    EXPECT_EQ(m_group.GetChild(0), &first);
    // Valid positions are 0 to 2. One past the end and negative positions give null.
    EXPECT_EQ(m_group.GetChild(3), nullptr);
    EXPECT_EQ(m_group.GetChild(-1), nullptr);
    EXPECT_EQ(m_group.FindItemById(2), &first);
    EXPECT_EQ(m_group.FindItemById(1), &m_a);
    EXPECT_EQ(m_group.FindItemById(9), nullptr);
    EXPECT_EQ(m_group.GetLabel(), "Key");
}
