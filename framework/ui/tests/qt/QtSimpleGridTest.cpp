// The editable grid on Qt offscreen: its painting in the real menu font (a 14-pixel cell, so
// rows of 17) and its edit cycle through real input.

#include "framework/ui/tests/TestGrid.h"

#include "testsupport/LogWnd.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/FrameWnd.h"

#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int GridCellId(int row, int column)
{
    return CSimpleGridBase::MakeCellId(row, column);
}

// A grid filling a 400 x 200 client of a top-level window.
class QtSimpleGridTest : public testing::Test {
protected:
    QtSimpleGridTest() { parent.CreateTopLevel(CRect(100, 100, 500, 300)); }

    CTestGrid& Show(CTestGrid* made, CWnd& in, UINT id = 1)
    {
        grid = made;
        grid->Create(nullptr, "grid", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &in, id);
        grid->SendMessage(WM_INITIALUPDATE);
        user.WaitActive(&in);
        user.Settle();
        return *grid;
    }
    CTestGrid& Show() { return Show(new CTestGrid, parent); }
    CPoint CellCentre(int row, int column) const { return grid->GetCellRects().at(GridCellId(row, column)).CenterPoint(); }
    bool Editing() const { return grid->IsEditing() && grid->GetEditCtrl().IsWindowVisible(); }
    QLineEdit* EditWidget() const
    {
        return dynamic_cast<QLineEdit*>(static_cast<QWidget*>(GetClientWidget(grid->GetEditCtrl().GetSafeHwnd())));
    }

    CScopedQtUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CTestGrid* grid = nullptr;  // deletes itself with its window
};

TEST_F(QtSimpleGridTest, TheGridPaintsItsHeadersCellsHighlightAndDimmedText)
{
    CTestGrid& shown = Show();
    EXPECT_EQ(grid->GetHeaderRowHeight(), 17);
    EXPECT_EQ(grid->GetDataRowHeight(), 17);
    EXPECT_EQ(grid->GetRowHeaderWidth(), 72);
    shown.Text(2, 1) = "0";
    grid->BeginEdit(GridCellId(1, 0));
    grid->CancelEdit();
    grid->Invalidate();
    user.Settle();
    const QImage image = user.Grab(grid);
    ASSERT_EQ(image.size(), QSize(400, 200));
    // The header's border lies over the first data row's top line.
    EXPECT_EQ(image.pixelColor(100, 16), QColor(100, 100, 100));
    EXPECT_EQ(image.pixelColor(100, 33), QColor(200, 200, 200));
    EXPECT_EQ(image.pixelColor(150, 45), QColor(240, 240, 255));
    EXPECT_EQ(image.pixelColor(150, 62), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(300, 150), QColor(245, 245, 245));
    // The dimmed "0" in cell (2, 1), x 180 to 290 and y 50 to 68, its text from x 182: its
    // darkest pixel is the dimmed grey (black text would reach far below it).
    int darkest = 255;
    for (int y = 51; y < 67; ++y) {
        for (int x = 182; x < 195; ++x)
            darkest = std::min(darkest, image.pixelColor(x, y).red());
    }
    EXPECT_NEAR(darkest, 180, 4);
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/simple-grid.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtSimpleGridTest, TwoHeaderRowsPutTheFirstDataRowAt34)
{
    auto* made = new CTestGrid;
    made->m_headerRows = 2;
    Show(made, parent);
    // The row's top border is shared with the header row above it.
    EXPECT_EQ(grid->GetCellRects().at(GridCellId(0, 0)).top, 33);
    EXPECT_EQ(grid->HitTestCell(100, 34), GridCellId(0, 0));
    EXPECT_EQ(grid->HitTestCell(100, 30), CSimpleGridBase::kNoCell);
}

TEST_F(QtSimpleGridTest, AClickOnAnotherCellCommitsAndOpensItThroughThePostedClick)
{
    CTestGrid& shown = Show();
    user.Click(grid, CellCentre(0, 0));
    ASSERT_TRUE(Editing());
    EXPECT_TRUE(EditWidget()->hasFocus());
    EXPECT_EQ(EditWidget()->selectedText(), "10");
    user.Type("7");
    user.Click(grid, CellCentre(2, 1));
    EXPECT_EQ(shown.stored, (std::vector<CTestGrid::TStored>{{0, 0, "7"}}));
    ASSERT_TRUE(Editing());
    EXPECT_EQ(grid->GetCurrentCell(), GridCellId(2, 1));
    EXPECT_EQ(EditWidget()->text(), "31");
    EXPECT_EQ(CWnd::GetCapture(), &grid->GetEditCtrl());

    // The arrows move between cells, not the caret.
    user.KeyClick(Qt::Key_Left);
    EXPECT_EQ(grid->GetCurrentCell(), GridCellId(2, 0));
}

TEST_F(QtSimpleGridTest, ARefusedTextShowsItsMessageOnceAndKeepsTheEditorWithTheFocus)
{
    CTestGrid& shown = Show();
    user.Click(grid, CellCentre(0, 0));
    user.Type("abc");
    int boxes = 0;
    QString shownText;
    user.OnNextMessageBox([&](QMessageBox& box) {
        ++boxes;
        shownText = box.text();
        CQtUser::Press(box, QMessageBox::Ok);
    });
    user.Click(grid, CellCentre(2, 1));
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(shownText, "Please type a number.");
    EXPECT_EQ(shown.stored.size(), 1u);
    ASSERT_TRUE(Editing());
    EXPECT_EQ(grid->GetCurrentCell(), GridCellId(0, 0));
    EXPECT_EQ(EditWidget()->text(), "abc");
    EXPECT_EQ(CWnd::GetFocus(), &grid->GetEditCtrl());
    EXPECT_EQ(CWnd::GetCapture(), &grid->GetEditCtrl());

    user.KeyClick(Qt::Key_Escape);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(shown.Text(0, 0), "10");
}

TEST_F(QtSimpleGridTest, AClickMakesTheGridItsFramesActiveViewButNotInADialog)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
    frame.ShowWindow(SW_SHOW);
    Show(new CTestGrid, frame, AFX_IDW_PANE_FIRST);
    ASSERT_EQ(frame.GetActiveView(), nullptr);
    user.Click(grid, CellCentre(1, 1));
    EXPECT_EQ(frame.GetActiveView(), grid);
    EXPECT_TRUE(Editing());
    grid->CancelEdit();
    grid->DestroyWindow();

    // A window owned by the frame, as a dialog is: the frame is found above the grid, but it is
    // not the window being activated.
    CLogWnd dialog(log, "dialog");
    dialog.CreateEx(0, nullptr, "dialog", WS_POPUP | WS_VISIBLE, CRect(200, 200, 600, 400), &frame, 0);
    Show(new CTestGrid, dialog);
    ASSERT_EQ(grid->GetParentFrame(), &frame);
    user.Click(grid, CellCentre(1, 1));
    EXPECT_EQ(frame.GetActiveView(), nullptr);
    EXPECT_TRUE(Editing());
    dialog.DestroyWindow();
    frame.DestroyWindow();
}

} // namespace
