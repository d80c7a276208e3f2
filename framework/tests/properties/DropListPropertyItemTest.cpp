/*
 * Tests the drop list item of the property grid and the providers that supply its entries. The
 * item turns a selection into text and into a stored value, through a provider if it has one.
 * Drawing fixes where the cell and its list lie, so a test draws first and clicks afterwards. A
 * click on the cell opens a list control, and closing it takes over the highlighted entry and
 * notifies observers; SetCurSel changes the selection without notifying.
 */
#include "PropertyTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/properties/DropListInfoProvider.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "platform/ui/WindowStyles.h"

namespace {

const char* const kPositions[] = {"Heel End", "Toe End", "Under Stem", "Encase Bars", "Specified"};

// Stores 10 x (position + 1); the last two entries store the same value.
class CSparseProvider : public CDropListInfoProvider {
public:
    // Leaves out "Specified", the fifth text. The four entries store 10, 20, 30 and 30.
    int GetCount() const override { return 4; }
    CString& GetString(CString& out, int index) const override { return out = index >= 0 && index < 4 ? kPositions[index] : ""; }
    int GetItemData(int index) const override { return index == 3 ? 30 : 10 * (index + 1); }
};

class CEmptyProvider : public CDropListInfoProvider {
public:
    int GetCount() const override { return 0; }
    CString& GetString(CString& out, int) const override { return out = ""; }
    // Never consulted by a search that respects the count of 0; FindItemData therefore answers 0
    // for this provider.
    int GetItemData(int index) const override { return index; }
};

} // namespace

TEST(DropListInfoProvider, AnswersForIndexesAndValuesItDoesNotCarry)
{
    const CSparseProvider provider;
    CString text;
    EXPECT_EQ(provider.GetStringAt(text, 1), "Toe End");
    // GetStringAt checks the index against the count and gives this text, while GetString on its
    // own gives an empty string outside the entries.
    EXPECT_EQ(provider.GetStringAt(text, -1), "<Invalid Index>");
    EXPECT_EQ(provider.GetStringAt(text, 4), "<Invalid Index>");
    EXPECT_EQ(provider.FindItemData(20), 1);
    EXPECT_EQ(provider.FindItemData(30), 2);   // the first of two entries with that value
    // A value that no entry carries yields 0, the same answer as for the first entry, so the
    // caller cannot tell the two apart.
    EXPECT_EQ(provider.FindItemData(99), 0);
    EXPECT_EQ(CEmptyProvider().FindItemData(0), 0);

    const CTextListDropListProvider list(kPositions);
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetString(text, 4), "Specified");
    EXPECT_EQ(list.GetString(text, 5), "");
    // A plain text list stores the position itself.
    EXPECT_EQ(list.GetItemData(3), 3);
}

TEST(DropListPropertyItem, ShowsEmptyWhenTheSelectionIsNoEntry)
{
    CDropListPropertyItem2 item("Key Position");
    EXPECT_EQ(item.GetValueText(), "<empty>");
    EXPECT_EQ(item.GetValueString(), "0");
    item.AddString("Heel End");
    item.AddString("Toe End");
    EXPECT_EQ(item.GetValueText(), "Heel End");
    item.SetValueString("1");
    EXPECT_EQ(item.GetValueText(), "Toe End");
    EXPECT_EQ(item.GetIntValue(), 1);
    // One past the two entries. The selection is accepted as it is, and it is the display that
    // shows "<empty>".
    item.SetCurSel(2);
    EXPECT_EQ(item.GetValueText(), "<empty>");
    // Text that is no number selects entry 0.
    item.SetValueString("x");
    EXPECT_EQ(item.GetCurSel(), 0);
}

TEST(DropListPropertyItem, ProviderMapsStoredValuesToEntries)
{
    const CSparseProvider provider;
    CDropListPropertyItem2 item("Key Position");
    item.m_provider = &provider;
    int stored = 20;
    // Not a possible position, so a selection read from here by mistake would show at once.
    int position = -5;
    item.m_boundItemData = &stored;
    item.m_boundSelection = &position;
    EXPECT_EQ(item.GetCurSel(), 1);   // the item datum wins over the bound position
    EXPECT_EQ(item.GetValueText(), "Toe End");
    EXPECT_EQ(item.GetIntValue(), 20);

    // A stored value that no entry carries shows the first entry and stays as it is.
    stored = 55;
    EXPECT_EQ(item.GetCurSel(), 0);
    EXPECT_EQ(item.GetValueText(), "Heel End");
    EXPECT_EQ(stored, 55);

    // Writes both bound fields: entry 3 stores 30, and the position becomes 3. Reading goes by the
    // stored value again, so the selection comes back as 2.
    item.SetCurSel(3);
    EXPECT_EQ(stored, 30);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(item.GetCurSel(), 2);   // 30 is first carried by entry 2

    // Outside the entries the provider is not asked and the stored value stays.
    item.SetCurSel(9);
    EXPECT_EQ(stored, 30);
    EXPECT_EQ(position, 9);

    // Without a provider the selection itself is the stored value. It is written even though this
    // item has no entries.
    CDropListPropertyItem2 plain("Count");
    plain.m_boundItemData = &stored;
    plain.SetCurSel(4);
    EXPECT_EQ(stored, 4);
}

TEST(DropListPropertyItem, ListDropsWhereThereIsRoom)
{
    struct TCase {
        const char* what;
        int entries;
        CRect client;
        CPoint scroll;
        int cellTop;       // the cell is 16 high
        int listTop;
        int listBottom;
    };
    // Rows are 16 high; the list wants 16 x entries + 5, at most 144 (1.5 inch), at least 48.
    const TCase cases[] = {
        {"whole list below", 4, CRect(0, 0, 400, 300), CPoint(), 20, 36, 105},
        {"no entries: three rows", 0, CRect(0, 0, 400, 300), CPoint(), 20, 36, 84},
        {"capped at an inch and a half", 20, CRect(0, 0, 400, 300), CPoint(), 20, 36, 180},
        {"more room below than above: to the bottom", 20, CRect(0, 0, 400, 180), CPoint(), 40, 56, 180},
        {"not even three rows below, more than above", 4, CRect(0, 0, 400, 60), CPoint(), 10, 26, 74},
        {"whole list above", 20, CRect(0, 0, 400, 300), CPoint(), 250, 106, 250},
        {"above, from the top", 20, CRect(0, 0, 400, 200), CPoint(), 100, 0, 100},
        {"above, three rows", 4, CRect(0, 0, 400, 60), CPoint(), 30, -18, 30},
        {"scrolled: the visible area counts", 4, CRect(0, 0, 400, 300), CPoint(0, 100), 370, 301, 370},
    };
    // The list goes below the cell if it fits whole or has more room there than above, otherwise
    // above. Four entries want 4 x 16 + 5 = 69, so below a cell ending at 36 the list reaches 105.
    // Twenty entries want 325 and are capped at 144: 36 to 180.
    for (const TCase& c : cases) {
        CHeadlessPropertyGrid grid;
        CRecordingDC dc;
        grid.m_client = c.client;
        // Scrolled by 100, a client 300 high shows 100 to 400. The cell at 370 ends at 386, which
        // leaves 14 below it, so the list of 69 goes above, from 301 to 370.
        grid.m_scroll = c.scroll;
        CDropListPropertyItem2 item("Choice");
        grid.AddItem(&item);
        for (int i = 0; i < c.entries; ++i)
            item.AddString("Entry");
        item.Draw(&dc, CRect(0, c.cellTop, 300, c.cellTop + 16), 120);
        // Three rows, 48, are kept even where they do not fit: with the cell at 30 in a client of
        // 60 the list starts at 30 - 48 = -18, outside the client.
        EXPECT_EQ(item.GetListRect(), CRect(120, c.listTop, 300, c.listBottom)) << c.what;
    }
}

class DropListPropertyItemTest : public HeadlessGridTest {
protected:
    DropListPropertyItemTest()
    {
        Show(m_item);
        for (const char* position : kPositions)
            m_item.AddString(position);
        m_item.SetCurSel(1);
    }
    void DrawAt(int top) { m_item.Draw(&m_dc, CRect(0, top, 300, top + 16), 120); }
    // Hits the value column, which starts at 120, 5 below the top of the cell. The item has to be
    // drawn first, since the cell's place comes from there.
    BOOL ClickCell() { return m_item.OnLButtonDown(0, 150, m_item.GetValueRect().top + 5); }
    // Finds the list through the focus, so it serves while the list is open. A test that needs the
    // control after closing has to keep the pointer.
    CHeadlessListBox* List() { return Host().GetFocusedList(); }

    CDropListPropertyItem2 m_item{"Key Position"};
};

TEST_F(DropListPropertyItemTest, AClickOpensTheListOverItsPlace)
{
    // GetListRect stays in the scrolled coordinates of the grid's contents, while the control is
    // placed in the client area, so its top is 36 - 10 = 26.
    m_grid.m_scroll = CPoint(0, 10);
    DrawAt(20);
    EXPECT_EQ(m_item.GetListRect(), CRect(120, 36, 300, 121));   // 5 x 16 + 5
    ASSERT_TRUE(ClickCell());
    CHeadlessListBox* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetId(), 777u);
    EXPECT_EQ(list->GetStyle(), WS_CHILD | LBS_NOTIFY | WS_VSCROLL | WS_BORDER);
    // Moved by the scroll position and shortened to 5 x 16 + 3.
    EXPECT_EQ(list->GetRect(), CRect(120, 26, 300, 109));
    EXPECT_EQ(list->GetEntries().GetSize(), 5);
    EXPECT_EQ(list->GetEntries()[4], "Specified");
    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_EQ(list->GetFont(), m_grid.m_font);
    // WS_VISIBLE is not among the styles above, so the list has to be shown by a step of its own.
    EXPECT_TRUE(list->IsWindowVisible());
    EXPECT_TRUE(m_item.IsListOpen());
}

TEST_F(DropListPropertyItemTest, AListAboveTheCellIsShortenedTowardTheCell)
{
    DrawAt(250);
    EXPECT_EQ(m_item.GetListRect(), CRect(120, 165, 300, 250));
    ASSERT_TRUE(ClickCell());
    // The two pixels come off the top, 165 to 167, and the bottom stays at 250, so no gap opens
    // between list and cell.
    EXPECT_EQ(List()->GetRect(), CRect(120, 167, 300, 250));
}

TEST_F(DropListPropertyItemTest, AnEmptyListOpensThreeRowsHigh)
{
    CDropListPropertyItem2 empty("Nothing");
    Show(empty);
    empty.Draw(&m_dc, CRect(0, 20, 300, 36), 120);
    EXPECT_EQ(empty.GetValueText(), "<empty>");
    ASSERT_TRUE(empty.OnLButtonDown(0, 150, 25));
    // The minimum of 48 is kept in full; the two pixels taken off a list sized by its entries are
    // not taken here.
    EXPECT_EQ(List()->GetRect(), CRect(120, 36, 300, 84));
    EXPECT_EQ(List()->GetCurSel(), -1);
    empty.EndEdit(TRUE, 0);
    EXPECT_EQ(empty.GetCurSel(), 0);   // nothing was chosen: the selection stays
}

TEST_F(DropListPropertyItemTest, ClosingAppliesTheHighlightedEntryAndAlwaysNotifies)
{
    DrawAt(20);
    ASSERT_TRUE(ClickCell());
    // Clicking the cell again closes the list, even with the entry unchanged.
    EXPECT_FALSE(ClickCell());
    EXPECT_FALSE(m_item.IsListOpen());
    EXPECT_EQ(m_item.GetCurSel(), 1);
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 1u);
    EXPECT_EQ(m_grid.m_invalidated.back(), m_item.GetValueRect());

    ASSERT_TRUE(ClickCell());
    List()->SetCurSel(3);
    m_item.EndEdit(FALSE, 0);   // even a cancel takes the highlighted entry
    EXPECT_EQ(m_item.GetValueText(), "Encase Bars");
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 2u);

    m_item.EndEdit(TRUE, 0);    // nothing is open
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 2u);
    // Two openings but one control: the item keeps its list control and uses it again.
    EXPECT_EQ(Host().GetCreatedCount(), 1);
}

TEST_F(DropListPropertyItemTest, TheClickThatClosedTheListDoesNotReopenIt)
{
    DrawAt(20);
    ASSERT_TRUE(ClickCell());
    // Fetched while the list is open, because the focus no longer leads to it after EndEdit.
    auto* list = dynamic_cast<CHeadlessListBox*>(Host().GetFocus());
    m_item.EndEdit(TRUE, 0);
    // Closing a list by clicking elsewhere can pass that same click on to the cell. While the list
    // is marked as doing so, the cell must not open it again; with the mark removed, the next
    // click does.
    list->SetForwardingClick(TRUE);
    EXPECT_FALSE(ClickCell());
    EXPECT_FALSE(m_item.IsListOpen());
    list->SetForwardingClick(FALSE);
    EXPECT_TRUE(ClickCell());
}

TEST_F(DropListPropertyItemTest, ReadOnlyOrOutsideTheCellOpensNothing)
{
    DrawAt(20);
    // x = 50 lies in the label column, left of the value cell that starts at 120.
    EXPECT_FALSE(m_item.OnLButtonDown(0, 50, 25));
    m_item.m_readOnly = 1;
    EXPECT_FALSE(ClickCell());
    EXPECT_EQ(Host().GetCreatedCount(), 0);
}

TEST_F(DropListPropertyItemTest, AnAddedEntryReachesAnOpenList)
{
    DrawAt(20);
    ASSERT_TRUE(ClickCell());
    List()->SetCurSel(2);
    m_item.AddString("Sixth");
    EXPECT_EQ(List()->GetEntries().GetSize(), 6);
    // The highlight must survive the addition, because closing the list would apply whatever is
    // highlighted.
    EXPECT_EQ(List()->GetCurSel(), 2);
}

TEST_F(DropListPropertyItemTest, RepaintingFormSetsAndRepaints)
{
    DrawAt(20);
    m_item.SetCurSel(2, FALSE);
    EXPECT_TRUE(m_grid.m_invalidated.empty());
    m_item.SetCurSel(3, TRUE);
    // Just the value cell is repainted, not the label. Neither form notifies, in contrast to
    // closing the list.
    EXPECT_EQ(m_grid.m_invalidated, std::vector<CRect>{CRect(120, 20, 300, 36)});
    EXPECT_TRUE(m_log.Notifications().empty());
}
