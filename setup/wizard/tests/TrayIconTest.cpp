/*
 * Exercises the wizard's tray icons, their menus and balloons, and the script commands built on
 * them, against a notification area that the tests control. A test changes an icon through its
 * setters or by running a command, feeds mouse messages, balloon notices or a shell restart in
 * through TheShellNotifyArea(), and then reads the entry recorded there. Handlers append to the
 * shared Log, so the order of events can be compared as one list. Time is the main queue's manual
 * clock, which moves as the queue's timers are handled. The notification area, hidden trays,
 * taskbar and balloon manager are shared by the tests, so the fixture resets them.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/wnd/MessageLoop.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/ScriptReader.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/wizard/BalloonWindow.h"
#include "setup/wizard/HiddenMainForm.h"
#include "setup/wizard/PopupMenu.h"
#include "setup/wizard/ShellNotifyArea.h"
#include "setup/wizard/SxTrayIcon.h"
#include "setup/wizard/Taskbar.h"
#include "setup/wizard/TrayIcon.h"
#include "setup/wizard/WizardCommands.h"

#include <gmock/gmock.h>

namespace {

// Resets the shared tray state around each test. An icon is looked up by its window and id
// together: TTrayIcon is found under record().uID, TSxTrayIcon under id 0.
class TrayIconTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        TheShellNotifyArea().reset();
        // With the manual clock a handled timer moves the time itself, so tests wait for nothing
        // and can compare nowMs() exactly.
        TheMainQueue().useManualClock();
    }

    void TearDown() override
    {
        // Goes the opposite way to SetUp: balloons and hidden trays are taken down while the
        // notification area and the base fixture are still in place, and the base fixture goes
        // last.
        TheBalloonManager().reset();
        FreeHiddenFormTrays();
        ResetTaskbar();
        TheShellNotifyArea().reset();
        WizardFixture::TearDown();
    }

    // Returns null when no such icon is in the area, which the tests use as the sign that an icon
    // was removed, refused or never added.
    static const TrayIconEntry* shown(HWND window, UINT id) { return TheShellNotifyArea().find(window, id); }

    // Runs one statement of the command with its parameters.
    void run(const std::string& command, const std::vector<std::string>& params)
    {
        // The statement is written out as script text and read back by the real reader, so its
        // parameters take the same way as those of an install script. The command must be one that
        // RegisterWizardCommands registers, because its handler is called directly.
        CommandRegistry commands;
        RegisterWizardCommands(commands);
        const InstallScript script = ReadInstallScript(ScriptText({{command, params}}), commands, "test.txt");
        (*commands.handler(command))(StatementCall(script, 1));
    }
};

// Global so that handlers without captures can write to it. The fixture does not clear it, so a
// test that compares it clears it first. Its address also serves as an icon handle that differs
// from the application icon.
std::vector<std::string> Log;

// The lengths kept are 127 of 200 for the tip, 255 of 300 for the balloon text and 63 of 100 for
// its title. Each is one less than the shell record's field of 128, 256 or 64 characters, which
// leaves room for the terminator.
TEST_F(TrayIconTest, TheTipStartsAsTheTitleAndEveryTextIsCutToItsField)
{
    TheEngineState().title = "Acme Setup";
    TTrayIcon tray;
    tray.setVisible(true);
    const UINT id = tray.record().uID;
    EXPECT_EQ(shown(tray.window(), id)->tip, "Acme Setup");
    tray.setHint("");
    EXPECT_EQ(shown(tray.window(), id)->tip, "Acme Setup");
    tray.setHint(std::string(200, 'h'));
    EXPECT_EQ(shown(tray.window(), id)->tip, std::string(127, 'h'));

    tray.setBalloonHint(std::string(300, 'b'));
    tray.setBalloonTitle(std::string(100, 't'));
    tray.showBalloonTip();
    EXPECT_EQ(shown(tray.window(), id)->balloon.text, std::string(255, 'b'));
    EXPECT_EQ(shown(tray.window(), id)->balloon.title, std::string(63, 't'));
    // The test sets no timeout, so this is the class's own default in milliseconds.
    EXPECT_EQ(shown(tray.window(), id)->balloon.timeout, 3000U);
}

TEST_F(TrayIconTest, AnAnimatedIconCyclesThroughItsListOnTheEngineClock)
{
    TTrayIcon tray;
    // Each element holds its own address, which gives three distinct non-null handles without
    // creating real icons.
    HANDLE icons[3] = {&icons[0], &icons[1], &icons[2]};
    tray.setIcons({icons[0], icons[1], icons[2]});
    tray.setAnimate(true);
    tray.setVisible(true);
    const TrayIconEntry* entry = shown(tray.window(), tray.record().uID);
    // Showing the icon does not yet apply the list; the application icon stays until the first
    // tick.
    EXPECT_EQ(entry->icon, ApplicationIcon());
    std::vector<int> indexes;
    std::vector<HANDLE> shownIcons;
    // Each round handles one tick, one second apart, hence 4000 ms after four. The index steps
    // before the icon is sent, so the run is 1, 2, 0, 1 and the first list entry appears on the
    // third tick.
    for (int tick = 0; tick < 4; ++tick) {
        TheMainQueue().handleOne();
        indexes.push_back(tray.iconIndex());
        shownIcons.push_back(shown(tray.window(), tray.record().uID)->icon);
    }
    EXPECT_EQ(TheMainQueue().nowMs(), 4000);
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(shownIcons, (std::vector<HANDLE>{icons[1], icons[2], icons[0], icons[1]}));

    // Without a list the index stays 0.
    tray.setVisible(false);
    TTrayIcon plain;
    plain.setAnimate(true);
    plain.setVisible(true);
    // The tick comes one second after the last, moving the clock from 4000 to 5000, but finds no
    // list to step through, so the application icon stays.
    TheMainQueue().handleOne();
    EXPECT_EQ(TheMainQueue().nowMs(), 5000);
    EXPECT_EQ(plain.iconIndex(), 0);
    EXPECT_EQ(shown(plain.window(), plain.record().uID)->icon, ApplicationIcon());
}

// Compares how the two icon classes turn the same kind of mouse messages into events, then checks
// that a finished balloon does not return with a later change of the icon.
TEST_F(TrayIconTest, MouseActionsArriveInThePlatformsOrderAndBalloonsEndForGood)
{
    TTrayIcon tray;
    Log.clear();
    // A left press must also carry ssLeft in its shift state; without it the log would read "down"
    // and the comparison would fail.
    tray.onMouseDown = [](TMouseButton button, TShiftState shift, int, int) {
        Log.push_back(button == TMouseButton::mbLeft && (shift & ssLeft) ? "down left" : "down");
    };
    tray.onMouseUp = [](TMouseButton button, TShiftState, int, int) { Log.push_back(button == TMouseButton::mbLeft ? "up left" : "up right"); };
    tray.onClick = [] { Log.push_back("click"); };
    tray.onDblClick = [] { Log.push_back("double"); };
    tray.setVisible(true);
    const HWND window = tray.window();
    const UINT id = tray.record().uID;
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP})
        TheShellNotifyArea().mouse(window, id, message);
    // The release gives the click before the mouse up. The double click message adds no press of
    // its own, and the right release is reported although no right press came before it.
    EXPECT_EQ(Log, (std::vector<std::string>{"down left", "click", "up left", "double", "up right"}));

    // The other icon clicks only on a release after its own press.
    TSxTrayIcon sx;
    sx.setActive(true);
    Log.clear();
    sx.onMouseDown = [](TMouseButton button, TShiftState, int, int) { Log.push_back(button == TMouseButton::mbLeft ? "down left" : "down"); };
    sx.onMouseUp = [](TMouseButton button, TShiftState, int, int) { Log.push_back(button == TMouseButton::mbLeft ? "up left" : "up"); };
    sx.onClick = [] { Log.push_back("click"); };
    sx.onDblClick = [] { Log.push_back("double"); };
    // The first release has no press before it and gives "up left" alone; the press and release
    // after it give "down left", "click", "up left". The last message shows that a right double
    // click raises the double click event too.
    for (UINT message : {WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDBLCLK})
        TheShellNotifyArea().mouse(sx.window(), 0, message);
    EXPECT_EQ(Log, (std::vector<std::string>{"up left", "down left", "click", "up left", "double"}));

    tray.setBalloonHint("Copying files");
    tray.showBalloonTip();
    EXPECT_TRUE(shown(window, id)->balloonShown);
    TheShellNotifyArea().balloonTimesOut(window, id);
    // Changing the icon sends the shell another modification. Had the timed-out balloon still been
    // part of what is sent, it would show again here.
    tray.setIcon(&Log);
    EXPECT_FALSE(shown(window, id)->balloonShown);
    EXPECT_EQ(shown(window, id)->icon, &Log);

    // The shell restarts: the visible icon comes back.
    TheShellNotifyArea().restartShell();
    // Stops the test on a missing icon, since the next line reads through the pointer.
    ASSERT_NE(shown(window, id), nullptr);
    EXPECT_EQ(shown(window, id)->icon, &Log);
}

// Covers the two times an icon changes without the wizard asking: the shell starting anew with an
// empty area, and Windows ending the session.
TEST_F(TrayIconTest, AShellRestartBringsActiveIconsBackAndTheSessionsEndRemovesTheIcon)
{
    TTrayIcon tray;
    tray.setVisible(true);
    TSxTrayIcon active;
    active.setActive(true);
    TSxTrayIcon inactive;
    TheShellNotifyArea().restartShell();
    EXPECT_NE(shown(tray.window(), tray.record().uID), nullptr);
    EXPECT_NE(shown(active.window(), 0), nullptr);
    EXPECT_EQ(shown(inactive.window(), 0), nullptr);
    // The two entries are the visible TTrayIcon and the active TSxTrayIcon. The inactive one must
    // not be added by the restart.
    EXPECT_EQ(TheShellNotifyArea().icons().size(), 2U);

    // Answering 1 lets the session end. WM_ENDSESSION with FALSE then means that the ending was
    // called off, so the icon must stay; with TRUE it must be gone before the process is.
    EXPECT_EQ(::SendMessage(tray.window(), WM_QUERYENDSESSION, 0, 0), 1);
    ::SendMessage(tray.window(), WM_ENDSESSION, FALSE, 0);
    EXPECT_NE(shown(tray.window(), tray.record().uID), nullptr);
    ::SendMessage(tray.window(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(shown(tray.window(), tray.record().uID), nullptr);
}

// Both icon classes share one menu, but they differ in when it opens, whether it runs before or
// after the mouse up event, and what a double click does with the default item.
TEST_F(TrayIconTest, ARightClickPopsTheMenuUpAtTheCursorAndADoubleClickTakesItsDefault)
{
    Log.clear();
    TPopupMenu menu;
    // The flag marks the default item, so "Open" is what a double click can run. The popup choice
    // 2 queued below picks "Exit", the second item.
    menu.items = {{"Open", true, [] { Log.push_back("open"); }}, {"Exit", false, [] { Log.push_back("exit"); }}};
    SetCursorPos(1729, 1061);

    TTrayIcon tray;
    tray.onMouseUp = [](TMouseButton, TShiftState, int, int) { Log.push_back("up"); };
    tray.onDblClick = [] { Log.push_back("double"); };
    tray.setPopupMenu(&menu);
    tray.setVisible(true);
    backend.QueuePopupChoice(2);
    TheShellNotifyArea().mouse(tray.window(), tray.record().uID, WM_RBUTTONDOWN);
    TheShellNotifyArea().mouse(tray.window(), tray.record().uID, WM_RBUTTONUP);
    TheShellNotifyArea().mouse(tray.window(), tray.record().uID, WM_LBUTTONDBLCLK);
    // TTrayIcon reports the mouse up first and opens the menu after it. Its double click handler
    // runs alone here: "open" does not appear.
    EXPECT_EQ(Log, (std::vector<std::string>{"up", "exit", "double"}));
    ASSERT_EQ(backend.ShownPopups().size(), 1U);
    EXPECT_EQ(backend.ShownPopups()[0].point, CPoint(1729, 1061));
    EXPECT_EQ(backend.ShownPopups()[0].owner, tray.window());

    // The other icon pops up only after its own press, with the flag up while the menu is open,
    // and clicks the default item before its double click.
    Log.clear();
    TSxTrayIcon sx;
    sx.setActive(true);
    sx.onMouseUp = [](TMouseButton, TShiftState, int, int) { Log.push_back("up"); };
    sx.onDblClick = [] { Log.push_back("double"); };
    sx.setPopupMenu(&menu);
    // Reads the flag at the moment the item runs, which is the one point where the test can see it
    // raised; it is down again by the check at the end.
    menu.items[1].onClick = [&sx] { Log.push_back(sx.inPopup() ? "exit in popup" : "exit"); };
    backend.QueuePopupChoice(2);
    // A release without a press opens no menu, so the queued choice is still waiting for the real
    // press and release that follow.
    TheShellNotifyArea().mouse(sx.window(), 0, WM_RBUTTONUP);
    TheShellNotifyArea().mouse(sx.window(), 0, WM_RBUTTONDOWN);
    TheShellNotifyArea().mouse(sx.window(), 0, WM_RBUTTONUP);
    TheShellNotifyArea().mouse(sx.window(), 0, WM_LBUTTONDBLCLK);
    // The first "up" is the lone release. With the press in place the menu's choice runs before
    // the mouse up event, the reverse of TTrayIcon, and the double click runs the default "Open"
    // before its own handler.
    EXPECT_EQ(Log, (std::vector<std::string>{"up", "exit in popup", "up", "open", "double"}));
    EXPECT_FALSE(sx.inPopup());
    // One popup for each icon; a third would mean that the lone release had opened a menu.
    EXPECT_EQ(backend.ShownPopups().size(), 2U);
}

TEST_F(TrayIconTest, AShellThatRefusesTheIconRaisesAndKeepsTheValue)
{
    TTrayIcon tray;
    // The icon's modification before its addition fails too.
    TheShellNotifyArea().failNextCalls(2);
    // The exception comes after the new value has been stored, so visible() says true although the
    // area holds no entry.
    EXPECT_THAT([&] { tray.setVisible(true); }, testing::ThrowsMessage<std::exception>(testing::StrEq("Cannot create shell notification icon")));
    EXPECT_TRUE(tray.visible());
    EXPECT_EQ(shown(tray.window(), tray.record().uID), nullptr);
    // The two forced failures are used up by now. The removal fails because the icon was never
    // added, and again the new value is kept.
    EXPECT_THAT([&] { tray.setVisible(false); }, testing::ThrowsMessage<std::exception>(testing::StrEq("Cannot remove shell notification icon")));
    EXPECT_FALSE(tray.visible());
}

// Text of up to 255 characters goes to the shell and is cut to 254; from 256 on the wizard draws
// the balloon itself. This class keeps one character less of each text than TTrayIcon: 126 for the
// tip, 254 for the text, 62 for the title.
TEST_F(TrayIconTest, TheBalloonGoesToTheShellWhileItsTextFitsAndOtherwiseIsDrawn)
{
    TSxTrayIcon tray;
    tray.setActive(true);
    const HWND window = tray.window();
    EXPECT_EQ(tray.iconId(), 0U);
    tray.setTip(std::string(200, 'p'));
    EXPECT_EQ(shown(window, 0)->tip, std::string(126, 'p'));

    Log.clear();
    tray.onBalloonShow = [] { Log.push_back("show"); };
    tray.onBalloonHide = [] { Log.push_back("hide"); };
    tray.onBalloonTimeout = [] { Log.push_back("timeout"); };
    tray.onBalloonUserClick = [] { Log.push_back("click"); };
    tray.showBalloonMessage(std::string(255, 'a'), std::string(80, 'T'), TSxTrayIconInfoFlags::niifWarning);
    EXPECT_EQ(shown(window, 0)->balloon.text, std::string(254, 'a'));
    EXPECT_EQ(shown(window, 0)->balloon.title, std::string(62, 'T'));
    EXPECT_EQ(shown(window, 0)->balloon.flags, NIIF_WARNING);
    EXPECT_EQ(shown(window, 0)->balloon.timeout, 10000U);
    // While the shell shows the balloon, the balloon manager must have no form of its own, or two
    // would be on the screen.
    EXPECT_EQ(TheBalloonManager().current(), nullptr);
    // The shell's notices reach the balloon events.
    TheShellNotifyArea().balloonTimesOut(window, 0);
    tray.showBalloonMessage("Done", "Setup", TSxTrayIconInfoFlags::niifApplication);
    // niifApplication reaches the shell as the plain information flag.
    EXPECT_EQ(shown(window, 0)->balloon.flags, NIIF_INFO);
    TheShellNotifyArea().clickBalloon(window, 0);
    // Each notice raises its own event alone: neither the timeout nor the click also reports
    // "hide".
    EXPECT_EQ(Log, (std::vector<std::string>{"show", "timeout", "show", "click"}));
    // Detaches the handlers, so the drawn balloons below add nothing to Log.
    for (auto* event : {&tray.onBalloonShow, &tray.onBalloonHide, &tray.onBalloonTimeout, &tray.onBalloonUserClick})
        *event = nullptr;

    // One character past the limit: the shell gets no balloon, and the manager's current form
    // belongs to this icon.
    tray.showBalloonMessage(std::string(256, 'a'), "Title", TSxTrayIconInfoFlags::niifInfo);
    EXPECT_FALSE(shown(window, 0)->balloonShown);
    ASSERT_NE(TheBalloonManager().current(), nullptr);
    EXPECT_EQ(TheBalloonManager().current()->trayIcon(), &tray);

    // From here on even a short text is drawn rather than handed to the shell.
    tray.setUseOwnInfo(true);
    TSxBalloonForm* first = TheBalloonManager().current();
    tray.showBalloonMessage("Short", "Title", TSxTrayIconInfoFlags::niifInfo);
    EXPECT_NE(TheBalloonManager().current(), first);
    // The replaced form is marked as closing but still exists at this point, which is why it can
    // be asked through the old pointer.
    EXPECT_TRUE(first->closing());
}

TEST_F(TrayIconTest, OnFailDecidesWhetherTheShellIsAskedAgain)
{
    TSxTrayIcon tray;
    int failures = 0;
    // Asks for another attempt after the first failure and gives up after the second, so the two
    // refused calls are the addition and one repeat.
    tray.onFail = [&](bool& retry) { retry = ++failures == 1; };
    TheShellNotifyArea().failNextCalls(2);
    const int before = TheShellNotifyArea().calls();
    tray.setActive(true);
    EXPECT_EQ(TheShellNotifyArea().calls() - before, 2);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(shown(tray.window(), 0), nullptr);

    // The next attempt succeeds without a word.
    tray.setActive(true);
    // Activating again asks the shell anew even though the earlier attempt was given up, and
    // success does not call onFail.
    EXPECT_NE(shown(tray.window(), 0), nullptr);
    EXPECT_EQ(failures, 2);
}

// Goes through the command's parameters one at a time, with the icon, the taskbar overlay and the
// wizard's visibility checked after each.
TEST_F(TrayIconTest, SystemTrayShowsTheIconAndHidesTheWizardUntilItsClick)
{
    Variables().SetItem("TITLE", "Acme Notes");
    ASSERT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(""))), -1);
    std::string resultText;
    const HWND wizard = reinterpret_cast<HWND>(TheDialogEngine().showDialog("1", resultText, false));
    TheEngineState().wizardWindow = wizard;
    ASSERT_TRUE(IsWindow(wizard));

    // The first parameter shows the icon and hides the wizard, the second shows the icon alone,
    // the third restores the wizard, and the fourth removes the icon.
    run("System Tray", {"TRUE", "FALSE", "FALSE", "FALSE"});
    const TTrayIcon& tray = HiddenTray();
    ASSERT_NE(shown(tray.window(), tray.record().uID), nullptr);
    EXPECT_EQ(shown(tray.window(), tray.record().uID)->tip, "Acme Notes");
    EXPECT_TRUE(CreateTaskbarList()->button(wizard).overlay);
    EXPECT_EQ(CreateTaskbarList()->button(wizard).overlayDescription, "Acme Notes");
    EXPECT_FALSE(CWnd::FromHandle(wizard)->IsWindowVisible());
    EXPECT_TRUE(TheTrayState().wizardHidden);
    EXPECT_TRUE(TheTrayState().iconVisible);

    // A click on the icon brings the wizard back.
    TheShellNotifyArea().mouse(tray.window(), tray.record().uID, WM_LBUTTONDOWN);
    // The click needs both messages: it is raised on the release.
    TheShellNotifyArea().mouse(tray.window(), tray.record().uID, WM_LBUTTONUP);
    EXPECT_TRUE(CWnd::FromHandle(wizard)->IsWindowVisible());
    EXPECT_FALSE(TheTrayState().wizardHidden);

    run("System Tray", {"FALSE", "FALSE", "FALSE", "TRUE"});
    EXPECT_EQ(shown(tray.window(), tray.record().uID), nullptr);
    EXPECT_FALSE(CreateTaskbarList()->button(wizard).overlay);

    // A refused icon leaves the overlay off and the wizard where it is.
    TheShellNotifyArea().failNextCalls(2);
    // The two failures use up the modification and the addition. The command must end normally
    // although TTrayIcon raises, and it must not hide the wizard, as there would be no icon to
    // bring it back.
    run("System Tray", {"TRUE", "FALSE", "FALSE", "FALSE"});
    EXPECT_EQ(shown(tray.window(), tray.record().uID), nullptr);
    EXPECT_FALSE(CreateTaskbarList()->button(wizard).overlay);
    EXPECT_TRUE(CWnd::FromHandle(wizard)->IsWindowVisible());
    // Takes the refused icon back, so the next command starts from a tray that is not shown.
    run("System Tray", {"FALSE", "FALSE", "FALSE", "TRUE"});

    // The second parameter shows the icon and leaves the wizard on the screen.
    run("System Tray", {"FALSE", "TRUE", "FALSE", "FALSE"});
    ASSERT_NE(shown(tray.window(), tray.record().uID), nullptr);
    EXPECT_TRUE(CreateTaskbarList()->button(wizard).overlay);
    EXPECT_TRUE(CWnd::FromHandle(wizard)->IsWindowVisible());
    run("System Tray", {"FALSE", "FALSE", "FALSE", "TRUE"});

    // Silent: no icon, but the window is hidden.
    TheEngineState().silentRun = true;
    // The first parameter still hides the wizard in a silent run, although neither it nor the
    // second adds an icon.
    run("System Tray", {"TRUE", "TRUE", "FALSE", "FALSE"});
    EXPECT_TRUE(TheShellNotifyArea().icons().empty());
    EXPECT_FALSE(CWnd::FromHandle(wizard)->IsWindowVisible());
}

// While the wizard is in the tray a newly shown dialog is kept as pendingDialog and stays hidden.
// Whatever restores the wizard, a click or the command, shows that dialog in place of the old one
// and makes it the wizard window.
TEST_F(TrayIconTest, ADialogShownWhileTheWizardIsInTheTrayWaitsForItsReturn)
{
    const std::string next = Child("Next1", "TButton", "    Tag = 1\n    Left = 10\n    Top = 10\n    Width = 75\n    Height = 25\n    OnClick = Button1Click\n");
    DialogEngine& engine = TheDialogEngine();
    ASSERT_NE(engine.loadDialog("1", writeDialog("first", DialogText(next))), -1);
    ASSERT_NE(engine.loadDialog("2", writeDialog("second", DialogText(next))), -1);
    std::string resultText;
    const HWND first = reinterpret_cast<HWND>(engine.showDialog("1", resultText, false));
    const auto visible = [](HWND window) { return CWnd::FromHandle(window)->IsWindowVisible() != FALSE; };
    const TTrayIcon& tray = HiddenTray();
    const auto clickIcon = [&] {
        TheShellNotifyArea().mouse(tray.window(), tray.record().uID, WM_LBUTTONDOWN);
        TheShellNotifyArea().mouse(tray.window(), tray.record().uID, WM_LBUTTONUP);
    };

    run("System Tray", {"TRUE", "FALSE", "FALSE", "FALSE"});
    const HWND second = reinterpret_cast<HWND>(engine.showDialog("2", resultText, false));
    EXPECT_FALSE(visible(second));
    EXPECT_FALSE(visible(first));
    // The wizard window changes when the waiting dialog appears, not when it is asked for.
    EXPECT_EQ(TheEngineState().wizardWindow, first);
    clickIcon();
    EXPECT_TRUE(visible(second));
    EXPECT_FALSE(visible(first));
    EXPECT_EQ(TheEngineState().wizardWindow, second);
    // Cleared once shown, so a later return from the tray does not bring up the same dialog as if
    // it still waited.
    EXPECT_EQ(TheTrayState().pendingDialog, nullptr);

    // Restoring the wizard by command shows the waiting dialog too.
    run("System Tray", {"TRUE", "FALSE", "FALSE", "FALSE"});
    engine.showDialog("1", resultText, false);
    run("System Tray", {"FALSE", "FALSE", "TRUE", "FALSE"});
    EXPECT_TRUE(visible(first));
    EXPECT_FALSE(visible(second));
    EXPECT_EQ(TheEngineState().wizardWindow, first);

    // A modal dialog waits hidden until the icon brings it back and the user answers it.
    run("System Tray", {"TRUE", "FALSE", "FALSE", "FALSE"});
    // Fetched beforehand because the modal call below does not return until the page is answered,
    // and the queued actions need it.
    TPoolTemplate& secondPage = *engine.getDialog("2", false);
    // Queued actions run in order inside the modal loop. This one finds the page hidden and clicks
    // the tray icon; the next finds it visible and presses Next, which ends the loop with 6.
    backend.QueueUserAction([&] {
        EXPECT_FALSE(secondPage.IsWindowVisible());
        clickIcon();
    });
    backend.QueueUserAction([&] {
        EXPECT_TRUE(secondPage.IsWindowVisible());
        clickOn(*secondPage.component("Next1"));
    });
    EXPECT_EQ(engine.showDialog("2", resultText, true), 6);
    EXPECT_FALSE(visible(first));
}

// The command pauses the progress for as long as the balloon lasts and then puts the former mode
// back, which also readies PROGRESSMODE for the next round.
TEST_F(TrayIconTest, MessageBalloonShowsTheShellsBalloonWithTheProgressPausedForItsTime)
{
    InstallHiddenFormTimers();
    Variables().SetItem("TITLE", "Acme Notes");
    Variables().SetItem("WHAT", "files");
    Variables().SetItem("PROGRESSMODE", "MARQUEE");
    struct Case {
        const char* seconds;
        UINT timeout;
    };
    // The parameter is in seconds, the timeout in milliseconds. Text that is no number and a
    // negative number both fall back to 10 seconds, 15 gives 15000, and 99999 is capped at 30
    // seconds.
    for (const Case& c : {Case{"abc", 10000}, Case{"-5", 10000}, Case{"15", 15000}, Case{"99999", 30000}}) {
        SCOPED_TRACE(c.seconds);
        run("MessageBalloon", {"Copying", "Copying $WHAT$", "2", c.seconds});
        const TTrayIcon& tray = HiddenTray();
        const TrayIconEntry* entry = shown(tray.window(), tray.record().uID);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->tip, "Acme Notes");
        EXPECT_EQ(entry->balloon.text, "Copying files");
        EXPECT_EQ(entry->balloon.flags, NIIF_ERROR);
        EXPECT_EQ(entry->balloon.timeout, c.timeout);
        EXPECT_EQ(GetVariable("PROGRESSMODE"), "PAUSE");
        const std::int64_t start = TheMainQueue().nowMs();
        // Runs the queue until the timer has switched itself off. The clock must then have moved
        // by exactly the balloon's timeout, or the pause and the balloon would end apart.
        while (TheMainQueue().timerEnabled("Win7Timer"))
            TheMainQueue().handleOne();
        EXPECT_EQ(TheMainQueue().nowMs() - start, c.timeout);
        EXPECT_EQ(GetVariable("PROGRESSMODE"), "MARQUEE");
    }
}

// On this 9x profile the shell gets no icon at all; the balloon is the wizard's own window, set
// against the bottom right corner of the work area.
TEST_F(TrayIconTest, BeforeWindows2000MessageBalloonDrawsTheBalloonInTheCornerOfTheWorkArea)
{
    openMachine("Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=10\n");
    run("MessageBalloon", {"Title", "Text", "1", "12"});
    EXPECT_TRUE(TheShellNotifyArea().icons().empty());
    const TSxBalloonForm* balloon = TheBalloonManager().current();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->layout().stemPosition, -1);
    CRect rect;
    balloon->GetWindowRect(&rect);
    EXPECT_EQ(rect.BottomRight(), CPoint(1920, 1040));
    // The 12 seconds go to the other hidden tray, the one that draws balloons, and are held there
    // as milliseconds.
    EXPECT_EQ(HiddenTrayEx().infoTimeout(), 12000);
}

} // namespace
