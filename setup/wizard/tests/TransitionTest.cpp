/*
 * Checks the transitions between dialog pages, from the easing curve through single frames and
 * snapshots to a whole page change by the dialog engine. SnapshotForm turns a page into a canvas,
 * and TTransitionWork combines two canvases into frames shown in place of the target's controls;
 * RunFormTransition takes the two dialogs themselves. The queue's manual clock makes durations and
 * frame counts exact, since a run moves that clock instead of really waiting. Most expected pixels
 * and times can therefore be worked out by hand.
 */
#include "setup/wizard/Transition.h"

#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/WindowEffects.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include <gtest/gtest.h>

namespace {

// Canvas pixels carry alpha in the top byte and red in the next, while a COLORREF has red in its
// lowest byte: RGB(255, 0, 0) is 0x000000FF, but the same red on a canvas is 0xFFFF0000.
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;
constexpr std::uint32_t kOpaqueGreen = 0xFF00FF00;

// A page of one colour with a band of another from x = bandLeft, 20 pixels wide.
TTransparentCanvas BandedPage(int width, int height, COLORREF page, COLORREF band, int bandLeft)
{
    TTransparentCanvas canvas(width, height);
    canvas.FillRect(CRect(0, 0, width, height), page, 255);
    // The band makes a shift measurable, since a page of one colour would look the same at many
    // offsets.
    canvas.FillRect(CRect(bandLeft, 0, bandLeft + 20, height), band, 255);
    return canvas;
}

class TransitionTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        TheMainQueue().useManualClock();
    }

    std::unique_ptr<TPoolTemplate> page(const std::string& name, const std::string& children, int width = 500, int height = 100)
    {
        // The default of 500 x 100 is also the size of the canvases used below, so target and
        // pictures match.
        return std::make_unique<TPoolTemplate>(writeDialog(name, DialogText(children, width, height)));
    }
};

} // namespace

// At 0.04 the Hermite curve dips below zero and the result is held at 0. The cosine curve is (1 -
// cos(pi * x)) / 2, at 0.25 (1 - 0.70711) / 2 = 0.14645. For 0.3 kEaseCubic is expected to give
// back 0.3, just as kEaseLinear does.
TEST(TransitionEase, TheHermiteCurveIsClampedAtItsStartAndPassesItsMiddle)
{
    struct Case {
        BYTE easing;
        float x;
        float expected;
    };
    // -2.3x^3 + 3.45x^2 - 0.15x by hand: at 0.04 it is -0.0008..., at 0.25 0.1421875.
    const Case cases[] = {{kEaseHermite, 0.04F, 0.0F}, {kEaseHermite, 0.25F, 0.1421875F}, {kEaseHermite, 0.5F, 0.5F},
        {kEaseHermite, 1.0F, 1.0F}, {kEaseLinear, 0.3F, 0.3F}, {kEaseCubic, 0.3F, 0.3F}, {kEaseCosine, 0.5F, 0.5F},
        {kEaseCosine, 0.25F, 0.14644661F}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Ease(c.x, c.easing), c.expected) << int(c.easing) << " at " << c.x;
}

TEST_F(TransitionTest, SlidesMoveBothPagesByHalfTheWidthAndAFadeDrawsEachAtHalfAlpha)
{
    const std::unique_ptr<TPoolTemplate> target = page("old", "");
    const TTransparentCanvas white = BandedPage(500, 100, RGB(255, 255, 255), RGB(255, 0, 0), 340);
    const TTransparentCanvas black = BandedPage(500, 100, RGB(0, 0, 0), RGB(0, 255, 0), 40);

    TTransitionWork left(*target, white, black, 1000, kTransitionSlideLeft, kEaseHermite, CRect(), true);
    left.ComposeFrame(0.5F); // old at -250, new at 250
    // The old page's band moves from 340 to 340 - 250 = 90 and covers x = 100; the new page's
    // moves from 40 to 290 and covers x = 300. The pixels at 200 and 400 hit plain page on either
    // side of the seam at 250.
    EXPECT_EQ(left.FrameBuffer().Pixel(100, 50), kOpaqueRed);
    EXPECT_EQ(left.FrameBuffer().Pixel(200, 50), kOpaqueWhite);
    EXPECT_EQ(left.FrameBuffer().Pixel(300, 50), kOpaqueGreen);
    EXPECT_EQ(left.FrameBuffer().Pixel(400, 50), kOpaqueBlack);

    TTransitionWork right(*target, white, black, 1000, kTransitionSlideRight, kEaseHermite, CRect(), true);
    right.ComposeFrame(0.5F); // old at 250, new at -250
    // Both bands now lie outside the frame, at 590 and -210, so the seam is checked instead: 249
    // is the last column of the new page and 250 the first of the old one.
    EXPECT_EQ(right.FrameBuffer().Pixel(100, 50), kOpaqueBlack);
    EXPECT_EQ(right.FrameBuffer().Pixel(249, 50), kOpaqueBlack);
    EXPECT_EQ(right.FrameBuffer().Pixel(250, 50), kOpaqueWhite);

    // Each picture alone over nothing shows the alpha it was drawn with: 127.5 rounds to 128.
    const TTransparentCanvas nothing(500, 100);
    TTransitionWork fadeOut(*target, white, nothing, 1000, kTransitionFade, kEaseHermite, CRect(), true);
    fadeOut.ComposeFrame(0.5F);
    // The frame's colours are premultiplied by alpha: white at alpha 0x80 holds 0x80 in each
    // channel, while black below keeps 0.
    EXPECT_EQ(fadeOut.FrameBuffer().Pixel(10, 10), 0x80808080U);
    TTransitionWork fadeIn(*target, nothing, black, 1000, kTransitionFade, kEaseHermite, CRect(), true);
    fadeIn.ComposeFrame(0.5F);
    EXPECT_EQ(fadeIn.FrameBuffer().Pixel(10, 10), 0x80000000U);
}

TEST_F(TransitionTest, FramesFollowTheClockAndTheRefreshRate)
{
    const std::unique_ptr<TPoolTemplate> target = page("old", "");
    const TTransparentCanvas picture(500, 100);
    struct Case {
        DWORD duration;
        // One frame is composed besides those of the passes, so a duration of 0 still gives one.
        // The 59 passes of 17 ms last 1003 ms together, a little longer than the 1000 asked for; a
        // duration of 17 ms still gets two passes.
        int frames;
    };
    // Each pass waits 1000 / 60 = 16 ms and 1 ms more: passes at 1, 17, ..., 986 make 59.
    for (const Case c : {Case{1000, 1 + 59}, Case{0, 1}, Case{17, 1 + 2}}) {
        TTransitionWork work(*target, picture, picture, c.duration, kTransitionFade, kEaseHermite, CRect(), true);
        work.Execute();
        EXPECT_EQ(work.ComposedFrames(), c.frames) << c.duration << " ms";
    }
}

TEST_F(TransitionTest, TheTargetShowsOnlyFramesWhileItRunsAndIsPutBackAfterwards)
{
    const std::unique_ptr<TPoolTemplate> target =
        page("old", Child("Button1", "TButton", "    Left = 10\n    Top = 10\n    Width = 75\n    Height = 25\n") +
                        Child("Shape1", "TShape", "    Left = 100\n    Top = 10\n    Width = 20\n    Height = 20\n") +
                        Child("Hidden", "TButton", "    Left = 200\n    Top = 10\n    Width = 75\n    Height = 25\n    Visible = False\n"));
    target->ShowWindow(SW_SHOW);
    const TTransparentCanvas picture(500, 100);
    {
        // With the last argument false, Execute leaves the paint override and the hidden controls
        // as they are. The end of the scope removes the override but does not show the controls
        // again.
        TTransitionWork work(*target, picture, picture, 0, kTransitionFade, kEaseHermite, CRect(), false);
        work.Execute();
        EXPECT_TRUE(target->paintOverride);
        EXPECT_EQ(target->component("Button1")->property("Visible"), "False");
        EXPECT_EQ(target->component("Shape1")->property("Visible"), "False");
    }
    EXPECT_FALSE(target->paintOverride);
    // The controls have to be shown by hand before the second run, because a run puts back the
    // state it found: Hidden, invisible beforehand, is still invisible at the end.
    target->component("Button1")->setProperty("Visible", "True");
    target->component("Shape1")->setProperty("Visible", "True");
    TTransitionWork work(*target, picture, picture, 0, kTransitionFade, kEaseHermite, CRect(), true);
    work.Execute();
    EXPECT_FALSE(target->paintOverride);
    EXPECT_EQ(target->component("Button1")->property("Visible"), "True");
    EXPECT_EQ(target->component("Shape1")->property("Visible"), "True");
    EXPECT_EQ(target->component("Hidden")->property("Visible"), "False");
}

TEST_F(TransitionTest, TheSnapshotTakesTheDialogsOwnControlsDrawnOnesFirstAndALabelOnAPanelOnlyThroughThePanel)
{
    const std::string panel = "  object Panel1: TPanel\n    Left = 0\n    Top = 0\n    Width = 200\n    Height = 50\n"
                              "    object Label1: TLabel\n      Left = 4\n      Top = 4\n      Width = 40\n      Height = 13\n"
                              "      Caption = 'In'\n    end\n  end\n";
    const std::unique_ptr<TPoolTemplate> form =
        page("old", panel + Child("Label2", "TLabel", "    Left = 10\n    Top = 60\n    Width = 40\n    Height = 13\n    Caption = 'Out'\n") +
                        Child("Edit1", "TEdit", "    Left = 300\n    Top = 10\n    Width = 100\n    Height = 21\n") +
                        Child("Empty", "TShape", "    Left = 300\n    Top = 50\n    Width = 0\n    Height = 21\n"));
    form->ShowWindow(SW_SHOW);
    std::vector<std::string> asked;
    const auto record = [&asked](FormComponent& control, TTransparentCanvas&) {
        asked.push_back(control.name());
        // Returning false says the hook did not draw the control, which leaves Edit1 to the
        // snapshot's own drawing.
        return control.name() != "Edit1";
    };
    TTransparentCanvas canvas(500, 100);
    SnapshotForm(*form, canvas, {record, record});
    // The same recorder serves as both hooks, yet Edit1 appears once although it was refused, so a
    // control is offered to one of them and not to the other. Label1 is missing because it belongs
    // to the panel, and Empty because its width is 0.
    EXPECT_EQ(asked, (std::vector<std::string>{"Label2", "Panel1", "Edit1"}));
    // The edit, which no hook drew and the null backend does not render, is the window colour.
    EXPECT_EQ(canvas.Pixel(350, 20), kOpaqueWhite);
    // This point lies between the panel, which ends at 200, and the edit, which begins at 300, so
    // the canvas stays fully transparent there.
    EXPECT_EQ(canvas.Pixel(250, 20), 0U);

    // Without visual styles (and before Vista) the picture is the dialog's client as drawn.
    for (const char* profile : {"Display.VisualStyles=FALSE\n", "Windows.Major=5\nWindows.Minor=1\nWindows.Build=2600\n"}) {
        openMachine(profile);
        // Names from the previous snapshot would spoil the check below, which requires that no
        // hook is called for this profile.
        asked.clear();
        const std::unique_ptr<TPoolTemplate> classic = page("classic", Child("Label2", "TLabel", "    Left = 10\n    Top = 60\n    Width = 40\n    Height = 13\n"));
        classic->ShowWindow(SW_SHOW);
        SnapshotForm(*classic, canvas, {record, record});
        EXPECT_TRUE(asked.empty()) << profile;
    }
}

// A line is a pair of one-pixel strips, light first when raised and shadow first when lowered,
// which is the default style. The bottom pair starts at 20 + 30 - 2 = 48 and the right pair at 10
// + 100 - 2 = 108, so both stay inside the bevel. A spacer draws nothing.
TEST_F(TransitionTest, ABevelDrawsItsLinesLightAndShadowRaisedOrTheOtherWayRoundLowered)
{
    constexpr COLORREF light = RGB(255, 255, 255); // the button highlight
    constexpr COLORREF shadow = RGB(160, 160, 160); // the button shadow
    struct Line {
        CRect rect;
        COLORREF colour;
    };
    struct Case {
        const char* properties;
        std::vector<Line> lines;
    };
    // A bevel at (10, 20), 100 x 30.
    const Case cases[] = {
        {"    Shape = bsTopLine\n    Style = bsRaised\n", {{CRect(10, 20, 110, 21), light}, {CRect(10, 21, 110, 22), shadow}}},
        {"    Shape = bsTopLine\n", {{CRect(10, 20, 110, 21), shadow}, {CRect(10, 21, 110, 22), light}}},
        {"    Shape = bsBottomLine\n", {{CRect(10, 48, 110, 49), shadow}, {CRect(10, 49, 110, 50), light}}},
        {"    Shape = bsLeftLine\n    Style = bsRaised\n", {{CRect(10, 20, 11, 50), light}, {CRect(11, 20, 12, 50), shadow}}},
        {"    Shape = bsRightLine\n", {{CRect(108, 20, 109, 50), shadow}, {CRect(109, 20, 110, 50), light}}},
        {"    Shape = bsSpacer\n", {}},
    };
    const std::string place = "    Left = 10\n    Top = 20\n    Width = 100\n    Height = 30\n";
    for (const Case& c : cases) {
        const std::unique_ptr<TPoolTemplate> form = page("old", Child("Bevel1", "TBevel", place + c.properties));
        CRecordingDC dc;
        form->component("Bevel1")->draw(dc);
        ASSERT_EQ(dc.Calls().size(), c.lines.size()) << c.properties;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(dc.Calls()[i].op, EDrawOp::FillSolidRect) << c.properties;
            EXPECT_EQ(dc.Calls()[i].rect, c.lines[i].rect) << c.properties;
            EXPECT_EQ(dc.Calls()[i].color, c.lines[i].colour) << c.properties;
        }
    }
    // A box (the default shape) is shadow above and left, light below and right; a frame is etched.
    const std::unique_ptr<TPoolTemplate> form =
        page("old", Child("Box", "TBevel", place) + Child("Frame", "TBevel", place + "    Shape = bsFrame\n"));
    CRecordingDC dc;
    form->component("Box")->draw(dc);
    form->component("Frame")->draw(dc);
    // The box takes one call with two colours, the frame two calls with a single colour each.
    ASSERT_EQ(dc.Calls().size(), 3U);
    EXPECT_EQ(dc.Calls()[0].rect, CRect(10, 20, 110, 50));
    EXPECT_EQ(std::make_pair(dc.Calls()[0].color, dc.Calls()[0].color2), std::make_pair(shadow, light));
    // The frame's light outline is drawn first, one pixel right and down of the shadow one. The
    // order matters where they cross, for example at (11, 48): the shadow drawn later wins there.
    EXPECT_EQ(dc.Calls()[1].rect, CRect(11, 21, 110, 50));
    EXPECT_EQ(std::make_pair(dc.Calls()[1].color, dc.Calls()[1].color2), std::make_pair(light, light));
    EXPECT_EQ(dc.Calls()[2].rect, CRect(10, 20, 109, 49));
    EXPECT_EQ(std::make_pair(dc.Calls()[2].color, dc.Calls()[2].color2), std::make_pair(shadow, shadow));
}

TEST_F(TransitionTest, NothingRunsBetweenDialogsWithAnEmptyClient)
{
    const std::unique_ptr<TPoolTemplate> from = page("old", Child("Edit1", "TEdit", "    Left = 0\n    Top = 0\n    Width = 10\n    Height = 10\n"));
    const std::unique_ptr<TPoolTemplate> to = page("new", "", 0, 100);
    int asked = 0;
    const auto count = [&asked](FormComponent&, TTransparentCanvas&) { return ++asked, true; };
    // A target of width 0 is enough to call the transition off: although the old page has a
    // control and 1000 ms are asked for, no hook is called and the clock stays at 0.
    RunFormTransition(*from, *to, 1000, true, {count, count}, CRect(), kEaseHermite, kTransitionFade);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(TheMainQueue().nowMs(), 0);
}

// A time that is no number falls back to 1000 ms, which takes 59 passes of 17 ms = 1003; a
// negative one counts as 0. 200 ms takes 12 passes, 12 * 17 = 204. An empty effect skips the
// transition whatever the time says.
TEST_F(TransitionTest, TheEngineSlidesBetweenPagesForTheTimeFxTimeGivesAndSwitchesTheWindowManagersOwnAnimationsOff)
{
    struct Case {
        const char* effect;
        const char* time;
        std::int64_t elapsed; // the last pass starts at most 16 ms before the end and takes 17 ms
    };
    for (const Case c : {Case{"SLIDE", "abc", 1003}, Case{"FADE", "-5", 0}, Case{"", "500", 0}, Case{"FADE", "200", 204}}) {
        resetWizard();
        // The wizard is reset for each case, so the manual clock is chosen again before the engine
        // is used.
        TheMainQueue().useManualClock();
        DialogEngine& engine = TheDialogEngine();
        engine.createDialogHost("C:\\Temp\\Setup");
        ASSERT_NE(engine.loadDialog("1", writeDialog("one", DialogText(""))), -1);
        ASSERT_NE(engine.loadDialog("2", writeDialog("two", DialogText(""))), -1);
        std::string text;
        // The first page is shown before FX is set and with no page before it, so the only
        // transition measured is the one to the second page.
        engine.showDialog("1", text, false);
        Variables().SetItem("FX", c.effect);
        Variables().SetItem("FXTIME", c.time);
        const std::int64_t before = TheMainQueue().nowMs();
        const HWND second = reinterpret_cast<HWND>(engine.showDialog("2", text, false));
        EXPECT_EQ(TheMainQueue().nowMs() - before, c.elapsed) << c.effect << " " << c.time;
        const HWND first = engine.getDialog("1", false)->GetSafeHwnd();
        const bool effects = *c.effect != '\0';
        // With an effect the page that leaves keeps its window manager animations off, while the
        // second window gets them back once the slide or fade is over. Without an effect neither
        // is touched again: the first has no value recorded and the second keeps the 1 it started
        // with.
        EXPECT_EQ(RecordedWindowAttribute(first, DWMWA_TRANSITIONS_FORCEDISABLED), effects ? std::optional<DWORD>(1) : std::nullopt);
        // Made while another dialog was on screen, the second window starts with them off.
        EXPECT_EQ(RecordedWindowAttribute(second, DWMWA_TRANSITIONS_FORCEDISABLED), effects ? 0U : 1U);
        EXPECT_TRUE(CWnd::FromHandle(second)->IsWindowVisible());
        EXPECT_FALSE(CWnd::FromHandle(first)->IsWindowVisible());
    }
}
