#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/wnd/InputRouter.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/WindowShape.h"
#include "setup/engine/MainQueue.h"
#include "setup/wizard/BalloonWindow.h"
#include "setup/wizard/ShellNotifyArea.h"
#include "setup/wizard/SxTrayIcon.h"

#include <gmock/gmock.h>

namespace {

class BalloonWindowTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        TheShellNotifyArea().reset();
        TheMainQueue().useManualClock();
    }

    void TearDown() override
    {
        TheBalloonManager().reset();
        tray.reset();
        TheShellNotifyArea().reset();
        WizardFixture::TearDown();
    }

    // An icon in the notification area whose every balloon is drawn.
    TSxTrayIcon& activeTray()
    {
        tray = std::make_unique<TSxTrayIcon>();
        tray->setActive(true);
        tray->setUseOwnInfo(true);
        tray->setFadeEffect(false);
        return *tray;
    }

    // A wizard page on the screen at that place.
    CWnd* page(CPoint place)
    {
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(""))), -1);
        std::string resultText;
        const HWND window = reinterpret_cast<HWND>(TheDialogEngine().showDialog("1", resultText, false));
        CWnd* wnd = CWnd::FromHandle(window);
        wnd->SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return wnd;
    }

    static TSxBalloonForm& current()
    {
        TSxBalloonForm* form = TheBalloonManager().current();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    static CRect rectOf(const CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }

    // The opacities the balloon was given, each with the clock's time, until its fade ends.
    std::vector<std::pair<int, std::int64_t>> fade(const TSxBalloonForm& form)
    {
        std::vector<std::pair<int, std::int64_t>> steps;
        std::size_t seen = 0;
        const auto note = [&] {
            const std::vector<BYTE>& opacities = backend.Peer(form.GetSafeHwnd())->Opacities();
            for (; seen < opacities.size(); ++seen)
                steps.emplace_back(opacities[seen], TheMainQueue().nowMs());
        };
        note();
        while (TheMainQueue().timerEnabled("BalloonFade")) {
            TheMainQueue().handleOne();
            note();
        }
        return steps;
    }

    std::unique_ptr<TSxTrayIcon> tray;
};

TEST_F(BalloonWindowTest, ATrayBalloonOnTheBottomTaskbarStandsAboveAndLeftOfTheIconWithItsStem)
{
    TSxTrayIcon& icon = activeTray();
    icon.showBalloonMessage("Short text", "Setup", TSxTrayIconInfoFlags::niifInfo);
    const TSxBalloonForm& balloon = current();
    const BalloonLayout& layout = balloon.layout();
    EXPECT_TRUE(balloon.trayAnchored());
    EXPECT_EQ(layout.stemPosition, 1);
    EXPECT_EQ(layout.text.Width(), 350);
    EXPECT_EQ(layout.text.left, 10);
    EXPECT_EQ(layout.title.left, 30);
    EXPECT_EQ(layout.size.cx, 370);
    EXPECT_EQ(balloon.closeButton().bounds, CRect(347, 6, 364, 22));
    // The icon's estimated box is (1721, 1053, 1738, 1069): its centre (1729, 1061).
    const int height = layout.size.cy;
    EXPECT_EQ(height, layout.text.bottom + 31);
    EXPECT_EQ(rectOf(balloon), CRect(1729 - 370 + 21, 1061 - height - 1, 1729 + 21, 1060));

    CRgn body;
    body.CreateRoundRectRgn(0, 0, 370, height - 19, 7, 7);
    CRgn stem;
    const POINT points[] = {{330, height - 21}, {350, height}, {350, height - 21}};
    stem.CreatePolygonRgn(points, 3, WINDING);
    CRgn expected;
    expected.CombineRgn(&body, &stem, RGN_OR);
    ASSERT_TRUE(backend.Peer(balloon.GetSafeHwnd())->Region().has_value());
    EXPECT_EQ(*backend.Peer(balloon.GetSafeHwnd())->Region(), expected);
    EXPECT_EQ(balloon.region(), expected);
}

TEST_F(BalloonWindowTest, TheStemFollowsTheTaskbarEdgeAndTheAnchorsPlace)
{
    openMachine("Display.TaskbarEdge=Left\n");
    TSxTrayIcon& icon = activeTray();
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifNone);
    const TSxBalloonForm& balloon = current();
    EXPECT_EQ(balloon.layout().stemPosition, 0);
    EXPECT_EQ(balloon.layout().title.left, 10);
    // Icon box (12, 882, 28, 898), centre (20, 890).
    // Its left, 20 - 21, is pulled back onto the screen.
    EXPECT_EQ(rectOf(balloon).TopLeft(), CPoint(0, 890 - balloon.layout().size.cy - 2));

    // Anchored to a window in the upper left quarter: below and to the right, not tray-anchored.
    CWnd* wizard = page(CPoint(100, 100));
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifWarning, false, 255, 5, BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
    const TSxBalloonForm& below = current();
    EXPECT_FALSE(below.trayAnchored());
    EXPECT_EQ(below.layout().stemPosition, 2);
    EXPECT_EQ(below.layout().title.top, 32);
    const CRect anchor = rectOf(*wizard);
    EXPECT_EQ(rectOf(below).TopLeft(), CPoint(anchor.right - 23, anchor.bottom - 6));
}

TEST_F(BalloonWindowTest, WithoutAnAnchorTheBalloonSitsInTheWorkAreasCornerWithoutStem)
{
    TSxTrayIcon inactive;
    inactive.setUseOwnInfo(true);
    inactive.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifError);
    const TSxBalloonForm& balloon = current();
    EXPECT_EQ(balloon.layout().stemPosition, -1);
    EXPECT_EQ(balloon.layout().title.top, 11);
    EXPECT_EQ(balloon.closeButton().bounds.top, 6);
    const CSize size = balloon.layout().size;
    EXPECT_EQ(rectOf(balloon), CRect(CPoint(1920 - size.cx, 1040 - size.cy), size));
    CRgn whole;
    whole.CreateRoundRectRgn(0, 0, size.cx, size.cy, 7, 7);
    EXPECT_EQ(balloon.region(), whole);
}

TEST_F(BalloonWindowTest, FadingInPassesItsOpacitiesEveryFiveMilliseconds)
{
    TSxTrayIcon& icon = activeTray();
    icon.setFadeEffect(true);
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    std::vector<std::pair<int, std::int64_t>> steps = fade(current());
    ASSERT_EQ(steps.size(), 27U);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        EXPECT_EQ(steps[i], std::make_pair(static_cast<int>(i) * 10, static_cast<std::int64_t>(i) * 5));
    EXPECT_EQ(steps.back(), std::make_pair(255, std::int64_t{130}));

    CWnd* wizard = page(CPoint(100, 100));
    const std::int64_t start = TheMainQueue().nowMs();
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifInfo, true, 255, 5, BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
    steps = fade(current());
    ASSERT_EQ(steps.size(), 21U);
    EXPECT_EQ(steps[19], std::make_pair(247, start + 95));
    EXPECT_EQ(steps[20], std::make_pair(255, start + 100));
}

TEST_F(BalloonWindowTest, TheTimeOutHidesTheBalloonWithItsFadeAndZeroNeverDoes)
{
    TSxTrayIcon& icon = activeTray();
    std::vector<std::string> events;
    icon.onBalloonShow = [&] { events.push_back("show"); };
    icon.onBalloonTimeout = [&] { events.push_back("timeout " + std::to_string(TheMainQueue().nowMs())); };
    icon.onBalloonHide = [&] { events.push_back("hide " + std::to_string(TheMainQueue().nowMs())); };
    icon.setFadeEffect(true);
    icon.setInfoTimeout(10000);
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    while (TheBalloonManager().current() != nullptr)
        TheMainQueue().handleOne();
    // Faded in by 130 ms; out from 10,000 ms in steps of 10 every 3 ms: 255, 245, ..., 15, 5.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "timeout 10000", "hide 10078"}));

    icon.setInfoTimeout(0);
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    fade(current());
    EXPECT_FALSE(TheMainQueue().handleNext());
    EXPECT_NE(TheBalloonManager().current(), nullptr);
    icon.onBalloonHide = nullptr;
}

TEST_F(BalloonWindowTest, TheAnchorWindowMovedMinimisedHiddenOrClosedClosesTheBalloonAtOnce)
{
    const std::vector<std::pair<const char*, std::function<void(CWnd&)>>> actions = {
        {"move", [](CWnd& w) { w.SetWindowPos(nullptr, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"minimise", [](CWnd& w) { w.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
        {"hide", [](CWnd& w) { w.ShowWindow(SW_HIDE); }},
        {"close", [](CWnd& w) { w.DestroyWindow(); }},
    };
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        CWnd* wizard = page(CPoint(100, 100));
        ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifInfo, false, 255, 0, BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
        TSxBalloonForm& balloon = current();
        const HWND window = balloon.GetSafeHwnd();
        action(*wizard);
        EXPECT_EQ(TheBalloonManager().current(), nullptr);
        EXPECT_FALSE(CWnd::FromHandle(window)->IsWindowVisible());
        RunUntilIdle();
        EXPECT_FALSE(IsWindow(window));
        ResetDialogEngine();
    }
}

TEST_F(BalloonWindowTest, ClickingTheBodyReportsTheClickAndTheCloseButtonDoesNot)
{
    TSxTrayIcon& icon = activeTray();
    int clicks = 0;
    icon.onBalloonUserClick = [&] { ++clicks; };
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    CRect rect = rectOf(current());
    user.Click(rect.TopLeft() + CSize(100, current().layout().text.top + 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TheBalloonManager().current(), nullptr);

    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    const TSxBalloonForm& balloon = current();
    rect = rectOf(balloon);
    const CPoint close = rect.TopLeft() + CSize(balloon.closeButton().bounds.CenterPoint().x, balloon.closeButton().bounds.CenterPoint().y);
    user.Press(close);
    EXPECT_EQ(balloon.closeButton().state(), 2);
    user.Release(close);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TheBalloonManager().current(), nullptr);
    RunUntilIdle();
}

TEST_F(BalloonWindowTest, LosingTheUserClosesAWindowsBalloonButNotATrayBalloon)
{
    TSxTrayIcon& icon = activeTray();
    icon.setFadeEffect(true);
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    fade(current());
    RouteApplicationActivation(false);
    ASSERT_NE(TheBalloonManager().current(), nullptr);

    CWnd* wizard = page(CPoint(100, 100));
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifInfo, true, 255, 0, BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
    const TSxBalloonForm& balloon = current();
    fade(balloon);
    const std::size_t opacities = backend.Peer(balloon.GetSafeHwnd())->Opacities().size();
    RouteApplicationActivation(true);
    EXPECT_EQ(TheBalloonManager().current(), &balloon);
    RouteApplicationActivation(false);
    EXPECT_EQ(TheBalloonManager().current(), nullptr);
    EXPECT_FALSE(balloon.IsWindowVisible());
    // Gone at once: no fading step after the full opacity.
    EXPECT_EQ(backend.Peer(balloon.GetSafeHwnd())->Opacities().size(), opacities);
    RunUntilIdle();
}

} // namespace
