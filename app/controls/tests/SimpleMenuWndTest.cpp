#include "app/controls/SimpleMenuWnd.h"

#include "platform/gdi/BitmapResources.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Cursor.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"
#include "testsupport/LogWnd.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

namespace {

// A PNG header that says 72 x 24: three icons of 24 pixels.
constexpr BYTE kMenuIconsPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 72, 0, 0, 0, 24};
constexpr UINT kMenuIcons = 60433;

class SimpleMenuWndTest : public testing::Test {
protected:
    SimpleMenuWndTest()
    {
        RegisterBitmapResource(kMenuIcons, kMenuIconsPng);
        parent.CreateTopLevel(CRect(0, 0, 400, 300));
    }

    void Build(CSimpleMenuWnd& menu)
    {
        menu.AddMenuItem(0, "Cantilever Wall", 0);
        menu.AddMenuItem(1, "Restrained Wall", 1);
        menu.AddMenuItem(2, "Gravity Wall", 2);
        menu.BuildMenu();
        menu.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 250), &parent, 11);
        user.RunUntilIdle();
    }

    std::vector<WPARAM> Chosen() const
    {
        std::vector<WPARAM> chosen;
        for (const TLoggedMessage& entry : log) {
            if (entry.message == MenuLinkSelectedMessage())
                chosen.push_back(entry.wParam);
        }
        return chosen;
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    CRecordingScreen screen;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
};

// At 96 dpi: margins of 14 pixels around the entries; each entry 33 high (0.25 in icon and
// 0.05 in above and below); the icon 9 pixels in from its 43-wide box, the link after it.
TEST_F(SimpleMenuWndTest, AClickOnAnEntrysIconOrLinkTellsItsIndex)
{
    CSimpleMenuWnd menu(&parent, kMenuIcons, true);
    Build(menu);
    const struct {
        CPoint point;
        std::vector<WPARAM> chosen;
    } clicks[] = {
        {CPoint(30, 95), {2}},  // the third icon: 14 + 2 x 33 + 4 .. + 25
        {CPoint(60, 95), {2}},  // the third link, from x 57, 19 high centred in the row
        {CPoint(30, 30), {0}},  // the first icon
        {CPoint(5, 95), {}},    // the margin
        {CPoint(60, 81), {}},   // above the third link, inside its row
        {CPoint(200, 150), {}}, // below the entries
    };
    for (const auto& click : clicks) {
        log.clear();
        user.Click(click.point);
        user.RunUntilIdle();
        EXPECT_EQ(Chosen(), click.chosen) << click.point.x << ", " << click.point.y;
    }
}

TEST_F(SimpleMenuWndTest, AHoveredLinkTurnsRedHoldsTheMouseAndShowsTheHand)
{
    CSimpleMenuWnd menu(&parent, kMenuIcons, true);
    Build(menu);
    menu.SetLinksColour(RGB(0, 128, 0));
    CLinkDrawingItem* first = menu.GetLinks()[0];

    user.Move(CPoint(60, 30));
    user.RunUntilIdle();
    EXPECT_TRUE(first->IsHot());
    EXPECT_EQ(first->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(CWnd::GetCapture(), &menu);
    // The capture holds back the set-cursor message while the pointer moves; asked, the window
    // shows the hand.
    EXPECT_TRUE(menu.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(menu.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursorId(backend.ShownCursor()), IDC_HAND);
    std::vector<TDrawCall> painted = backend.Peer(menu.m_hWnd)->PaintDC().DrawnTexts();
    std::erase_if(painted, [](const TDrawCall& text) { return text.text != "Cantilever Wall"; });
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back().textColor, RGB(255, 0, 0));
    EXPECT_TRUE(painted.back().font.GetLogFontRecord().lfUnderline);

    // Leaving over the margin puts the colour back and lets the mouse go.
    user.Move(CPoint(5, 30));
    user.RunUntilIdle();
    EXPECT_FALSE(first->IsHot());
    EXPECT_EQ(first->GetColor(), RGB(0, 128, 0));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(Chosen().empty());
}

TEST_F(SimpleMenuWndTest, TheBackgroundIsDrawnOnlyWhenAsked)
{
    for (const bool shown : {true, false}) {
        CSimpleMenuWnd menu(&parent, kMenuIcons, shown);
        Build(menu);
        const std::vector<TDrawCall> rectangles = backend.Peer(menu.m_hWnd)->PaintDC().CallsOf(EDrawOp::Rectangle);
        ASSERT_EQ(rectangles.size(), shown ? 1u : 0u);
        if (shown) {
            EXPECT_EQ(rectangles[0].rect, CRect(0, 0, 300, 250));
            EXPECT_EQ(rectangles[0].brush.GetColor(), RGB(230, 230, 255));
        }
        // Three icons and three links whichever way.
        EXPECT_EQ(backend.Peer(menu.m_hWnd)->PaintDC().CallsOf(EDrawOp::DrawImage).size(), 3u);
        menu.DestroyWindow();
    }
}

TEST(DrawingItemBaseWnd, ANotificationReachesTheOwnerWithTheItemsId)
{
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    owner.CreateTopLevel(CRect(0, 0, 200, 200));
    CDrawingItemBaseWnd window(&owner);
    window.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &owner, 3);

    window.NotifyOwner((9u << 16) + 4 + 2);
    EXPECT_EQ(CWnd::GetCapture(), &window);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().message, DrawingItemWindowNotificationMessage());
    EXPECT_EQ(log.back().wParam, 9u);
    log.clear();
    window.NotifyOwner(1);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(log.empty() || log.back().message != DrawingItemWindowNotificationMessage());
}

} // namespace
