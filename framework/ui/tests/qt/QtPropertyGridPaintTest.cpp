/*
 * Paints a property grid offscreen and compares single pixels of the grabbed image with the
 * colours expected for its colour scheme, background, group headers, icons and expand glyphs. The
 * fixture supplies an active parent window; MakeGrid puts a grid with a given scheme into it, and
 * Painted forces a repaint and returns the image. Groups live on the test's stack, so a test that
 * adds one detaches the grid from its items before destroying the window. Where a test loops over
 * schemes, this also frees the group for the next grid.
 */
#include "testsupport/LogWnd.h"

#include "framework/properties/PropertyItemGroup2.h"
#include "framework/properties/TextPropertyItem2.h"
#include "framework/ui/PropertyCtrl2.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/qt/QtUser.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Copies channel by channel, because a COLORREF keeps red in its lowest byte and Qt's packed
// colours keep blue there.
QColor Color(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// A fresh grid for each case, 200 pixels wide (40 tall unless given) inside a top-level window,
// painted in a scheme.
class QtPropertyGridPaintTest : public testing::Test {
protected:
    QtPropertyGridPaintTest()
    {
        parent.CreateTopLevel(CRect(100, 100, 300, 200));
        user.WaitActive(&parent);
    }

    // Grids share one place and one child id, so a loop must destroy its grid before making the
    // next. The tests do that with DestroyWindow and no delete.
    CPropertyCtrl2* MakeGrid(int scheme, int height = 40)
    {
        auto* grid = new CPropertyCtrl2;
        grid->Create(nullptr, "grid", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, height), &parent, 1);
        grid->SetColorScheme(scheme);
        return grid;
    }
    // The qualified name calls the CWnd version of Invalidate even if the grid class declares its
    // own. Settle then lets the pending paint run before the image is taken.
    QImage Painted(CPropertyCtrl2* grid)
    {
        grid->CWnd::Invalidate();
        user.Settle();
        return user.Grab(grid);
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
};

struct TSchemeCase {
    int scheme;
    COLORREF top;
    COLORREF lastStripe;  // worked by hand: top + (bottom - top) x 39 / 40, truncated
    COLORREF header;
    COLORREF title;
};

// In scheme 1, green rises from 230 to 255: 230 + 25 x 39 / 40 = 254.375, cut to 254. Blue falls
// from 255 to 230: 255 - 24.375 = 230.625, cut to 230. The last entry expects scheme 9 to look
// exactly like scheme 1.
const TSchemeCase kSchemeCases[] = {
    {1, RGB(230, 230, 255), RGB(230, 254, 230), RGB(204, 236, 255), RGB(0, 0, 128)},
    {2, RGB(230, 240, 255), RGB(239, 240, 240), RGB(205, 225, 245), RGB(0, 0, 128)},
    {3, RGB(240, 220, 220), RGB(220, 220, 220), RGB(220, 200, 200), RGB(100, 0, 0)},
    {9, RGB(230, 230, 255), RGB(230, 254, 230), RGB(204, 236, 255), RGB(0, 0, 128)},
};

TEST_F(QtPropertyGridPaintTest, AnEmptyGridShowsItsSchemesGradientAndTheBorderLine)
{
    for (const TSchemeCase& test : kSchemeCases) {
        SCOPED_TRACE(test.scheme);
        CPropertyCtrl2* grid = MakeGrid(test.scheme);
        const QImage image = Painted(grid);
        ASSERT_EQ(image.size(), QSize(200, 40));
        EXPECT_EQ(image.pixelColor(20, 0), Color(test.top));
        EXPECT_EQ(image.pixelColor(20, 39), Color(test.lastStripe));
        // Column 199 is the last of the 200; the border must run over the gradient at the top,
        // middle and bottom.
        for (int y : {0, 20, 39})
            EXPECT_EQ(image.pixelColor(199, y), QColor(168, 168, 168));
        grid->DestroyWindow();
    }
}

TEST_F(QtPropertyGridPaintTest, AGroupShowsItsSchemesHeaderAndTitleColours)
{
    CPropertyItemGroup2 group("Group");
    CTextPropertyItem2 child;
    group.AddItem(&child);
    for (const TSchemeCase& test : kSchemeCases) {
        SCOPED_TRACE(test.scheme);
        CPropertyCtrl2* grid = MakeGrid(test.scheme, 100);
        grid->AddItem(&group);
        const QImage image = Painted(grid);
        // The header is the top 15 pixels of the group's row, which keeps 5 pixels away from the
        // grid's edges: 200 - 5 = 195 on the right.
        const CRect header(group.m_rowRect.left, group.m_rowRect.top, group.m_rowRect.right, group.m_rowRect.top + 15);
        EXPECT_EQ(header, CRect(5, 5, 195, 20));
        // Right of the title, left of the glyph.
        EXPECT_EQ(image.pixelColor(150, 12), Color(test.header));
        // Where the glyph strokes fall depends on the font, so one exact match anywhere in the
        // header's first 50 columns is enough.
        bool titleColour = false;
        for (int y = header.top; y < header.bottom; ++y) {
            for (int x = header.left; x < header.left + 50; ++x)
                titleColour = titleColour || image.pixelColor(x, y) == Color(test.title);
        }
        EXPECT_TRUE(titleColour);
        grid->DetachFromItems();
        grid->DestroyWindow();
    }
}

TEST_F(QtPropertyGridPaintTest, ACallersBackgroundOutlastsTheSchemeWhichStillColoursTheHeaders)
{
    CPropertyItemGroup2 group("Group");
    CTextPropertyItem2 child;
    group.AddItem(&child);
    CPropertyCtrl2* grid = MakeGrid(3, 100);
    // Set after MakeGrid has applied scheme 3, so the scheme's own gradient must give way while
    // its header colour stays.
    grid->m_customBackground = TRUE;
    grid->m_backgroundTop = grid->m_backgroundBottom = RGB(250, 250, 250);
    grid->AddItem(&group);
    const QImage image = Painted(grid);
    for (int y : {0, 99})
        EXPECT_EQ(image.pixelColor(20, y), QColor(250, 250, 250));
    EXPECT_EQ(image.pixelColor(150, 12), QColor(220, 200, 200));
    grid->DetachFromItems();
    grid->DestroyWindow();
}

TEST_F(QtPropertyGridPaintTest, AGroupIconIsDrawnAtTheHeadersStartOnceTheGridHasIcons)
{
    CPropertyItemGroup2 group("Group");
    CTextPropertyItem2 child;
    group.AddItem(&child);
    group.m_iconIndex = 0;
    CPropertyCtrl2* grid = MakeGrid(1, 100);
    grid->AddItem(&group);
    EXPECT_EQ(grid->GetGroupIconSize(), 0);
    // An id that yields no image list makes the call fail and must leave the icon size at 0.
    EXPECT_FALSE(grid->SetGroupImageList(9999, 16, RGB(255, 0, 255)));
    EXPECT_EQ(grid->GetGroupIconSize(), 0);
    // Any strip of 16-pixel images will do: the expand glyphs, whose first has a frame.
    ASSERT_TRUE(grid->SetGroupImageList(kGlyphStripDefault, 16, RGB(255, 0, 255)));
    EXPECT_EQ(grid->GetGroupIconSize(), 16);
    const QImage image = Painted(grid);
    EXPECT_EQ(image.pixelColor(group.m_rowRect.left + 3, group.m_rowRect.top + 3), QColor(96, 96, 128));
    // Magenta was passed as the mask colour, so the icon's corner must show what lies behind it.
    EXPECT_NE(image.pixelColor(group.m_rowRect.left, group.m_rowRect.top), QColor(255, 0, 255));
    grid->DetachFromItems();
    grid->DestroyWindow();
}

TEST_F(QtPropertyGridPaintTest, TheExpandGlyphFollowsTheGroupAndSchemeThreeDrawsItRed)
{
    CPropertyItemGroup2 group("Group");
    CTextPropertyItem2 child;
    group.AddItem(&child);
    for (int scheme : {1, 3}) {
        SCOPED_TRACE(scheme);
        CPropertyCtrl2* grid = MakeGrid(scheme, 100);
        grid->AddItem(&group);
        QImage image = Painted(grid);
        const CRect glyph = group.GetGlyphRect();
        // The glyph's frame is drawn; its magenta corner is not.
        const QColor frame = image.pixelColor(glyph.left + 3, glyph.top + 3);
        EXPECT_EQ(frame, scheme == 3 ? QColor(150, 0, 0) : QColor(96, 96, 128));
        EXPECT_NE(image.pixelColor(glyph.left, glyph.top), QColor(255, 0, 255));
        // Open shows a minus, closed a plus: the plus has ink above the bar's middle.
        const CPoint above(glyph.left + 7, glyph.top + 5);
        EXPECT_NE(image.pixelColor(above.x, above.y), QColor(0, 0, 128));
        user.Click(grid, glyph.CenterPoint());
        image = Painted(grid);
        EXPECT_EQ(group.m_collapsed, 1);
        EXPECT_EQ(image.pixelColor(above.x, above.y), scheme == 3 ? QColor(100, 0, 0) : QColor(0, 0, 128));
        // The click has collapsed the group, which both rounds share; the next grid must find it
        // open again.
        group.m_collapsed = 0;
        grid->DetachFromItems();
        grid->DestroyWindow();
    }
}

} // namespace
