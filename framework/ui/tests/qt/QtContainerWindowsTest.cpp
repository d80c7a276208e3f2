// The container windows on Qt offscreen: what they paint and where the combo container puts
// its pieces in the real menu font (a 14-pixel cell, so a closed combo box of 22).

#include "testsupport/LogWnd.h"
#include "testsupport/WindowPlace.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/FloatingButtonWnd.h"
#include "framework/ui/TitledWnd.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/PaintDC.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class QtContainerWindowsTest : public testing::Test {
protected:
    QtContainerWindowsTest()
    {
        parent.CreateTopLevel(CRect(100, 100, 700, 500));
        user.WaitActive(&parent);
    }
    QImage Painted(CWnd& window)
    {
        window.Invalidate();
        user.Settle();
        return user.Grab(&window);
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
};

TEST_F(QtContainerWindowsTest, TheTitleStripShadesFromLeftToRight)
{
    CTitledWnd titled;
    titled.m_title = "";
    titled.Create(nullptr, "titled", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1);
    const QImage image = Painted(titled);
    // Blend at x / 300 from (50, 100, 150) to (150, 200, 255), truncated.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(50, 100, 150));
    EXPECT_EQ(image.pixelColor(150, 0), QColor(100, 150, 202));
    EXPECT_EQ(image.pixelColor(299, 0), QColor(149, 199, 254));
    EXPECT_EQ(image.pixelColor(150, 27), QColor(100, 150, 202));
}

TEST_F(QtContainerWindowsTest, TheComboSitsAboveOrBelowTheSwitcherWithItsLabelAndEtchedLine)
{
    CComboSwitchedWnd bottom;
    bottom.m_label = "Load Case:";
    bottom.Create(&parent, 1);
    bottom.MoveWindow(0, 0, 400, 300);
    CRect combo = PlaceInParent(bottom.GetComboBox());
    EXPECT_EQ(combo.Height(), 22);
    EXPECT_EQ(combo.top, 300 - 4 - 22);
    // The label's width in the bold menu font, measured here.
    CClientDC dc(&bottom);
    LOGFONT bold;
    CFont menu;
    CreateMenuFont(menu);
    bold = menu.GetLogFontRecord();
    bold.lfWeight = FW_BOLD;
    dc->SelectObject(CFont(bold));
    const int labelWidth = dc->GetTextExtent("Load Case:").cx;
    ASSERT_LT(2 * labelWidth, 400);
    EXPECT_EQ(combo.left, labelWidth + 5);
    EXPECT_EQ(combo.right, 400 - 4);
    // The switcher ends 22 + 3 x 4 - 3 above the bottom.
    EXPECT_EQ(PlaceInParent(*bottom.GetWindowSwitcher()), CRect(0, 0, 400, 269));
    const QImage image = Painted(bottom);
    // The band from 274 - 8 = 266 down, its etched line at 268 and 269.
    EXPECT_EQ(image.pixelColor(200, 269), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(1, 270), QColor(240, 240, 240));
    bottom.DestroyWindow();

    CComboSwitchedWnd top;
    top.m_comboAtTop = TRUE;
    top.Create(&parent, 2);
    top.MoveWindow(0, 0, 400, 300);
    EXPECT_EQ(PlaceInParent(top.GetComboBox()).top, 4);
    EXPECT_EQ(PlaceInParent(top.GetComboBox()).left, 0);
    EXPECT_EQ(PlaceInParent(*top.GetWindowSwitcher()), CRect(0, 34, 400, 300));
}

// Three tabs on top with the placeholder strip's 32-pixel images, the first current.
class QtTabStripTest : public QtContainerWindowsTest {
protected:
    QImage PaintTabs(UINT bitmapId = 0, int colorScheme = 0)
    {
        tabs.m_bitmapId = bitmapId;
        tabs.m_colorScheme = colorScheme;
        tabs.m_imageSize = 32;
        tabs.Create(&parent, 1);
        tabs.MoveWindow(0, 0, 400, 120);
        for (const char* title : {"Footing", "Stem", "X-Section\nView"})
            tabs.AddTab(new CWnd, TRUE, title, title, TRUE);
        tabs.SetActiveTab(0);
        return Painted(tabs);
    }
    const CRect& TabRect(int index) const { return tabs.GetTabs()[static_cast<std::size_t>(index)].rect; }

    CCustomTabSwitchedWnd tabs;
};

TEST_F(QtTabStripTest, TheCurrentTabIsShadedLighterAndOpenTowardItsWindow)
{
    const QImage image = PaintTabs();
    const CRect& selected = TabRect(0);
    const CRect& other = TabRect(1);
    // 32 + 2 x 4.
    EXPECT_EQ(selected.Height(), 40);
    // The first shaded rows inside the outline, right of the images.
    EXPECT_EQ(image.pixelColor(selected.right - 4, 1), QColor(230, 230, 255));
    EXPECT_EQ(image.pixelColor(other.right - 4, 1), QColor(220, 220, 220));
    // The outline with its top corners cut by 2 pixels, and the line under an unselected tab.
    EXPECT_EQ(image.pixelColor(selected.left + 10, 0), QColor(150, 150, 150));
    EXPECT_EQ(image.pixelColor(selected.left, 20), QColor(150, 150, 150));
    EXPECT_EQ(image.pixelColor(selected.left + 1, 1), QColor(150, 150, 150));
    EXPECT_NE(image.pixelColor(selected.left, 0), QColor(150, 150, 150));
    EXPECT_EQ(image.pixelColor(other.left + 10, 39), QColor(150, 150, 150));
    EXPECT_NE(image.pixelColor(selected.left + 10, 39), QColor(150, 150, 150));
    // The first image, (51, 102, 153) 8 pixels into its disc.
    EXPECT_EQ(image.pixelColor(selected.left + 4 + 8, 4 + 16), QColor(51, 102, 153));
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/tab-strip.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtTabStripTest, SchemeThreeTakesTheGreyBorderAndTheButtonFace)
{
    const QImage image = PaintTabs(0, 3);
    EXPECT_EQ(image.pixelColor(TabRect(0).left + 10, 0), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(TabRect(1).right - 4, 1), QColor(240, 240, 240));
    EXPECT_EQ(image.pixelColor(TabRect(0).right - 4, 1), QColor(230, 230, 255));
}

TEST_F(QtTabStripTest, AMissingImageStripLeavesTheTabsWithoutImages)
{
    const QImage image = PaintTabs(9999);
    const CRect& selected = TabRect(0);
    // Where the image would be, the tab's shading, as left of it on the same row.
    EXPECT_EQ(image.pixelColor(selected.left + 4 + 8, 4 + 16), image.pixelColor(selected.left + 2, 4 + 16));
    EXPECT_NE(image.pixelColor(selected.left + 4 + 8, 4 + 16), QColor(51, 102, 153));
}

// The main strip of a project's views: on the left, 0.75 in wide, 32-pixel images.
TEST_F(QtContainerWindowsTest, ATitleTooWideForATabOnTheLeftBreaksIntoTwoLinesInsideIt)
{
    CCustomTabSwitchedWnd tabs;
    tabs.m_tabPosition = CCustomTabSwitchedWnd::tabsLeft;
    tabs.m_stripWidth = 0.75;
    tabs.m_imageSize = 32;
    tabs.Create(&parent, 1);
    tabs.MoveWindow(0, 0, 400, 300);
    for (const char* title : {"Input View", "Force Calcs View"})
        tabs.AddTab(new CWnd, TRUE, title, title, TRUE);
    tabs.SetActiveTab(0);
    const QImage image = Painted(tabs);
    // Below the images (4 + 32 + 4), the rows and columns where text is drawn.
    const auto isText = [](QColor color) { return color.red() < 100 && color.green() < 100 && color.blue() < 100; };
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        const CRect& rect = tabs.GetTabs()[static_cast<std::size_t>(index)].rect;
        std::vector<int> textRows;
        int leftmost = rect.right;
        int rightmost = rect.left;
        for (int y = rect.top + 40; y < rect.bottom; ++y) {
            bool row = false;
            for (int x = rect.left; x < rect.right; ++x) {
                if (!isText(image.pixelColor(x, y)))
                    continue;
                row = true;
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
            if (row)
                textRows.push_back(y);
        }
        ASSERT_FALSE(textRows.empty());
        // Clear of the outline and the tab's margins on both sides: nothing cut.
        EXPECT_GT(leftmost, rect.left + 2);
        EXPECT_LT(rightmost, rect.right - 3);
        // One line, or two with a gap between them.
        const bool gap = std::adjacent_find(textRows.begin(), textRows.end(),
                                            [](int a, int b) { return b - a > 1; }) != textRows.end();
        EXPECT_EQ(gap, index == 1);
    }
}

TEST_F(QtContainerWindowsTest, TheFloatingButtonShadesInwardAroundItsArrow)
{
    CFloatingButtonWnd button;
    button.Create(nullptr, "home", WS_CHILD | WS_VISIBLE, CRect(4, 4, 72, 48), &parent, 2);
    const QImage image = Painted(button);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    // Frame 6 of 8: black blended 6 / 8 toward HLS(153, 10, 100) = (97, 100, 105).
    EXPECT_EQ(image.pixelColor(6, 6), QColor(72, 75, 78));
    EXPECT_EQ(image.pixelColor(8, 8), QColor(97, 100, 105));
    // The arrow's shaft, left of the text.
    EXPECT_EQ(image.pixelColor(15, 22), QColor(138, 141, 146));
    // "HOME": its darkest pixel is the text colour HLS(153, 10, 60) = (59, 60, 63).
    int darkest = 255;
    for (int y = 14; y < 30; ++y) {
        for (int x = 25; x < 58; ++x)
            darkest = std::min(darkest, image.pixelColor(x, y).green());
    }
    EXPECT_NEAR(darkest, 60, 4);
}

} // namespace
