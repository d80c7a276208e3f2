/*
 * Drives a small grid through simulated mouse and keyboard input and checks column layout, hit
 * testing, in-place editing, the highlighted row and the drawn text. Show creates the grid under a
 * top-level parent and runs the first paint; the cell rectangles and the recorded draw calls that
 * the tests read come from painting. Settings that shape the first layout are therefore made
 * before Show, and later changes need a Repaint before their effect can be read. Edits are
 * followed through the grid's stored list, which each test clears when only the next step should
 * count.
 */
#include "framework/ui/tests/TestGrid.h"

#include "testsupport/LogWnd.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using TStored = CTestGrid::TStored;

int CellId(int row, int column)
{
    return CSimpleGridBase::MakeCellId(row, column);
}

// A grid at the top-left of an 800 x 300 top-level window at the screen's origin, so that
// screen points are the grid's client points. On the null backend the menu font's cell is 12
// pixels high, so rows are 15.
class SimpleGridTest : public testing::Test {
protected:
    SimpleGridTest() { parent.CreateTopLevel(CRect(0, 0, 800, 300)); }

    // The grid deletes itself with its window.
    CTestGrid& Show(CTestGrid* made, int width = 400, int height = 200)
    {
        // The helpers below work on the grid shown last. A test that shows a second one destroys
        // the first before that.
        grid = made;
        grid->Create(nullptr, "grid", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &parent, 1);
        // Create alone does not send the initial update; in a framed view the frame does that, so
        // here it is sent by hand. Running until idle then performs the first paint, which gives
        // the cells their rectangles.
        grid->SendMessage(WM_INITIALUPDATE);
        user.RunUntilIdle();
        return *grid;
    }
    CTestGrid& Show() { return Show(new CTestGrid); }
    void Repaint()
    {
        // Dropping the earlier calls first leaves only those of the new paint to be counted.
        Peer().PaintDC().Clear();
        grid->Invalidate();
        user.RunUntilIdle();
    }
    // Works for painted cells only: at() fails the test for an unknown id instead of giving back
    // an empty rectangle.
    CRect CellRect(int row, int column) const { return grid->GetCellRects().at(CellId(row, column)); }
    void ClickCell(int row, int column) { Click(CellRect(row, column).CenterPoint()); }
    void Click(CPoint point)
    {
        user.Click(point);
        user.RunUntilIdle();
    }
    void Key(UINT key, bool shift = false)
    {
        user.KeyPress(key, shift);
        user.RunUntilIdle();
    }
    // Asks for both the grid's own state and a visible edit window, so that neither can be wrong
    // unnoticed.
    bool Editing() const { return grid->IsEditing() && grid->GetEditCtrl().IsWindowVisible(); }
    CString EditText() const
    {
        CString text;
        grid->GetEditCtrl().GetWindowText(text);
        return text;
    }
    CNullWindowPeer& Peer() const { return *backend.Peer(grid->m_hWnd); }
    std::vector<TDrawCall> TextsDrawn(const CString& text) const
    {
        std::vector<TDrawCall> drawn = Peer().PaintDC().DrawnTexts();
        // Keeps only calls whose whole text matches. Their drawing order is preserved, so a test
        // can tell the first match from the second by index.
        drawn.erase(std::remove_if(drawn.begin(), drawn.end(), [&](const TDrawCall& call) { return call.text != text; }),
                    drawn.end());
        return drawn;
    }

    // Members are built in this order and destroyed in reverse. The backend must exist before
    // parent creates its window in the constructor and must outlive it; user and parent also hold
    // on to members declared before them.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CTestGrid* grid = nullptr;
};

TEST(SimpleGridCellId, TheRowIsTheHighWordAndTheColumnTheLowWord)
{
    // 3 * 65536 + 5 = 196613.
    EXPECT_EQ(CSimpleGridBase::MakeCellId(3, 5), 196613);
    int row = 0;
    int column = 0;
    // As an int this id is negative; the row must still come out as 65535 and not as -1.
    CSimpleGridBase::SplitCellId(static_cast<int>(0xFFFF0002u), row, column);
    EXPECT_EQ(row, 65535);
    EXPECT_EQ(column, 2);
    CSimpleGridBase::SplitCellId(CSimpleGridBase::MakeCellId(65534, 65534), row, column);
    EXPECT_EQ(row, 65534);
    EXPECT_EQ(column, 65534);
}

TEST_F(SimpleGridTest, ColumnsShareTheWidthLeftByFixedColumnsOrShareItEquallyWhenThoseDoNotFit)
{
    struct TCase {
        const char* name;
        int width;
        int rowHeaders;
        int columns;
        double firstColumnInches;
        std::vector<std::pair<int, int>> edges;  // each column's left and right, worked by hand at 96 dpi
    };
    // Edges are cut down to whole pixels, not rounded. In the first case a third is 109.33, so the
    // edges 181.33 and 290.67 become 181 and 290. In the second, 2.9 * 96 = 278.4 gives 278, and
    // 278.4 + 140.53 = 418.93 gives 418.
    const TCase cases[] = {
        // 328 pixels after the 72 of the row headers, in thirds.
        {"three free columns", 400, 1, 3, 0.0, {{72, 181}, {181, 290}, {290, 400}}},
        // 700 / 96 = 7.2917 in; 2.9 in fixed, the others (7.2917 - 2.9) / 3 = 1.4639 in each.
        {"first fixed", 700, 0, 4, 2.9, {{0, 278}, {278, 418}, {418, 559}, {559, 700}}},
        // 3.0 in does not fit in 200 / 96 = 2.08 in: a third each.
        {"fixed too wide", 200, 0, 3, 3.0, {{0, 66}, {66, 133}, {133, 200}}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        auto* made = new CTestGrid(3, test.columns);
        made->m_rowHeaders = test.rowHeaders;
        made->m_firstColumnInches = test.firstColumnInches;
        Show(made, test.width);
        ASSERT_EQ(grid->GetCellRects().size(), static_cast<std::size_t>(3 * test.columns));
        for (int c = 0; c < test.columns; ++c) {
            // A cell also covers the border it shares with the cell on its left.
            const auto [left, right] = test.edges[static_cast<std::size_t>(c)];
            // With row headers the first column starts at 72, so its cell reaches back to 71. A
            // column at 0 has no neighbour to share a border with.
            EXPECT_EQ(CellRect(0, c).left, left == 0 ? 0 : left - 1) << c;
            EXPECT_EQ(CellRect(0, c).right, right) << c;
        }
        // The grid deletes itself here, so the pointer must not be used until the next Show
        // replaces it.
        grid->DestroyWindow();
    }
}

TEST_F(SimpleGridTest, WithoutRoomForColumnsOnlyTheRowHeadersArePaintedAndNoCellIsFound)
{
    // The width equals that of the row headers, which leaves 0 pixels for the columns.
    Show(new CTestGrid, 72);
    EXPECT_EQ(grid->GetRowHeaderWidth(), 72);
    EXPECT_TRUE(grid->GetCellRects().empty());
    EXPECT_EQ(TextsDrawn("R2").size(), 1u);
    EXPECT_TRUE(TextsDrawn("C0").empty());
    EXPECT_EQ(grid->HitTestCell(10, 30), CSimpleGridBase::kNoCell);
    Click(CPoint(10, 30));
    EXPECT_FALSE(Editing());
}

TEST_F(SimpleGridTest, BadCountsAndUnpaintedCellsAreHarmless)
{
    CTestGrid& shown = Show();
    // Row 5 does not exist in this grid of three rows, so the cell was never painted and has no
    // rectangle to put an editor on.
    shown.BeginEdit(CellId(5, 0));
    EXPECT_FALSE(Editing());
    EXPECT_EQ(grid->GetCurrentCell(), CSimpleGridBase::kNoCell);

    // A negative count acts like no rows at all: after the repaint, a point that lay in the first
    // data row finds no cell.
    shown.m_rows = -2;
    Repaint();
    EXPECT_TRUE(grid->GetCellRects().empty());
    EXPECT_EQ(grid->HitTestCell(150, 20), CSimpleGridBase::kNoCell);
}

TEST_F(SimpleGridTest, AClickOpensTheCellWithItsTextSelectedAndHighlightsItsRow)
{
    Show();
    // Drops the invalidations left from showing the grid, so that those checked below stem from
    // the click.
    Peer().ClearLog();
    ClickCell(1, 1);
    ASSERT_TRUE(Editing());
    CWnd* edit = &grid->GetEditCtrl();
    EXPECT_EQ(CWnd::GetFocus(), edit);
    // The editor holds the mouse capture, so a click anywhere else reaches it first and the edit
    // can be settled before anything moves on.
    EXPECT_EQ(CWnd::GetCapture(), edit);
    EXPECT_EQ(EditText(), "21");
    int start = 0;
    int end = 0;
    grid->GetEditCtrl().GetSel(start, end);
    // The selection covers both characters of "21", so the first key typed replaces the old text.
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 2));
    CRect placed;
    edit->GetWindowRect(&placed);
    EXPECT_EQ(placed, CellRect(1, 1));
    EXPECT_EQ(grid->GetCurrentCell(), CellId(1, 1));
    EXPECT_EQ(grid->GetHighlightedRow(), 1);
    // Only the highlighted row is repainted, the whole row.
    const CRect row(CellRect(1, 0).left, CellRect(1, 0).top, CellRect(1, 2).right, CellRect(1, 0).bottom);
    ASSERT_FALSE(Peer().Invalidations().empty());
    EXPECT_EQ(Peer().Invalidations().back().rect, row);
}

TEST_F(SimpleGridTest, KeysMoveTheEditorAcrossTheTableAndStopAtItsEdges)
{
    CTestGrid& shown = Show();
    struct TCase {
        const char* name;
        std::pair<int, int> from;
        UINT key;
        bool shift;
        int editing;  // the cell being edited afterwards; kNoCell when editing ended
        std::vector<TStored> stored;
    };
    constexpr int kNone = CSimpleGridBase::kNoCell;
    // The test grid's texts show their place: the first digit is the row plus one, the second the
    // column, so cell (1, 1) holds "21". Leaving a cell stores its text even when it was not
    // changed. Tab wraps to the next row and ends the edit after the last cell, while an arrow at
    // the table's edge neither moves nor stores.
    const TCase cases[] = {
        {"Tab", {1, 1}, VK_TAB, false, CellId(1, 2), {{1, 1, "21"}}},
        {"Tab at a row's end", {1, 2}, VK_TAB, false, CellId(2, 0), {{1, 2, "22"}}},
        {"Shift+Tab at a row's start", {1, 0}, VK_TAB, true, CellId(0, 2), {{1, 0, "20"}}},
        {"Tab in the last cell", {2, 2}, VK_TAB, false, kNone, {{2, 2, "32"}}},
        {"Shift+Tab in the first cell", {0, 0}, VK_TAB, true, kNone, {{0, 0, "10"}}},
        {"Enter", {1, 1}, VK_RETURN, false, kNone, {{1, 1, "21"}}},
        {"Esc", {1, 1}, VK_ESCAPE, false, kNone, {}},
        {"Down", {0, 1}, VK_DOWN, false, CellId(1, 1), {{0, 1, "11"}}},
        {"Right", {1, 0}, VK_RIGHT, false, CellId(1, 1), {{1, 0, "20"}}},
        {"Up on the first row", {0, 1}, VK_UP, false, CellId(0, 1), {}},
        {"Down on the last row", {2, 1}, VK_DOWN, false, CellId(2, 1), {}},
        {"Left in the first column", {1, 0}, VK_LEFT, false, CellId(1, 0), {}},
        {"Right in the last column", {1, 2}, VK_RIGHT, false, CellId(1, 2), {}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The previous case may have left its editor open; cancelling it lets each case start from
        // a closed one.
        grid->CancelEdit();
        ClickCell(test.from.first, test.from.second);
        // Cleared after the click, so that only what the key causes is compared.
        shown.stored.clear();
        Key(test.key, test.shift);
        EXPECT_EQ(shown.stored, test.stored);
        // The current cell is looked at only while the editor is open; otherwise the result counts
        // as kNone.
        EXPECT_EQ(Editing() ? grid->GetCurrentCell() : kNone, test.editing);
        if (test.editing != kNone) {
            EXPECT_EQ(CWnd::GetFocus(), &grid->GetEditCtrl());
        }
    }
}

TEST_F(SimpleGridTest, EscAfterTypingKeepsTheOldValue)
{
    CTestGrid& shown = Show();
    ClickCell(1, 1);
    user.Type("99");
    // Not "2199": the text was selected when the cell opened, so typing replaced it.
    EXPECT_EQ(EditText(), "99");
    Key(VK_ESCAPE);
    EXPECT_FALSE(Editing());
    EXPECT_TRUE(shown.stored.empty());
    EXPECT_EQ(shown.Text(1, 1), "21");
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SimpleGridTest, ARefusedTextKeepsTheEditorAndNothingMovesOnUntilEsc)
{
    CTestGrid& shown = Show();
    ClickCell(0, 0);
    user.Type("abc");
    Key(VK_TAB);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Please type a number.");
    EXPECT_EQ(ui.Messages()[0].type, static_cast<UINT>(MB_OK));

    // Tab, an arrow and a click on another cell each ask again and change nothing.
    Key(VK_TAB);
    Key(VK_DOWN);
    Click(CellRect(2, 1).CenterPoint());
    // One message from the first Tab and one from each of the three further attempts. The click
    // counts too, because the capture hands it to the editor.
    EXPECT_EQ(ui.Messages().size(), 4u);
    EXPECT_TRUE(Editing());
    EXPECT_EQ(EditText(), "abc");
    EXPECT_EQ(grid->GetCurrentCell(), CellId(0, 0));
    EXPECT_EQ(grid->GetHighlightedRow(), 0);
    EXPECT_EQ(CWnd::GetCapture(), &grid->GetEditCtrl());
    // The number of recorded attempts is left open; what matters is that none of them concerns
    // another cell.
    for (const TStored& stored : shown.stored)
        EXPECT_EQ(stored, (TStored{0, 0, "abc"}));

    Key(VK_ESCAPE);
    EXPECT_FALSE(Editing());
    // Esc leaves without offering the text again, so "abc" is dropped and the old value stands.
    EXPECT_EQ(shown.Text(0, 0), "10");
}

TEST_F(SimpleGridTest, AClickElsewhereCommitsThroughTheCaptureAndOpensTheCellClicked)
{
    CTestGrid& shown = Show();
    ClickCell(0, 0);
    user.Type("7");
    // A single click does both: the editor commits "7" to (0, 0), and the cell under the mouse
    // opens.
    ClickCell(2, 1);
    EXPECT_EQ(shown.stored, (std::vector<TStored>{{0, 0, "7"}}));
    EXPECT_EQ(shown.Text(0, 0), "7");
    ASSERT_TRUE(Editing());
    EXPECT_EQ(grid->GetCurrentCell(), CellId(2, 1));
    EXPECT_EQ(grid->GetHighlightedRow(), 2);

    // A header or the background: the edit is committed and no cell is current.
    struct TCase {
        const char* name;
        CPoint point;
    };
    // The header row is 15 high, so y = 5 lies in it; x = 20 is within the 72 pixels of the row
    // headers; y = 150 is far below the third data row, which ends before 60.
    const TCase cases[] = {{"column header", {150, 5}}, {"row header", {20, 40}}, {"background", {300, 150}}};
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        ClickCell(1, 2);
        user.Type("5");
        // Opening (1, 2) may itself commit an edit that was still open, such as the one in (2, 1)
        // before the first case. Clearing here leaves only the commit caused by the click on the
        // test point.
        shown.stored.clear();
        Click(test.point);
        EXPECT_EQ(shown.stored, (std::vector<TStored>{{1, 2, "5"}}));
        EXPECT_FALSE(Editing());
        EXPECT_EQ(grid->GetCurrentCell(), CSimpleGridBase::kNoCell);
        // The highlight outlives the edit and stays on the row edited last, even though no cell is
        // current.
        EXPECT_EQ(grid->GetHighlightedRow(), 1);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

TEST_F(SimpleGridTest, AReadOnlyGridOpensNoEditor)
{
    auto* made = new CTestGrid;
    made->m_readOnly = TRUE;
    Show(made);
    ClickCell(1, 1);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(grid->GetCurrentCell(), CSimpleGridBase::kNoCell);
    // -1 means that no row is highlighted; a click on a read-only grid does not even mark the row.
    EXPECT_EQ(grid->GetHighlightedRow(), -1);
}

TEST_F(SimpleGridTest, TheHighlightStaysAfterEditingUntilItsRowIsGone)
{
    CTestGrid& shown = Show();
    ClickCell(2, 1);
    Key(VK_RETURN);
    Repaint();
    EXPECT_EQ(grid->GetHighlightedRow(), 2);
    // Counts the rectangles filled in the highlight colour during the last recorded paint, so call
    // it after Repaint.
    const auto highlighted = [this] {
        const std::vector<TDrawCall> rectangles = Peer().PaintDC().CallsOf(EDrawOp::Rectangle);
        return std::count_if(rectangles.begin(), rectangles.end(),
                             [](const TDrawCall& call) { return call.brush.GetColor() == RGB(240, 240, 255); });
    };
    // One rectangle for each of the row's three cells.
    EXPECT_EQ(highlighted(), 3);
    // Rows 0 and 1 remain, so the highlighted row 2 is gone; the next paint resets the highlight.
    shown.m_rows = 2;
    Repaint();
    EXPECT_EQ(grid->GetHighlightedRow(), -1);
    EXPECT_EQ(highlighted(), 0);
}

TEST_F(SimpleGridTest, HeaderRowsRepeatTheColumnTitlesAndRowHeadersAreOptional)
{
    auto* twoHeaders = new CTestGrid;
    twoHeaders->m_headerRows = 2;
    Show(twoHeaders);
    const int height = grid->GetHeaderRowHeight();
    EXPECT_EQ(height, 15);
    // Neighbouring rows share a one-pixel border: the second header row starts at 14 and the first
    // data row at 2 * 15 - 1 = 29.
    EXPECT_EQ(CellRect(0, 0).top, 2 * height - 1);
    const std::vector<TDrawCall> titles = TextsDrawn("C1");
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].rect.top, 0);
    EXPECT_EQ(titles[1].rect.top, height - 1);
    EXPECT_EQ(titles[0].font.GetLogFontRecord().lfWeight, FW_BOLD);
    // The last row scrolls into view: two header rows and three data rows.
    EXPECT_EQ(grid->GetTotalSize().cy, 5 * height);
    grid->DestroyWindow();

    auto* noHeaders = new CTestGrid;
    noHeaders->m_rowHeaders = 0;
    Show(noHeaders);
    EXPECT_EQ(CellRect(0, 0).left, 0);
    EXPECT_TRUE(TextsDrawn("R0").empty());
    for (const TDrawCall& call : Peer().PaintDC().CallsOf(EDrawOp::Rectangle))
        EXPECT_FALSE(call.rect.left == 0 && call.rect.right == 72) << call;
}

TEST_F(SimpleGridTest, TheGridsColourWinsOverDimmedText)
{
    CTestGrid& shown = Show();
    // A text of "0" is drawn dimmed. Two cells get one, and only the first lies in the row that
    // the grid colours itself, so the two rules meet in row 0 alone.
    shown.Text(0, 1) = "0";
    shown.Text(1, 1) = "0";
    shown.m_blueRow = 0;
    Repaint();
    const std::vector<TDrawCall> zeros = TextsDrawn("0");
    ASSERT_EQ(zeros.size(), 2u);
    EXPECT_EQ(zeros[0].textColor, RGB(0, 0, 255));
    EXPECT_EQ(zeros[1].textColor, RGB(180, 180, 180));
    // Inside the cell, less the inset of 2 on either side.
    const CRect cell = CellRect(1, 1);
    EXPECT_EQ(zeros[1].rect, CRect(cell.left + 2, cell.top, cell.right - 2, cell.bottom));
    EXPECT_EQ(zeros[1].format, 0u);
    ASSERT_EQ(TextsDrawn("22").size(), 1u);
    // Cell (1, 2) is neither zero nor in the blue row and keeps plain black.
    EXPECT_EQ(TextsDrawn("22")[0].textColor, RGB(0, 0, 0));
}

} // namespace
