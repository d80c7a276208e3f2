/*
 * Checks how a dialog's window behaves once the engine has shown it: its styles and effects, its
 * keys and closing, its glass, its system menu and its way into the tray. A test sets compiler
 * variables, script variables or a machine profile first, because the window is made from them
 * inside show(). It then sends input through user or a window message and reads the dialog's
 * result code, the recorded effects, the popups or the message boxes. show() loads its page under
 * the id "1" each time, so tests that loop over several forms reset the wizard or the dialog
 * engine between rounds.
 */
#include "setup/wizard/PoolTemplate.h"

#include "platform/ui/WindowStyles.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowEffects.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/HiddenMainForm.h"
#include "setup/wizard/Taskbar.h"
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include <gtest/gtest.h>

namespace {

// Tag 1 makes this the button that the Right key presses; it gives the result code 6.
const std::string kNextButton = Child("Next", "TButton", "    Left = 400\n    Top = 320\n    Width = 75\n    Height = 25\n    Tag = 1\n");

// Gives the tests one call that builds, loads and shows a dialog. The tray state and the taskbar
// are cleared after each test because some tests write to them directly.
class WindowBehaviourTest : public WizardFixture {
protected:
    void TearDown() override
    {
        TheTrayState() = {};
        ResetTaskbar();
        WizardFixture::TearDown();
    }

    // A profile of that Windows build (10.0) over the defaults.
    void useBuild(int build) { openMachine("Windows.Build=" + std::to_string(build) + "\n"); }

    // Adds an entry and does not overwrite one of the same name, so a test that gives a variable a
    // second value clears the old one first.
    static void setCompilerVariable(const std::string& name, const std::string& value)
    {
        TheEngineState().script.compilerVariables.insert(TheEngineState().script.compilerVariables.end(), {name, value});
    }

    // The dialog loaded and shown by the engine, modeless.
    TPoolTemplate& show(const std::string& children, const std::string& formProperties = "")
    {
        DialogEngine& engine = TheDialogEngine();
        engine.createDialogHost("C:\\Temp\\Setup");
        std::string text = DialogText(children);
        // The form's own properties go in before its ClientWidth line. They must therefore be
        // whole lines, each indented and ended by a line break, or they would run into that line.
        text.insert(text.find("  ClientWidth"), formProperties);
        EXPECT_NE(engine.loadDialog("1", writeDialog("page", text)), -1);
        std::string result;
        engine.showDialog("1", result, false);
        // The engine owns the dialog, so the reference must not be used after the engine is reset.
        return *engine.getDialog("1", false);
    }
};

// Makes the whole client area glass without giving any margins.
const std::string kSheetOfGlass = "  GlassFrame.Enabled = True\n  GlassFrame.SheetOfGlass = True\n";

} // namespace

TEST_F(WindowBehaviourTest, TheWindowIsMadeAsTheCompilerVariablesAndTheProfileSay)
{
    struct Case {
        const char* rounding;
        DWORD corner;
    };
    // The word is matched whatever its letter case. The values are those of Windows' corner
    // preference: 3 for small corners, 2 for round, 1 for none, and 0, the system's default, for a
    // word it does not know such as "round".
    for (const Case c : {Case{"small", 3}, Case{"True", 2}, Case{"false", 1}, Case{"", 0}, Case{"round", 0}}) {
        // Drops the variable and the dialog of the round before, so that the window is made anew
        // with this value.
        resetWizard();
        setCompilerVariable("ROUNDING", c.rounding);
        const TPoolTemplate& dialog = show("");
        EXPECT_EQ(RecordedWindowAttribute(dialog.GetSafeHwnd(), DWMWA_WINDOW_CORNER_PREFERENCE), c.corner) << c.rounding;
        EXPECT_NE(dialog.GetExStyle() & WS_EX_APPWINDOW, 0U);
        // WS_EX_COMPOSITED has the window and its children painted together in one buffer, which
        // avoids flicker. It is the normal case; the two checks below are the exceptions.
        EXPECT_EQ(dialog.GetExStyle() & WS_EX_COMPOSITED, WS_EX_COMPOSITED);
    }

    resetWizard();
    // One rich edit on the page is enough to make the window without composition or layering.
    const TPoolTemplate& rich = show(Child("Rich", "TRichEdit", "    Left = 0\n    Top = 0\n    Width = 10\n    Height = 10\n"));
    EXPECT_EQ(rich.GetExStyle() & (WS_EX_COMPOSITED | WS_EX_LAYERED), 0U);
    resetWizard();
    setCompilerVariable("ENABLE_COMPOSER", "false");
    EXPECT_EQ(show("").GetExStyle() & (WS_EX_COMPOSITED | WS_EX_LAYERED), 0U);
}

TEST_F(WindowBehaviourTest, MicaTakesThePlaceOfTheBlurOnlyFromWindows11On)
{
    struct Case {
        int build;
        bool blurred;
        // Holds nothing for a build without Mica, where the blur is expected and no attribute is
        // looked at.
        std::optional<DWORD> micaAttribute;
    };
    // Windows 11 begins with build 22000, so the first two builds drop the blur for Mica. 19045 is
    // a Windows 10 build and keeps the blur even though MICA is set.
    for (const Case c : {Case{22000, false, 1029}, Case{22621, false, DWMWA_NCRENDERING_POLICY}, Case{19045, true, std::nullopt}}) {
        resetWizard();
        useBuild(c.build);
        Variables().SetItem("MICA", "TRUE");
        Variables().SetItem("DARK", "TRUE");
        const HWND window = show("", kSheetOfGlass).GetSafeHwnd();
        const TWindowEffects* effects = RecordedWindowEffects(window);
        ASSERT_NE(effects, nullptr);
        EXPECT_EQ(effects->accentState.has_value(), c.blurred) << c.build;
        if (c.micaAttribute) {
            EXPECT_EQ(RecordedWindowAttribute(window, *c.micaAttribute), 1U) << c.build;
        }
        // The dark frame is asked for on all three builds, whichever effect is used.
        EXPECT_EQ(RecordedWindowAttribute(window, DWMWA_USE_IMMERSIVE_DARK_MODE), 1U);
    }
}

TEST_F(WindowBehaviourTest, RightActsAsNextUnlessTheFocusKeepsTheArrowKeys)
{
    TPoolTemplate& dialog = show(Child("Check", "TRzCheckBox", "    Left = 10\n    Top = 10\n    Width = 100\n    Height = 17\n") +
                                 Child("Edit1", "TEdit", "    Left = 10\n    Top = 40\n    Width = 100\n    Height = 21\n    Text = 'abc'\n") + kNextButton);
    dialog.component("Edit1")->window()->SetFocus();
    auto& edit = static_cast<CEdit&>(*dialog.component("Edit1")->window());
    // With the caret before "abc" the Right key still has text to move through, so the edit keeps
    // it and the dialog's result stays -1.
    edit.SetSel(0, 0);
    user.KeyPress(VK_RIGHT);
    EXPECT_EQ(dialog.resultCode, -1);
    // A check box has no use for the arrow keys, so from here they reach the dialog.
    dialog.component("Check")->window()->SetFocus();
    user.KeyPress(VK_LEFT);
    EXPECT_EQ(dialog.resultCode, -1); // no Tag-2 button
    user.KeyPress(VK_RIGHT);
    EXPECT_EQ(dialog.resultCode, 6);
}

TEST_F(WindowBehaviourTest, AltF4AsksTheCancelQuestionAndNoKeepsTheDialog)
{
    TPoolTemplate& dialog = show(kNextButton);
    // Answers are taken in order: No for Alt+F4, Yes for the WM_CLOSE further down.
    boxes().questionAnswers = {Answer::No, Answer::Yes};
    dialog.SetFocus();
    user.KeyDown(VK_MENU);
    user.KeyPress(VK_F4);
    user.KeyUp(VK_MENU);
    ASSERT_EQ(boxes().asked.size(), 1U);
    // No is the default button, so an unthinking Enter does not cancel the setup.
    EXPECT_EQ(boxes().asked[0].defaultButton, Answer::No);
    EXPECT_EQ(dialog.resultCode, -1);
    EXPECT_TRUE(dialog.IsWindowVisible());
    // Closing goes through the same question. Yes sets the result code 2 and the cancel variable
    // and disables the window, so no further input reaches a dialog that is on its way out.
    dialog.SendMessage(WM_CLOSE);
    EXPECT_EQ(dialog.resultCode, 2);
    EXPECT_EQ(GetVariable("VESK_IsCancelled"), "TRUE");
    EXPECT_FALSE(dialog.IsWindowEnabled());
}

TEST_F(WindowBehaviourTest, GlassMarginsDragTheWindowAndTheInnerRectangleDoesNot)
{
    TPoolTemplate& dialog = show("", "  GlassFrame.Enabled = True\n  GlassFrame.Left = 10\n  GlassFrame.Top = 20\n  GlassFrame.Right = 30\n"
                                     "  GlassFrame.Bottom = 40\n");
    CRect client;
    dialog.GetClientRect(&client);
    struct Case {
        CPoint point;
        bool drags;
    };
    // With margins of 10, 20, 30 and 40 the first four points each lie in one margin. The points
    // (10, 20) and (right - 30, bottom - 40) are opposite corners of the inner rectangle, and both
    // count as inside it.
    const Case cases[] = {{{client.right - 5, 200}, true}, {{5, 200}, true}, {{200, 5}, true}, {{200, client.bottom - 5}, true},
        {{200, 200}, false}, {{10, 20}, false}, {{client.right - 30, client.bottom - 40}, false}};
    for (const Case& c : cases) {
        // The counter runs on through the loop, so each click is judged by the difference it
        // makes.
        const int before = RecordedWindowEffects(dialog.GetSafeHwnd())->moveRequests;
        CPoint screen = c.point;
        dialog.ClientToScreen(&screen);
        user.Click(screen);
        EXPECT_EQ(RecordedWindowEffects(dialog.GetSafeHwnd())->moveRequests - before, c.drags ? 1 : 0) << c.point.x << "," << c.point.y;
    }
}

// The form's own mouse handler starts the drag here, not the hit test, so both the binding and a
// press on glass are needed.
TEST_F(WindowBehaviourTest, ADialogBindingFormMouseDownIsDraggedByAPressOnItsGlass)
{
    const std::string margins = "  GlassFrame.Enabled = True\n  GlassFrame.Left = 10\n  GlassFrame.Top = 20\n";
    struct Case {
        std::string form;
        CPoint point;
        bool drags;
    };
    // The left margin is 10 and the top one 20: (5, 100) is on glass, (100, 100) is not. The third
    // form has the glass but no binding. On a sheet of glass (100, 100) drags as well.
    const Case cases[] = {{margins + "  OnMouseDown = FormMouseDown\n", {5, 100}, true}, {margins + "  OnMouseDown = FormMouseDown\n", {100, 100}, false},
        {margins, {5, 100}, false}, {kSheetOfGlass + "  OnMouseDown = FormMouseDown\n", {100, 100}, true}};
    for (const Case& c : cases) {
        TPoolTemplate& dialog = show(kNextButton, c.form);
        // As the press reaches the form when nothing answered its hit test as glass.
        dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.point.x, c.point.y));
        EXPECT_EQ(RecordedWindowEffects(dialog.GetSafeHwnd())->moveRequests, c.drags ? 1 : 0) << c.form << c.point.x;
        // Removes the dialog, so the next round gets a new window whose move counter starts from
        // nothing.
        ResetDialogEngine();
    }
}

TEST_F(WindowBehaviourTest, NothingChangesTheSizeOfADialog)
{
    TPoolTemplate& dialog = show(kNextButton);
    CRect before;
    dialog.GetWindowRect(&before);
    // Asks for a move and a larger size in one call. The move to (10, 20) must be carried out
    // while the size stays as it was.
    dialog.SetWindowPos(nullptr, 10, 20, before.Width() + 50, before.Height() + 30, SWP_NOZORDER);
    CRect after;
    dialog.GetWindowRect(&after);
    EXPECT_EQ(after, CRect(CPoint(10, 20), before.Size()));
    EXPECT_EQ(dialog.form().eventHandler("OnCanResize"), "FormCanResize");
}

// Left and right margins of 400 leave no inner rectangle, and the point (100, 100) lies in the
// left one. HTCAPTION makes Windows treat it as the title bar and drag the window by it.
TEST_F(WindowBehaviourTest, MarginsLargerThanTheClientMakeEveryPointGlass)
{
    TPoolTemplate& dialog = show("", "  GlassFrame.Enabled = True\n  GlassFrame.Left = 400\n  GlassFrame.Right = 400\n");
    CPoint screen(100, 100);
    dialog.ClientToScreen(&screen);
    EXPECT_EQ(dialog.hitTest(screen), HTCAPTION);
}

TEST_F(WindowBehaviourTest, GlassMarginsAreScaledToTheScreenOnceForEachDialog)
{
    // 144 dpi against the usual 96 is a factor of 1.5, so the left margin of 10 becomes 15. Halves
    // are rounded to the even number.
    openMachine("Display.Dpi=144\n");
    TPoolTemplate& dialog = show("", "  GlassFrame.Enabled = True\n  GlassFrame.Left = 10\n  GlassFrame.Top = 7\n  GlassFrame.Bottom = 5\n");
    EXPECT_EQ(dialog.glassFrame.left, 15);
    EXPECT_EQ(dialog.glassFrame.top, 10); // 10.5 to the even 10
    EXPECT_EQ(dialog.glassFrame.bottom, 8); // 7.5 to the even 8
    std::string result;
    TheDialogEngine().hideDialog("1");
    TheDialogEngine().showDialog("1", result, false);
    // Hiding and showing again must not scale a second time; 15 would otherwise grow to about 22.
    EXPECT_EQ(dialog.glassFrame.left, 15);
    // Nor may the second showing append the wizard's own system menu entries again: two remain,
    // the About entry last.
    EXPECT_EQ(RecordedWindowEffects(dialog.GetSafeHwnd())->systemMenu.size(), 2U);
    EXPECT_EQ(RecordedWindowEffects(dialog.GetSafeHwnd())->systemMenu[1].second, "About Varnoset Wizard...");
}

TEST_F(WindowBehaviourTest, MinimisingWithAVisibleTrayIconHidesTheWizard)
{
    TPoolTemplate& dialog = show(kNextButton);
    dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    // A minimised window still counts as visible, so this tells plain minimising from hiding in
    // the tray.
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(TheTrayState().wizardHidden);
    // The flag alone decides; no real icon is needed for the wizard to be hidden.
    TheTrayState().iconVisible = true;
    dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(TheTrayState().wizardHidden);
    // Closing brings it back before asking.
    boxes().questionAnswers = {Answer::No};
    // The question would otherwise belong to a window the user cannot see. After No the wizard
    // stays on the screen and no longer counts as hidden.
    dialog.SendMessage(WM_CLOSE);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(TheTrayState().wizardHidden);
}

TEST_F(WindowBehaviourTest, ActivationPaintsTheGlassInItsColourAndPutsTheOverlayBack)
{
    TPoolTemplate& dialog = show(kNextButton, "  GlassFrame.Enabled = True\n  GlassFrame.Top = 40\n");
    Variables().SetItem("TITLE", "Brontile 4");
    // The wizard remembers that the overlay is wanted. That is what lets activation restore it
    // after it has been lost.
    SetTaskbarOverlayIcon(true, false);
    TaskbarList& taskbar = *CreateTaskbarList();
    struct Case {
        UINT state;
        COLORREF glass;
        bool overlay;
    };
    // Deactivation paints the paler glass and leaves the lost overlay off; activation paints the
    // stronger colour and puts it back.
    for (const Case c : {Case{WA_INACTIVE, RGB(215, 228, 242), false}, Case{WA_ACTIVE, RGB(185, 209, 234), true}}) {
        // The shell lost the overlay meanwhile.
        taskbar.setOverlayIcon(dialog.GetSafeHwnd(), CImageList(), "");
        CRecordingDC& painted = backend.Peer(dialog.GetSafeHwnd())->PaintDC();
        // Forgets what was painted before, so the fills read below come from this change of
        // activation.
        painted.Clear();
        dialog.SendMessage(WM_ACTIVATE, c.state);
        dialog.UpdateWindow();
        EXPECT_EQ(dialog.windowIsActive, c.state != WA_INACTIVE);
        const std::vector<TDrawCall> fills = painted.CallsOf(EDrawOp::FillSolidRect);
        ASSERT_FALSE(fills.empty()) << c.state;
        // The last fill is the one left on the screen. Its lower edge of 40 is the top margin, so
        // the glass covers the margin and no more.
        EXPECT_EQ(fills.back().color, c.glass) << c.state;
        EXPECT_EQ(fills.back().rect.bottom, 40) << c.state;
        EXPECT_EQ(taskbar.button(dialog.GetSafeHwnd()).overlay, c.overlay) << c.state;
    }
    EXPECT_EQ(taskbar.button(dialog.GetSafeHwnd()).overlayDescription, "Brontile 4");
}

TEST_F(WindowBehaviourTest, TheTopStripOfABorderlessGlassSheetOpensTheSystemMenuAndItsChoiceIsCarriedOut)
{
    TPoolTemplate& dialog = show(kNextButton, kSheetOfGlass + "  BorderStyle = bsNone\n");
    // Takes a height inside the client area, since user.RightClick wants screen coordinates.
    const auto rightClickAt = [&dialog, this](int y) {
        CPoint screen(100, y);
        dialog.ClientToScreen(&screen);
        user.RightClick(screen);
    };
    // Below the caption's height (23) the strip ends.
    rightClickAt(30);
    EXPECT_TRUE(backend.ShownPopups().empty());
    // Restore is greyed: choosing it does not activate the window.
    dialog.SendMessage(WM_ACTIVATE, WA_INACTIVE);
    // The choice is queued before the click because the menu takes its answer as it opens.
    backend.QueuePopupChoice(SC_RESTORE);
    rightClickAt(10);
    EXPECT_EQ(backend.ShownPopups().size(), 1U);
    // An activated window would mean that the greyed Restore had been carried out.
    EXPECT_FALSE(dialog.windowIsActive);
    EXPECT_TRUE(boxes().shown.empty());
    // About shows the about box; Close asks the cancel question.
    backend.QueuePopupChoice(1025);
    rightClickAt(10);
    ASSERT_EQ(boxes().shown.size(), 1U);
    EXPECT_EQ(boxes().shown[0].caption, "Varnoset Wizard");
    boxes().questionAnswers = {Answer::No};
    backend.QueuePopupChoice(SC_CLOSE);
    rightClickAt(10);
    // Close takes the same way as WM_CLOSE, so No leaves the dialog on the screen.
    EXPECT_EQ(boxes().asked.size(), 1U);
    EXPECT_TRUE(dialog.IsWindowVisible());
}

// The menu needs both a full sheet of glass and no border. Each form here meets one of the two
// conditions, and the click at height 10 lies within the strip that would otherwise open it.
TEST_F(WindowBehaviourTest, AGlassFrameWithABorderOrMarginsOnlyOpensNoSystemMenu)
{
    for (const std::string& glass : {kSheetOfGlass + "  BorderStyle = bsDialog\n", std::string("  GlassFrame.Enabled = True\n  GlassFrame.Top = 40\n  BorderStyle = bsNone\n")}) {
        TPoolTemplate& dialog = show(kNextButton, glass);
        CPoint screen(100, 10);
        dialog.ClientToScreen(&screen);
        user.RightClick(screen);
        EXPECT_TRUE(backend.ShownPopups().empty()) << glass;
        ResetDialogEngine();
    }
}

TEST_F(WindowBehaviourTest, AListBoxTakesItsOwnColoursOnGlassAndThePlatformsElsewhere)
{
    const std::string lists = Child("List1", "TListBox", "    Left = 10\n    Top = 10\n    Width = 100\n    Height = 60\n    Color = clYellow\n    Font.Color = clRed\n") +
        Child("Checks1", "TCheckListBox", "    Left = 10\n    Top = 80\n    Width = 100\n    Height = 60\n    Color = clYellow\n");
    struct Case {
        std::string glass;
        const char* list;
        COLORREF text;
        COLORREF brush;
    };
    // List1 shows its red on yellow on a form with glass, and black on white without it. The check
    // list keeps black on white even on glass, although it sets a colour too.
    const Case cases[] = {{"  GlassFrame.Enabled = True\n  GlassFrame.Top = 40\n", "List1", RGB(255, 0, 0), RGB(255, 255, 0)},
        {"", "List1", RGB(0, 0, 0), RGB(255, 255, 255)},
        {"  GlassFrame.Enabled = True\n  GlassFrame.Top = 40\n", "Checks1", RGB(0, 0, 0), RGB(255, 255, 255)}};
    for (const Case& c : cases) {
        TPoolTemplate& dialog = show(lists, c.glass);
        const TControlColors colours = QueryControlColors(dialog.component(c.list)->window()->GetSafeHwnd());
        EXPECT_EQ(colours.text, c.text) << c.list << c.glass;
        EXPECT_EQ(colours.brush, std::optional<COLORREF>(c.brush)) << c.list << c.glass;
        ResetDialogEngine();
    }
}

TEST_F(WindowBehaviourTest, NoEraseLeavesTheBackgroundAlone)
{
    for (const char* noErase : {"FALSE", "TRUE"}) {
        setCompilerVariable("NO_ERASE", noErase);
        TPoolTemplate& dialog = show("", "  Color = clWhite\n");
        CRecordingDC dc;
        // WM_ERASEBKGND carries the device context in its first parameter, so the recording one
        // shows just what this message draws.
        const LRESULT erased = dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc));
        if (std::string(noErase) == "TRUE") {
            // Zero tells Windows that the background was not erased, and nothing may have been
            // drawn. Otherwise the answer is 1 after a single fill in the form's colour.
            EXPECT_EQ(erased, 0);
            EXPECT_TRUE(dc.Calls().empty());
        } else {
            EXPECT_EQ(erased, 1);
            ASSERT_EQ(dc.Calls().size(), 1U);
            EXPECT_EQ(dc.Calls()[0].color, RGB(255, 255, 255));
        }
        // Without this the FALSE of the first round would still be there beside the TRUE of the
        // second.
        TheEngineState().script.compilerVariables.clear();
        ResetDialogEngine();
    }
}
