/*
 * Shows tray balloons through the Qt window backend and checks them by single pixels, by the
 * window's mask and opacity, and against stored pictures. A test has a tray icon or a direct call
 * put up a balloon, lets the user object settle, then reads the balloon back from
 * TheBalloonManager(). That manager, the notify area and the text code page are shared by the
 * whole program, so the fixture sets them up before a test and puts them back after it.
 */
#include "setup/machine/tests/MachineFixture.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "setup/wizard/BalloonWindow.h"
#include "setup/wizard/PopupMenu.h"
#include "setup/wizard/ShellNotifyArea.h"
#include "setup/wizard/SxTrayIcon.h"

#include "platform/mfc/WindowTextCodePage.h"
#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

// Custom content: a line of text and a menu behind the balloon's popup button.
class QtBalloonClient : public TSxBalloonClientForm {
public:
    explicit QtBalloonClient(CWnd* owner) : TSxBalloonClientForm(owner, "QtBalloonClient") {}

protected:
    void setupClient() override
    {
        TSxBalloonClientForm::setupClient();
        // The control is 150 pixels wide and its words end before that, which lets the client test
        // sample at x = 145, inside the control but past the text.
        label.Create(WC_STATIC, "Restart when done", WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 16), this, 1);
        // popupMenu keeps only the address, so the menu is static and stays valid after this
        // method returns. The items are assigned afresh on each call.
        static TPopupMenu menu;
        menu.items = {{"Details", false, nullptr}};
        popupMenu = &menu;
    }

private:
    CWnd label;
};

class QtBalloonTest : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        SetWindowTextCodePage(EWindowTextCodePage::Utf8);
        TheShellNotifyArea().reset();
    }
    void TearDown() override
    {
        // The balloon goes first and Settle() follows while the backend still stands: the members
        // below are destroyed only after TearDown.
        TheBalloonManager().reset();
        user.Settle();
        TheShellNotifyArea().reset();
        SetWindowTextCodePage(EWindowTextCodePage::Windows1252);
        MachineFixture::TearDown();
    }

    // Whether the balloon gets an anchor depends on the icon handed in: an active one gives it a
    // stem, one that was never activated leaves stemPosition at -1.
    QImage show(TSxTrayIcon& tray)
    {
        tray.setUseOwnInfo(true);
        // Without the fade the balloon stands at full opacity when it is grabbed, which exact
        // pixel colours need.
        tray.setFadeEffect(false);
        tray.showBalloonMessage("The files are copied now. This can take a few minutes; the setup tells you when it is done.",
            "Installing Acme Notes", TSxTrayIconInfoFlags::niifInfo);
        user.Settle();
        return user.Grab(TheBalloonManager().current());
    }

    // Built in this order before SetUp and destroyed in reverse, so the user and the interface go
    // before the backend they run on.
    CScopedQtBackend backend;
    CScopedQtUserInterface ui;
    CQtUser user;
};

QRgb RgbAt(const QImage& image, int x, int y)
{
    // Drops the alpha byte. qRgb() sets alpha to 255, so expected colours get the same mask, and
    // black compares as plain 0.
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST_F(QtBalloonTest, AnAeroBalloonOverATrayIconHasItsGradientOutlineAndStem)
{
    TSxTrayIcon tray;
    tray.setActive(true);
    const QImage image = show(tray);
    const BalloonLayout& layout = TheBalloonManager().current()->layout();
    // An ASSERT, because the fixed coordinates below mean nothing in a picture of another size.
    ASSERT_EQ(image.size(), QSize(layout.size.cx, layout.size.cy));
    EXPECT_EQ(layout.stemPosition, 1);
    // The first band is white; the outline of a tray-anchored balloon black (its top edge).
    EXPECT_EQ(RgbAt(image, 200, 1), qRgb(255, 255, 255) & 0xFFFFFF);
    EXPECT_EQ(RgbAt(image, 200, 0), 0U);
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/balloon.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtBalloonTest, TheWindowTakesTheBalloonsOutlineAndOpacity)
{
    TSxTrayIcon tray;
    tray.setActive(true);
    show(tray);
    const TSxBalloonForm& balloon = *TheBalloonManager().current();
    const auto* window = static_cast<const QWidget*>(GetClientWidget(balloon.GetSafeHwnd()));
    ASSERT_NE(window, nullptr);
    const int width = balloon.layout().size.cx;
    const int height = balloon.layout().size.cy;
    // Stem position 1: the body above the bottom 19 rows, and the stem at the right.
    EXPECT_TRUE(window->mask().contains(QPoint(width / 2, height / 2)));
    // Both points lie in row height - 3, within the bottom 19 rows: 21 pixels from the right edge
    // the stem is there, at half the width there is nothing.
    EXPECT_TRUE(window->mask().contains(QPoint(width - 21, height - 3)));
    EXPECT_FALSE(window->mask().contains(QPoint(width / 2, height - 3)));
    EXPECT_FALSE(window->mask().contains(QPoint(0, 0)));
    EXPECT_DOUBLE_EQ(window->windowOpacity(), 1.0);

    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifInfo, nullptr, false, 102, 0, BalloonAnchor{});
    // current() is asked again, since the balloon shown last is the one under test. Its opacity
    // was given as 102 of 255, which is 0.4.
    const auto* faint = static_cast<const QWidget*>(GetClientWidget(TheBalloonManager().current()->GetSafeHwnd()));
    EXPECT_NEAR(faint->windowOpacity(), 0.4, 0.01);
}

TEST_F(QtBalloonTest, ABalloonWithoutAnchorEndsItsGradientInTheLastRowInsideTheOutline)
{
    // Never set active, so the balloon has no icon to point at.
    TSxTrayIcon inactive;
    const QImage image = show(inactive);
    const BalloonLayout& layout = TheBalloonManager().current()->layout();
    EXPECT_EQ(layout.stemPosition, -1);
    // The outline takes the last row, cy - 1, so cy - 2 is the last row of the gradient.
    EXPECT_EQ(RgbAt(image, layout.size.cx / 2, layout.size.cy - 2), qRgb(234, 235, 244) & 0xFFFFFF);
    // Without a rectangle it counts as tray-anchored: the outline is black.
    EXPECT_EQ(RgbAt(image, layout.size.cx / 2, layout.size.cy - 1), 0U);
}

TEST_F(QtBalloonTest, AClientFormShowsTheBalloonsGradientUnderItsControlsBesideThePopupButton)
{
    TSxTrayIcon tray;
    tray.setActive(true);
    tray.setUseOwnInfo(true);
    tray.setFadeEffect(false);
    // Static, so the address passed below stays valid however long the balloon lives.
    static const TSxBalloonClientFormClass clientClass = BalloonClientFormClassOf<QtBalloonClient>("QtBalloonClient");
    tray.showBalloonMessage("The files are copied now.", "Installing Acme Notes", TSxTrayIconInfoFlags::niifInfo, &clientClass);
    user.Settle();
    TSxBalloonForm& balloon = *TheBalloonManager().current();
    const QImage image = user.Grab(&balloon);
    const BalloonLayout& layout = balloon.layout();
    ASSERT_EQ(image.size(), QSize(layout.size.cx, layout.size.cy));
    // Behind the end of its static text and right of it the client shows the balloon's own band
    // of that row, as left of the client.
    const int row = layout.client.top + 8;
    EXPECT_EQ(RgbAt(image, layout.client.left + 145, row), RgbAt(image, 5, row));
    EXPECT_EQ(RgbAt(image, layout.client.right - 5, row), RgbAt(image, 5, row));
    // Keeps the two comparisons above meaningful: if this band were white, a client painted plain
    // white would pass them too.
    EXPECT_NE(RgbAt(image, 5, row), qRgb(255, 255, 255) & 0xFFFFFF);
    // The popup button's arrow tip and the close button's frame.
    const CRect popup = balloon.popupButton()->bounds;
    EXPECT_EQ(RgbAt(image, popup.left + 8, popup.top + 9), qRgb(96, 96, 96) & 0xFFFFFF);
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/balloon-client.png", ZV_TEST_OUTPUT_DIR));
}

} // namespace
