/*
 * Shows balloons from tray icons and through ShowBalloonAt on a simulated desktop, and checks
 * their place, shape, fading, buttons, client forms and ways of closing. The tests find a shown
 * balloon through TheBalloonManager and read its layout, its window or what the backend recorded
 * for it. The clock is moved by the main queue, so timers give exact times. A balloon closed
 * without a fade leaves the manager at once while its window lasts until the queue has run, which
 * is why tests look at it first and call RunUntilIdle afterwards.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/wnd/InputRouter.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/WindowShape.h"
#include "setup/engine/MainQueue.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/SysColors.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowEffects.h"
#include "setup/base/SetupErrors.h"
#include "setup/wizard/BalloonWindow.h"
#include "setup/wizard/PopupMenu.h"
#include "setup/wizard/ShellNotifyArea.h"
#include "setup/wizard/SxTrayIcon.h"

#include <gmock/gmock.h>

namespace {

// A client form with a static text 200 x 40 and an edit below it; each test says what else it
// asks for.
class BalloonTestClient : public TSxBalloonClientForm {
public:
    explicit BalloonTestClient(CWnd* owner) : TSxBalloonClientForm(owner, "BalloonTestClient") {}

    // The balloon makes the form itself from its class, so a test has no instance to prepare. It
    // stores a function here before showing the balloon, and setupClient runs it on the new form.
    // The function is shared by all forms of this type until TearDown clears it.
    static std::function<void(BalloonTestClient&)>& configure()
    {
        static std::function<void(BalloonTestClient&)> configure;
        return configure;
    }
    // Static, so that the log does not depend on the form's life and can be read after the balloon
    // has closed.
    static std::vector<std::string>& events()
    {
        static std::vector<std::string> events;
        return events;
    }

    // The region is written only together with a true result; without a region of its own the form
    // answers false and leaves the argument as it was.
    bool getRegion(CRgn& region) override
    {
        if (!ownRegion)
            return false;
        region = *ownRegion;
        return true;
    }
    void beforeShow() override { events().push_back("before show"); }
    void beforeClose() override { events().push_back("before close"); }

    // Set by a test's configure function when the balloon should take the form's shape instead of
    // its own.
    std::optional<CRgn> ownRegion;
    CWnd label;
    CWnd edit;

protected:
    void setupClient() override
    {
        TSxBalloonClientForm::setupClient();
        // The children decide the size the layout tests count on: the label gives the width of
        // 200, the edit's bottom the height of 70.
        label.Create(WC_STATIC, "Details", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 40), this, 1);
        edit.Create(WC_EDIT, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 50, 120, 70), this, 2);
        // Runs last, when both controls exist, so a test can move them. It may also throw, which
        // makes the form fail while it is being set up.
        if (configure())
            configure()(*this);
    }
};

// Callers pass the address of this object on to the balloon; being static, it stays valid however
// long the balloon lives.
const TSxBalloonClientFormClass& TestClientClass()
{
    static const TSxBalloonClientFormClass testClass = BalloonClientFormClassOf<BalloonTestClient>("BalloonTestClient");
    return testClass;
}

class BalloonWindowTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        // The notification area is emptied so that no icon of an earlier test shifts the estimated
        // icon boxes, and the manual clock makes the times in the tests repeatable.
        TheShellNotifyArea().reset();
        TheMainQueue().useManualClock();
    }

    void TearDown() override
    {
        // The balloon goes first, while the tray icon that showed it and the client's hook still
        // exist. The events are cleared after that, so anything logged while it goes does not
        // reach the next test. The base fixture is taken down last, mirroring SetUp.
        TheBalloonManager().reset();
        BalloonTestClient::configure() = nullptr;
        BalloonTestClient::events().clear();
        tray.reset();
        TheShellNotifyArea().reset();
        WizardFixture::TearDown();
    }

    // An icon in the notification area whose every balloon is drawn.
    TSxTrayIcon& activeTray()
    {
        // A second call replaces the icon, and a reference from the first call is then no longer
        // valid. The new icon is built before the old one is destroyed.
        tray = std::make_unique<TSxTrayIcon>();
        tray->setActive(true);
        tray->setUseOwnInfo(true);
        // Without the fade no fading timer is pending, so tests that do not study the fade can
        // look at the balloon straight away. Those that do turn it on again.
        tray->setFadeEffect(false);
        return *tray;
    }

    // A wizard page on the screen at that place.
    CWnd* page(CPoint place)
    {
        // The page is loaded under the id "1" on each call, so a test that needs one page after
        // another resets the dialog engine in between.
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(""))), -1);
        std::string resultText;
        const HWND window = reinterpret_cast<HWND>(TheDialogEngine().showDialog("1", resultText, false));
        CWnd* wnd = CWnd::FromHandle(window);
        // Moves the page without changing its size or its place in the stacking order, so the
        // anchor's right and bottom edges have to be read with rectOf.
        wnd->SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return wnd;
    }

    // Asks the manager anew on each call. A reference kept from before another balloon is shown
    // still names the old one, so tests fetch it again after each show.
    static TSxBalloonForm& current()
    {
        TSxBalloonForm* form = TheBalloonManager().current();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // For balloons shown with TestClientClass; the cast gives null when the balloon has no client
    // form or one of another type.
    static BalloonTestClient& client()
    {
        auto* form = dynamic_cast<BalloonTestClient*>(current().clientForm());
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // The result is in screen coordinates, while the rectangles of a BalloonLayout count from the
    // balloon's own corner.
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
        // The backend keeps the whole list of opacities; this index marks how far it has been
        // copied, so a value is noted once, with the time at which it appeared.
        std::size_t seen = 0;
        const auto note = [&] {
            const std::vector<BYTE>& opacities = backend.Peer(form.GetSafeHwnd())->Opacities();
            for (; seen < opacities.size(); ++seen)
                steps.emplace_back(opacities[seen], TheMainQueue().nowMs());
        };
        // Catches the opacity set while the balloon was being shown, before the first timer step.
        // Call fade right after showing, or these early values get a later time.
        note();
        // The balloon stops its timer when the fade is complete, which ends the loop. Handling one
        // entry at a time keeps the times of neighbouring steps apart.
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
    // The width is 10 + 350 + 10 = 370. The title starts at 30 because the info picture stands
    // before it; without a picture it starts at 10. The close button is 17 wide and ends 6 before
    // the right edge: 370 - 6 - 17 = 347.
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
    // The left edge is 1729 - 370 + 21 = 1380. The stem's tip, 350 from there, comes to x 1730,
    // right beside the icon's centre, and the bottom edge ends just above it.
    EXPECT_EQ(rectOf(balloon), CRect(1729 - 370 + 21, 1061 - height - 1, 1729 + 21, 1060));

    CRgn body;
    body.CreateRoundRectRgn(0, 0, 370, height - 19, 7, 7);
    CRgn stem;
    // The triangle begins at height - 21, a little above the body's lower edge at height - 19, so
    // the two overlap and their union has no gap.
    const POINT points[] = {{330, height - 21}, {350, height}, {350, height - 21}};
    stem.CreatePolygonRgn(points, 3, WINDING);
    CRgn expected;
    expected.CombineRgn(&body, &stem, RGN_OR);
    // The region has to be set on the window as well as reported by the form, so both are
    // compared. The assertion guards the dereference that follows.
    ASSERT_TRUE(backend.Peer(balloon.GetSafeHwnd())->Region().has_value());
    EXPECT_EQ(*backend.Peer(balloon.GetSafeHwnd())->Region(), expected);
    EXPECT_EQ(balloon.region(), expected);
}

TEST_F(BalloonWindowTest, AnAutoHiddenTaskbarComesOutBeforeTheBalloonPointsAtItsIcon)
{
    // The hidden taskbar has to be in place before the balloon is shown, since the balloon's
    // position depends on it.
    openMachine("Display.TaskbarAutoHide=TRUE\n");
    SetCursorPos(500, 300);
    TSxTrayIcon& icon = activeTray();
    icon.showBalloonMessage("Short text", "Setup", TSxTrayIconInfoFlags::niifInfo);
    CPoint cursor;
    GetCursorPos(&cursor);
    // Only the height of the cursor changes: from (500, 300) it goes straight down to the screen's
    // lower edge, which brings the bar out, and it stays there.
    EXPECT_EQ(cursor, CPoint(500, 1078));
    // The bar is out: the icon's box is (1721, 1053, 1738, 1069) as on a bar that stays.
    EXPECT_EQ(rectOf(current()).BottomRight(), CPoint(1729 + 21, 1060));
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
    // This replaces the tray balloon, so the earlier reference must not be used from here on.
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifWarning, nullptr, false, 255, 5, BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
    const TSxBalloonForm& below = current();
    EXPECT_FALSE(below.trayAnchored());
    EXPECT_EQ(below.layout().stemPosition, 2);
    // With the stem on top the contents move down: the title stands at 32 instead of the 11 of a
    // balloon without a stem, 21 pixels lower.
    EXPECT_EQ(below.layout().title.top, 32);
    const CRect anchor = rectOf(*wizard);
    EXPECT_EQ(rectOf(below).TopLeft(), CPoint(anchor.right - 23, anchor.bottom - 6));
}

TEST_F(BalloonWindowTest, WithoutAnAnchorTheBalloonSitsInTheWorkAreasCornerWithoutStem)
{
    // The icon is never made active, so it has no place in the notification area for the balloon
    // to point at.
    TSxTrayIcon inactive;
    inactive.setUseOwnInfo(true);
    inactive.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifError);
    const TSxBalloonForm& balloon = current();
    EXPECT_EQ(balloon.layout().stemPosition, -1);
    EXPECT_EQ(balloon.layout().title.top, 11);
    EXPECT_EQ(balloon.closeButton().bounds.top, 6);
    const CSize size = balloon.layout().size;
    // The lower right corner of the balloon meets that of the work area, (1920, 1040), which ends
    // above the taskbar.
    EXPECT_EQ(rectOf(balloon), CRect(CPoint(1920 - size.cx, 1040 - size.cy), size));
    CRgn whole;
    whole.CreateRoundRectRgn(0, 0, size.cx, size.cy, 7, 7);
    EXPECT_EQ(balloon.region(), whole);

    // An empty (or blank) text hides the text: the balloon holds the title and the close button.
    inactive.showBalloonMessage(" \t ", "Title", TSxTrayIconInfoFlags::niifError);
    const BalloonLayout& titleOnly = current().layout();
    EXPECT_FALSE(titleOnly.textVisible);
    // With the text gone its width of 350 no longer counts. The title sets the size, with 17 for
    // the close button and 11 beyond the two, and 8 + 10 below.
    EXPECT_EQ(titleOnly.size, CSize(titleOnly.title.right + 17 + 11, titleOnly.title.bottom + 8 + 10));
}

TEST_F(BalloonWindowTest, FadingInPassesItsOpacitiesEveryFiveMilliseconds)
{
    TSxTrayIcon& icon = activeTray();
    icon.setFadeEffect(true);
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    std::vector<std::pair<int, std::int64_t>> steps = fade(current());
    ASSERT_EQ(steps.size(), 27U);
    // The last step is left out because 255 is no multiple of ten: step 25 is 250 at 125 ms, and
    // step 26 ends at 255 at 130 ms.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        EXPECT_EQ(steps[i], std::make_pair(static_cast<int>(i) * 10, static_cast<std::int64_t>(i) * 5));
    EXPECT_EQ(steps.back(), std::make_pair(255, std::int64_t{130}));

    CWnd* wizard = page(CPoint(100, 100));
    // The first fade has already moved the clock to 130 ms, so the second is measured from here.
    const std::int64_t start = TheMainQueue().nowMs();
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifInfo, nullptr, true, 255, 5, BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
    steps = fade(current());
    ASSERT_EQ(steps.size(), 21U);
    // A balloon anchored to a window gets there faster than a tray balloon: 19 steps of 13 make
    // 247 at 95 ms, and one more would pass 255, so the value stops there at 100 ms.
    EXPECT_EQ(steps[19], std::make_pair(247, start + 95));
    EXPECT_EQ(steps[20], std::make_pair(255, start + 100));
}

TEST_F(BalloonWindowTest, BalloonsFadeAsTheSystemsToolTipsDo)
{
    for (const bool animation : {true, false}) {
        SCOPED_TRACE(animation);
        openMachine(animation ? "" : "Display.ToolTipAnimation=FALSE\n");
        // Made after the machine is opened and without a call to setFadeEffect, unlike the icon of
        // activeTray, so the system's setting decides about the fade.
        TSxTrayIcon icon;
        icon.setUseOwnInfo(true);
        icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
        // Tray-anchored (it has no rectangle): 0, 10, ..., 250, 255; without the animation it
        // shows at once, never transparent.
        if (animation)
            EXPECT_EQ(fade(current()).size(), 27U);
        else
            EXPECT_TRUE(backend.Peer(current().GetSafeHwnd())->Opacities().empty());
        // Drops the balloon while the icon that showed it still exists; the icon ends with this
        // round of the loop.
        TheBalloonManager().reset();
    }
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
    // Each pass handles one queue entry and thereby moves the clock on. The loop ends because the
    // time-out is not zero and the fade-out finally clears the current balloon.
    while (TheBalloonManager().current() != nullptr)
        TheMainQueue().handleOne();
    // Faded in by 130 ms; out from 10,000 ms in steps of 10 every 3 ms: 255, 245, ..., 15, 5.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "timeout 10000", "hide 10078"}));

    icon.setInfoTimeout(0);
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    // Runs the fade-in to its end first; its timer would otherwise still be in the queue and hide
    // the fact that no time-out is waiting.
    fade(current());
    EXPECT_FALSE(TheMainQueue().handleNext());
    EXPECT_NE(TheBalloonManager().current(), nullptr);
    // The balloon is still showing when the test ends. The handler refers to the local event list,
    // which is gone by the time TearDown drops the balloon.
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
        // No fade and a time-out of 0, so nothing but the action can close the balloon, and it has
        // to vanish without steps in between.
        ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifInfo, nullptr, false, 255, 0, BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
        TSxBalloonForm& balloon = current();
        // Kept as a plain handle, because the balloon object cannot be asked once the queue has
        // destroyed its window.
        const HWND window = balloon.GetSafeHwnd();
        action(*wizard);
        // Closing has two stages: inside the action the manager lets go of the balloon and its
        // window is hidden; the window itself is destroyed when the queue runs.
        EXPECT_EQ(TheBalloonManager().current(), nullptr);
        EXPECT_FALSE(CWnd::FromHandle(window)->IsWindowVisible());
        RunUntilIdle();
        EXPECT_FALSE(IsWindow(window));
        // Clears the dialog with the id "1" so that the next round can load its page again.
        ResetDialogEngine();
    }
}

TEST_F(BalloonWindowTest, AWindowTakingActivationOverTheBalloonClosesIt)
{
    CWnd* wizard = page(CPoint(100, 100));
    wizard->SetActiveWindow();
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifInfo, nullptr, false, 255, 0, BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
    const TSxBalloonForm& balloon = current();
    const CRect place = rectOf(balloon);
    CWnd beside;
    CWnd over;
    // Both windows are plain pop-ups and differ only in their place: this one starts 10 pixels to
    // the right of the balloon, the next lies within the balloon's rectangle.
    ASSERT_TRUE(beside.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(place.right + 10, place.top, place.right + 60, place.bottom), nullptr, 0));
    ASSERT_TRUE(over.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(place.left + 20, place.top + 5, place.left + 60, place.top + 40), nullptr, 0));

    // Activation that leaves the anchor for a window beside the balloon leaves it be.
    beside.SetActiveWindow();
    // Comparing the address shows that this is the same balloon, not one that was closed and shown
    // again.
    EXPECT_EQ(TheBalloonManager().current(), &balloon);
    wizard->SetActiveWindow();
    EXPECT_EQ(TheBalloonManager().current(), &balloon);
    over.SetActiveWindow();
    EXPECT_EQ(TheBalloonManager().current(), nullptr);
    EXPECT_FALSE(balloon.IsWindowVisible());
    RunUntilIdle();
}

TEST_F(BalloonWindowTest, WhileABalloonIsBuiltNoOtherIsShownAndNothingClosesIt)
{
    TSxTrayIcon& icon = activeTray();
    int shows = 0;
    icon.onBalloonShow = [&] {
        ++shows;
        // Both calls come while the balloon is still being shown and must have no effect. Were the
        // second balloon let through, this handler would run again and the count would pass 1.
        icon.showBalloonMessage("Second", "Second", TSxTrayIconInfoFlags::niifInfo);
        CloseActiveBalloon(true);
    };
    icon.showBalloonMessage("First", "First", TSxTrayIconInfoFlags::niifInfo);
    EXPECT_EQ(shows, 1);
    const TSxBalloonForm& balloon = current();
    EXPECT_FALSE(balloon.closing());
    CString caption;
    balloon.GetWindowText(caption);
    EXPECT_EQ(caption, "First");
    // The handler refers to the local counter, so it is removed before the counter goes out of
    // scope with the balloon still showing.
    icon.onBalloonShow = nullptr;
}

TEST_F(BalloonWindowTest, ClickingTheBodyReportsTheClickAndTheCloseButtonDoesNot)
{
    TSxTrayIcon& icon = activeTray();
    int clicks = 0;
    icon.onBalloonUserClick = [&] { ++clicks; };
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    CRect rect = rectOf(current());
    // The point is 2 pixels inside the text's top, well away from the buttons at the right. The
    // click is reported and also closes the balloon.
    user.Click(rect.TopLeft() + CSize(100, current().layout().text.top + 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TheBalloonManager().current(), nullptr);

    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo);
    const TSxBalloonForm& balloon = current();
    rect = rectOf(balloon);
    const CPoint close = rect.TopLeft() + CSize(balloon.closeButton().bounds.CenterPoint().x, balloon.closeButton().bounds.CenterPoint().y);
    // Press and release are sent apart so that the pushed state, 2, can be seen; the release is
    // what closes the balloon. The count of clicks stays at 1.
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
    // The fade is run to its end so that the loss of activation meets a fully shown balloon in
    // both halves of the test.
    fade(current());
    RouteApplicationActivation(false);
    ASSERT_NE(TheBalloonManager().current(), nullptr);

    CWnd* wizard = page(CPoint(100, 100));
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifInfo, nullptr, true, 255, 0, BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
    const TSxBalloonForm& balloon = current();
    fade(balloon);
    // Counted after the fade-in. Although this balloon has its fade turned on, the count must not
    // grow when it closes.
    const std::size_t opacities = backend.Peer(balloon.GetSafeHwnd())->Opacities().size();
    // Gaining activation changes nothing; only losing it closes the balloon.
    RouteApplicationActivation(true);
    EXPECT_EQ(TheBalloonManager().current(), &balloon);
    RouteApplicationActivation(false);
    EXPECT_EQ(TheBalloonManager().current(), nullptr);
    EXPECT_FALSE(balloon.IsWindowVisible());
    // Gone at once: no fading step after the full opacity.
    EXPECT_EQ(backend.Peer(balloon.GetSafeHwnd())->Opacities().size(), opacities);
    RunUntilIdle();
}

TEST_F(BalloonWindowTest, LabelsMeasureTheirTextAndDrawItInTheirColour)
{
    CWnd* wizard = page(CPoint(100, 100));
    TSxLabel label(*wizard);
    label.setFont(CFont(LOGFONT{}));
    // A single blank is the measure for the following captions: an empty caption and a lone "&"
    // take the same room, so a label does not shrink to nothing.
    label.setWideCaption(" ");
    const CSize blank = label.bounds().Size();
    ASSERT_GT(blank.cx, 0);
    label.setWideCaption("&");
    EXPECT_EQ(label.bounds().Size(), blank);
    label.setWideCaption("");
    EXPECT_EQ(label.bounds().Size(), blank);
    // "&" marks a mnemonic unless told otherwise.
    label.setWideCaption("&x");
    EXPECT_EQ(label.bounds().Size(), blank);
    // The flag is a plain assignment, so it goes before the caption whose measuring it should
    // affect. "&y" then counts as two characters.
    label.showAccelChar = false;
    label.setWideCaption("&y");
    EXPECT_EQ(label.bounds().Size(), CSize(2 * blank.cx, blank.cy));

    // Wrapped, the label keeps its width and takes as many lines as the words need.
    label.setWideCaption("one");
    const int line = label.bounds().Height();
    const int word = label.bounds().Width();
    label.setWordWrap(true);
    // Automatic sizing is off while the width is set, so that the label does not put its own
    // measure back; it is on again before the caption that has to wrap.
    label.setAutoSize(false);
    // Room for one word but not for two, so "one one one" takes three lines.
    label.setWidth(word + 2);
    label.setAutoSize(true);
    label.setWideCaption("one one one");
    EXPECT_EQ(label.bounds().Size(), CSize(word + 2, 3 * line));

    label.colour = RGB(0, 51, 153);
    CRecordingDC dc;
    // Painted three times for two expected texts: in its own colour, in the system's shadow colour
    // when disabled, and not at all when invisible.
    label.paint(dc);
    label.enabled = false;
    label.paint(dc);
    label.visible = false;
    label.paint(dc);
    std::vector<COLORREF> colours;
    for (const TDrawCall& call : dc.Calls())
        if (call.op == EDrawOp::DrawText)
            colours.push_back(call.textColor);
    EXPECT_EQ(colours, (std::vector<COLORREF>{RGB(0, 51, 153), GetSysColor(COLOR_BTNSHADOW)}));
}

TEST_F(BalloonWindowTest, ButtonPicturesAreFoundByTheirNames)
{
    // State 2 gives PUSHED and state 0 INACTIVE; the last argument adds the AERO ending.
    EXPECT_EQ(BalloonButtonBitmapName("POPUP", 2, true), "IDB_SXBALLOON_BUTTON_POPUP_PUSHED_AERO");
    EXPECT_EQ(BalloonButtonBitmapName("CLOSE", 0, false), "IDB_SXBALLOON_BUTTON_CLOSE_INACTIVE");
    struct Case {
        const char* suffix;
        bool aero;
        CSize size;
    };
    // The size comes from the picture found for the suffix. With the empty suffix none is found,
    // and the button falls back to 16 x 16 and still follows the mouse.
    for (const Case c : {Case{"POPUP", true, CSize(17, 16)}, Case{"POPUP", false, CSize(18, 18)}, Case{"CLOSE", false, CSize(18, 18)},
             Case{"", true, CSize(16, 16)}}) {
        TSxBalloonButton button(c.suffix, c.aero, CPoint(163, 9));
        EXPECT_EQ(button.bounds, CRect(CPoint(163, 9), c.size)) << c.suffix;
        EXPECT_EQ(button.bitmap().IsEmpty(), *c.suffix == '\0') << c.suffix;
        button.mouseDown();
        EXPECT_EQ(button.state(), 2);
        EXPECT_EQ(button.bitmap().IsEmpty(), *c.suffix == '\0') << c.suffix;
    }
}

TEST_F(BalloonWindowTest, AClientFormBelowTheTextWidensAndLengthensTheBalloon)
{
    struct Case {
        const char* text;
        int labelWidth;
        int width;
    };
    // A short text is 350 wide: a 200-wide client keeps the balloon at 370, a 400-wide one
    // makes it 10 + 400 + 10.
    for (const Case c : {Case{"Short text", 200, 370}, Case{"", 400, 420}}) {
        SCOPED_TRACE(c.text);
        // The function refers to this round's case, so the balloon has to be made within the
        // round. Widening the label is enough to widen the client form.
        BalloonTestClient::configure() = [&c](BalloonTestClient& form) { form.label.MoveWindow(0, 0, c.labelWidth, 40); };
        TSxTrayIcon& icon = activeTray();
        int clicks = 0;
        icon.onBalloonUserClick = [&] { ++clicks; };
        icon.showBalloonMessage(c.text, "Setup", TSxTrayIconInfoFlags::niifInfo, &TestClientClass());
        const TSxBalloonForm& balloon = current();
        const BalloonLayout& layout = balloon.layout();
        const int y = layout.title.bottom + 8;
        // Below the text and 4 pixels apart, or where the text would start; 70 high (the edit's
        // bottom); as wide as the balloon less twice the text's left.
        EXPECT_EQ(layout.textVisible, *c.text != '\0');
        // With the text hidden the client moves up to where the text would start, 8 below the
        // title.
        const int clientTop = layout.textVisible ? layout.text.bottom + 4 : y;
        EXPECT_EQ(layout.size.cx, c.width);
        EXPECT_EQ(layout.client, CRect(10, clientTop, c.width - 10, clientTop + 70));
        EXPECT_EQ(layout.size.cy, clientTop + 70 + 31);
        CRect placed = rectOf(client());
        // Turns the client's screen rectangle into one that counts from the balloon's corner, as
        // the layout does.
        placed.OffsetRect(-rectOf(balloon).left, -rectOf(balloon).top);
        EXPECT_EQ(placed, layout.client);
        // Not interactive: the edit is out of the tab order; a click on the static text is one on
        // the balloon.
        EXPECT_FALSE(client().edit.GetStyle() & WS_TABSTOP);
        user.Click(rectOf(client().label).CenterPoint());
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(TheBalloonManager().current(), nullptr);
        RunUntilIdle();
    }
}

TEST_F(BalloonWindowTest, TheClientsMenuOpensBelowThePopupButtonAndKeepsTheBalloon)
{
    TPopupMenu menu;
    std::vector<std::string> seen;
    HWND window = nullptr;
    // The entries note what holds while the menu is open: the button's hint is off and the
    // time-out is stopped, so the balloon cannot vanish under the menu.
    menu.items = {
        {"Details", false,
            [&] {
                seen.push_back(current().popupButton()->showHint ? "hint" : "no hint");
                seen.push_back(TheMainQueue().timerEnabled("BalloonAutoHide") ? "timer" : "no timer");
            }},
        {"Close", false,
            [&] {
                CloseActiveBalloon(true);
                // Running the queue here would destroy a closed balloon's window at any other
                // time; while its menu is open the window has to survive this.
                RunUntilIdle();
                seen.push_back(IsWindow(window) ? "alive" : "gone");
            }},
    };
    BalloonTestClient::configure() = [&menu](BalloonTestClient& form) { form.popupMenu = &menu; };
    TSxTrayIcon& icon = activeTray();
    icon.setInfoTimeout(10000);
    icon.showBalloonMessage("Text", "Title", TSxTrayIconInfoFlags::niifInfo, &TestClientClass());
    const TSxBalloonForm& balloon = current();
    window = balloon.GetSafeHwnd();
    ASSERT_NE(balloon.popupButton(), nullptr);
    // Aero buttons of 17 x 16, 6 pixels below the top: the close button 6 from the right edge,
    // the popup button 1 to its left.
    const int width = balloon.layout().size.cx;
    EXPECT_EQ(balloon.closeButton().bounds, CRect(width - 23, 6, width - 6, 22));
    EXPECT_EQ(balloon.popupButton()->bounds, CRect(width - 41, 6, width - 24, 22));
    // The popup button needs 18 more than the close button alone: its 17 pixels and the gap of 1.
    // It is a lower bound because the text may make the balloon wider.
    EXPECT_GE(width, balloon.layout().title.right + 18 + 17 + 11);
    EXPECT_EQ(balloon.popupButton()->hint, "More settings ...");

    const CPoint origin = rectOf(balloon).TopLeft();
    // The popup button's hint shows below the cursor; the close button has none.
    const CPoint onPopup = origin + (balloon.popupButton()->bounds.CenterPoint() - CPoint());
    user.Move(onPopup);
    const TToolTipState* tip = ControlStateOf<TToolTipState>(balloon.hintTip());
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->Shown(), nullptr);
    EXPECT_EQ(tip->Shown()->text, "More settings ...");
    EXPECT_EQ(tip->position, onPopup + CSize(0, 20));
    user.Move(origin + (balloon.closeButton().bounds.CenterPoint() - CPoint()));
    EXPECT_EQ(tip->Shown(), nullptr);
    user.Move(onPopup);
    // Queued before the click, because the click opens the menu and the choice is taken during it.
    // Choices count from 1, so this one is "Details".
    backend.QueuePopupChoice(1);
    user.Click(origin + (balloon.popupButton()->bounds.CenterPoint() - CPoint()));
    ASSERT_EQ(backend.ShownPopups().size(), 1U);
    // The menu lines up with the button's left edge, width - 41, and starts one pixel below its
    // bottom at 22.
    EXPECT_EQ(backend.ShownPopups()[0].point, origin + CSize(width - 41, 23));
    EXPECT_EQ(seen, (std::vector<std::string>{"no hint", "no timer"}));
    // Once the menu has ended, the hint and the time-out are both back, and the client remembers
    // that its menu was used.
    EXPECT_TRUE(balloon.popupButton()->showHint);
    EXPECT_TRUE(TheMainQueue().timerEnabled("BalloonAutoHide"));
    EXPECT_TRUE(client().menuUsed());

    // After the menu neither the time-out nor a click on the body closes the balloon.
    TheMainQueue().handleOne();
    // The clock has stood at 0 until now, so one step of the queue goes straight to the time-out
    // at 10,000.
    EXPECT_EQ(TheMainQueue().nowMs(), 10000);
    user.Click(origin + (balloon.layout().text.CenterPoint() - CPoint()));
    EXPECT_EQ(TheBalloonManager().current(), &balloon);

    // Closed from the menu, the balloon's window lasts until the menu has ended.
    backend.QueuePopupChoice(2);
    user.Click(origin + (balloon.popupButton()->bounds.CenterPoint() - CPoint()));
    EXPECT_EQ(seen.back(), "alive");
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(BalloonWindowTest, AnInteractiveClientTakesTheFocusAndEscapeGivesItBack)
{
    CWnd* wizard = page(CPoint(100, 100));
    wizard->SetFocus();
    // Read back instead of taken to be the page, since the page may hand the focus to a control of
    // its own.
    const HWND focus = ::GetFocus();
    BalloonTestClient::configure() = [](BalloonTestClient& form) { form.interactive = true; };
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifInfo, &TestClientClass(), false, 255, 0,
        BalloonAnchor{nullptr, wizard->GetSafeHwnd()});
    const TSxBalloonForm& balloon = current();
    // An interactive form keeps its edit in the tab order; the form itself gets the focus, and the
    // balloon around it becomes the active window.
    EXPECT_TRUE(client().edit.GetStyle() & WS_TABSTOP);
    EXPECT_EQ(::GetFocus(), client().GetSafeHwnd());
    EXPECT_EQ(GetActiveWindow(), balloon.GetSafeHwnd());

    user.KeyPress(VK_ESCAPE);
    EXPECT_EQ(TheBalloonManager().current(), nullptr);
    EXPECT_FALSE(balloon.IsWindowVisible());
    EXPECT_EQ(GetActiveWindow(), wizard->GetSafeHwnd());
    EXPECT_EQ(::GetFocus(), focus);
    // The form hears of showing and closing once each, in that order.
    EXPECT_EQ(BalloonTestClient::events(), (std::vector<std::string>{"before show", "before close"}));
    RunUntilIdle();
}

TEST_F(BalloonWindowTest, AClientPlacesTheBalloonAndMayShapeOrMoveIt)
{
    CWnd* wizard = page(CPoint(100, 100));
    const CRect over = rectOf(*wizard);
    // Centred on the work area (1920 x 1040).
    BalloonTestClient::configure() = [](BalloonTestClient& form) { form.centred = true; };
    // The anchor is empty, so the balloon's place comes from the client form alone.
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifNone, &TestClientClass(), false, 255, 0, BalloonAnchor{});
    CSize size = current().layout().size;
    EXPECT_EQ(rectOf(current()).TopLeft(), CPoint((1920 - size.cx) / 2, (1040 - size.cy) / 2));

    // Centred over a window of its own, which it then watches; its region and a drag by the title.
    CRgn square;
    square.CreateRectRgn(0, 0, 50, 50);
    BalloonTestClient::configure() = [&](BalloonTestClient& form) {
        // Set on the form, not passed to ShowBalloonAt, and yet the balloon is both centred over
        // this window and tied to it, as the move further down shows.
        form.anchorWindow = wizard->GetSafeHwnd();
        form.movable = true;
        form.ownRegion = square;
    };
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifNone, &TestClientClass(), false, 255, 0, BalloonAnchor{});
    const TSxBalloonForm& balloon = current();
    size = balloon.layout().size;
    EXPECT_EQ(rectOf(balloon).TopLeft(), CPoint((over.left + over.right - size.cx) / 2, (over.top + over.bottom - size.cy) / 2));
    EXPECT_EQ(client().anchorTopLevel, wizard->GetSafeHwnd());
    EXPECT_EQ(balloon.region(), square);
    // On a movable balloon a press on the title asks for a window move instead of counting as a
    // click on the body, so the balloon stays open.
    user.Click(rectOf(balloon).TopLeft() + (balloon.layout().title.TopLeft() - CPoint()) + CSize(2, 2));
    EXPECT_EQ(RecordedWindowEffects(balloon.GetSafeHwnd())->moveRequests, 1);
    EXPECT_EQ(TheBalloonManager().current(), &balloon);
    wizard->SetWindowPos(nullptr, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(TheBalloonManager().current(), nullptr);

    // A client that fails while it is made leaves the balloon without it.
    BalloonTestClient::configure() = [](BalloonTestClient&) { throw SetupError("no content"); };
    ShowBalloonAt("Title", "Text", TSxTrayIconInfoFlags::niifNone, &TestClientClass(), false, 255, 0, BalloonAnchor{});
    EXPECT_EQ(current().clientForm(), nullptr);
    EXPECT_EQ(current().layout().size.cx, 370);
    RunUntilIdle();

    // Only a balloon may own a client form.
    try {
        // The constructor itself is expected to throw, so the next line is reached only if a page
        // is accepted as the owner.
        BalloonTestClient stray(wizard);
        FAIL() << "made with a page as its owner";
    } catch (const SetupError& error) {
        EXPECT_STREQ(error.what(), "Incorrect Owner for BalloonTestClient");
    }
}

} // namespace
