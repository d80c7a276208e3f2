/*
 * Checks the layout of a splitter with two rows and two columns, and how dragging a bar changes
 * it. The fixture creates the panes as the splitter's children, sets the ideal sizes of the first
 * row and column, and then gives the splitter its size, from which the last row and column take
 * what is left. The tests compare sizes and window places before, during and after a drag made by
 * the simulated user.
 */
#include "platform/wnd/SplitterWnd.h"

#include "testsupport/LogWnd.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Cursor.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"

#include <gtest/gtest.h>

namespace {

// A 2 x 2 splitter of 407 x 307 at the screen's origin with the platform's metrics: bars and
// gaps of 7, handles reaching 1 into the cells, panes 2 inside their cells.
class SplitterWndTest : public testing::Test {
protected:
    SplitterWndTest()
    {
        parent.CreateTopLevel(CRect(0, 0, 600, 400));
        splitter.CreateStatic(&parent, 2, 2);
        // The splitter finds a pane by its child id, so each gets the id of its cell. The empty
        // rectangles do not matter, because the splitter places the panes.
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column)
                panes[row][column].Create(nullptr, "pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &splitter,
                                          splitter.IdFromRowCol(row, column));
        }
        splitter.SetRowInfo(0, 100, 30);
        splitter.SetColumnInfo(0, 150, 0);
        splitter.MoveWindow(0, 0, 407, 307);
    }
    CRect Place(const CWnd& window) const
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }
    int RowSize(int row) const
    {
        int current = 0;
        int minimum = 0;
        splitter.GetRowInfo(row, current, minimum);
        return current;
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CSplitterWnd splitter;
    CWnd panes[2][2];
};

TEST_F(SplitterWndTest, RowsAndColumnsTakeTheirIdealSizesAndTheLastTheRest)
{
    EXPECT_EQ(splitter.GetPane(1, 1), &panes[1][1]);
    // Ids go up by 16 for a row and by 1 for a column.
    EXPECT_EQ(splitter.IdFromRowCol(1, 1), 0xE900 + 16 + 1);
    EXPECT_EQ(RowSize(0), 100);
    EXPECT_EQ(RowSize(1), 307 - 100 - 7);
    EXPECT_EQ(Place(panes[0][0]), CRect(2, 2, 148, 98));
    // Left is 150 + 7 + 2 = 159 and top 100 + 7 + 2 = 109; right and bottom are 2 inside 407 and
    // 307.
    EXPECT_EQ(Place(panes[1][1]), CRect(159, 109, 405, 305));
    EXPECT_FALSE(splitter.CreateStatic(&parent, 0, 1));
}

TEST_F(SplitterWndTest, DraggingABarGivesTheRowAboveANewSizeNeverBelowItsMinimum)
{
    // The bar between the rows covers 100 to 107, so 103 is on it.
    user.Move(CPoint(50, 103));
    EXPECT_EQ(GetCursorId(backend.ShownCursor()), IDC_SIZENS);
    user.Press(CPoint(50, 103));
    EXPECT_EQ(CWnd::GetCapture(), &splitter);
    user.Move(CPoint(50, 153));
    EXPECT_EQ(RowSize(0), 150);
    EXPECT_EQ(Place(panes[1][0]).top, 150 + 7 + 2);
    // From the press at 103 this is 98 up, which would leave a row of 2; the minimum of 30 holds.
    user.Move(CPoint(50, 5));
    EXPECT_EQ(RowSize(0), 30);
    user.Release(CPoint(50, 5));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    // The bar between the columns begins at 150. At a height of 250 the pointer is well clear of
    // the row bar, now at 30.
    user.Move(CPoint(153, 250));
    EXPECT_EQ(GetCursorId(backend.ShownCursor()), IDC_SIZEWE);
}

} // namespace
