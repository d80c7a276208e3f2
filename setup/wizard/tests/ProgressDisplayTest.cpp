/*
 * Reports progress to a shown page and checks both its controls and the button that a simulated
 * taskbar holds for its window. UpdateProgressDialog brings text, range and position to the page,
 * while the variable PROGRESSMODE decides how bars and button present them. A page must be shown
 * before its button can be read, because showPage stores the window in the engine state and the
 * button is looked up by that window.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/ProgressCtrl.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/ProgressVariables.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardHooks.h"
#include "setup/wizard/ProgressDisplay.h"
#include "setup/wizard/Taskbar.h"

#include <gtest/gtest.h>

namespace {

class ProgressDisplayTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        ResetTaskbar();
        TheWizardHooks().showProgress = ShowProgressOnDialog;
    }

    void TearDown() override
    {
        // The hooks are global, so they are all emptied here; one left set would still be called
        // in tests that have no progress page.
        TheWizardHooks() = {};
        ResetTaskbar();
        WizardFixture::TearDown();
    }

    // The progress page, shown modeless as the wizard window.
    TPoolTemplate& showPage()
    {
        const std::string children = Child("Bar1", "TProgressBar", "    Tag = 1\n    Left = 10\n    Top = 10\n    Width = 300\n    Height = 17\n")
            + Child("Bar2", "TProgressBar", "    Tag = 100\n    Hint = 'DOWNLOADED'\n    Left = 10\n    Top = 40\n    Width = 300\n    Height = 17\n")
            + Child("Step1", "TStaticText", "    Tag = 1\n    Caption = 'Waiting'\n    Left = 10\n    Top = 70\n    Width = 300\n    Height = 13\n")
            + Child("Gauge1", "TGauge", "    Tag = 1\n    ForeColor = clNavy\n    Left = 10\n    Top = 90\n    Width = 200\n    Height = 20\n");
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("progress", DialogText(children))), -1);
        FillDialogFromVariables("1");
        std::string resultText;
        TheEngineState().wizardWindow = reinterpret_cast<HWND>(TheDialogEngine().showDialog("1", resultText, false));
        return *TheDialogEngine().getDialog("1", true);
    }

    // The cast is unchecked: the name must be that of a progress bar whose window already exists.
    static CProgressCtrl& bar(TPoolTemplate& dialog, const char* name) { return static_cast<CProgressCtrl&>(*dialog.component(name)->window()); }
    static TaskbarButton button() { return CreateTaskbarList()->button(TheEngineState().wizardWindow); }
};

TEST_F(ProgressDisplayTest, ReportsOfBytesAreScaledBelowTwoToTheThirtyFirst)
{
    TPoolTemplate& dialog = showPage();
    // 5,000,000,000 does not fit the bar's 32-bit range, so maximum and position are both divided
    // by 1,024 and lose their fractions: 4,882,812.5 becomes 4,882,812 and 2,441,406.25 becomes
    // 2,441,406. Scaling both alike keeps the bar half full.
    EXPECT_FALSE(UpdateProgressDialog("Copying", false, 0, 5'000'000'000, 2'500'000'000));
    int lower = -1;
    int upper = -1;
    bar(dialog, "Bar1").GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 4'882'812);
    EXPECT_EQ(bar(dialog, "Bar1").GetPos(), 2'441'406);
    EXPECT_EQ(dialog.getComponentPropertyText("Step1", "Caption"), "Copying");
    EXPECT_EQ(button().state, TaskbarProgress::Normal);
    EXPECT_EQ(button().completed, 2'441'406U);
    EXPECT_EQ(button().total, 4'882'812U);

    // "$VESK$" takes the numbers the worker reported; one that is no number leaves the rest.
    Variables().SetItem("VESK_thProgressText", "Unpacking");
    Variables().SetItem("VESK_thProgress", "30");
    Variables().SetItem("VESK_thMax", "x");
    // VESK_thProgress replaces the position 0 with 30, while the "x" in VESK_thMax leaves the
    // maximum of 60 that is passed here.
    UpdateProgressDialog("$VESK$", true, 0, 60, 0);
    EXPECT_EQ(bar(dialog, "Bar1").GetPos(), 30);
    bar(dialog, "Bar1").GetRange(lower, upper);
    EXPECT_EQ(upper, 60);
    EXPECT_EQ(dialog.getComponentPropertyText("Step1", "Caption"), "Unpacking");
}

TEST_F(ProgressDisplayTest, TheModeMakesBarsMarqueesOrColoursThemAndSetsTheTaskbar)
{
    TPoolTemplate& dialog = showPage();
    Variables().SetItem("PROGRESSMODE", "MARQUEE");
    UpdateProgressDialog("Busy", false, 0, 100, 10);
    const TProgressState* state = ControlStateOf<TProgressState>(bar(dialog, "Bar1").GetSafeHwnd());
    EXPECT_TRUE(bar(dialog, "Bar1").GetStyle() & PBS_MARQUEE);
    EXPECT_TRUE(state->marqueeOn);
    EXPECT_EQ(state->marqueeInterval, 40);
    EXPECT_EQ(button().state, TaskbarProgress::Indeterminate);

    // The bar that was just a marquee has to lose that style again, since a marquee shows movement
    // and not a position.
    Variables().SetItem("PROGRESSMODE", "ERROR");
    UpdateProgressDialog("Failed", false, 0, 100, 10);
    EXPECT_FALSE(bar(dialog, "Bar1").GetStyle() & PBS_MARQUEE);
    EXPECT_EQ(bar(dialog, "Bar1").GetState(), PBST_ERROR);
    EXPECT_EQ(button().state, TaskbarProgress::Error);
    EXPECT_EQ(button().completed, 10U);

    // A Tag-100 bar follows the variable its Hint names; one that is no number fills it.
    Variables().SetItem("DOWNLOADED", "42");
    // Bar1 and the taskbar take the reported 10, while Bar2 stands at its variable's 42.
    UpdateProgressDialog("Busy", false, 0, 100, 10);
    EXPECT_EQ(bar(dialog, "Bar2").GetPos(), 42);
    Variables().SetItem("DOWNLOADED", "lots");
    UpdateProgressDialog("Busy", false, 0, 100, 10);
    EXPECT_EQ(bar(dialog, "Bar2").GetPos(), 100);
}

TEST_F(ProgressDisplayTest, InterruptionsSaveTheModeOnceAndResumingPutsItBack)
{
    showPage();
    Variables().SetItem("PROGRESSMODE", "MARQUEE");
    std::vector<std::string> modes;
    // The second interruption finds PAUSE already set and must not save it over MARQUEE, or the
    // last pass would have nothing but PAUSE to put back.
    for (const bool interrupted : {true, true, false}) {
        SetTaskbarProgressState(interrupted, false, false);
        modes.push_back(GetVariable("PROGRESSMODE"));
    }
    EXPECT_EQ(modes, (std::vector<std::string>{"PAUSE", "PAUSE", "MARQUEE"}));
    EXPECT_EQ(button().state, TaskbarProgress::Indeterminate);

    SetTaskbarOverlayIcon(true, false);
    Variables().SetItem("TITLE", "Brontile 4");
    // The overlay's description is taken from TITLE, which therefore has to be set before this
    // call.
    SetTaskbarOverlayIcon(false, true);
    EXPECT_TRUE(button().overlay);
    EXPECT_EQ(button().overlayIcon.GetImageSize(), CSize(32, 32));
    EXPECT_GE(button().overlayIcon.GetImageCount(), 1);
    EXPECT_EQ(button().overlayDescription, "Brontile 4");
    SetTaskbarOverlayIcon(false, false);
    EXPECT_FALSE(button().overlay);
    EXPECT_TRUE(button().overlayIcon.IsEmpty());
    EXPECT_EQ(button().overlayDescription, "");

    // Before Windows 7 there is no taskbar list: the mode stays.
    ResetTaskbar();
    openMachine("Windows.Major=6\nWindows.Minor=0\n");
    // The same first argument gave PAUSE above, where a taskbar list existed.
    SetTaskbarProgressState(true, true, false);
    EXPECT_EQ(CreateTaskbarList(), nullptr);
    EXPECT_EQ(GetVariable("PROGRESSMODE"), "MARQUEE");
}

TEST_F(ProgressDisplayTest, AGaugeDrawsItsDoneShareOfTheInnerWidth)
{
    TPoolTemplate& dialog = showPage();
    UpdateProgressDialog("Copying", false, 0, 100, 25);
    CRecordingDC dc;
    dialog.component("Gauge1")->draw(dc);
    // Holds just the solid fills, in drawing order; the order matters because the second fill
    // paints over part of the first.
    std::vector<std::pair<CRect, COLORREF>> fills;
    for (const TDrawCall& call : dc.Calls())
        if (call.op == EDrawOp::FillSolidRect)
            fills.push_back({call.rect, call.color});
    // A 200 x 20 gauge: 198 inner pixels, a quarter of them (49.5) truncated to 49.
    ASSERT_EQ(fills.size(), 2U);
    // The gauge spans (10, 90) to (210, 110), and its inner area leaves out one pixel on each
    // side. White covers that whole area first; the done share, in the form's clNavy, starts at
    // the same left edge and ends at 11 + 49 = 60.
    EXPECT_EQ(fills[0], std::make_pair(CRect(11, 91, 209, 109), RGB(255, 255, 255)));
    EXPECT_EQ(fills[1], std::make_pair(CRect(11, 91, 60, 109), RGB(0, 0, 128)));
}

} // namespace
